# The program's identity: the application object plat_por, the main menu
# and the About pad, and the About box.
set(plat_documents_app_sources about_form.cpp main_menu.cpp plat_por_app.cpp plat_por.qrc)
list(TRANSFORM plat_documents_app_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_app STATIC ${plat_documents_app_sources})
set_target_properties(plat_documents_app PROPERTIES AUTOMOC ON AUTORCC ON)
target_link_libraries(plat_documents_app PUBLIC plat_fw_controls plat_fw_forms plat_fw_widgets
                                                 plat_core_shell plat_core_app plat_core_desktop)
