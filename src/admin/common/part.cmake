# What the small list dialogs of administration share: their commands and a
# list that fills the dialog.
add_library(plat_admin_common STATIC ${CMAKE_CURRENT_LIST_DIR}/list_dialog.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/list_dialog.h)
target_link_libraries(plat_admin_common PUBLIC plat_fw_commands plat_fw_grids Qt6::Widgets)
