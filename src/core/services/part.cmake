# Services over the tables of a profile: constants, the event log, document
# numbering, named locks, messages between copies and small data utilities.
set(plat_core_services_sources
    constants.cpp
    data_utilities.cpp
    event_log.cpp
    lock_wait.cpp
    messages.cpp
    named_locks.cpp
    numbering.cpp
    row_creation.cpp
    value_utilities.cpp)
list(TRANSFORM plat_core_services_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_core_services STATIC ${plat_core_services_sources})
target_link_libraries(plat_core_services PUBLIC plat_tables plat_expr plat_os plat_core_ui)
