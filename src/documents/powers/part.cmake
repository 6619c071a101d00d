# Powers of attorney: the rules and the print data of a document (no
# window), the list dover1, the edit form dov_new with its lines' grid, and
# the print of one document.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_power_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/power_rules.cpp
                                              ${CMAKE_CURRENT_LIST_DIR}/power_print_data.cpp)
target_link_libraries(plat_documents_power_rules PUBLIC plat_documents_order_rules plat_documents_print_text
                      plat_core_services plat_core_rules plat_printing_layout plat_tables)

set(plat_documents_powers_sources power_form.cpp power_lines.cpp power_list.cpp power_print.cpp)
list(TRANSFORM plat_documents_powers_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_powers STATIC ${plat_documents_powers_sources})
set_target_properties(plat_documents_powers PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_powers PUBLIC plat_documents_power_rules plat_documents_common
                      plat_fw_editing plat_fw_lists plat_fw_widgets plat_reporting_registry
                      plat_reporting_frwrap)
