# The profile choice over a temporary installation with three profiles, a
# group bound to two of them and a per-profile row of rights.
plat_add_test(admin_profiles_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_choice_test.cpp
  LIBS plat_admin_profiles plat_fw_lists plat_fw_editing plat_fw_test_support LABELS admin)
