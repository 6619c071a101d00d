# The login, the program lock and the password change: their rules over a
# fresh installation.
plat_add_test(admin_credentials_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/credentials_test.cpp
  LIBS plat_admin_credentials plat_core_dictionary LABELS admin)
plat_add_test(admin_login_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/login_forms_test.cpp
  LIBS plat_admin_login plat_fw_test_support LABELS admin)
