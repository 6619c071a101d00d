# The program's identity: the main menu and its rights, the application
# object's class, the About box.
find_package(Qt6 REQUIRED COMPONENTS Test)
plat_add_test(documents_app_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_menu_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/font_cache_leak.cpp
  LIBS plat_documents_app Qt6::Test LABELS documents)
set_target_properties(documents_app_test PROPERTIES AUTOMOC ON)
plat_add_test(documents_identity_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_identity_test.cpp
  LIBS plat_documents_app plat_fw_test_support LABELS documents)
