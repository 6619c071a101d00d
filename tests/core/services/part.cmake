# Constants, event log, numbering, named locks, messages and data utilities.
file(GLOB core_services_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
list(FILTER core_services_tests EXCLUDE REGEX "_office_test\\.cpp$")
plat_add_test(core_services_test
  SOURCES ${core_services_tests}
  LIBS plat_core_services plat_core_dictionary plat_core_xls_import LABELS core)

# The price-list import against the real office (one instance for the whole
# program, so the program is one test).
find_package(Qt6 REQUIRED COMPONENTS Core)
add_executable(core_xls_import_office_test ${CMAKE_CURRENT_LIST_DIR}/xls_import_office_test.cpp)
target_include_directories(core_xls_import_office_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(core_xls_import_office_test PRIVATE plat_core_xls_import Qt6::Core
                      GTest::gtest GTest::gtest_main)
target_compile_definitions(core_xls_import_office_test PRIVATE
                           PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(TARGET plat_sheets_uno)
  add_dependencies(core_xls_import_office_test plat_sheets_uno)
endif()
add_test(NAME core_xls_import_office_test COMMAND core_xls_import_office_test)
set_tests_properties(core_xls_import_office_test PROPERTIES LABELS office TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")
