# The cross-tab builder: a flat table turned into a cross table of cursors or
# tables, with its messages routed to the caller.
set(plat_reporting_xtab_sources cross_plan.cpp er_xtab.cpp output_names.cpp xtab_messages.cpp)
list(TRANSFORM plat_reporting_xtab_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_reporting_xtab STATIC ${plat_reporting_xtab_sources})
target_link_libraries(plat_reporting_xtab PUBLIC plat_tables plat_core_ui)
