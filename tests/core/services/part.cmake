# Constants, event log, numbering, named locks, messages and data utilities.
file(GLOB core_services_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
list(FILTER core_services_tests EXCLUDE REGEX "_office_test\\.cpp$")
plat_add_test(core_services_test
  SOURCES ${core_services_tests}
  LIBS plat_core_services plat_core_dictionary plat_core_xls_import LABELS core)

# The price-list import against the real office (one instance for the whole
# program, so the program is one test).
find_package(Qt6 REQUIRED COMPONENTS Core)
plat_add_office_test(core_xls_import_office_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xls_import_office_test.cpp
  LIBS plat_core_xls_import Qt6::Core)
