# The edit forms: the record editor over a fresh installation, and the forms
# driven by real keys.
plat_add_test(fw_editing_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/record_editor_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/edit_form_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/settings_form_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/edit_window_test.cpp
  LIBS plat_fw_editing plat_fw_test_support plat_os_fault
  LABELS framework)
set_target_properties(fw_editing_test PROPERTIES AUTOMOC ON)
