# Tests of the .dbf and .fpt formats.
set(plat_dbf_test_dir ${CMAKE_CURRENT_LIST_DIR}/dbf)
set(plat_dbf_tests
    codec_test.cpp
    header_test.cpp
    interop_test.cpp
    memo_test.cpp
    structure_test.cpp)
list(TRANSFORM plat_dbf_tests PREPEND ${plat_dbf_test_dir}/)
plat_add_test(plat_tables_dbf_test SOURCES ${plat_dbf_tests}
              LIBS plat_tables_dbf LABELS platform)
