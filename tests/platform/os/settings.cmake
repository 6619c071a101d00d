# The settings file format, the user's folders and the registry file.
plat_add_test(plat_os_settings_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
  LIBS plat_os_settings LABELS platform)

# Component servers, with a small one built for the purpose.
add_library(plat_test_component MODULE ${CMAKE_CURRENT_LIST_DIR}/test_component.cpp)
plat_add_test(plat_os_components_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/components_test.cpp
  LIBS plat_os_components LABELS platform)
target_compile_definitions(plat_os_components_test
  PRIVATE TEST_COMPONENT="$<TARGET_FILE:plat_test_component>")
add_dependencies(plat_os_components_test plat_test_component)
