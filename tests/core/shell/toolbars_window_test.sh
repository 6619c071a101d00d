#!/usr/bin/env bash
# The three toolbars in real windows under a virtual display: a search in a
# list with its next hit typed in the search toolbar, windows switched and
# closed from the open-windows toolbar, the editing toolbar floated, kept by
# the toolbar settings form and found floating at its place at the next
# start, then docked again by dragging it back.
#
#   toolbars_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER every step is saved there as a picture.  The main window
# fills the screen (1280x720), so the toolbars stand where the fonts put them.
set -euo pipefail
program=$1 setup=$2 sample=$3 data=$4 shots=${5:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
"$sample" --home "$home" --orders 20 >/dev/null
start_display
start_and_log_in() {
    start_program
    log_in 80716
    main=$(visible '^Платежные поручения$')
    xdotool windowsize "$main" 1280 720
    xdotool windowmove "$main" 0 0
    xdotool sleep 0.5
}
# open_list DOWNS TITLE: the bar of "Данные" that many down, then its list.
open_list() {
    xdotool key alt+g
    xdotool sleep 0.3
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    until_true 20 active_matches "\\[$2\\]" || fail "the menu did not open the list $2"
}
# The open-windows toolbar lies along the bottom; its first button begins
# at its left edge.
first_button() { xdotool mousemove 30 678 click "$1"; }
start_and_log_in

step="the open-windows toolbar"
open_list 2 'Договора'
open_list 3 'Платежные поручения'
open_list 4 'Партнеры'
shot windows_three
first_button 1
until_true 20 active_matches '\[Договора\]' || fail "the first button did not bring the contracts forward"
shot windows_switched
first_button 3
until_true 20 active_matches '\[(Платежные поручения|Партнеры)\]' || fail "a right click did not close the contracts"
shot windows_closed
first_button 1
until_true 20 active_matches '\[Платежные поручения\]' || fail "the contracts' button stayed first"

step="the search toolbar"
open_list 2 'Договора'
xdotool mousemove 990 129 click 1  # the partner column of the first row
xdotool mousemove 612 38 click 1   # the search text
xdotool type --delay 30 'тепло'
xdotool key Return
xdotool sleep 0.5
shot search_first
xdotool key ctrl+Return
xdotool sleep 0.5
shot search_next

step="floating and back"
xdotool mousemove 7 38 mousedown 1
for point in "100 200" "300 300" "400 320"; do
    xdotool mousemove $point
    xdotool sleep 0.2
done
xdotool mouseup 1
until_true 20 shown '^Редактирование$' || fail "the editing toolbar did not float"
floating=$(visible '^Редактирование$')
where=$(xdotool getwindowgeometry "$floating" | grep Position)
shot floating
xdotool windowactivate --sync "$main" || true
xdotool key alt+p
xdotool sleep 0.3
# The bars that want every window closed are passed over.
for _ in 1 2 3 4 5 6; do xdotool key Down; done
xdotool key Return
until_true 20 shown '^Панели инструментов$' || fail "the menu opened no toolbar settings"
shot toolbar_settings
xdotool key Return
until_true 20 gone '^Панели инструментов$' || fail "Enter did not keep the toolbars"
xdotool key ctrl+q
wait "$program_pid" || true

start_and_log_in
until_true 20 shown '^Редактирование$' || fail "the editing toolbar did not start floating"
again=$(xdotool getwindowgeometry "$(visible '^Редактирование$')" | grep Position)
[[ $again == "$where" ]] || fail "the toolbar came back at '$again', not '$where'"
shot floating_again
read -r x y < <(xdotool getwindowgeometry --shell "$(visible '^Редактирование$')" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
xdotool mousemove $((x + 5)) $((y + 18)) mousedown 1
for point in "$((x + 5)) 200" "320 60" "300 40"; do
    xdotool mousemove $point
    xdotool sleep 0.2
done
xdotool mouseup 1
until_true 20 gone '^Редактирование$' || fail "the editing toolbar did not dock again"
shot docked_again
xdotool key ctrl+q
wait "$program_pid" || true
echo "toolbars: windows switched and closed, a search and its next hit, floated and docked again"
