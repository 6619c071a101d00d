# The filter builder: filter rows and their text, the field dictionary, the
# condition the rows and the period make (values kept as values), and the
# grid that edits the rows with the saved-filter picker.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_fw_filters_sources
    filter_condition.cpp
    filter_fields.cpp
    filter_grid.cpp
    filter_rows.cpp
    saved_filter_picker.cpp)
list(TRANSFORM plat_fw_filters_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_filters STATIC ${plat_fw_filters_sources})
set_target_properties(plat_fw_filters PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_filters PUBLIC Qt6::Widgets plat_fw_grids plat_fw_widgets plat_fw_forms plat_core_shell plat_core_ui plat_tables
                                             plat_expr plat_os plat_values)
