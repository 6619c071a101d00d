# The check digits of invented requisites, and sample installations read
# back: numbering per firm, copies of the cards, the same seed giving the
# same rows, an independent reader of the tables, refusals.
plat_add_test(app_sample_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/requisites_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_fill_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_people_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_rows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_support.cpp
  LIBS plat_app_sample plat_app_install LABELS core)
target_include_directories(app_sample_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
