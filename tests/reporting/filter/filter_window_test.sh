#!/usr/bin/env bash
# The filter form from the keyboard in real windows under a virtual display,
# over eight payment orders (filter_window_host):
#   1. Ctrl+F2 on the list; three rows typed: "Получатель" contains
#      "ромашка" in quotes, И { не "Сумма" greater than 300, ИЛИ "Сумма"
#      equal to 800 }; a period typed; the rows saved under a name from the
#      picker's list (Shift+Down, Ins, Ctrl+Enter) and made the default (F5);
#      Ctrl+Enter filters the list to the one order that passes.
#   2. The list opened afresh: Ctrl+F2 shows the default's rows by itself
#      (without the period, which a saved filter does not keep), and
#      Ctrl+Enter filters by them.
#   3. Again: the rows deleted, one row "Получатель" equal to a name with
#      braces, F2 finds the newest such order in the whole list and Ctrl+N
#      the next one.
#
#   filter_window_test.sh HOST [SHOTS_FOLDER]
#
# With SHOTS_FOLDER every step is saved there as a picture.  Every wait is
# for something the program shows, with a deadline.
set -euo pipefail
host=$1 shots=${2:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
trap 'fail "line $LINENO failed"' ERR
start_display
(cd "$root" && QT_QPA_PLATFORM=xcb exec "$host") >"$root/host.out" 2>"$root/host.log" &
pids+=($!)

list='^Платежные поручения$'
dialog='^Отбор : Платежные поручения$'
# front TITLE: the window shown and given the keyboard.
front() {
    until_true 60 shown "$1" || fail "'$1' did not open: $(tail -3 "$root/host.log")"
    until_true 20 active_matches "$1" || activate "$1"
    until_true 20 active_matches "$1" || fail "'$1' does not take the keyboard"
}
# activate TITLE: gives the window the keyboard (it may be on its way).
activate() {
    local window
    window=$(visible "$1")
    [[ -z $window ]] || xdotool windowactivate --sync "$window" 2>/dev/null || true
}
# A hot key stores its command, which the form's timer runs within a quarter
# of a second: the next key waits for it.
hot() {
    xdotool key "$1"
    xdotool sleep 0.8
}
# pick N: opens the current cell's list and chooses its entry N (from 0).
pick() {
    xdotool key Return
    xdotool sleep 0.4
    xdotool key Home
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    xdotool sleep 0.2
}
# row FIELD CONDITION [VALUE]: Ins, then the field, condition and value of
# the new row by their places in the lists.
row() {
    hot Insert
    pick "$1"                 # "Графа отбора"
    xdotool key Right Right
    pick "$2"                 # "Условие"
    if [[ -n ${3:-} ]]; then
        xdotool key Right
        xdotool type --delay 80 "$3"  # Cyrillic keys are remapped one by one
        xdotool key Return
    fi
    xdotool key Home
}
# round_line N: the host's line of round N, once the list has closed.
round_line() { grep "^round=$1 " "$root/host.out"; }

# The fields of the orders' list, in the dictionary's order.
sum=2 recipient=7
# Conditions: text 0 "Равно", 2 "Содержит"; numbers 0 "Равно", 4 "Больше".

step="the rows"
front "$list"
xdotool key ctrl+F2
front "$dialog"
row $recipient 2 '"ромашка"'
row $sum 4 300
xdotool key Right Right
pick 1                        # "{"
xdotool key Right Right
pick 1                        # "не"
row $sum 0 800
xdotool key Right
pick 1                        # "ИЛИ"
xdotool key End
pick 1                        # "}"
shot filter_rows

step="the period"
xdotool key shift+Tab shift+Tab
xdotool type --delay 30 '020426'
xdotool key Tab
xdotool type --delay 30 '080426'
shot filter_period

step="the saved filter"
xdotool key shift+Tab shift+Tab
xdotool key shift+Down
front '^Сортировка -Отбор : Платежные поручения$'
hot Insert
front '^Добавить Профиль$'
xdotool type --delay 80 'Ромашки'
xdotool key ctrl+Return
front '^Сортировка -Отбор : Платежные поручения$'
hot F5
shot saved_filters
xdotool key Escape
front "$dialog"

step="the filter"
xdotool key ctrl+Return
front "$list"
xdotool sleep 0.3
shot filtered_list
xdotool key Escape
until_true 20 round_line 1 || fail "the list did not close"
round_line 1 | grep -q ' shown=3 current=3 ' || fail "the filter: $(round_line 1)"

step="the default saved filter"
front "$list"
xdotool key ctrl+F2
front "$dialog"
xdotool sleep 0.3
shot default_applied
xdotool key ctrl+Return
front "$list"
xdotool key Escape
until_true 20 round_line 2 || fail "the list did not close"
round_line 2 | grep -q ' shown=3,1 ' || fail "the default filter: $(round_line 2)"

step="find and next find"
front "$list"
xdotool key ctrl+F2
front "$dialog"
hot ctrl+Delete
hot ctrl+Delete
hot ctrl+Delete
row $recipient 0 'Василек {1}'
shot find_rows
xdotool key F2
front "$list"
xdotool sleep 0.3
shot found
hot ctrl+n
xdotool key Escape
until_true 20 round_line 3 || fail "the list did not close"
round_line 3 | grep -q ' shown=8,7,6,5,4,3,2,1 current=4 status=Найдено ...$' ||
    fail "find and next find: $(round_line 3)"

step="what was saved"
until_true 20 grep -q '^saved=' "$root/host.out" || fail "the host did not end"
grep -q '^saved=Ромашки|1|1 1 1 "pp_pol" 1 3 "\\"ромашка\\"" 0\\n' "$root/host.out" ||
    fail "the saved filter: $(grep '^saved=' "$root/host.out")"
! grep -q '^alert=' "$root/host.out" || fail "unexpected messages: $(grep '^alert=' "$root/host.out")"
echo "filter window test passed"
