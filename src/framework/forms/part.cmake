# The form base and its two families (modal dialogs and data forms), the
# control snapshots, and the hooks through which a form reaches its grids.
set(plat_fw_forms_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(plat_fw_forms STATIC
  ${plat_fw_forms_dir}/myform.cpp
  ${plat_fw_forms_dir}/form_opening.cpp
  ${plat_fw_forms_dir}/form_keys.cpp
  ${plat_fw_forms_dir}/form_closing.cpp
  ${plat_fw_forms_dir}/form_geometry.cpp
  ${plat_fw_forms_dir}/form_controls.cpp
  ${plat_fw_forms_dir}/call_text.cpp
  ${plat_fw_forms_dir}/modalform.cpp
  ${plat_fw_forms_dir}/dataform.cpp
  ${plat_fw_forms_dir}/set_prop.cpp
  ${plat_fw_forms_dir}/property_setter.cpp)
set_target_properties(plat_fw_forms PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_forms PUBLIC plat_fw_layout plat_fw_commands plat_core_shell
                                           plat_core_app plat_core_services plat_tables)
