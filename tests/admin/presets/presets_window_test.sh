#!/usr/bin/env bash
# The presets from the keyboard in real windows under a virtual display: a
# report dialog switched to Excel, its presets list opened from the
# picker's "..." (Shift+Down), a preset added under a name and made the
# default (F5), and the dialog opened again with Excel chosen.
#
#   presets_window_test.sh HOST [SHOTS_FOLDER]
#
# With SHOTS_FOLDER every window is saved there as a picture.
set -euo pipefail
host=$1 shots=${2:-}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../support/real_window.sh"
start_display
(cd "$root" && QT_QPA_PLATFORM=xcb exec "$host" again) >"$root/host.out" 2>"$root/host.log" &
pids+=($!)

# front DIALOG: the dialog shown and given the keyboard.
front() {
    until_true 60 shown "^$1\$" || fail "'$1' did not open: $(tail -3 "$root/host.log")"
    local window
    window=$(visible "^$1\$")
    until_true 20 active_is "$window" || xdotool windowactivate --sync "$window"
    until_true 20 active_is "$window" || fail "'$1' does not take the keyboard"
}

step="the report dialog"
front 'Журнал документов'
xdotool key space  # the report type: Excel
xdotool key shift+Tab shift+Down
until_true 20 active_named 'Настройки -Журнал документов' || fail "Shift+Down opened no presets list"
shot presets_list_empty

step="a new preset"
xdotool key Insert
until_true 20 active_named 'Добавить Профиль' || fail "Ins opened no preset form"
xdotool type --delay 20 'Excel'
shot preset_form
xdotool key ctrl+Return
until_true 20 active_named 'Настройки -Журнал документов' || fail "Ctrl+Enter did not save the preset"
xdotool key F5
xdotool sleep 0.5
shot presets_list_default
xdotool key Escape
until_true 20 active_named 'Журнал документов' || fail "Esc did not close the list"

step="the dialog again"
xdotool key alt+F4
until_true 20 grep -q 'excel=1' "$root/host.out" || fail "the dialog did not close"
front 'Журнал документов'
shot dialog_again
xdotool key alt+F4
until_true 20 test "$(grep -c 'excel=1' "$root/host.out")" -eq 2 ||
    fail "the dialog opened again without Excel: $(cat "$root/host.out")"
echo "presets window test passed"
