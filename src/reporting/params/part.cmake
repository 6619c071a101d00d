# The report parameter dialogs: report_form, which owns the workbooks of its
# runs by report name, and report, the dialog with its settings page,
# selection pages, variant and preset pickers.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_params_sources
    report_dialog.cpp
    report_form.cpp)
list(TRANSFORM plat_reporting_params_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_params STATIC ${plat_reporting_params_sources})
set_target_properties(plat_reporting_params PROPERTIES AUTOMOC ON)
target_link_libraries(plat_reporting_params PUBLIC plat_reporting_selection
                                                   plat_reporting_workbook_forms plat_fw_widgets
                                                   plat_fw_forms plat_core_app Qt6::Widgets)
