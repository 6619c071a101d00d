# List forms: deletion, references, orders, and the form over real keys.
file(GLOB fw_lists_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
list(FILTER fw_lists_tests EXCLUDE REGEX "_x11_test\\.cpp$")
plat_add_test(fw_lists_test
  SOURCES ${fw_lists_tests}
  LIBS plat_fw_lists plat_fw_editing plat_fw_test_support LABELS framework)

# Which window has the keys after a chooser and after a message box, in real
# windows on an X server of the test's own with a window manager.
plat_add_test(fw_lists_x11_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/front_window_x11_test.cpp
  LIBS plat_fw_lists plat_fw_editing plat_fw_test_support LABELS framework)
