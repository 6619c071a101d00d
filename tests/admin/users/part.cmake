# Users, groups and rights: the rules of the users table over a fresh
# installation, and the user list and editor driven by real keys.
plat_add_test(admin_user_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_rules_test.cpp
  LIBS plat_admin_user_rules plat_fw_test_support LABELS admin)
plat_add_test(admin_users_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_forms_test.cpp
  LIBS plat_admin_users plat_fw_test_support LABELS admin)
