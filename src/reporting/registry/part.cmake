# The report registry: the variants of every report kind, their list and
# edit forms, and where a printing procedure finds a registered file.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_registry_sources
    cell_buttons.cpp
    default_switch.cpp
    kind_chooser.cpp
    report_editing.cpp
    report_file_dialog.cpp
    report_files.cpp
    report_list.cpp
    report_list_actions.cpp
    variant_form.cpp)
list(TRANSFORM plat_reporting_registry_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_registry STATIC ${plat_reporting_registry_sources})
set_target_properties(plat_reporting_registry PROPERTIES AUTOMOC ON)
target_link_libraries(plat_reporting_registry PUBLIC plat_fw_lists plat_fw_editing plat_fw_controls
                                                     plat_core_services plat_core_app plat_core_reports
                                                     plat_tables
                                                     Qt6::Widgets)
