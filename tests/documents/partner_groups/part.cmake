# Partner groups: the group list with its tree and the group editor, driven
# by real keys over a temporary installation.
plat_add_test(documents_partner_groups_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/group_forms_test.cpp
  LIBS plat_documents_partner_groups plat_documents_partners plat_fw_test_support
  LABELS documents)

# A virtual display of its own, a window manager and real keys over a sample
# installation: a group moved in the tree, a cycle refused, the tree printed
# through the preview; the parent keys read back by an independent reader.
add_test(NAME documents_group_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/group_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(documents_group_window PROPERTIES LABELS documents TIMEOUT 180)
