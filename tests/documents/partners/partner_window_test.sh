#!/usr/bin/env bash
# The partner list and card in a real window under a virtual display,
# driven from the keyboard: the list opened from the main menu "Данные",
# the card kept in front of the main window when that is clicked, a partner
# added with its requisites, a role and a note, the same name
# refused for a second partner, and the program closed with Ctrl+Q.  The
# saved row is then read by an independent reader of the table files.
#
#   partner_window_test.sh PROGRAM SETUP DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the list, the card and the refusal are saved there as
# pictures.  Every wait is for something the program shows, with a deadline.
set -euo pipefail
program=$1 setup=$2 data=$3 shots=${4:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
start_display
start_program

log_in 80716
main=$(visible '^Платежные поручения$')
# From here on the Russian layout, as the office types: every letter typed
# below has a key of its own, so nothing is remapped while the program reads.
setxkbmap ru

# "Данные" (Alt+G), then Up: the last bar that is enabled.  Only "Группы
# партнеров" stands below the partners; when the program has that form it
# comes first, and is closed again.
list_title='Платежные поручения - [Партнеры]'
xdotool key alt+g Up Return
if ! until_true 5 active_named "$list_title"; then
    until_true 10 active_named 'Платежные поручения - [Группы партнеров]' ||
        fail "the menu opens neither the partners nor the groups"
    xdotool key Tab Escape
    until_true 10 active_named 'Платежные поручения' || fail "the groups do not close"
    xdotool key alt+g Up Up Return
    until_true 5 active_named "$list_title" || true
fi
active_named "$list_title" || fail "the menu does not open the partner list"

xdotool key Insert
until_true 20 active_named 'Добавить Партнера' || fail "Ins did not open the card"
# The card belongs to the main window: a click on the main window (on its
# status bar) leaves the card in front of it.
card=$(visible '^Добавить Партнера$')
xprop -id "$card" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")\$" ||
    fail "the card is not kept in front of the main window ($(xprop -id "$card" WM_TRANSIENT_FOR))"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" 10 $((HEIGHT - 6)) click 1
until_true 10 active_is "$main" || fail "the click did not reach the main window"
in_front() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x')
    (($(grep -n "$(printf '0x%x' "$card")\$" <<<"$order" | cut -d: -f1) > \
        $(grep -n "$(printf '0x%x' "$main")\$" <<<"$order" | cut -d: -f1)))
}
until_true 5 in_front || fail "the card went behind the main window"
shot card_in_front
xdotool windowactivate --sync "$card"
until_true 20 active_named 'Добавить Партнера' || fail "the card does not take the keyboard again"
# From the form of ownership: name, ФИО, passport, licence, issued, address,
# telephone, fax, contact, position, ИНН, КПП.
xdotool type --delay 60 'ооо'
xdotool key Tab
xdotool type --delay 60 'Ромашка'
tabs 2
xdotool type --delay 20 '45 01 123456'
tabs 3
xdotool type --delay 20 'г. Тверь, ул. Советская, 1'
tabs 5
xdotool type --delay 20 '6901000001'
xdotool key Tab
xdotool type --delay 20 '690101001'
tabs 8  # ОКПО, ОКОНХ, the two accounts, bank, centre, БИК, then "Фирма"
xdotool key space
shot requisites
xdotool key alt+2
xdotool sleep 0.3
xdotool type --delay 20 'Звонить до обеда'
shot card
xdotool key ctrl+Return
until_true 20 gone '^Добавить Партнера$' || fail "Ctrl+Enter did not save the partner"
until_true 20 active_named "$list_title" || fail "the list did not come back"
shot list

xdotool key Insert
until_true 20 active_named 'Добавить Партнера' || fail "Ins did not open a second card"
xdotool key Tab
xdotool type --delay 60 'Ромашка'
xdotool key ctrl+Return
# The message box takes the main window's title, over the card.
until_true 20 active_named "$list_title" || fail "the same name was not refused"
shot refused
xdotool key Return
until_true 20 active_named 'Добавить Партнера' || { xdotool search --name . getwindowname %@ >&2; fail "the card did not stay open"; }
xdotool key Escape
until_true 20 gone '^Добавить Партнера$' || fail "Esc did not close the card"
until_true 20 active_named "$list_title" || fail "the list did not come back after Esc"

setxkbmap us
xdotool key ctrl+q
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with $status: $(cat "$root/program.log")"

/usr/bin/python3 - "$home/program/main/postav.dbf" <<'PY' || fail "the saved partner is not as typed"
import sys
from dbfread import DBF
rows = [r for r in DBF(sys.argv[1], encoding="cp1251") if r["NAME"].strip() == "Ромашка"]
assert len(rows) == 1, f"{len(rows)} partners named Ромашка"
r = rows[0]
want = {"KOD": 1, "FSNAME": "ООО", "PASP_DAT": "45 01 123456",
        "ADRES": "г. Тверь, ул. Советская, 1", "INN": "6901000001", "KPP": "690101001",
        "FIRMA": True, "REALIZ": False, "INFO": "Звонить до обеда"}
for field, value in want.items():
    got = r[field].strip() if isinstance(r[field], str) else r[field]
    assert got == value, f"{field}: {got!r}, not {value!r}"
assert r["PDATA_ZAP"] is not None and len(r["PTIME_ZAP"].strip()) == 8, "no stamp of the adding"
print("partner", r["KOD"], r["FSNAME"].strip(), r["NAME"].strip(), "read back")
PY
