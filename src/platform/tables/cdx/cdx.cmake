# The .cdx compound index (included from src/platform/tables).
add_library(plat_tables_cdx STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bulk_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/compound_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/directory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leaf_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_plan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tag_cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tag_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tag_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_update.cpp
)
target_include_directories(plat_tables_cdx PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(plat_tables_cdx PUBLIC plat_values)
