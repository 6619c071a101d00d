# Trees: the shape of a tree table and the printed tree's pages (no window),
# the tree widget, the table-bound tree cttree and the tree list forms.
add_library(plat_fw_tree_rules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tree_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_print_layout.cpp)
target_link_libraries(plat_fw_tree_rules PUBLIC plat_printing_layout)

set(plat_fw_trees_sources
    tree_control.cpp
    cttree.cpp
    cttree_moves.cpp
    tree_print.cpp
    tree_grid.cpp
    tree_edit.cpp)
list(TRANSFORM plat_fw_trees_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_trees STATIC ${plat_fw_trees_sources})
set_target_properties(plat_fw_trees PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_trees PUBLIC plat_fw_tree_rules plat_fw_lists plat_core_reports
                                           plat_printing)
