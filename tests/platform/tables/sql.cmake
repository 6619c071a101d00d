# Tests of SQL over the tables.
set(plat_sql_test_dir ${CMAKE_CURRENT_LIST_DIR}/sql)
plat_add_test(plat_tables_sql_test
  SOURCES ${plat_sql_test_dir}/sql_fixture.cpp
          ${plat_sql_test_dir}/queries_test.cpp
          ${plat_sql_test_dir}/mapping_test.cpp
          ${plat_sql_test_dir}/sources_test.cpp
          ${plat_sql_test_dir}/errors_test.cpp
  LIBS plat_tables_sql
  LABELS platform)
