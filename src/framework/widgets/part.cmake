# The small widgets screens place on their forms: the page frame, the
# buttons with a fixed action, the new/copy/edit/delete group, the report
# and preset pickers, the frame and the picture viewer, the label that
# lights up and the status bar of panels.
# Headers are listed too, so that every Q_OBJECT header is seen by moc.
file(GLOB plat_fw_widgets_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_library(plat_fw_widgets STATIC ${plat_fw_widgets_sources})
set_target_properties(plat_fw_widgets PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_widgets PUBLIC plat_fw_controls plat_fw_forms plat_core_shell
                                             plat_tables plat_core_desktop Qt6::Widgets)
target_precompile_headers(plat_fw_widgets PRIVATE <QtWidgets>)
