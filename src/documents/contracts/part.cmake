# Contracts: the rules and the print data of a contract (no window), the
# list dogovor, the edit form dog_new and the print of one contract.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_contract_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/contract_rules.cpp)
target_link_libraries(plat_documents_contract_rules PUBLIC plat_documents_order_rules
                      plat_documents_print_text plat_core_rules plat_printing_layout plat_tables)

set(plat_documents_contracts_sources contract_form.cpp contract_list.cpp contract_print.cpp)
list(TRANSFORM plat_documents_contracts_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_contracts STATIC ${plat_documents_contracts_sources})
set_target_properties(plat_documents_contracts PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_contracts PUBLIC plat_documents_contract_rules plat_fw_editing
                      plat_fw_lists plat_fw_widgets plat_reporting_registry plat_reporting_frwrap
                      plat_documents_common)
