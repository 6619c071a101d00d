# Services over the tables of a profile: constants, the event log, document
# numbering, named locks, messages between copies, small data utilities and
# plain text files and text output.
set(plat_core_services_sources
    constants.cpp
    data_utilities.cpp
    default_mark.cpp
    event_log.cpp
    lock_wait.cpp
    memory_release.cpp
    messages.cpp
    named_locks.cpp
    numbering.cpp
    record_locks.cpp
    row_creation.cpp
    text_files.cpp
    text_output.cpp
    value_utilities.cpp)
list(TRANSFORM plat_core_services_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_core_services STATIC ${plat_core_services_sources})
target_link_libraries(plat_core_services PUBLIC plat_tables plat_expr plat_os plat_core_ui plat_sheets_text)

# The import of a price list from a workbook: the office through the sheets
# interface, and the open-file dialog behind a seam.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(plat_core_xls_import STATIC ${CMAKE_CURRENT_LIST_DIR}/xls_import.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/xls_import_dialog.cpp)
target_link_libraries(plat_core_xls_import PUBLIC plat_core_services plat_platform_sheets
                                                  Qt6::Widgets)
