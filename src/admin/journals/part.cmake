# The journals of the administration: the audit report's query and the
# registry's lock probe (no window); the session journal, the user monitor,
# the error journal with its text viewer, and the audit report's dialog and
# program.
add_library(plat_admin_query_rows STATIC ${CMAKE_CURRENT_LIST_DIR}/query_rows.cpp)
target_link_libraries(plat_admin_query_rows PUBLIC plat_tables plat_tables_sql plat_values)

add_library(plat_admin_audit_query STATIC ${CMAKE_CURRENT_LIST_DIR}/audit_query.cpp)
target_link_libraries(plat_admin_audit_query PUBLIC plat_admin_query_rows plat_tables
                                                    plat_tables_sql plat_values)

add_library(plat_admin_audit_password STATIC ${CMAKE_CURRENT_LIST_DIR}/audit_password.cpp)
target_link_libraries(plat_admin_audit_password PUBLIC plat_core_services plat_tables plat_expr)

add_library(plat_admin_event_log_query STATIC ${CMAKE_CURRENT_LIST_DIR}/event_log_query.cpp)
target_link_libraries(plat_admin_event_log_query PUBLIC plat_admin_query_rows plat_tables
                                                        plat_tables_sql plat_values)

add_library(plat_admin_session_probe STATIC ${CMAKE_CURRENT_LIST_DIR}/session_probe.cpp)
target_link_libraries(plat_admin_session_probe PUBLIC plat_tables plat_values)

set(plat_admin_journals_sources audit_form.cpp audit_report.cpp error_journal.cpp event_log_form.cpp
                                journal_keys.cpp session_journal.cpp
                                session_rows.cpp text_viewer.cpp user_monitor.cpp)
list(TRANSFORM plat_admin_journals_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_journals STATIC ${plat_admin_journals_sources})
set_target_properties(plat_admin_journals PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_journals PUBLIC plat_admin_audit_query plat_admin_audit_password
                      plat_admin_session_probe plat_admin_event_log_query
                      plat_reporting_params plat_reporting_registry plat_reporting_workbook_forms
                      plat_fw_lists plat_fw_grids plat_fw_forms plat_fw_controls plat_core_services
                      plat_core_reports plat_core_shell plat_core_app plat_expr Qt6::Widgets)
