# Saved filters: the list and the edit form over `datasort`, and the switch
# of a table's default saved filter.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_saved_filters_sources saved_filters.cpp)
list(TRANSFORM plat_reporting_saved_filters_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_saved_filters STATIC ${plat_reporting_saved_filters_sources})
set_target_properties(plat_reporting_saved_filters PROPERTIES AUTOMOC ON)
target_link_libraries(plat_reporting_saved_filters PUBLIC plat_reporting_filter plat_fw_lists
                                                          plat_fw_editing plat_fw_controls
                                                          plat_core_services plat_core_app
                                                          plat_tables Qt6::Widgets)
