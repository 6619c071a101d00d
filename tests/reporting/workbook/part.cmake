# The workbook engine without an office: every *_test.cpp of the folder
# except those named *_office_test.cpp, which need the office and make test
# programs of their own, and the form binding's, which needs the windows.
file(GLOB reporting_workbook_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
list(FILTER reporting_workbook_tests EXCLUDE REGEX "(_office_test|er_to_form_test)\\.cpp$")
plat_add_test(reporting_workbook_test
  SOURCES ${reporting_workbook_tests}
  LIBS plat_reporting_workbook LABELS reporting)

# A report bound to its form: the events handled in the program's windows.
plat_add_test(reporting_er_to_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/er_to_form_test.cpp
  LIBS plat_reporting_workbook_forms LABELS reporting)

# The report object against the real office, headless, one office for the
# whole program (so the program is one test of its own).
if(TARGET plat_sheets_uno)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(plat_sheets_test_dir ${CMAKE_SOURCE_DIR}/tests/platform/sheets)
  add_executable(reporting_e_report_office_test ${CMAKE_CURRENT_LIST_DIR}/e_report_office_test.cpp
                                                ${plat_sheets_test_dir}/office_fixture.cpp)
  target_include_directories(reporting_e_report_office_test PRIVATE ${plat_sheets_test_dir})
  target_link_libraries(reporting_e_report_office_test PRIVATE plat_reporting_workbook Qt6::Core
                                                               GTest::gtest GTest::gmock)
  target_compile_definitions(reporting_e_report_office_test PRIVATE
                             PLAT_SHEETS_MODULE_FILE="$<TARGET_FILE:plat_sheets_uno>"
                             PLAT_TEST_DIR="${plat_sheets_test_dir}")
  add_dependencies(reporting_e_report_office_test plat_sheets_uno)
  add_test(NAME reporting_e_report_office_test COMMAND reporting_e_report_office_test)
  set_tests_properties(reporting_e_report_office_test PROPERTIES LABELS office TIMEOUT 900
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")

  # A shown report bound to its form, in a real window.
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(reporting_e_report_window_test ${CMAKE_CURRENT_LIST_DIR}/e_report_window_office_test.cpp)
  target_link_libraries(reporting_e_report_window_test PRIVATE plat_reporting_workbook_forms
                                                               Qt6::Widgets GTest::gtest GTest::gmock)
  target_compile_definitions(reporting_e_report_window_test PRIVATE
                             PLAT_SHEETS_MODULE_FILE="$<TARGET_FILE:plat_sheets_uno>")
  add_dependencies(reporting_e_report_window_test plat_sheets_uno)
  add_test(NAME reporting_e_report_window_test
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/e_report_window_office_test.sh
                   $<TARGET_FILE:reporting_e_report_window_test>)
  set_tests_properties(reporting_e_report_window_test PROPERTIES LABELS "office;window" TIMEOUT 600)
endif()
