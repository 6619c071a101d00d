# The document journals: the query against an independent reader, the
# delivered templates filled and drawn, and the journal program's runs.
plat_add_test(documents_journal_query_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_query_test.cpp
  LIBS plat_documents_journal_query plat_core_dictionary LABELS documents)
plat_add_test(documents_journal_template_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_template_test.cpp
  LIBS plat_documents_journal_query plat_printing plat_printing_tables plat_core_dictionary
       LABELS documents)

# The delivered workbooks filled against the real office (one instance for
# the whole program).
plat_add_office_test(documents_journal_workbook_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_workbook_test.cpp
  LIBS plat_documents_journal_run plat_core_dictionary)

plat_add_test(documents_journal_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_form_test.cpp
  LIBS plat_documents_journals plat_documents_orders plat_documents_selection plat_fw_test_support
  LABELS documents)

# The journal dialog's workbook and its double clicks against the real office.
plat_add_office_test(documents_journal_office_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_office_test.cpp
  LIBS plat_documents_journals plat_documents_orders plat_documents_selection
       plat_fw_test_support)

# The payment journal from the keyboard in a real window, into a workbook,
# and its double click back to the order.
add_test(NAME documents_journal_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journal_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data
          ${CMAKE_BINARY_DIR}/workbooks)
set_tests_properties(documents_journal_window PROPERTIES LABELS "documents;office" TIMEOUT 300)
