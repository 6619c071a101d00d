# The component servers that come with the program: each brought up to date
# in the user's system folder and registered there (RegServer), and the
# start's step that writes them from ax_data and associates the report file
# types with the viewer.
add_library(plat_core_components STATIC
  ${CMAKE_CURRENT_LIST_DIR}/com_servers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/com_start.cpp
  ${CMAKE_CURRENT_LIST_DIR}/word.cpp)
target_link_libraries(plat_core_components PUBLIC plat_core_reports plat_core_settings
                                                  plat_os_components plat_tables)
