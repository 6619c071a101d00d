# The report generator's glue: the event sink, the function table of
# templates, the private session of one operation, the report data folder,
# templates opened for editing, the preview window and the screen hooks.
file(GLOB core_reports_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
plat_add_test(core_reports_test
  SOURCES ${core_reports_tests}
  LIBS plat_core_reports plat_core_screen_hooks plat_core_dictionary LABELS core)
