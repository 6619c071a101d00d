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
    crash_test.cpp
    create_test.cpp)
list(TRANSFORM plat_engine_tests PREPEND ${plat_engine_test_dir}/)
# The commit-cut test needs the fault-injecting file system.
plat_add_test(plat_tables_test SOURCES ${plat_engine_tests}
              LIBS plat_tables plat_os_fault LABELS platform)
