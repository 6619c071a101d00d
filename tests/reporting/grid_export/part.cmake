# The grid export: the columns, rows, cursor and report description without
# an office, and the exported workbooks read back by xlrd from the real
# office (one instance for the whole program, so the program is one test).
plat_add_test(reporting_grid_export_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_export_test.cpp
  LIBS plat_reporting_grid_export plat_fw_test_support LABELS reporting)

add_executable(reporting_grid_export_office_test
               ${CMAKE_CURRENT_LIST_DIR}/grid_export_office_test.cpp)
target_link_libraries(reporting_grid_export_office_test PRIVATE plat_reporting_grid_export
                      plat_fw_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(reporting_grid_export_office_test PRIVATE
                           PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(TARGET plat_workbooks)
  add_dependencies(reporting_grid_export_office_test plat_workbooks)
endif()
if(TARGET plat_sheets_uno)
  add_dependencies(reporting_grid_export_office_test plat_sheets_uno)
endif()
add_test(NAME reporting_grid_export_office_test COMMAND reporting_grid_export_office_test)
set_tests_properties(reporting_grid_export_office_test PROPERTIES LABELS office TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")
