# SQL statements over the open tables, run by SQLite through virtual tables
# (included from src/platform/tables).
find_package(SQLite3 REQUIRED)

set(plat_tables_sql_sources
    collations.cpp
    connection.cpp
    exact_sums.cpp
    index_plan.cpp
    messages.cpp
    parameters.cpp
    query.cpp
    result_shape.cpp
    row_reader.cpp
    sql_values.cpp
    table_scan.cpp
    virtual_table.cpp)
list(TRANSFORM plat_tables_sql_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_tables_sql STATIC ${plat_tables_sql_sources})
target_link_libraries(plat_tables_sql PUBLIC plat_tables plat_values SQLite::SQLite3)
