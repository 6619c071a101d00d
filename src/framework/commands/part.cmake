# Commands: the records of a form's commands, the registry that builds its
# menus, hot keys and buttons from them, the menu key notation and the
# keyboard filter that keeps hot keys working under the Russian layout.
set(plat_fw_commands_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(plat_fw_commands STATIC
  ${plat_fw_commands_dir}/key_data.cpp
  ${plat_fw_commands_dir}/key_notation.cpp
  ${plat_fw_commands_dir}/dogr.cpp
  ${plat_fw_commands_dir}/dogr_surfaces.cpp
  ${plat_fw_commands_dir}/dogr_buttons.cpp
  ${plat_fw_commands_dir}/standard_keys.cpp
  ${plat_fw_commands_dir}/layout_keys.cpp)
set_target_properties(plat_fw_commands PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_commands PUBLIC Qt6::Widgets plat_core_shell plat_core_ui plat_values)
