# The .dbf and .fpt formats: table structure, header, record codec, memo file.
set(plat_tables_dbf_sources
    code_page_guess.cpp
    header_read.cpp
    header_write.cpp
    memo_compact.cpp
    memo_file.cpp
    number_text.cpp
    record_codec.cpp
    record_decode.cpp
    record_encode.cpp
    structure.cpp
    text_codec.cpp)
list(TRANSFORM plat_tables_dbf_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_tables_dbf STATIC ${plat_tables_dbf_sources})
target_link_libraries(plat_tables_dbf PUBLIC plat_values)
