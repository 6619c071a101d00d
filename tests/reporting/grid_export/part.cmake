# The grid export: the columns, rows, cursor and report description without
# an office, and the exported workbooks read back by xlrd from the real
# office (one instance for the whole program, so the program is one test).
plat_add_test(reporting_grid_export_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_export_test.cpp
  LIBS plat_reporting_grid_export plat_fw_test_support LABELS reporting)

plat_add_office_test(reporting_grid_export_office_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_export_office_test.cpp
  LIBS plat_reporting_grid_export plat_fw_test_support)
