# Payment orders: the rules of an order (no window), the list and the edit
# form, and the print of one order.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_order_rules STATIC ${CMAKE_CURRENT_LIST_DIR}/order_rules.cpp)
target_link_libraries(plat_documents_order_rules PUBLIC plat_core_services plat_tables)

# The forms print through the report wrapper or the workbook engine, by the
# report registry.
set(plat_documents_orders_sources order_form.cpp order_form_layout.cpp
                                  order_list.cpp order_print.cpp order_print_generator.cpp
                                  order_print_workbook.cpp)
list(TRANSFORM plat_documents_orders_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_orders STATIC ${plat_documents_orders_sources})
set_target_properties(plat_documents_orders PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_orders PUBLIC plat_documents_order_rules plat_documents_common plat_fw_editing
                      plat_fw_lists plat_fw_widgets plat_reporting_registry
                      plat_documents_order_print plat_reporting_frwrap
                      plat_reporting_workbook plat_core_reports)
