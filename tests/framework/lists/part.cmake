# List forms: deletion, references, orders, and the form over real keys.
file(GLOB fw_lists_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(fw_lists_test
  SOURCES ${fw_lists_tests}
  LIBS plat_fw_lists plat_fw_editing plat_fw_test_support LABELS framework)
