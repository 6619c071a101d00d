# Document journals: the three journals as data and their query into the
# result table (no window); the journal program, which hands the result to
# the report generator or the workbook engine and leads a workbook's double
# click back to the document; the journal dialogs plat_gur, dov_gur and
# dog_gur.
add_library(plat_documents_journal_query STATIC ${CMAKE_CURRENT_LIST_DIR}/journal_kinds.cpp
                                                ${CMAKE_CURRENT_LIST_DIR}/journal_query.cpp)
target_link_libraries(plat_documents_journal_query PUBLIC plat_tables plat_tables_sql plat_os plat_values)

add_library(plat_documents_journal_run STATIC ${CMAKE_CURRENT_LIST_DIR}/journal_run.cpp
                                              ${CMAKE_CURRENT_LIST_DIR}/journal_workbook.cpp)
target_link_libraries(plat_documents_journal_run PUBLIC plat_documents_journal_query
                      plat_reporting_frwrap plat_reporting_workbook_forms plat_reporting_registry
                      plat_core_reports plat_core_services plat_core_shell)

find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_documents_journals STATIC ${CMAKE_CURRENT_LIST_DIR}/journal_form.cpp)
set_target_properties(plat_documents_journals PROPERTIES AUTOMOC ON)
target_link_libraries(plat_documents_journals PUBLIC plat_documents_journal_run plat_reporting_params
                      plat_fw_controls)
