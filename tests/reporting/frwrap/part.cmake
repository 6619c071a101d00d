# The report generator's wrapper over real templates, shown through a
# presenter that keeps what it was given.
file(GLOB reporting_frwrap_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(reporting_frwrap_test
  SOURCES ${reporting_frwrap_tests}
  LIBS plat_reporting_frwrap plat_core_dictionary LABELS reporting)
