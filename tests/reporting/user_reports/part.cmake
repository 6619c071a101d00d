# Reports that a user defines: the language of their programs and the
# exchange of definitions (no window), and the list and editor over a fresh
# installation.
plat_add_test(reporting_report_program_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_program_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/definition_exchange_test.cpp
  LIBS plat_reporting_report_program LABELS reporting)
plat_add_test(reporting_user_reports_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/definition_forms_test.cpp
  LIBS plat_reporting_user_reports plat_fw_test_support LABELS reporting)
