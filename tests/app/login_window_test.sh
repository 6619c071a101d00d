#!/usr/bin/env bash
# The program in a real window under a virtual display: an installation laid
# out by the set-up, the program started from its working folder, a wrong
# password refused, the right one taken; the program lock, which lets no hot
# key through (Ctrl+Q inside it ends nothing) and opens to the password;
# Ctrl+Q, and the log holds the login (event 1) and the exit (event 2) and
# nothing else.
#
#   login_window_test.sh PROGRAM SETUP DATA_FOLDER [SHOTS_FOLDER]
#
# With SHOTS_FOLDER the login, the refusal, the lock and the main window are saved there
# as pictures.  Every wait is for something the program shows, with a deadline.
set -euo pipefail
program=$1 setup=$2 data=$3 shots=${4:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/real_window.sh"
lay_out_installation "$setup" "$data" "$program"
start_display
start_program

until_true 60 shown '^Регистрация$' || fail "no login window"
login=$(visible '^Регистрация$')
until_true 20 active_is "$login" || xdotool windowactivate --sync "$login"
until_true 20 active_is "$login" || fail "the login window does not take the keyboard"
shot login

xdotool type --delay 20 admin
xdotool key Tab
xdotool type --delay 20 wrong
xdotool key Return
until_true 20 active_named 'Платежные поручения' || fail "a wrong password was not refused"
shot refused
xdotool key Return
until_true 20 active_is "$login" || fail "the login window did not come back after the refusal"

xdotool key ctrl+a
xdotool type --delay 20 80716
xdotool key Return
until_true 30 gone '^Регистрация$' || fail "the right password did not close the login"
until_true 20 shown '^Платежные поручения$' || fail "no main window after the login"
main=$(visible '^Платежные поручения$')
until_true 20 active_is "$main" || xdotool windowactivate --sync "$main"
shot main

xdotool key alt+F5
until_true 20 active_named 'Блокировка программы' || fail "Alt+F5 did not lock the program"
shot lock
xdotool key ctrl+q  # refused while locked: the exit would close the lock itself
xdotool type --delay 20 80716
xdotool key Return
until_true 20 active_is "$main" || fail "the password did not open the lock"
kill -0 "$program_pid" 2>/dev/null || fail "a hot key reached the locked program"
xdotool key ctrl+q
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with $status: $(cat "$root/program.log")"

events=$(/usr/bin/python3 - "$home/program/main/log.dbf" <<'PY'
import sys
from dbfread import DBF
print(" ".join(str(int(row["EVENT_ID"])) for row in DBF(sys.argv[1], encoding="cp1251")))
PY
)
[[ $events == "1 2" ]] || fail "the log holds events '$events', not '1 2'"
echo "login, refusal, exit: events $events"
