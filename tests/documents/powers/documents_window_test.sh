#!/usr/bin/env bash
# A contract and a power of attorney from the keyboard in a real window: an
# installation with invented firms and partners, the login; the menu bar
# "Договора", Ins, the partner and the firm chosen, Ctrl+Enter, F7; the menu
# bar "Доверенности", Ins, the firm, the payer, the employee with his
# passport and the supplier chosen, two lines of goods typed, Ctrl+Enter,
# F7.  The saved rows are read back by an independent reader of the table
# files.
#
#   documents_window_test.sh PROGRAM SETUP SAMPLE DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the forms, the lists and the printed documents are saved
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
# choose TITLE KEYS...: the chooser of that title opens; the keys pick in it.
choose() {
    local title=$1; shift
    xdotool key space
    until_true 20 active_matches "$title" || fail "no chooser '$title'"
    keys "$@"
    until_true 20 gone "$title" || fail "the chooser '$title' did not close"
    xdotool sleep 0.6  # the form takes the keys back
    shot "chosen_$((++chosen))"
}
chosen=0
start_program
log_in 80716
main=$(visible '^Платежные поручения$')
[[ -n $main ]] || fail "no main window"
xdotool windowsize "$main" 1280 720
xdotool windowmove "$main" 0 0

step="contract"
xdotool key alt+g
xdotool sleep 0.3
keys Down Down Return
until_true 20 active_matches 'Платежные поручения - \[Договора\]' ||
    fail "the menu bar did not open the contracts"
contracts_before=$(command -p python3 -c "
import sys, dbfread
print(max([r['dog_id'] for r in dbfread.DBF(sys.argv[1], lowernames=True)] or [0]))" \
    "$home/program/main/dogovor.dbf")
xdotool key Insert
until_true 20 active_matches 'Добавить договор' || fail "Ins opened no contract"
keys Tab Tab Tab  # number, date, term: the partner's button
choose 'Выберите Реализатора \(Договора\)' Down Return
until_true 20 active_matches 'Добавить договор' || fail "the partner was not taken"
xdotool key Tab  # the firm's button
choose 'Выберите Фирму \(Договора\)' Return
until_true 20 active_matches 'Добавить договор' || fail "the firm was not taken"
shot contract_form
xdotool key ctrl+Return
until_true 20 active_matches 'Платежные поручения - \[Договора\]' || fail "the contract was not saved"
shot contract_list
command -p python3 - "$home/program/main/dogovor.dbf" "$contracts_before" <<'PY' ||
import sys, datetime, dbfread
rows = list(dbfread.DBF(sys.argv[1], lowernames=True))
row = max(rows, key=lambda r: r["id"])
assert row["dog_id"] == int(sys.argv[2]) + 1, row
assert row["p_id"] > 0 and row["f_id"] > 0, row
assert row["d_data"] == datetime.date.today(), row
assert row["profile"].strip() == "main", row
PY
    fail "the saved contract is not as entered"
xdotool key F7
until_true 30 shown '^Договор \.\.\.$' || fail "F7 showed no contract"
shot contract_printed
xdotool key Escape
until_true 20 gone '^Договор \.\.\.$' || fail "the contract's viewer did not close"
xdotool key Escape
until_true 20 active_matches '^Платежные поручения$' || fail "the contracts did not close"

step="power of attorney"
xdotool key alt+g
xdotool sleep 0.3
keys Down Return
until_true 20 active_matches 'Платежные поручения - \[Доверенности\]' ||
    fail "the menu bar did not open the powers of attorney"
xdotool key Insert
until_true 20 active_matches 'Добавить доверенность' || fail "Ins opened no power of attorney"
# After a choice the keys stand on the lookup's button: Tab, its text; Tab,
# what follows.
choose 'Выберите фирму \(Доверенности\)' Down Return  # the second own firm
keys Tab Tab
choose 'Выберите плательщика \(Доверенности\)' Down Return
keys Tab Tab
choose 'Выберите сотрудника \(Доверенности\)' Down Down Down Return
keys Tab Tab
xdotool type --delay 20 'Паспорт'
xdotool key Tab
xdotool type --delay 20 '45 07 123456'
xdotool key Tab
xdotool type --delay 20 '01.02.20'
xdotool key Tab
choose 'Выберите поставщика \(Доверенности\)' Down Down Return
keys Tab Tab  # the lines
xdotool type --delay 20 'Бумага офисная А4'
xdotool key Tab
xdotool type --delay 20 'пач'
xdotool key Tab
xdotool type --delay 20 '12'
xdotool key Return
xdotool key Insert
xdotool sleep 0.3
xdotool type --delay 20 'Кабель ВВГнг 3х2,5'
xdotool key Tab
xdotool type --delay 20 'м'
xdotool key Tab
xdotool type --delay 20 '25,5'
xdotool key Return
shot power_form
xdotool key ctrl+Return
until_true 20 active_matches 'Платежные поручения - \[Доверенности\]' ||
    fail "the power of attorney was not saved"
shot power_list
command -p python3 - "$home/program/main" <<'PY' || fail "the saved power of attorney is not as typed"
import sys, datetime, dbfread
folder = sys.argv[1]
powers = list(dbfread.DBF(folder + "/dover.dbf", encoding="cp1251", lowernames=True))
assert len(powers) == 1, powers
p = powers[0]
today = datetime.date.today()
assert p["num"] == 1 and p["data"] == today and p["srok"] == today + datetime.timedelta(days=7), p
assert p["firm_kod"] == 2 and p["plat_kod"] == 2, p
assert p["sot_kod"] > 0 and p["pos_kod"] > 0, p
assert p["firma"].strip() and p["platel"].strip() and p["sotrud"].strip() and p["postav"].strip(), p
assert (p["doc"].strip(), p["d_num"].strip()) == ("Паспорт", "45 07 123456"), p
assert p["d_data"] == datetime.date(2020, 2, 1), p
lines = [r for r in dbfread.DBF(folder + "/dov_sod.dbf", encoding="cp1251", lowernames=True)]
got = [(r["id"], r["text"].strip(), r["ei"].strip(), float(r["kol"])) for r in lines]
assert got == [(1, "Бумага офисная А4", "пач", 12.0), (1, "Кабель ВВГнг 3х2,5", "м", 25.5)], got
PY
xdotool key F7
until_true 30 shown '^Доверенность \.\.\.$' || fail "F7 showed no power of attorney"
shot power_printed
xdotool key Escape
until_true 20 gone '^Доверенность \.\.\.$' || fail "the viewer did not close"
xdotool key ctrl+q
echo "documents window test passed"
