plat_add_test(core_upkeep_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/upkeep_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_checks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_path_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/restructure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reindex_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/record_fit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/set_aside_test.cpp
  LIBS plat_core_upkeep plat_os_fault LABELS core)
