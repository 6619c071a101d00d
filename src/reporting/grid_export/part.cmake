# The export of a list grid to a workbook (print_grid): the grid's columns
# and rows read into the cursor tmpgrid, laid out by the workbook engine's
# programmatic mode inside the base workbook.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_grid_export_sources export_table.cpp grid_reading.cpp print_grid.cpp)
list(TRANSFORM plat_reporting_grid_export_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_grid_export STATIC ${plat_reporting_grid_export_sources})
target_link_libraries(plat_reporting_grid_export PUBLIC plat_reporting_workbook
                                                        plat_reporting_registry plat_fw_lists
                                                        plat_fw_grids Qt6::Widgets)
