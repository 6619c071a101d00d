# Partners: the roles, names, member lists and colour rule of partners (no
# window), the partner list postavn and the partner card post_new.
add_library(plat_documents_partner_rules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/partner_roles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/partner_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_members.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colour_rule.cpp)
target_link_libraries(plat_documents_partner_rules PUBLIC plat_tables plat_expr)

set(plat_documents_partners_sources partner_list.cpp partner_card.cpp)
list(TRANSFORM plat_documents_partners_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_partners STATIC ${plat_documents_partners_sources})
set_target_properties(plat_documents_partners PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_partners PUBLIC plat_documents_partner_rules plat_fw_lists
                                                     plat_fw_editing plat_core_services)
