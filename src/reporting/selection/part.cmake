# The selection pages of report dialogs and of the filter form: the page
# classes by name, the pages with their marking grids, the frames that hold
# them and turn their marks into a report's joins or a list's condition,
# and the button that copies marks between dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set(plat_reporting_selection_sources
    copy_button.cpp
    page_class.cpp
    selection_frame.cpp
    selection_macro.cpp
    selection_page.cpp)
list(TRANSFORM plat_reporting_selection_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_selection STATIC ${plat_reporting_selection_sources})
set_target_properties(plat_reporting_selection PROPERTIES AUTOMOC ON)
target_link_libraries(plat_reporting_selection PUBLIC plat_fw_grids plat_fw_widgets plat_fw_forms
                                                      plat_fw_controls plat_core_shell plat_core_ui
                                                      plat_tables Qt6::Widgets)
