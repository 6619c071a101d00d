# Form presets over a fresh installation, driven by keys: a report dialog's
# values saved as a preset and brought back, and the default switch with
# its lock.
plat_add_test(admin_presets_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/presets_test.cpp
  LIBS plat_admin_presets plat_fw_widgets plat_fw_test_support LABELS admin)

# From the keyboard in real windows: a dialog's values saved as the default
# preset and applied when it opens again (presets_window_host) under a
# virtual display of its own.
add_executable(admin_presets_window_host ${CMAKE_CURRENT_LIST_DIR}/presets_window_host.cpp)
target_link_libraries(admin_presets_window_host PRIVATE plat_admin_presets plat_fw_widgets
                                                        plat_fw_test_support)
add_test(NAME admin_presets_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/presets_window_test.sh
          $<TARGET_FILE:admin_presets_window_host>)
set_tests_properties(admin_presets_window PROPERTIES LABELS admin TIMEOUT 300)
