# Trees: the shape of a tree table and the printed pages (no window); the
# table-bound tree and the tree list forms over a temporary installation.
plat_add_test(fw_tree_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tree_rules_test.cpp
  LIBS plat_fw_tree_rules LABELS framework)
plat_add_test(fw_trees_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/cttree_test.cpp ${CMAKE_CURRENT_LIST_DIR}/tree_grid_test.cpp
  LIBS plat_fw_trees plat_fw_editing plat_fw_test_support LABELS framework)
