# libFuzzer target of the .cdx format.
add_executable(fuzz_cdx ${CMAKE_CURRENT_LIST_DIR}/fuzz_cdx.cpp)
target_link_libraries(fuzz_cdx PRIVATE plat_tables_cdx)
target_link_options(fuzz_cdx PRIVATE -fsanitize=fuzzer)
