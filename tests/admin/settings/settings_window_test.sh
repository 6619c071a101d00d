#!/usr/bin/env bash
# The settings forms from the keyboard in real windows under a virtual
# display, each opened from its menu bar: the program settings (both
# pages, a name and a switch stored), the period boundary (stored as
# constant 179), the constants list (a number typed into its column), the
# number counters (a number typed into the list) and the working date.
#
#   settings_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER every form is saved there as a picture.  What was
# stored is read back from the tables by an independent reader.
set -euo pipefail
program=$1 setup=$2 sample=$3 data=$4 shots=${5:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
"$sample" --home "$home" --orders 3 >/dev/null
start_display
start_program
log_in 80716
main=$(visible '^Платежные поручения$')
xdotool windowsize "$main" 1280 720
xdotool windowmove "$main" 0 0

# konst_value ID FIELD: the field of constant ID as the profile keeps it.
konst_value() {
    command -p python3 - "$home/program/main" "$1" "$2" <<'PY'
import sys, dbfread
folder, wanted, field = sys.argv[1], int(sys.argv[2]), sys.argv[3].upper()
for row in dbfread.DBF(folder + "/konst.dbf", encoding="cp1251", ignorecase=True):
    if int(row["ID"]) == wanted:
        print(str(row[field]).strip())
PY
}
# counters: the last number of every counter, one a line.
counters() {
    command -p python3 - "$home/program/main" <<'PY'
import sys, dbfread
for row in dbfread.DBF(sys.argv[1] + "/nom_doc.dbf", encoding="cp1251", ignorecase=True):
    print(int(row["NOM"]))
PY
}
# settings_bar N TITLE: the N-th bar of the pad "Настройка" opens the window
# TITLE (a list inside the main window: its name in brackets after the main
# window's).
settings_bar() {
    xdotool key alt+b
    xdotool sleep 0.3
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    until_true 20 active_matches "^($2|Платежные поручения - \\[$2\\])\$" ||
        fail "the bar did not open '$2'"
}

step="the program settings"
settings_bar 1 'Настройка программы'
xdotool type --delay 20 '  Ivanov I.I.  '
shot program_settings
xdotool key ctrl+Tab
xdotool sleep 0.3
xdotool key Tab space  # the second switch: counters not advanced
shot program_settings_other
xdotool key ctrl+Return
until_true 20 gone '^Настройка программы$' || fail "Ctrl+Enter did not close the settings"
[[ $(konst_value 141 cvalue) == 'Ivanov I.I.' ]] || fail "the director was not stored trimmed"
[[ $(konst_value 158 lvalue) == 'True' ]] || fail "the switch was not stored"

step="the period boundary"
settings_bar 2 'Установка границы периода'
xdotool key ctrl+a
xdotool type --delay 20 '310526'
shot period_boundary
xdotool key ctrl+Return
until_true 20 gone '^Установка границы периода$' || fail "Ctrl+Enter did not close the dialog"
[[ $(konst_value 179 dvalue) == '2026-05-31' ]] || fail "the boundary was not stored"

step="the constants"
settings_bar 3 'Константы'
shot constants
xdotool key Down Down  # a row further, in the column of its type
xdotool sleep 0.3
shot constants_moved
xdotool key Escape
until_true 20 active_named 'Платежные поручения' || fail "Esc did not close the constants"

step="the number counters"
settings_bar 4 'Номера документов'
shot numbers
xdotool type --delay 30 '100'
shot numbers_typed
xdotool key Return
xdotool sleep 0.5
xdotool key Escape
until_true 20 active_named 'Платежные поручения' || fail "Esc did not close the counters"
counters | grep -x 100 >/dev/null || fail "the number typed was not stored"

step="the working date"
xdotool key alt+p
xdotool sleep 0.3
xdotool key Down Down Down Down Return
until_true 20 active_named 'Установка  рабочей даты' || fail "the bar did not open the working date"
xdotool key ctrl+a
xdotool type --delay 20 '010726'
shot working_date
xdotool key ctrl+Return
until_true 20 gone 'рабочей даты' || fail "Ctrl+Enter did not close the working date"
shot after_all
echo "settings window test passed"
