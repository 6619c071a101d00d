# The base controls, typed into with real keys off screen.
file(GLOB fw_controls_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(fw_controls_test
  SOURCES ${fw_controls_tests}
  LIBS plat_fw_controls plat_fw_test_support LABELS framework)
