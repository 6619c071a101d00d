#!/usr/bin/env bash
# The desk tools from the keyboard in real windows under a virtual display.
# In the program: a new payment order, F11 in its amount (the calculator
# opens on the amount, "*2" and Enter write the double back), F12 in its
# date (the calendar opens beside it, Right and Enter pick the same weekday
# a week on), the puzzle, the desk calculator (Ctrl+F11) and the game from
# the menu "Прочее...".  On a screen with a period: Alt+Down opens the
# period picker on its quarter, Up steps to the next quarter, Enter writes it
# back; Shift+Down in the amount opens the calculator beside its "..."
# button.
#
#   desk_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER HOST [SHOTS_FOLDER]
#
# With SHOTS_FOLDER every tool is saved there as a picture.  Every wait is
# for something the program shows, with a deadline.
set -euo pipefail
program=$1 setup=$2 sample=$3 data=$4 host=$5 shots=${6:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
"$sample" --home "$home" --orders 0 >/dev/null
start_display
keys() { for key in "$@"; do xdotool key "$key"; done; }
start_program
log_in 80716
main=$(visible '^Платежные поручения$')
xdotool windowsize "$main" 1280 720
xdotool windowmove "$main" 0 0

step="the order form"
# The bar stands below the other documents' bars that the program has.
listed=0
for downs in 1 2 3; do
    xdotool key alt+g
    xdotool sleep 0.3
    for ((i = 0; i < downs; i++)); do xdotool key Down; done
    xdotool key Return
    if until_true 10 active_matches 'Платежные поручения - \[Платежные поручения\]'; then
        listed=1
        break
    fi
    xdotool key Escape  # another list: closed again
    xdotool sleep 0.5
done
((listed)) || fail "the menu bar did not open the list"
xdotool key Insert
until_true 20 active_matches 'Добавить платежное поручение' || fail "Ins opened no edit form"
xdotool key Tab  # the date
xdotool type --delay 20 '150626'
keys Tab Tab Tab Tab Tab  # delivery, status, INN, KPP: the amount
xdotool type --delay 20 '1234,5'

step="F11 from the amount"
xdotool key F11
until_true 20 active_named 'Калькулятор' || fail "F11 opened no calculator"
shot calculator_opened
xdotool type --delay 30 '*2'
shot calculator_typed
xdotool key Return
until_true 20 active_matches 'Добавить платежное поручение' || fail "Enter did not close the calculator"
shot calculator_written

step="F12 from the date"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab  # back to the date
xdotool key F12
until_true 20 active_named 'Июнь  2026' || fail "F12 opened no calendar on the date's month"
shot calendar_opened
keys Left Return  # the same weekday a week before
until_true 20 active_matches 'Добавить платежное поручение' || fail "Enter did not pick a day"
shot calendar_written
xdotool key ctrl+Return
until_true 20 active_matches 'Платежные поручения - \[Платежные поручения\]' ||
    fail "Ctrl+Enter did not save the order"
saved=$(/usr/bin/python3 - "$home/program/main/plat_por.dbf" <<'PY'
import sys
from dbfread import DBF
rows = list(DBF(sys.argv[1], encoding="cp1251"))
print(f"{rows[-1]['SUMMA']:.2f} {rows[-1]['DATA']:%d.%m.%Y}" if rows else "none")
PY
)
[[ $saved == "2469.00 08.06.2026" ]] || fail "the order holds '$saved', not '2469.00 08.06.2026'"

step="the puzzle"
keys alt+p Up Right Return
until_true 20 active_named 'Пятнашки' || fail "the menu opened no puzzle"
keys Left Up Right Down
shot puzzle
xdotool key Escape
until_true 20 gone '^Пятнашки$' || fail "Esc did not close the puzzle"

step="the desk calculator"
xdotool key ctrl+F11
until_true 20 active_named 'Калькулятор' || fail "Ctrl+F11 opened no desk calculator"
xdotool type --delay 30 '12,5*4='
shot desk_calculator
xdotool key Escape
until_true 20 gone '^Калькулятор$' || fail "Esc did not close the desk calculator"

step="the game"
keys alt+p Up Right Down Return
until_true 20 active_named 'Т Е Т Р И С !!!' || fail "the menu opened no game"
xdotool sleep 1.5
keys Left Left Up
for _ in 1 2 3 4 5 6; do
    xdotool key space  # dropped, it lands at the next tick
    xdotool sleep 0.6
    xdotool key Right
done
shot game
xdotool key p
xdotool sleep 0.3
shot game_paused
xdotool key Escape
until_true 20 gone '^Т Е Т Р И С !!!$' || fail "Esc did not close the game"
xdotool key ctrl+q
wait "$program_pid" || true

step="the period picker"
(cd "$root" && QT_QPA_PLATFORM=xcb exec "$host") >"$root/host.log" 2>"$root/host.err" &
pids+=($!)
until_true 120 shown '^Поля$' || fail "no screen with a period: $(cat "$root/host.err")"
fields=$(visible '^Поля$')
xdotool windowactivate --sync "$fields" || true
until_true 20 active_is "$fields" || fail "the screen does not take the keyboard"
keys Tab Tab Tab  # amount, date, name: the period's start
xdotool key alt+Down
until_true 20 active_named 'Выбор периода' || fail "Alt+Down opened no period picker"
shot period_opened
xdotool key Up
xdotool sleep 0.3
shot period_stepped
xdotool key Return
until_true 20 active_named 'Поля' || fail "Enter did not close the picker"
shot period_written

step="the amount's button"
keys shift+Tab shift+Tab shift+Tab
xdotool type --delay 20 '7'
xdotool key shift+Down
until_true 20 active_named 'Калькулятор' || fail "Shift+Down opened no calculator"
xdotool type --delay 30 '+0.1+0.2'
shot calculator_beside_button
xdotool key Return
until_true 20 active_named 'Поля' || fail "Enter did not close the calculator"
xdotool key alt+F4
wait "${pids[-1]}" || true
held=$(tr '\n' ' ' <"$root/host.log")
[[ $held == *"summa=7.30 start=01.07.24 end=30.09.24"* ]] ||
    fail "the screen holds '$held', not the amount 7.30 and the third quarter of 2024"
echo "calculators, calendar, puzzle, game, period picker: all from the keyboard"
