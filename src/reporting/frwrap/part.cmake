# The report generator's wrapper: templates by file name, pointed at a data
# folder, shown alone or as one composite, with their events routed to hooks.
set(plat_reporting_frwrap_sources connection_text.cpp frwrap.cpp frwrap_sources.cpp
                                  report_names.cpp)
list(TRANSFORM plat_reporting_frwrap_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_frwrap STATIC ${plat_reporting_frwrap_sources})
target_link_libraries(plat_reporting_frwrap PUBLIC plat_core_reports plat_core_app)
