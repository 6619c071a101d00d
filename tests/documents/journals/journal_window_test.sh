#!/usr/bin/env bash
# The payment journal from the keyboard in a real window: an installation
# with invented firms, partners, nested partner groups and a year of orders;
# the login, "Отчеты" -> "Платежные поручения", the second quarter typed
# into the period, Excel chosen as the output, the group "Поставщики" (with
# its subgroups) marked on its page, Ctrl+Enter.  The result table read by
# dbfread holds what dbfread computes from the tables; the workbook is shown
# and a double click on a data row brings the order list forward.
#
#   journal_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER WORKBOOKS [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the dialog, the workbook and the list are saved there as
# pictures.  Every wait is for something the program shows, with a deadline.
set -euo pipefail
program=$1 setup=$2 sample=$3 data=$4 workbooks=$5 shots=${6:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
home=$root/home
export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/share
"$setup" --home "$home" --data "$data" --templates "$workbooks" >/dev/null ||
    fail "the set-up did not lay out the installation"
cp "$program" "$home/program/plat_por"
"$sample" --home "$home" >/dev/null
start_display
start_program
log_in 80716
main=$(visible '^Платежные поручения$')
xdotool windowsize "$main" 1280 720
xdotool windowmove "$main" 0 0

step="open the journal"
xdotool key alt+y
xdotool sleep 0.3
xdotool key Down Return
until_true 20 active_matches 'Журнал платежных поручений\]' || fail "no journal dialog"

step="period, output and group"
xdotool type --delay 30 '01.04.26'
xdotool key Tab ctrl+a
xdotool type --delay 30 '30.06.26'
xdotool key Tab Down  # the output: Excel
xdotool key alt+4     # the page of the partner groups
xdotool sleep 0.5
for _ in 1 2 3 4 5 6; do xdotool key Down; done  # "Поставщики", code 1
xdotool key ctrl+Right                           # marked
xdotool key alt+1
xdotool sleep 0.3
shot journal_dialog

step="the run"
xdotool key ctrl+Return
until_true 90 shown 'Журнал платежных поручений - LibreOffice Calc' || fail "no workbook shown"
xdotool sleep 2
shot journal_workbook

mkdir -p "$root/check"
for table in plat_por postav partn; do
    for file in "$home/program/main/$table".*; do ln -s "$file" "$root/check/"; done
done
ln -s "$home/work/tmp_plat.dbf" "$root/check/"
command -p python3 "$here/read_journal.py" "$root/check" plat_gur 20260401 20260630 - - 1 \
    >"$root/journal.txt"
command -p python3 - "$root/journal.txt" <<'PY' || fail "the journal is not what dbfread computes"
import sys
expected, actual = open(sys.argv[1]).read().split("---\n")
assert expected.strip() == actual.strip(), "differ"
assert expected.count("row|") > 10, expected
PY

step="the double click"
book=$(visible 'Журнал платежных поручений - LibreOffice Calc')
xdotool windowactivate --sync "$book"
xdotool mousemove 300 490 click --repeat 2 --delay 80 1  # a data row
until_true 30 active_matches 'Платежные поручения - \[Платежные поручения\]' ||
    fail "the double click did not bring the order list forward"
shot journal_order
xdotool key Escape
xdotool sleep 0.5
xdotool key ctrl+q
echo "journal window test passed"
