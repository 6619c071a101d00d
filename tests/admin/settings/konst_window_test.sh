#!/usr/bin/env bash
# The buffered constants form from the keyboard in a real window under a
# virtual display: a number and a switch changed, Esc in the box dropping
# a third change, and Enter saving both together.
#
#   konst_window_test.sh HOST [SHOTS_FOLDER]
set -euo pipefail
host=$1 shots=${2:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
start_display
(cd "$root" && QT_QPA_PLATFORM=xcb exec "$host") >"$root/host.out" 2>"$root/host.log" &
pids+=($!)

step="the form"
until_true 60 shown '^Константы$' || fail "the form did not open: $(tail -3 "$root/host.log")"
window=$(visible '^Константы$')
until_true 20 active_is "$window" || xdotool windowactivate --sync "$window"
until_true 20 active_is "$window" || fail "the form does not take the keyboard"
shot konst_opened

step="the changes"
xdotool type --delay 30 '18'  # the first row, a number, in its own column
shot konst_typed
xdotool key Tab Down Down space  # the third row: its check box
xdotool key Up
xdotool type --delay 30 'x'
xdotool key Escape  # the box of the second row: dropped
shot konst_changed
xdotool key Return
until_true 20 grep -q '^3 ' "$root/host.out" || fail "Enter did not save and close"
grep -Eqx '1 18(\.0+)?  \.F\.' "$root/host.out" || fail "the number: $(cat "$root/host.out")"
grep -Eqx '2 0(\.0+)? /srv/export \.F\.' "$root/host.out" || fail "the text: $(cat "$root/host.out")"
grep -Eqx '3 0(\.0+)?  \.T\.' "$root/host.out" || fail "the switch: $(cat "$root/host.out")"
echo "konst window test passed"
