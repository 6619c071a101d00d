# The desk tools: the rules of the calculators, the calendar, the period
# picker, the game and the puzzle (no window), the game's table of winners,
# their dialogs and the accessories' windows.
set(plat_admin_desk_rules_sources arithmetic.cpp falling_blocks.cpp month_cells.cpp
                                  period_rules.cpp sliding_tiles.cpp desk_calculator.cpp)
list(TRANSFORM plat_admin_desk_rules_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_desk_rules STATIC ${plat_admin_desk_rules_sources})
target_link_libraries(plat_admin_desk_rules PUBLIC plat_core_rules plat_values)

add_library(plat_admin_desk_winners STATIC ${CMAKE_CURRENT_LIST_DIR}/winners.cpp)
target_link_libraries(plat_admin_desk_winners PUBLIC plat_core_services plat_tables)

set(plat_admin_desk_sources about_form.cpp beside_field.cpp calculator_form.cpp calendar_form.cpp
                            desk_calculator_form.cpp desk_window.cpp game_form.cpp period_form.cpp
                            puzzle_form.cpp value_prompt.cpp)
list(TRANSFORM plat_admin_desk_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(plat_admin_desk STATIC ${plat_admin_desk_sources})
set_target_properties(plat_admin_desk PROPERTIES AUTOMOC ON)
target_link_libraries(plat_admin_desk PUBLIC plat_admin_desk_rules plat_admin_desk_winners
                                             plat_core_app plat_fw_controls plat_fw_forms)
