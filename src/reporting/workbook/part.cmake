# The workbook engine: the template language, the report's definition, the
# formula language and the planning of a fill, which need no office, and the
# report object that drives the office through the sheets interface; every
# .cpp of the folder belongs to it except the binding of reports to forms.
file(GLOB plat_reporting_workbook_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER plat_reporting_workbook_sources EXCLUDE REGEX "/er_to_form[^/]*\\.cpp$")
add_library(plat_reporting_workbook STATIC ${plat_reporting_workbook_sources})
target_link_libraries(plat_reporting_workbook PUBLIC plat_tables plat_expr plat_values
                                                     plat_reporting_xtab plat_core_ui)
if(TARGET plat_platform_sheets)
  target_link_libraries(plat_reporting_workbook PUBLIC plat_platform_sheets)
endif()

# A report bound to the form that made it: its double clicks and its close
# handled in the program's windows.
add_library(plat_reporting_workbook_forms STATIC ${CMAKE_CURRENT_LIST_DIR}/er_to_form.cpp)
target_link_libraries(plat_reporting_workbook_forms PUBLIC plat_reporting_workbook plat_core_shell
                                                           plat_core_app)
