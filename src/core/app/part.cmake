# The application object: the session's state, the start gates, the session
# registry, exclusive use, the user activation and the program's places.
set(plat_core_app_sources
    admin_lock.cpp
    application.cpp
    instance_lock.cpp
    maintenance.cpp
    profile_gate.cpp
    scratch_files.cpp
    screen_properties.cpp
    session_registry.cpp
    start_gates.cpp
    system_paths.cpp
    table_metadata.cpp
    user_activation.cpp
    version_gate.cpp
    work_areas.cpp
    working_environment.cpp)
list(TRANSFORM plat_core_app_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_core_app STATIC ${plat_core_app_sources})
target_link_libraries(plat_core_app PUBLIC plat_core_services plat_core_upkeep plat_core_errors
                                           plat_tables plat_expr plat_core_ui)
