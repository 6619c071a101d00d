# The grids: layouts and marks as plain logic, and the grid, the selection
# grid and quick find over small tables, driven by real keys and clicks.
plat_add_test(fw_grids_logic_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/column_layout_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/selection_test.cpp
  LIBS plat_fw_grids LABELS framework)
plat_add_test(fw_grids_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/grid_sort_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/grid_layout_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/qfgrid_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/quick_find_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/grid_in_main_window_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/grid_watch_test.cpp
  LIBS plat_fw_grids plat_fw_test_support LABELS framework)
set_target_properties(fw_grids_test PROPERTIES AUTOMOC ON)
