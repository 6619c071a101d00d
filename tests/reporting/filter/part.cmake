# The filter and search form over a list of orders, driven by keys, and the
# saved filters: the default applied on opening, the default switch, and
# what a saved filter captures.
file(GLOB reporting_filter_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(reporting_filter_test
  SOURCES ${reporting_filter_tests}
  LIBS plat_reporting_saved_filters plat_fw_test_support LABELS reporting)
