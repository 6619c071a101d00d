# The filter builder: rows text, the condition of the rows and the period
# (against SQLite for seeded random rows), and the grid driven by keys.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
file(GLOB fw_filters_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(fw_filters_test
  SOURCES ${fw_filters_tests}
  LIBS plat_fw_filters plat_fw_lists plat_fw_test_support PkgConfig::SQLITE3 LABELS framework)
