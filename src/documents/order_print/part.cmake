# The print of one payment order: the cursor that its templates read.
set(plat_documents_order_print_sources order_print_data.cpp)
list(TRANSFORM plat_documents_order_print_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_order_print STATIC ${plat_documents_order_print_sources})
target_link_libraries(plat_documents_order_print PUBLIC plat_printing_layout plat_tables
                                                        plat_core_rules
                                                        plat_documents_print_text)
