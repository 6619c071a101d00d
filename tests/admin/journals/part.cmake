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
add_executable(admin_audit_office_test ${CMAKE_CURRENT_LIST_DIR}/audit_report_office_test.cpp)
target_link_libraries(admin_audit_office_test PRIVATE plat_admin_journals plat_fw_editing
                      plat_fw_test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(admin_audit_office_test PRIVATE
                           PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(TARGET plat_workbooks)
  add_dependencies(admin_audit_office_test plat_workbooks)
endif()
if(TARGET plat_sheets_uno)
  add_dependencies(admin_audit_office_test plat_sheets_uno)
endif()
add_test(NAME admin_audit_office_test COMMAND admin_audit_office_test)
set_tests_properties(admin_audit_office_test PROPERTIES LABELS office TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")

# The event-log analysis form: its selection over a log in memory, and the
# form over a fresh installation.
plat_add_test(admin_event_log_query_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_log_query_test.cpp
  LIBS plat_admin_event_log_query LABELS admin)
plat_add_test(admin_event_log_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_log_form_test.cpp
  LIBS plat_admin_journals plat_fw_test_support LABELS admin)
