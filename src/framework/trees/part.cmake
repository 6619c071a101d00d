# Trees: the shape of a tree table, the printed tree's pages and the load
# plan of the multi-table tree (no window); the tree widgets, the
# table-bound tree cttree, the tree list forms and the multi-table tree
# easytree with its image list.
add_library(plat_fw_tree_rules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tree_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_print_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/easytree_plan.cpp)
target_link_libraries(plat_fw_tree_rules PUBLIC plat_printing_layout plat_values)

set(plat_fw_trees_sources
    tree_control.cpp
    cttree.cpp
    cttree_moves.cpp
    tree_print.cpp
    tree_grid.cpp
    tree_edit.cpp
    imagelist.cpp
    keyed_tree.cpp
    easytree.cpp
    easytree_moves.cpp)
list(TRANSFORM plat_fw_trees_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_trees STATIC ${plat_fw_trees_sources})
set_target_properties(plat_fw_trees PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_trees PUBLIC plat_fw_tree_rules plat_fw_lists plat_core_reports
                                           plat_printing)
