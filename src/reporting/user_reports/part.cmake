# Reports that a user defines in data: the language of their programs and
# the exchange of definitions as files (no window), the definitions list and
# the editor of one definition.
add_library(plat_reporting_report_program STATIC
            ${CMAKE_CURRENT_LIST_DIR}/report_program.cpp
            ${CMAKE_CURRENT_LIST_DIR}/definition_exchange.cpp)
target_link_libraries(plat_reporting_report_program PUBLIC plat_expr plat_tables plat_os
                      plat_reporting_registry)

find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_user_reports_sources definition_form.cpp definition_list.cpp program_files.cpp)
list(TRANSFORM plat_reporting_user_reports_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_user_reports STATIC ${plat_reporting_user_reports_sources})
set_target_properties(plat_reporting_user_reports PROPERTIES AUTOMOC ON)
target_link_libraries(plat_reporting_user_reports PUBLIC plat_reporting_report_program
                      plat_reporting_registry plat_fw_lists plat_fw_editing plat_fw_controls
                      plat_fw_widgets plat_core_services plat_core_app plat_tables Qt6::Widgets)
