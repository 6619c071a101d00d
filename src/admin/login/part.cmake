# Who works with the program: the rules of the login, the program lock and
# the password change (no window), and their three dialogs.
add_library(plat_admin_credentials STATIC ${CMAKE_CURRENT_LIST_DIR}/credentials.cpp)
target_link_libraries(plat_admin_credentials PUBLIC plat_core_app plat_core_settings plat_core_dictionary)

set(plat_admin_login_sources login_form.cpp password_form.cpp program_lock_form.cpp)
list(TRANSFORM plat_admin_login_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_login STATIC ${plat_admin_login_sources})
set_target_properties(plat_admin_login PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_login PUBLIC plat_admin_credentials plat_fw_controls plat_fw_forms)
