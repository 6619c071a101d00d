# The handler of unexpected errors, the error log and the crash log.
set(plat_core_errors_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(plat_core_errors STATIC
  ${plat_core_errors_dir}/call_stack.cpp
  ${plat_core_errors_dir}/crash_log.cpp
  ${plat_core_errors_dir}/error_handler.cpp
  ${plat_core_errors_dir}/error_kinds.cpp
  ${plat_core_errors_dir}/error_log.cpp
  ${plat_core_errors_dir}/listings.cpp
  ${plat_core_errors_dir}/process_facts.cpp
  ${plat_core_errors_dir}/status_listing.cpp
  ${plat_core_errors_dir}/throw_trace.cpp)
# The call stacks come from backward-cpp over libdw.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLAT_LIBDW REQUIRED IMPORTED_TARGET libdw)
target_link_libraries(plat_core_errors PUBLIC plat_tables plat_core_ui PRIVATE PkgConfig::PLAT_LIBDW ${CMAKE_DL_LIBS})
