# The search and editing toolbars over a partner list of a temporary
# installation, and the timer of their enabled states.
plat_add_test(fw_toolbars_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/find_toolbar_test.cpp ${CMAKE_CURRENT_LIST_DIR}/edit_toolbar_test.cpp
  LIBS plat_fw_toolbars plat_fw_editing plat_fw_test_support LABELS framework)
