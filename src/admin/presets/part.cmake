# Form presets: the default switch (no window), the presets list and the
# edit form of one preset.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_admin_preset_default STATIC ${CMAKE_CURRENT_LIST_DIR}/preset_default.cpp)
target_link_libraries(plat_admin_preset_default PUBLIC plat_core_services plat_tables)

set(plat_admin_presets_sources preset_form.cpp preset_list.cpp)
list(TRANSFORM plat_admin_presets_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_presets STATIC ${plat_admin_presets_sources})
set_target_properties(plat_admin_presets PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_presets PUBLIC plat_admin_preset_default plat_fw_lists
                                                plat_fw_editing plat_fw_forms plat_core_app
                                                Qt6::Widgets)
