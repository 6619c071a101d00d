# The program settings form over a fresh installation, driven by keys.
plat_add_test(documents_settings_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/program_settings_test.cpp
  LIBS plat_documents_settings plat_fw_test_support LABELS documents)
