# The partner, firm and group pages on a report dialog over a temporary
# installation: the marks against SQLite and the list's condition.
plat_add_test(documents_selection_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/selection_pages_test.cpp
  LIBS plat_documents_selection plat_reporting_params plat_fw_test_support LABELS documents)

