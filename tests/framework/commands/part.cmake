# The command registry, its standard commands, the key notation and the
# keyboard filter, over small forms of the tests' own.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
plat_add_test(fw_commands_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/key_notation_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/layout_keys_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/dogr_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/dogr_menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/standard_keys_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/command_form.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/font_cache_leak.cpp
  LIBS plat_fw_commands Qt6::Test LABELS framework)
set_target_properties(fw_commands_test PROPERTIES AUTOMOC ON)

# The same keys in a real window, on an X server of the test's own whose only
# layout is the Russian one.
plat_add_test(fw_commands_x11_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_keys_x11_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/command_form.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/font_cache_leak.cpp
  LIBS plat_fw_commands Qt6::Test LABELS framework)
set_target_properties(fw_commands_x11_test PROPERTIES AUTOMOC ON)
