# Pages, locks, journals and transactions under the table files.
add_library(plat_tables_storage STATIC
  ${CMAKE_CURRENT_LIST_DIR}/commit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/commit_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journal_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recovery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_locks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transaction.cpp)
target_link_libraries(plat_tables_storage PUBLIC plat_os)
