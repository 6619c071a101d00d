# Tests of the .dbf and .fpt formats.
set(plat_dbf_test_dir ${CMAKE_CURRENT_LIST_DIR}/dbf)
set(plat_dbf_tests
    codec_test.cpp
    header_test.cpp
    interop_test.cpp
    memo_test.cpp
    structure_test.cpp)
set(plat_dbf_test_sources)
foreach(source IN LISTS plat_dbf_tests)
  if(EXISTS ${plat_dbf_test_dir}/${source})
    list(APPEND plat_dbf_test_sources ${plat_dbf_test_dir}/${source})
  endif()
endforeach()
if(plat_dbf_test_sources)
  plat_add_test(plat_tables_dbf_test SOURCES ${plat_dbf_test_sources}
                LIBS plat_tables_dbf LABELS platform)
endif()
