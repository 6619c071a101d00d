# List forms: datagrid over its main table, with the deletion of a row and
# what hangs on it, the references from every profile, and the starting,
# filtered and found orders of the list.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_fw_lists_sources
    datagrid.cpp
    datagrid_commands.cpp
    datagrid_filter.cpp
    datagrid_methods.cpp
    default_list.cpp
    list_order.cpp
    references.cpp
    row_deletion.cpp
    table_facts.cpp)
list(TRANSFORM plat_fw_lists_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_fw_lists STATIC ${plat_fw_lists_sources})
set_target_properties(plat_fw_lists PROPERTIES AUTOMOC ON)
target_link_libraries(plat_fw_lists PUBLIC plat_fw_grids plat_fw_forms plat_core_app
                                           plat_core_services plat_core_upkeep plat_core_ui
                                           plat_tables plat_expr)
