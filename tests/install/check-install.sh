#!/bin/sh
# cmake --install into an empty prefix: every file lands where the desktop looks, the installed desktop entry
# and systemd unit name the installed programs, the unit's clock-in command runs, and the desktop entry
# passes desktop-file-validate (exit 77, skipped, when that tool is missing and all else passed).
# Usage: check-install.sh CMAKE BUILD_DIR RUN_IN_TEMP_HOME
set -u
cmake=$1
build=$2
temp_home=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

for program in zazeri nappo zazeri-cli; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program missing or not executable"
done
[ -x "$prefix/libexec/zazeri/zazeri-report" ] || fail "libexec/zazeri/zazeri-report missing or not executable"
[ -s "$prefix/share/zazeri/Zazeri.html" ] || fail "the help page is not in share/zazeri"
for size in 16 24 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/zazeri.png" ] || fail "icon ${size}x${size} missing"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/zazeri.svg" ] || fail "scalable icon missing"

desktop=$prefix/share/applications/zazeri.desktop
unit=$prefix/lib/systemd/user/zazeri-clock.service
if [ -f "$desktop" ]; then
    grep -qx "Exec=$prefix/bin/zazeri" "$desktop" || fail "desktop entry: $(grep '^Exec=' "$desktop")"
    grep -qx "Icon=zazeri" "$desktop" || fail "desktop entry: no Icon=zazeri"
    # The menu's search under a Japanese locale finds it by the words people look for.
    for key in 'Name\[ja\]=ネビラ' 'GenericName\[ja\]=.' 'Comment\[ja\]=.' 'Keywords\[ja\]=残業;勤務;勤怠;タイムカード;' \
        'GenericName=.' 'Comment=.' 'Keywords=overtime;.*timesheet;'; do
        grep -q "^$key" "$desktop" || fail "desktop entry: no line $key"
    done
else
    fail "share/applications/zazeri.desktop missing"
fi
if [ -f "$unit" ]; then
    grep -qx "ExecStart=-$prefix/bin/zazeri-cli clock-in" "$unit" || fail "unit: $(grep '^ExecStart=' "$unit")"
    grep -qx "ExecStop=-$prefix/bin/zazeri-cli clock-out" "$unit" || fail "unit: $(grep '^ExecStop=' "$unit")"
    # The unit's own command line, run as systemd would (no shell features are used in it).
    start=$(sed -n 's/^ExecStart=-//p' "$unit")
    # shellcheck disable=SC2086  # split into program and arguments, as systemd does
    output=$("$temp_home" $start) || fail "the unit's ExecStart failed: $output"
    [ -n "$output" ] || fail "the unit's ExecStart said nothing"
else
    fail "lib/systemd/user/zazeri-clock.service missing"
fi
# What the installed files say is right for them: no copying out of the source tree.
grep -n 'dist/' "$unit" "$desktop" && fail "an installed file speaks of dist/"

[ "$failures" -eq 0 ] || exit 1
if ! command -v desktop-file-validate >/dev/null; then
    echo "desktop-file-validate missing (package desktop-file-utils): the desktop entry was not validated"
    exit 77
fi
desktop-file-validate "$desktop" || exit 1
echo "installed and checked in $prefix"
