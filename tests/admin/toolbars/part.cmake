# The toolbar settings form over the toolbars of a main window of its own.
plat_add_test(admin_toolbars_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolbar_settings_test.cpp
  LIBS plat_admin_toolbars plat_fw_test_support LABELS admin)
