# The two application toolbars of the framework, the search toolbar and the
# editing toolbar, and the timer that keeps their controls enabled.
set(plat_fw_toolbars_sources edit_toolbar.cpp find_toolbar.cpp toolbar_timer.cpp)
list(TRANSFORM plat_fw_toolbars_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_toolbars STATIC ${plat_fw_toolbars_sources})
set_target_properties(plat_fw_toolbars PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_toolbars PUBLIC plat_fw_lists plat_fw_grids plat_fw_controls plat_core_shell plat_core_app
                                              plat_core_rules Qt6::Widgets)
target_precompile_headers(plat_fw_toolbars PRIVATE <QtWidgets>)
