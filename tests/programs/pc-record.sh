#!/bin/sh
# nappo keeps the program's own record of logind's signals: a private system bus (dbus-daemon with its own
# configuration) and a stand-in logind that emits a day's signals to a running nappo. The events land in
# the month's record file in order, mode 0600, and survive a SIGKILL of nappo.
# Usage: pc-record.sh NAPPO   (exit 77, skipped, without dbus-daemon or the Python GObject binding)
set -u
nappo=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v dbus-daemon >/dev/null || exit 77
/usr/bin/python3 -c "from gi.repository import Gio" 2>/dev/null || exit 77

work=$(mktemp -d)
daemon=
program=
logind=
cleanup() {
    for pid in $program $logind $daemon; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/nappo.err" ] && cat "$work/nappo.err"; exit 1; }

cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
daemon=$!
for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
[ -S "$work/bus" ] || fail "the private bus did not start"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus"

/usr/bin/python3 "$here/stand-in-logind.py" "$work/done" &
logind=$!
for _ in $(seq 100); do
    dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.login1 2>/dev/null | grep -q true && break
    sleep 0.1
done

mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime \
    QT_QPA_PLATFORM=offscreen "$nappo" /Idle 0 >"$work/nappo.out" 2>"$work/nappo.err" &
program=$!

for _ in $(seq 150); do [ -f "$work/done" ] && break; sleep 0.1; done
[ -f "$work/done" ] || fail "the stand-in logind was never asked for the session"
record=$(ls "$work"/data/Mirevo/Zazeri/PcRecord-*.txt 2>/dev/null | head -n 1)
for _ in $(seq 50); do
    [ -n "$record" ] && [ "$(wc -l <"$record")" -ge 6 ] && break
    sleep 0.1
    record=$(ls "$work"/data/Mirevo/Zazeri/PcRecord-*.txt 2>/dev/null | head -n 1)
done
[ -n "$record" ] || fail "no record file"

kill -9 "$program"
wait "$program" 2>/dev/null
program=

kinds=$(cut -f3 "$record" | tr '\n' ' ')
[ "$kinds" = "suspend resume lock unlock idle active shutdown " ] || fail "recorded: $kinds"
[ "$(stat -c %a "$record")" = 600 ] || fail "mode $(stat -c %a "$record")"
# Each line: seconds, the local time, the kind; the seconds never go back.
awk -F '\t' 'NF != 3 || $1 !~ /^[0-9]+$/ || $1 < last { bad = 1 } { last = $1 } END { exit bad }' "$record" ||
    fail "malformed lines: $(cat "$record")"
echo "ok: $kinds"
