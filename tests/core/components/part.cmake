# The component servers of the program over the server built for the tests:
# RegServer's comparison of the copies, the start's step over ax_data and the
# viewer, and the question whether a word processor runs.
plat_add_test(core_components_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/com_servers_test.cpp ${CMAKE_CURRENT_LIST_DIR}/com_start_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/word_test.cpp
  LIBS plat_core_components plat_os_fault LABELS core)
target_compile_definitions(core_components_test
  PRIVATE TEST_COMPONENT="$<TARGET_FILE:plat_test_component>")
add_dependencies(core_components_test plat_test_component)
