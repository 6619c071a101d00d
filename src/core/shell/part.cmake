# The Qt shell of the core: the main window with its status bar and service
# menu, the message box and the progress window, the forms opened by name and
# the shut-down; and, over the application object, the start road.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_core_shell_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB plat_core_shell_sources CONFIGURE_DEPENDS ${plat_core_shell_dir}/*.cpp)
file(GLOB plat_core_start_sources CONFIGURE_DEPENDS ${plat_core_shell_dir}/start_*.cpp)
list(REMOVE_ITEM plat_core_shell_sources ${plat_core_start_sources})
add_library(plat_core_shell STATIC ${plat_core_shell_sources})
set_target_properties(plat_core_shell PROPERTIES AUTOMOC ON)
target_link_libraries(plat_core_shell PUBLIC Qt6::Widgets plat_core_ui plat_core_settings
                                             plat_core_errors plat_os_paths plat_values)
target_precompile_headers(plat_core_shell PRIVATE <QtWidgets>)

if(TARGET plat_core_app AND plat_core_start_sources)
  add_library(plat_core_start STATIC ${plat_core_start_sources})
  set_target_properties(plat_core_start PROPERTIES AUTOMOC ON)
  target_link_libraries(plat_core_start PUBLIC plat_core_shell plat_core_app)
  target_precompile_headers(plat_core_start REUSE_FROM plat_core_shell)
endif()
