# The Qt shell: message boxes, progress window, forms by name, service menu,
# shut-down.  Off screen unless QT_QPA_PLATFORM names a display.
file(GLOB core_shell_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
if(TARGET plat_core_shell AND core_shell_tests)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  plat_add_test(core_shell_test
    SOURCES ${core_shell_tests} ${CMAKE_CURRENT_LIST_DIR}/qt_test_app.cpp
    LIBS plat_core_shell Qt6::Test LABELS core)
  set_target_properties(core_shell_test PROPERTIES AUTOMOC ON)
endif()
