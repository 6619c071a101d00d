# The delivered data dictionary: its text reader and the set-up of an
# installation's tables from it.
set(plat_core_dictionary_sources
    describe.cpp
    loader.cpp
    password_checksum.cpp
    rows_text.cpp
    setup.cpp
    table_text.cpp
    text_lines.cpp)
list(TRANSFORM plat_core_dictionary_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_core_dictionary STATIC ${plat_core_dictionary_sources})
target_link_libraries(plat_core_dictionary PUBLIC plat_tables plat_expr plat_os plat_values)
