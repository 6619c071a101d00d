# Invented data for a sample installation and for the benchmarks: firms,
# partners, a year of payment orders, contracts and powers of attorney;
# and the program that writes them.
set(plat_app_sample_sources
    contacts.cpp
    documents.cpp
    groups.cpp
    orders.cpp
    partners.cpp
    person_names.cpp
    requisites.cpp
    rows.cpp
    sample.cpp
    users.cpp
    words.cpp)
list(TRANSFORM plat_app_sample_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_app_sample STATIC ${plat_app_sample_sources})
target_link_libraries(plat_app_sample PUBLIC plat_core_services plat_core_dictionary plat_tables
                                              plat_values)

add_executable(plat_por_sample ${CMAKE_CURRENT_LIST_DIR}/sample_main.cpp)
target_link_libraries(plat_por_sample PRIVATE plat_app_sample)
