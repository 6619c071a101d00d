# Tests of the .cdx compound index (included from tests/platform/tables).
set(_cdx ${CMAKE_CURRENT_LIST_DIR}/cdx)
plat_add_test(cdx_test
  SOURCES ${_cdx}/key_encoding_test.cpp
          ${_cdx}/tags_test.cpp
          ${_cdx}/tree_test.cpp
          ${_cdx}/cursor_test.cpp
          ${_cdx}/damage_test.cpp
          ${_cdx}/index_dump_test.cpp
  LIBS plat_tables_cdx plat_values
  LABELS platform)
