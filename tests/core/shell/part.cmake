# The Qt shell: message boxes, progress window, forms by name, service menu,
# shut-down.  Off screen unless QT_QPA_PLATFORM names a display.
file(GLOB core_shell_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
file(GLOB core_session_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/session_*_test.cpp)
if(core_session_tests)
  list(REMOVE_ITEM core_shell_tests ${core_session_tests})
endif()
list(REMOVE_ITEM core_shell_tests ${CMAKE_CURRENT_LIST_DIR}/last_catch_test.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
plat_add_test(core_shell_test
  SOURCES ${core_shell_tests} ${CMAKE_CURRENT_LIST_DIR}/../../support/font_cache_leak.cpp
  LIBS plat_core_shell plat_core_services Qt6::Test LABELS core)
set_target_properties(core_shell_test PROPERTIES AUTOMOC ON)

# The program's own application object, made before any other: what leaves
# an event handler reaches the error handler once, and the program goes on.
plat_add_test(core_last_catch_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/last_catch_test.cpp
  LIBS plat_core_shell Qt6::Test LABELS core)
target_include_directories(core_last_catch_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# The shell over a running session: the message poll, the program's listings
# for the error log and the start road, over a delivered installation.
find_package(Qt6 REQUIRED COMPONENTS Test)
plat_add_test(core_session_test
  SOURCES ${core_session_tests} ${CMAKE_CURRENT_LIST_DIR}/../../support/font_cache_leak.cpp
  LIBS plat_core_start plat_core_dictionary Qt6::Test LABELS core)

# The toolbars in real windows under a virtual display of their own: a
# search and its next hit, windows switched and closed from the open-windows
# toolbar, the editing toolbar floated, kept, found again and docked back.
add_test(NAME core_toolbars_window
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/toolbars_window_test.sh $<TARGET_FILE:plat_por>
          $<TARGET_FILE:plat_por_setup> $<TARGET_FILE:plat_por_sample> ${CMAKE_SOURCE_DIR}/data)
set_tests_properties(core_toolbars_window PROPERTIES LABELS core TIMEOUT 300)
