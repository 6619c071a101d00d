# The filter and search form "sort" of every list: filter rows, selection
# pages, a period and the saved-filter picker.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_filter_sources filter_form.cpp)
list(TRANSFORM plat_reporting_filter_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_filter STATIC ${plat_reporting_filter_sources})
set_target_properties(plat_reporting_filter PROPERTIES AUTOMOC ON)
target_link_libraries(plat_reporting_filter PUBLIC plat_reporting_selection plat_fw_filters
                                                   plat_fw_lists plat_fw_widgets plat_fw_controls
                                                   plat_fw_forms plat_core_app Qt6::Widgets)
