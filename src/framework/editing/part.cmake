# Edit forms: the record editor (copies, locks, new keys and the one
# transaction of a save), the edit form class dataedit, the lookup field and
# the settings form class.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_fw_editing_sources
    dataedit.cpp
    edit_settings.cpp
    lookup_field.cpp
    lookup_with_text.cpp
    new_keys.cpp
    record_copies.cpp
    record_editor.cpp
    record_save.cpp
    save_close_keys.cpp
    settings_form.cpp)
list(TRANSFORM plat_fw_editing_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_editing STATIC ${plat_fw_editing_sources})
set_target_properties(plat_fw_editing PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_editing PUBLIC plat_fw_widgets plat_fw_controls plat_fw_forms
                                             plat_core_shell plat_core_app plat_core_services
                                             plat_core_ui plat_tables Qt6::Widgets)
