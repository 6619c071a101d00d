# The toolbar settings form: which toolbars this workstation shows.
add_library(plat_admin_toolbars STATIC ${CMAKE_CURRENT_LIST_DIR}/toolbar_settings_form.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/toolbar_settings_form.h)
set_target_properties(plat_admin_toolbars PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_toolbars PUBLIC plat_admin_common plat_fw_forms plat_fw_grids
                                                 plat_core_start plat_core_settings)
