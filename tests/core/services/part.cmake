# Constants, event log, numbering, named locks, messages and data utilities.
file(GLOB core_services_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(core_services_test
  SOURCES ${core_services_tests}
  LIBS plat_core_services plat_core_dictionary LABELS core)
