# The report registry: where a registered file is found, the default
# switch, and the list and variant forms driven by keys over a fresh
# installation.
file(GLOB reporting_registry_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(reporting_registry_test
  SOURCES ${reporting_registry_tests}
  LIBS plat_reporting_registry plat_fw_widgets plat_fw_test_support LABELS reporting)
