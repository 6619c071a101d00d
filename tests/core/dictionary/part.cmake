plat_add_test(core_dictionary_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/text_format_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delivered_tables_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delivered_catalogues_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup_readers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/password_checksum_test.cpp
  LIBS plat_core_dictionary LABELS core)
