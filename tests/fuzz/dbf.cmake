# libFuzzer targets of the .dbf and .fpt formats.
foreach(target fuzz_dbf fuzz_fpt)
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
  target_link_libraries(${target} PRIVATE plat_tables_dbf)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endforeach()
