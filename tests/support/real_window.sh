# What the tests of the program in a real window share: a scratch folder that
# goes at the end with every process started, an installation laid out by the
# set-up, a virtual display of its own with a window manager, the program
# started from its working folder, the login, and waits for what the program
# shows, each with a deadline.
#
# Sourced, after `set -euo pipefail`, by a script that sets `shots` (a folder
# for pictures, or empty) and may set `step` (named by a failure).

root=$(mktemp -d "${TMPDIR:-/tmp}/plat-window-XXXXXX")
pids=()
step=${step:-}
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() {
    echo "FAIL${step:+ in step '$step'}: $*" >&2
    [[ -z ${shots:-} || -z ${DISPLAY:-} ]] || import -window root "$shots/failure.png" || true
    exit 1
}

# until_true SECONDS COMMAND...: runs the command until it succeeds, at most that long.
until_true() {
    local deadline=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        xdotool sleep 0.05
    done
}
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
# A search fails outright when a window goes while it looks: it is asked again.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shown() { [[ -n $(visible "$1") ]]; }
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && ! shown "$1"; }
active_named() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
# active_matches PATTERN: the active window's name matches the regular expression.
active_matches() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) =~ $1 ]]; }
shot() { [[ -z ${shots:-} ]] || import -window root "$shots/$1.png"; }
# tabs N: N presses of Tab, one at a time.
tabs() { for ((i = 0; i < $1; i++)); do xdotool key Tab; done; }

# lay_out_installation SETUP DATA_FOLDER PROGRAM: a fresh installation in
# $root/home with its own settings and data folders.
lay_out_installation() {
    home=$root/home
    export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/share
    "$1" --home "$home" --data "$2" >/dev/null || fail "the set-up did not lay out the installation"
    cp "$3" "$home/program/plat_por"
}

# A display of its own: the server names a free one, so parallel tests never share it.
start_display() {
    mkfifo "$root/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$root/display" >"$root/xvfb.log" 2>&1 &
    pids+=($!)
    local number
    read -r -t 30 number <"$root/display" || fail "the virtual display did not start"
    export DISPLAY=:$number
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    setxkbmap us
    openbox >"$root/openbox.log" 2>&1 &
    pids+=($!)
}

start_program() {
    (cd "$home/work" && exec "$home/program/plat_por") >"$root/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# log_in PASSWORD: the login as admin; the main window then has the keyboard.
log_in() {
    until_true 60 shown '^Регистрация$' || fail "no login window"
    local login main
    login=$(visible '^Регистрация$')
    until_true 20 active_is "$login" || xdotool windowactivate --sync "$login"
    until_true 20 active_is "$login" || fail "the login window does not take the keyboard"
    xdotool key ctrl+a
    xdotool type --delay 20 admin
    xdotool key Tab ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    until_true 30 gone '^Регистрация$' || fail "the password did not close the login"
    until_true 30 shown '^Платежные поручения$' || fail "no main window after the login"
    main=$(visible '^Платежные поручения$')
    until_true 20 active_is "$main" || xdotool windowactivate --sync "$main"
    until_true 20 active_is "$main" || fail "the main window does not take the keyboard"
}
