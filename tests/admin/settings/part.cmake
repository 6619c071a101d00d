# The settings of a profile and of this copy of the program, driven by keys
# over a fresh installation: the period boundary and its constant, the
# working date, the number counters and the two constants editors.
plat_add_test(admin_settings_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/date_forms_test.cpp ${CMAKE_CURRENT_LIST_DIR}/number_form_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/constants_forms_test.cpp
  LIBS plat_admin_settings plat_fw_test_support LABELS admin)

# From the keyboard in real windows: each settings form opened from its menu
# bar in the program, under a virtual display of its own.
add_test(NAME admin_settings_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/settings_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(admin_settings_window PROPERTIES LABELS admin TIMEOUT 300)

# The buffered constants form, which nothing in the program opens, in a
# real window over a host of its own (konst_window_host).
add_executable(admin_konst_window_host ${CMAKE_CURRENT_LIST_DIR}/konst_window_host.cpp)
target_link_libraries(admin_konst_window_host PRIVATE plat_admin_settings plat_fw_test_support)
add_test(NAME admin_konst_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/konst_window_test.sh
          $<TARGET_FILE:admin_konst_window_host>)
set_tests_properties(admin_konst_window PROPERTIES LABELS admin TIMEOUT 300)
