# The Qt shell of the core: the main window with its status bar and service
# menu, the message box, the progress window and the wait for a lock, the
# forms opened by name, the shut-down and the small desktop services; and,
# over the application object and its services, the start road, the message
# poll and the program's listings for the error log.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
set(plat_core_shell_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB plat_core_shell_sources CONFIGURE_DEPENDS ${plat_core_shell_dir}/*.cpp)
file(GLOB plat_core_start_sources CONFIGURE_DEPENDS ${plat_core_shell_dir}/start_*.cpp)
list(APPEND plat_core_start_sources ${plat_core_shell_dir}/message_poll.cpp
                                    ${plat_core_shell_dir}/program_listings.cpp)
list(REMOVE_ITEM plat_core_shell_sources ${plat_core_start_sources})
add_library(plat_core_shell STATIC ${plat_core_shell_sources})
set_target_properties(plat_core_shell PROPERTIES AUTOMOC ON)
target_link_libraries(plat_core_shell PUBLIC Qt6::Widgets Qt6::PrintSupport plat_core_ui plat_core_settings
                                             plat_core_errors plat_os_paths plat_values)
target_precompile_headers(plat_core_shell PRIVATE <QtWidgets>)

add_library(plat_core_start STATIC ${plat_core_start_sources})
set_target_properties(plat_core_start PROPERTIES AUTOMOC ON)
target_link_libraries(plat_core_start PUBLIC plat_core_shell plat_core_app plat_core_components)
target_precompile_headers(plat_core_start REUSE_FROM plat_core_shell)
