# The application object: state, start gates, session registry, one-copy
# lock and user activation, with other copies as real processes.
file(GLOB core_app_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(core_app_test
  SOURCES ${core_app_tests}
  LIBS plat_core_app plat_core_dictionary LABELS core)
