# Users, groups and rights: the rules of the users table (no window), the
# user list and the user editor with its rights tree.
add_library(plat_admin_user_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/user_rules.cpp)
target_link_libraries(plat_admin_user_rules PUBLIC plat_core_app plat_core_services
                                                   plat_core_dictionary plat_core_ui)

set(plat_admin_users_sources group_choice.cpp user_editor.cpp user_list.cpp)
list(TRANSFORM plat_admin_users_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_users STATIC ${plat_admin_users_sources})
set_target_properties(plat_admin_users PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_users PUBLIC plat_admin_user_rules plat_fw_lists plat_fw_editing
                                              plat_fw_trees plat_fw_widgets)
