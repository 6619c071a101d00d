# The form widgets on real forms over a temporary installation.
plat_add_test(fw_widgets_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets_test.cpp
  LIBS plat_fw_widgets plat_fw_test_support LABELS framework)

# The page frame, over the small forms of the command registry's tests.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/page_frame_test.cpp)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  plat_add_test(fw_page_frame_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/page_frame_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/../commands/command_form.cpp
            ${CMAKE_SOURCE_DIR}/tests/support/font_cache_leak.cpp
    LIBS plat_fw_widgets Qt6::Test LABELS framework)
  set_target_properties(fw_page_frame_test PROPERTIES AUTOMOC ON)
endif()

# The small widgets: the mark button, the label that lights up, the status
# bar of panels.
plat_add_test(fw_small_widgets_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/small_widgets_test.cpp
  LIBS plat_fw_widgets plat_fw_lists plat_fw_test_support LABELS framework)
