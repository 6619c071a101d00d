# The profile choice: which data profile the session works in.
add_library(plat_admin_profiles STATIC ${CMAKE_CURRENT_LIST_DIR}/profile_choice_form.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/profile_choice_form.h)
set_target_properties(plat_admin_profiles PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_profiles PUBLIC plat_admin_common plat_fw_forms plat_fw_grids
                                                 plat_core_app plat_core_services)
