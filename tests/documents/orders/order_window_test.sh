#!/usr/bin/env bash
# A payment order from the keyboard in a real window: an installation with
# invented firms and partners, the login, the menu bar "Платежные
# поручения", Ins, the amount, the payer chosen among the own firms, the
# recipient among all partners, the purpose, Ctrl+Enter; the saved row read
# back by an independent reader of the table files; F7 shows the order in
# the report viewer, which the first Esc closes.
#
#   order_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the edit form, the list and the printed order are saved
# there as pictures.  Every wait is for something the program shows, with a
# deadline.
set -euo pipefail
program=$1 setup=$2 sample=$3 data=$4 shots=${5:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
"$sample" --home "$home" --orders 0 >/dev/null
start_display
keys() { for key in "$@"; do xdotool key "$key"; done; }
start_program
log_in 80716
main=$(visible '^Платежные поручения$')
[[ -n $main ]] || fail "no main window"
xdotool windowsize "$main" 1280 720
xdotool windowmove "$main" 0 0

# Данные (Alt+G) -> Платежные поручения: the bar stands after those of the
# documents that the program has; a form opened in its place is closed.
opened=0
for downs in 1 2 3 4; do
    xdotool key alt+g
    xdotool sleep 0.3
    for ((i = 0; i < downs; i++)); do xdotool key Down; done
    xdotool key Return
    until_true 20 active_matches 'Платежные поручения - \[' || continue
    if active_matches 'Платежные поручения - \[Платежные поручения\]'; then
        opened=1
        break
    fi
    xdotool key Escape
    until_true 10 active_named 'Платежные поручения' || fail "a form opened instead did not close"
done
((opened)) || fail "the menu bar did not open the list"

xdotool key Insert
until_true 20 active_matches 'Добавить платежное поручение' || fail "Ins opened no edit form"
# number, date, delivery, status, INN, KPP: then the amount.
keys Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 '1234,5'
keys Tab space  # the payer's button
until_true 20 active_matches 'Выберите плательщика \(платежные поручения\)' ||
    fail "no payer chooser"
keys Down Return  # the second of the own firms
until_true 20 active_matches 'Добавить платежное поручение' || fail "the payer was not taken"
# from the payer's name past his requisites and the recipient's bank and
# INN, KPP, account: the recipient's button.
for _ in $(seq 13); do xdotool key Tab; done
xdotool key space
until_true 20 active_matches 'Выберите получателя \(платежные поручения\)' ||
    fail "no recipient chooser"
keys Down Down Down Return
until_true 20 active_matches 'Добавить платежное поручение' || fail "the recipient was not taken"
# from the recipient's name past the codes and the tax fields: the purpose.
for _ in $(seq 14); do xdotool key Tab; done
xdotool type --delay 30 'Оплата по счету 15'
xdotool key Return
xdotool type --delay 30 'НДС не облагается'
shot order_form
xdotool key ctrl+Return
until_true 20 active_matches 'Платежные поручения - \[Платежные поручения\]' ||
    fail "the order was not saved"
shot order_list

command -p python3 - "$home/program/main/plat_por.dbf" <<'PY' || fail "the saved row is not as typed"
import sys
import dbfread
rows = list(dbfread.DBF(sys.argv[1], encoding="cp1251", lowernames=True))
assert len(rows) == 1, rows
row = rows[0]
checks = {
    "id": 1, "nomd": 1, "fr_id": 2, "v_pl": "01", "vid_plat": "Электронно",
    "sod_plat": "Оплата по счету 15\nНДС не облагается",
}
for field, wanted in checks.items():
    assert row[field] == wanted, (field, row[field], wanted)
assert float(row["summa"]) == 1234.5, row["summa"]
assert row["p_id"] > 0 and row["plat"].strip() and row["pol"].strip(), row
assert len(row["plat_s"].strip()) == 20 and len(row["pol_bik"].strip()) == 9, row
PY

xdotool key F7
until_true 30 shown '^Платежное поручение \.\.\.$' || fail "F7 showed no printed order"
# The viewer belongs to the program, so the window manager gives it the
# keyboard at once: the first Esc closes it.
viewer=$(visible '^Платежное поручение \.\.\.$')
xprop -id "$viewer" WM_TRANSIENT_FOR | grep -q 'window id' ||
    fail "the viewer is not a window of the program's own"
until_true 20 active_is "$viewer" || fail "the viewer did not take the keyboard"
shot order_printed
xdotool key Escape
until_true 20 gone '^Платежное поручение \.\.\.$' || fail "the viewer did not close"
xdotool key ctrl+q
echo "order window test passed"
