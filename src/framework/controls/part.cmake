# The base controls: the plain controls with their right-click rule, the
# field-bound boxes, the date controls, the spinners, the "..." button and
# the size grip.
# Headers are listed too, so that every Q_OBJECT header is seen by moc.
file(GLOB plat_fw_controls_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/*.h)
add_library(plat_fw_controls STATIC ${plat_fw_controls_sources})
set_target_properties(plat_fw_controls PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_controls PUBLIC plat_fw_forms plat_core_shell plat_core_rules
                                              plat_core_ui plat_values Qt6::Widgets)
target_precompile_headers(plat_fw_controls PRIVATE <QtWidgets>)
