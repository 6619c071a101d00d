# The report writer's definitions: the printer's settings in the header
# (no window), and my_report printing one over a fresh installation.
plat_add_test(reporting_definition_file_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/definition_file_test.cpp
  LIBS plat_reporting_definition_file LABELS reporting)
plat_add_test(reporting_my_report_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/my_report_test.cpp
  LIBS plat_reporting_report_writer plat_fw_lists plat_fw_toolbars plat_fw_test_support
  LABELS reporting)
