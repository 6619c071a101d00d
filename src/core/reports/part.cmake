# The report generator's glue: its objects by class name, the event sink of
# the wrapper, the fixed function table of templates, the report data folder
# and its rows, the private data session of one operation, templates opened
# for editing and the preview window.  Opening files and addresses with the
# desktop is a library of its own, for whatever needs only that.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
add_library(plat_core_desktop STATIC ${CMAKE_CURRENT_LIST_DIR}/shell_execute.cpp)
target_link_libraries(plat_core_desktop PUBLIC plat_os plat_values Qt6::Gui)

set(plat_core_reports_sources
    data_set.cpp
    fr_event.cpp
    preview_window.cpp
    report_objects.cpp
    template_editing.cpp
    template_functions.cpp)
list(TRANSFORM plat_core_reports_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_core_reports STATIC ${plat_core_reports_sources})
target_link_libraries(plat_core_reports PUBLIC plat_core_app plat_core_rules plat_core_desktop
                                               plat_printing_report plat_tables_sql plat_os_settings
                                               plat_os_components plat_core_settings
                                               Qt6::Widgets)

# The main window's paint and resize hooks, over the shell's tray (the shell
# is described after this file).
add_library(plat_core_screen_hooks STATIC ${CMAKE_CURRENT_LIST_DIR}/screen_hooks.cpp)
target_link_libraries(plat_core_screen_hooks PUBLIC plat_core_shell plat_core_app)
