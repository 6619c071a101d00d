# Grids: the grid base over a window of a table cursor (sorting by a column,
# saved column layouts, width spreading), the selection grid with its marks
# by key, and quick find.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_fw_grids_sources
    column_layout.cpp
    grid_base.cpp
    grid_columns.cpp
    grid_header.cpp
    grid_rows.cpp
    grid_rows_model.cpp
    grid_rows_moves.cpp
    grid_sort.cpp
    grid_watch.cpp
    key_sets.cpp
    layout_store.cpp
    locked_columns.cpp
    mark_button.cpp
    qfgrid.cpp
    qfgrid_exchange.cpp
    qfgrid_marks.cpp
    quick_find.cpp
    quick_find_seek.cpp
    row_walker.cpp
    selection.cpp
    selection_menu.cpp
    sorted_order.cpp)
list(TRANSFORM plat_fw_grids_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_grids STATIC ${plat_fw_grids_sources})
set_target_properties(plat_fw_grids PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_grids PUBLIC Qt6::Widgets plat_fw_layout plat_fw_forms plat_tables plat_expr plat_core_ui
                                           plat_core_rules plat_core_shell plat_core_app
                                           plat_values)
