# The documents' selection pages: partners, firms and partner groups, made
# known to the selection frames by name.
set(plat_documents_selection_sources selection_pages.cpp)
list(TRANSFORM plat_documents_selection_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_documents_selection STATIC ${plat_documents_selection_sources})
target_link_libraries(plat_documents_selection PUBLIC plat_reporting_selection
                                                      plat_documents_partner_groups plat_tables)
