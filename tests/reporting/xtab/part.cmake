# The cross-tab builder over small cursors and tables.
file(GLOB reporting_xtab_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(reporting_xtab_test
  SOURCES ${reporting_xtab_tests}
  LIBS plat_reporting_xtab LABELS reporting)
