# Tests of data sessions and cursors over real table files.
set(plat_engine_test_dir ${CMAKE_CURRENT_LIST_DIR})
set(plat_engine_tests
    session_test.cpp
    navigation_test.cpp
    write_test.cpp
    locks_test.cpp
    processes_test.cpp
    model_test.cpp
    damage_test.cpp
    maintenance_test.cpp
    crash_test.cpp)
set(plat_engine_test_sources)
foreach(source IN LISTS plat_engine_tests)
  if(EXISTS ${plat_engine_test_dir}/${source})
    list(APPEND plat_engine_test_sources ${plat_engine_test_dir}/${source})
  endif()
endforeach()
# The commit-cut test needs the fault-injecting file system.
set(plat_engine_test_libs plat_tables)
if(TARGET plat_os_fault)
  list(APPEND plat_engine_test_libs plat_os_fault)
else()
  list(FILTER plat_engine_test_sources EXCLUDE REGEX "crash_test.cpp$")
endif()
if(plat_engine_test_sources AND TARGET plat_tables_cdx)
  plat_add_test(plat_tables_test SOURCES ${plat_engine_test_sources}
                LIBS ${plat_engine_test_libs} LABELS platform)
endif()
