#!/bin/sh
# zazeri as a Wayland client, on a headless weston: a run stores the window's size but keeps the position an
# earlier X11 run stored (a Wayland client is never told where its window is), and a second start hands its
# activation token to the first and ends; a window minimised on this compositor without activation or a
# taskbar comes back by a second start and by nappo's way back (zazeri /Disp). Exit 77 (skipped) without
# weston or Qt's Wayland platform.
# Usage: run-in-temp-home.sh wayland.sh ZAZERI ZAZERI_CLI
set -u
zazeri=$1
cli=$2
command -v weston >/dev/null || { echo "weston missing: not run under Wayland"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "Qt's Wayland platform (qt6-wayland) missing: not run under Wayland"; exit 77; }
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ -z "${XDG_CONFIG_HOME:-}" ]; then
    echo "run it in a home of its own (run-in-temp-home.sh)"
    exit 2
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Waits up to ten seconds for a file to appear.
wait_for_file() {
    for _ in $(seq 100); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Settings as an earlier run under X11 left them.
"$cli" config set SimeDay 31 >/dev/null || fail "zazeri-cli config set"
conf=$XDG_CONFIG_HOME/Mirevo/Zazeri/Zazeri.conf
printf '[Position]\r\nTZazeriMain.Top=120\r\nTZazeriMain.Left=340\r\n' >>"$conf"

unset DISPLAY
weston --backend=headless-backend.so --socket=zazeri-test --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null' EXIT
wait_for_file "$XDG_RUNTIME_DIR/zazeri-test" || { cat "$XDG_RUNTIME_DIR/weston.log"; fail "weston did not start"; exit 1; }
export WAYLAND_DISPLAY=zazeri-test QT_QPA_PLATFORM=wayland

"$zazeri" &
first=$!
# The single-instance socket is up once the window is.
wait_for_file "$XDG_RUNTIME_DIR/TZazeriMain" || fail "zazeri did not start"
sleep 1
XDG_ACTIVATION_TOKEN=from-the-launcher timeout 10 "$zazeri"
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status"
kill -0 $first 2>/dev/null || fail "the second start ended the first"

kill -TERM $first
wait $first
status=$?
[ "$status" -eq 0 ] || fail "zazeri ended with $status on SIGTERM"
grep -q '^TZazeriMain\.Top=120' "$conf" || fail "the stored top changed: $(grep 'TZazeriMain\.Top' "$conf")"
grep -q '^TZazeriMain\.Left=340' "$conf" || fail "the stored left changed: $(grep 'TZazeriMain\.Left' "$conf")"
grep -q '^TZazeriMain\.Width=[1-9]' "$conf" || fail "the window's size was not stored"

# A minimised window comes back though weston has no activation and no taskbar: the program maps it anew
# (a new xdg_toplevel with a buffer after its set_minimized). What the client asks of the compositor is read
# from libwayland's own log of the protocol (WAYLAND_DEBUG=client on standard error).
# Waits up to ten seconds for a line matching $2 in file $1 after its line $3.
wait_for_line() {
    for _ in $(seq 100); do
        tail -n "+$3" "$1" | grep -q "$2" && return 0
        sleep 0.1
    done
    return 1
}
# True when the log $1 maps a window anew after its last set_minimized: a toplevel made, a buffer attached.
mapped_anew() {
    after=$(grep -n 'set_minimized' "$1" | tail -1 | cut -d: -f1)
    [ -n "$after" ] || return 1
    wait_for_line "$1" 'get_toplevel' "$after" && wait_for_line "$1" 'wl_surface@[0-9]*\.attach(wl_buffer' "$after"
}
"$cli" config set StartAutoIn 1 >/dev/null && "$cli" config set StartAutoMinimize 1 >/dev/null ||
    fail "zazeri-cli config set StartAutoIn, StartAutoMinimize"
# The start minimises the window (no tray here); a second start, as from the menu, brings it back.
log=$XDG_RUNTIME_DIR/minimised.log
WAYLAND_DEBUG=client "$zazeri" 2>"$log" &
first=$!
wait_for_file "$XDG_RUNTIME_DIR/TZazeriMain" && wait_for_line "$log" 'set_minimized' 1 ||
    fail "zazeri did not start minimised"
sleep 1
mapped_anew "$log" && fail "the window came back before it was asked to"
timeout 10 "$zazeri" || fail "the second start ended with $?"
mapped_anew "$log" || fail "a second start did not map the minimised window anew: $(grep -c get_toplevel "$log") toplevels"
kill -TERM $first
wait $first
# nappo's 開く starts "zazeri /Disp": the start minimises the window and restores it at once.
log=$XDG_RUNTIME_DIR/handed-back.log
WAYLAND_DEBUG=client "$zazeri" /Disp 2>"$log" &
first=$!
wait_for_file "$XDG_RUNTIME_DIR/TZazeriMain" && wait_for_line "$log" 'set_minimized' 1 ||
    fail "zazeri /Disp did not minimise its window first"
mapped_anew "$log" || fail "zazeri /Disp did not map its window anew after minimising it"
kill -TERM $first
wait $first
[ "$failures" -eq 0 ]
