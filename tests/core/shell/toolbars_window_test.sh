#!/usr/bin/env bash
# The three toolbars in real windows under a virtual display: a search in a
# list, its next hit typed in the search toolbar and one more by the list's
# own next-hit key, each hit renumbered and read back, windows switched and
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
# The recipients of the sample's orders: a word that at least three of them
# hold and the newest does not, typed in lower case.
wanted=$(command -p python3 - "$home/program/main/plat_por.dbf" <<'PY'
import collections, re, sys
from dbfread import DBF
rows = list(DBF(sys.argv[1], encoding="cp1251"))
words = lambda row: set(re.findall(r"\w{4,}", row["POL"].upper()))
newest = max(row["DATA"] for row in rows)
passed = set().union(*(words(row) for row in rows if row["DATA"] == newest))
counts = collections.Counter(w for row in rows for w in words(row) if w not in passed)
found = [w for w, n in sorted(counts.items()) if n >= 3]
print(found[0].lower() if found else "")
PY
)
[[ -n $wanted ]] || fail "the sample has no recipient text that three orders share"
# renumber N: the order the list stands on gets the number N, typed in its
# edit form and saved.
renumber() {
    xdotool sleep 0.5  # the click that brought the list forward is handled
    xdotool key Return
    until_true 20 active_matches 'Изменить платежное поручение' || fail "Enter opened no order"
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key ctrl+Return
    until_true 20 active_matches 'Платежные поручения - \[Платежные поручения\]' ||
        fail "Ctrl+Enter did not save the order"
    xdotool sleep 0.5  # the list stands on the order saved
}
first_button 1  # the orders' list, its grid with the keyboard
until_true 20 active_matches '\[Платежные поручения\]' || fail "the orders did not come forward"
xdotool key ctrl+Home Right Right Right  # the recipient's column
search_text() {
    xdotool mousemove 612 38 click 1
    xdotool sleep 0.3
}
search_text
xdotool key ctrl+a
xdotool type --delay 30 "$wanted"
xdotool key Return
xdotool sleep 0.5
shot search_first
first_button 1
renumber 9001
search_text
xdotool key ctrl+Return  # the next hit, from the order renumbered
xdotool sleep 0.5
shot search_next
first_button 1
renumber 9002
xdotool key ctrl+n  # the list's own next hit goes on with the toolbar's search
xdotool sleep 0.5
shot search_list_next
renumber 9003
command -p python3 - "$home/program/main/plat_por.dbf" "$wanted" <<'PY' ||
import sys
from dbfread import DBF
rows = list(DBF(sys.argv[1], encoding="cp1251"))
wanted = sys.argv[2].upper()
matching = [r for r in rows if wanted in r["POL"].upper()]
hits = []
for number in (9001, 9002, 9003):
    found = [r for r in rows if int(r["NOMD"]) == number]
    if len(found) != 1 or wanted not in found[0]["POL"].upper():
        sys.exit(f"{number}: {len(found)} orders, not one that holds {wanted}")
    hits.append(found[0])
# Newest first: each hit is the newest of the matching orders not hit before.
for k, hit in enumerate(hits):
    rest = [r for r in matching if all(r is not h for h in hits[: k + 1])]
    if any(r["DATA"] > hit["DATA"] for r in rest):
        sys.exit(f"hit {k + 1} of {hit['DATA']} passed over a newer order")
PY
    fail "the three hits are not the first three orders of the recipient, newest first"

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
for _ in 1 2 3 4 5 6 7; do xdotool key Down; done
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
