# The administration's journals: the audit query over a log in memory; the
# user monitor and the session journal over a registry shared with real
# processes; the error journal and its viewer over errors the handler
# logged.
plat_add_test(admin_audit_query_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/audit_query_test.cpp
  LIBS plat_admin_audit_query LABELS admin)

add_executable(admin_session_holder ${CMAKE_CURRENT_LIST_DIR}/session_holder.cpp)
target_link_libraries(admin_session_holder PRIVATE plat_core_services plat_tables plat_os)

plat_add_test(admin_journals_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/session_forms_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/error_journal_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/audit_form_test.cpp
  LIBS plat_admin_journals plat_fw_test_support LABELS admin)
target_compile_definitions(admin_journals_test PRIVATE
                           SESSION_HOLDER="$<TARGET_FILE:admin_session_holder>")
add_dependencies(admin_journals_test admin_session_holder)

# The audit report against the real office (one instance for the whole
# program, so the program is one test).
plat_add_office_test(admin_audit_office_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/audit_report_office_test.cpp
  LIBS plat_admin_journals plat_fw_editing plat_fw_test_support)

# The event-log analysis form: its selection over a log in memory, and the
# form over a fresh installation.
plat_add_test(admin_event_log_query_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_log_query_test.cpp
  LIBS plat_admin_event_log_query LABELS admin)
plat_add_test(admin_event_log_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_log_form_test.cpp
  LIBS plat_admin_journals plat_fw_test_support LABELS admin)
