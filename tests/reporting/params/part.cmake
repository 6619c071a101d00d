# The report dialog over a fresh installation: commands, rights, the run
# and the focus after it.
plat_add_test(reporting_params_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_dialog_test.cpp
  LIBS plat_reporting_params plat_fw_test_support LABELS reporting)

# The dialogs' workbooks against the real office, headless, one office for
# the whole program.
if(TARGET plat_sheets_uno)
  add_executable(reporting_params_office_test ${CMAKE_CURRENT_LIST_DIR}/report_office_test.cpp)
  target_link_libraries(reporting_params_office_test PRIVATE plat_reporting_params
                                                             plat_fw_test_support GTest::gtest)
  target_compile_definitions(reporting_params_office_test PRIVATE
                             PLAT_SHEETS_MODULE_FILE="$<TARGET_FILE:plat_sheets_uno>"
                             PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(reporting_params_office_test plat_sheets_uno)
  add_test(NAME reporting_params_office_test COMMAND reporting_params_office_test)
  set_tests_properties(reporting_params_office_test PROPERTIES LABELS office TIMEOUT 600
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")
endif()
