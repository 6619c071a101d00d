# Data-dictionary upkeep: file checks, search paths, pack, restructure and
# reindex of the data set.
set(plat_core_upkeep_sources
    dictionary_rows.cpp
    dictionary_update.cpp
    done_list.cpp
    file_checks.cpp
    index_update.cpp
    rebuild.cpp
    record_fit.cpp
    table_swap.cpp
    repair.cpp
    search_path.cpp
    set_aside.cpp
    sole_use.cpp)
list(TRANSFORM plat_core_upkeep_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_core_upkeep STATIC ${plat_core_upkeep_sources})
target_link_libraries(plat_core_upkeep PUBLIC plat_tables plat_core_ui)
