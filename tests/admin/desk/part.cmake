# The desk tools: their rules by tables of cases, the winners' table over a
# fresh installation, and each dialog driven by keys with a field.
plat_add_test(admin_desk_rules_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/arithmetic_test.cpp ${CMAKE_CURRENT_LIST_DIR}/falling_blocks_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/month_cells_test.cpp ${CMAKE_CURRENT_LIST_DIR}/period_rules_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/sliding_tiles_test.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_calculator_test.cpp
  LIBS plat_admin_desk_rules LABELS admin)
plat_add_test(admin_desk_forms_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/desk_forms_test.cpp
  LIBS plat_admin_desk plat_fw_test_support LABELS admin)
plat_add_test(admin_game_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_test.cpp
  LIBS plat_admin_desk plat_fw_test_support LABELS admin)

# From the keyboard in real windows: F11 and F12 in a payment order, the
# game from the menu, the period picker and a "..." button on a screen of
# their own (desk_window_host) under a virtual display of its own.
add_executable(admin_desk_window_host ${CMAKE_CURRENT_LIST_DIR}/desk_window_host.cpp)
target_link_libraries(admin_desk_window_host PRIVATE plat_admin_desk plat_fw_test_support)
target_compile_definitions(admin_desk_window_host PRIVATE PLAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                          PLAT_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_test(NAME admin_desk_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desk_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data
          $<TARGET_FILE:admin_desk_window_host>)
set_tests_properties(admin_desk_window PROPERTIES LABELS admin TIMEOUT 300)
