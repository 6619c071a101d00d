# libFuzzer target of the .frf report templates.
add_executable(fuzz_frf ${CMAKE_CURRENT_LIST_DIR}/fuzz_frf.cpp)
target_link_libraries(fuzz_frf PRIVATE plat_printing_template)
target_link_options(fuzz_frf PRIVATE -fsanitize=fuzzer)
