plat_add_test(core_errors_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/error_handler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/error_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/crash_log_test.cpp
  LIBS plat_core_errors LABELS core)
