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
    # What the display and the program showed at that moment.
    if [[ -n ${DISPLAY:-} ]]; then
        echo "windows shown on $DISPLAY:" >&2
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  /' >&2 || true
    fi
    [[ ! -s $root/program.log ]] || { echo "program log:" >&2; tail -n 20 "$root/program.log" >&2; }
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
    # Both layouts in the keymap, the Latin one first: xdotool then finds a
    # Russian letter on a key of its own.  With the Latin layout alone it
    # binds a spare key anew for every such letter, and on a busy machine
    # the program reads the binding after it has moved on: letters are lost.
    setxkbmap -layout us,ru
    openbox >"$root/openbox.log" 2>&1 &
    pids+=($!)
    # A window mapped while the window manager is still starting may be left
    # unmapped for good: nothing is shown before it manages the screen.
    until_true 30 window_manager_ready || fail "the window manager did not start"
}
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_program: the program from its working folder, once it holds its
# display.  Among parallel virtual displays a fresh one now and then refuses
# a client for a moment ("could not connect to display"); such a program
# ends before it has read anything, and is started again.
start_program() {
    local attempt
    for attempt in 1 2 3; do
        (cd "$home/work" && exec "$home/program/plat_por") >"$root/program.log" 2>&1 &
        program_pid=$!
        pids+=("$program_pid")
        until_true 60 program_settled "$program_pid" || return 0
        ! program_ended "$program_pid" && return 0
        grep -q 'could not connect to display' "$root/program.log" || return 0
        echo "the program could not reach $DISPLAY (attempt $attempt)" >&2
        xdotool sleep 0.5
    done
    fail "the program could not reach the display $DISPLAY"
}
program_ended() { [[ ! -e /proc/$1 || $(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) == Z ]]; }
# program_settled PID: the program shows a window of its own, or has ended.
program_settled() {
    program_ended "$1" || [[ -n $(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) ]]
}

login_or_end() { shown '^Регистрация$' || program_ended "$program_pid"; }
# log_in PASSWORD: the login as admin; the main window then has the keyboard.
log_in() {
    until_true 60 login_or_end || fail "no login window"
    program_ended "$program_pid" && fail "the program ended before its login"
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
