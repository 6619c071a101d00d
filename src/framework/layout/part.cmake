# Layout: nested rows and columns that give the designed geometry, and the
# tags by which the resizer and the splitters move and stretch controls.
set(plat_fw_layout_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(plat_fw_layout STATIC
  ${plat_fw_layout_dir}/arrange.cpp
  ${plat_fw_layout_dir}/tags.cpp
  ${plat_fw_layout_dir}/tag_resizer.cpp
  ${plat_fw_layout_dir}/splitter.cpp)
set_target_properties(plat_fw_layout PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_layout PUBLIC Qt6::Widgets plat_fw_commands plat_core_shell)
