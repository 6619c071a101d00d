# The settings file format, the user's folders and the registry file.
plat_add_test(plat_os_settings_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
  LIBS plat_os_settings LABELS platform)
