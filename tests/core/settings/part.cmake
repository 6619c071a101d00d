# The settings file: keys, window and toolbar placement, fonts, file types.
file(GLOB core_settings_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(core_settings_test
  SOURCES ${core_settings_tests}
  LIBS plat_core_settings LABELS core)
