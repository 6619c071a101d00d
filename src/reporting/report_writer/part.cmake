# The report writer's definitions: their header and layout records (no
# window) and `my_report`, which prints one to the printer or a preview.
add_library(plat_reporting_definition_file STATIC
            ${CMAKE_CURRENT_LIST_DIR}/definition_file.cpp)
target_link_libraries(plat_reporting_definition_file PUBLIC plat_tables plat_os)

find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
add_library(plat_reporting_report_writer STATIC ${CMAKE_CURRENT_LIST_DIR}/my_report.cpp)
target_link_libraries(plat_reporting_report_writer PUBLIC plat_reporting_definition_file
                      plat_fw_forms plat_fw_grids plat_core_reports plat_core_shell plat_core_app
                      plat_printing plat_printing_tables Qt6::Widgets Qt6::PrintSupport)
