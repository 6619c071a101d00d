# Tests of the pages, locks, journals and transactions under the tables.
set(storage_test_dir ${CMAKE_CURRENT_SOURCE_DIR}/storage)
plat_add_test(storage_test
  SOURCES ${storage_test_dir}/pager_test.cpp
          ${storage_test_dir}/transaction_test.cpp
          ${storage_test_dir}/crash_test.cpp
          ${storage_test_dir}/processes_test.cpp
          ${storage_test_dir}/test_table.cpp
  LIBS plat_tables_storage plat_os_fault
  LABELS platform)
