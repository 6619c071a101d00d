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
add_executable(documents_journal_workbook_test ${CMAKE_CURRENT_LIST_DIR}/journal_workbook_test.cpp)
target_link_libraries(documents_journal_workbook_test PRIVATE plat_documents_journal_run
                      plat_core_dictionary GTest::gtest GTest::gtest_main)
target_include_directories(documents_journal_workbook_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(documents_journal_workbook_test PRIVATE
                           PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(TARGET plat_workbooks)
  add_dependencies(documents_journal_workbook_test plat_workbooks)
endif()
if(TARGET plat_sheets_uno)
  add_dependencies(documents_journal_workbook_test plat_sheets_uno)
endif()
add_test(NAME documents_journal_workbook_test COMMAND documents_journal_workbook_test)
set_tests_properties(documents_journal_workbook_test PROPERTIES LABELS office TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")

plat_add_test(documents_journal_form_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/journal_form_test.cpp
  LIBS plat_documents_journals plat_documents_orders plat_documents_selection plat_fw_test_support
  LABELS documents)

# The journal dialog's workbook and its double clicks against the real office.
add_executable(documents_journal_office_test ${CMAKE_CURRENT_LIST_DIR}/journal_office_test.cpp)
target_link_libraries(documents_journal_office_test PRIVATE plat_documents_journals
                      plat_documents_orders plat_documents_selection plat_fw_test_support
                      GTest::gtest GTest::gtest_main)
target_include_directories(documents_journal_office_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(documents_journal_office_test PRIVATE
                           PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(TARGET plat_workbooks)
  add_dependencies(documents_journal_office_test plat_workbooks)
endif()
if(TARGET plat_sheets_uno)
  add_dependencies(documents_journal_office_test plat_sheets_uno)
endif()
add_test(NAME documents_journal_office_test COMMAND documents_journal_office_test)
set_tests_properties(documents_journal_office_test PROPERTIES LABELS office TIMEOUT 600
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DISPLAY=")

# The payment journal from the keyboard in a real window, into a workbook,
# and its double click back to the order.
add_test(NAME documents_journal_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/journal_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data
          ${CMAKE_BINARY_DIR}/workbooks)
set_tests_properties(documents_journal_window PROPERTIES LABELS "documents;office" TIMEOUT 300)
