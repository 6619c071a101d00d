# Trees: the shape of a tree table, the printed pages and the load plan of
# the multi-table tree (no window); the table-bound tree, the tree list forms
# and the multi-table tree over a temporary installation.
plat_add_test(fw_tree_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tree_rules_test.cpp ${CMAKE_CURRENT_LIST_DIR}/easytree_plan_test.cpp
  LIBS plat_fw_tree_rules LABELS framework)
plat_add_test(fw_trees_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cttree_test.cpp ${CMAKE_CURRENT_LIST_DIR}/tree_grid_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/easytree_test.cpp
  LIBS plat_fw_trees plat_fw_editing plat_fw_test_support LABELS framework)
