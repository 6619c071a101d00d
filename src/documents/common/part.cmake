# What the documents have alike: the text rules of their print data (no
# window), the boxes of their edit forms, and the head, Ctrl+F2 and print
# of their list forms.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_print_text STATIC ${CMAKE_CURRENT_LIST_DIR}/print_text.cpp)
target_link_libraries(plat_documents_print_text PUBLIC plat_tables)

set(plat_documents_common_sources document_controls.cpp list_head.cpp)
list(TRANSFORM plat_documents_common_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_common STATIC ${plat_documents_common_sources})
set_target_properties(plat_documents_common PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_common PUBLIC plat_fw_controls plat_fw_lists plat_fw_widgets
                      plat_reporting_registry)
