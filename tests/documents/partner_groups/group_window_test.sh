#!/usr/bin/env bash
# The partner groups in a real window under a virtual display, driven from
# the keyboard only, over a sample installation: the list opened from the
# main menu "Данные", a group moved into another in the tree, a move into
# the group's own branch refused, the tree printed through the preview, and
# the program closed with Ctrl+Q.  The parent keys are then read by an
# independent reader of the table files.
#
#   group_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the tree, the refusal and the preview are saved there as
# pictures.  Every wait is for something the program shows, with a deadline.
set -euo pipefail
program=$1 setup=$2 sample=$3 data=$4 shots=${5:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
"$sample" --home "$home" --orders 60 >/dev/null || fail "the sample was not written"
start_display
start_program
log_in 80716

list_title='Платежные поручения - [Группы партнеров]'
step="open the groups"
xdotool key alt+g Up Return
until_true 20 active_named "$list_title" || fail "the menu does not open the groups"
# Two windows of that name: the list's and a message box over it.
boxed() { [[ $(xdotool search --onlyvisible --name "^${list_title//[/\\[}\$" 2>/dev/null | wc -l) -ge 2 ]]; }
# menu KEYS...: the shortcut menu opened, and once it shows, the keys given
# to it (keys sent before it shows would reach the tree).
shown_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
more_than() { (($(shown_windows) > $1)); }
menu() {
    local before
    before=$(shown_windows)
    xdotool key Menu
    until_true 10 more_than "$before" || fail "the shortcut menu did not open"
    xdotool key "$@"
    xdotool sleep 0.4
}

step="move a group"
xdotool key shift+Tab  # from the list to the tree
xdotool sleep 0.3
xdotool key End        # "Новые партнеры", the last group at the top
menu Down Return       # "Выбрать элемент"
xdotool key Home Down Down Down  # "Реализаторы"
menu Down Down Down Return       # "Вложить внутрь"
shot moved
boxed && fail "the move was refused"

step="refuse a cycle"
xdotool key Home Down Down Down
menu Down Return  # "Реализаторы" picked
xdotool key Down  # its first subgroup
menu Down Down Return  # "Поместить рядом": inside its own branch
until_true 10 boxed || fail "the move into the group's own branch was not refused"
shot refused
xdotool key Return
until_true 10 active_named "$list_title" || fail "the list did not come back"

step="print the tree"
xdotool key F10
until_true 20 active_named 'Предварительный просмотр отчета' || fail "F10 shows no preview"
shot preview
xdotool key Escape
until_true 20 gone '^Предварительный просмотр отчета$' || fail "Esc does not close the preview"

step="quit"
xdotool key ctrl+q
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with $status: $(cat "$root/program.log")"

/usr/bin/python3 - "$home/program/main/partn.dbf" <<'PY' || fail "the parent keys are not as moved"
import sys
from dbfread import DBF
groups = {r["NAME"].strip(): r for r in DBF(sys.argv[1], encoding="cp1251")}
realizers = groups["Реализаторы"]
assert groups["Новые партнеры"]["PARENT_KOD"] == realizers["KOD"], "the move was not written"
assert realizers["PARENT_KOD"] == 0, "the refused move was written"
print("moved", groups["Новые партнеры"]["KOD"], "under", realizers["KOD"])
PY
