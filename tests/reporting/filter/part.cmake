# The filter and search form over a list of orders, driven by keys, and the
# saved filters: the default applied on opening, the default switch, and
# what a saved filter captures.
file(GLOB reporting_filter_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(reporting_filter_test
  SOURCES ${reporting_filter_tests}
  LIBS plat_reporting_saved_filters plat_fw_test_support LABELS reporting)

# From the keyboard in real windows: rows with brackets, negation and a
# period, a saved filter made the default and applied on the next opening,
# find and next find (filter_window_host) under a virtual display of its own.
add_executable(reporting_filter_window_host ${CMAKE_CURRENT_LIST_DIR}/filter_window_host.cpp)
target_link_libraries(reporting_filter_window_host PRIVATE plat_reporting_saved_filters
                                                           plat_fw_test_support)
add_test(NAME reporting_filter_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/filter_window_test.sh
          $<TARGET_FILE:reporting_filter_window_host>)
set_tests_properties(reporting_filter_window PROPERTIES LABELS reporting TIMEOUT 300)
