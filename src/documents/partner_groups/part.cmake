# Partner groups: the group tree, the group list pgroup1 and the group
# editor pgr_new.
set(plat_documents_partner_groups_sources group_tree.cpp group_list.cpp group_form.cpp)
list(TRANSFORM plat_documents_partner_groups_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_partner_groups STATIC ${plat_documents_partner_groups_sources})
set_target_properties(plat_documents_partner_groups PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_partner_groups PUBLIC plat_fw_trees plat_fw_editing
                                                           plat_core_services)
