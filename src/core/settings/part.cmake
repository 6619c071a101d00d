# The settings file: its keys, window and toolbar placement, the font choice,
# and the association of report file types (no window needed).
add_library(plat_core_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/file_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolbar_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_placement.cpp)
target_link_libraries(plat_core_settings PUBLIC plat_os_settings plat_values)
