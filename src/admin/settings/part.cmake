# The settings of a profile and of this copy of the program: the number
# counters, the period boundary, the working date and the two constants
# editors, with the in-place cell editing of their lists (the rule of the
# boundary's constant has no window).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_admin_boundary STATIC ${CMAKE_CURRENT_LIST_DIR}/period_boundary.cpp)
target_link_libraries(plat_admin_boundary PUBLIC plat_core_services plat_tables)

set(plat_admin_settings_sources
    boundary_form.cpp
    buffered_constants_form.cpp
    cell_editing.cpp
    constant_cells.cpp
    constants_form.cpp
    desktop_pickers.cpp
    dialog_parts.cpp
    number_form.cpp
    working_date_form.cpp)
list(TRANSFORM plat_admin_settings_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_settings STATIC ${plat_admin_settings_sources})
set_target_properties(plat_admin_settings PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_settings PUBLIC plat_admin_common plat_admin_boundary plat_fw_lists
                                                 plat_fw_grids plat_fw_controls plat_fw_forms
                                                 plat_core_app plat_core_rules Qt6::Widgets)
