#!/bin/sh
# Builds the Debian package from the build with cpack and checks it as a user's apt and desktop would:
# its name and fields, its file list, lintian (no errors), the AppStream entry, the desktop entry and the
# manual pages; then unpacks it into a temporary folder and runs the unpacked programs: zazeri-cli
# --version, a month and a report (through the unpacked zazeri-report), and zazeri and nappo without a
# display. The checkers come from lintian, appstream, desktop-file-utils and man-db; when one is missing
# the rest still runs and the test ends skipped (77).
# Usage: check-package.sh CPACK BUILD_DIR VERSION RUN_IN_TEMP_HOME
set -u
cpack=$1
build=$2
version=$3
temp_home=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
missing=
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
have() {
    command -v "$1" >/dev/null && return 0
    missing="$missing $1"
    return 1
}

"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL: cpack"
    exit 1
}
deb=$work/zazeri_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: no $deb; cpack made: $(ls "$work")"; exit 1; }

# The control fields: the name, the version of the project, and what it needs at run time.
[ "$(dpkg-deb --field "$deb" Package)" = zazeri ] || fail "Package: $(dpkg-deb --field "$deb" Package)"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb --field "$deb" Version)"
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libsodium23 qt6-qpa-plugins \
    fonts-ipafont-gothic qt6-translations-l10n; do
    echo "$depends" | grep -Eq "(^|, )$package( |,|$)" || fail "Depends lacks $package: $depends"
done

# apt can install it here: every package it depends on is known (a simulation: nothing is installed). apt
# reads what is installed from a copy of dpkg's status without any zazeri in it, so that a zazeri already
# installed on this machine, of this version or another, changes nothing in what the simulation says.
if command -v apt-get >/dev/null; then
    awk -v RS= -v ORS='\n\n' '!/(^|\n)Package: zazeri\n/' /var/lib/dpkg/status >"$work/status"
    apt-get -o Dir::State::status="$work/status" install -s --no-install-recommends "$deb" >"$work/apt.log" 2>&1 &&
        grep -q '^Conf zazeri ' "$work/apt.log" || fail "apt-get install -s: $(tail -5 "$work/apt.log")"
fi

# Every file a desktop, man, bash and the software centre look for, at its place.
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/zazeri /usr/bin/nappo /usr/bin/zazeri-cli /usr/libexec/zazeri/zazeri-report \
    /usr/share/zazeri/Zazeri.html /usr/share/applications/zazeri.desktop \
    /usr/share/icons/hicolor/48x48/apps/zazeri.png /usr/share/icons/hicolor/scalable/apps/zazeri.svg \
    /usr/lib/systemd/user/zazeri-clock.service /usr/share/man/man1/zazeri.1.gz \
    /usr/share/man/man1/nappo.1.gz /usr/share/man/man1/zazeri-cli.1.gz /usr/share/man/ja/man1/zazeri.1.gz \
    /usr/share/man/ja/man1/nappo.1.gz /usr/share/man/ja/man1/zazeri-cli.1.gz \
    /usr/share/bash-completion/completions/zazeri-cli /usr/share/metainfo/jp.mirevo.zazeri.metainfo.xml \
    /usr/share/doc/zazeri/copyright /usr/share/doc/zazeri/changelog.gz; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
grep -q '^/usr/local' "$work/contents" && fail "the package puts files in /usr/local"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
grep -qx 'Exec=/usr/bin/zazeri' "$root/usr/share/applications/zazeri.desktop" ||
    fail "desktop entry: $(grep '^Exec=' "$root/usr/share/applications/zazeri.desktop")"
for line in 'ExecStart=-/usr/bin/zazeri-cli clock-in' 'ExecStop=-/usr/bin/zazeri-cli clock-out'; do
    grep -qx "$line" "$root/usr/lib/systemd/user/zazeri-clock.service" ||
        fail "unit: $(grep '^Exec' "$root/usr/lib/systemd/user/zazeri-clock.service")"
done

# The unpacked programs, run from the unpacked folder.
bin=$root/usr/bin
output=$("$bin/zazeri-cli" --version) || fail "zazeri-cli --version failed"
[ "$output" = "zazeri-cli $version" ] || fail "zazeri-cli --version: $output"
output=$("$temp_home" "$bin/zazeri-cli" --utf8 month 2024 5) || fail "zazeri-cli month 2024 5 failed: $output"
echo "$output" | grep -q '^2024/5/31,' || fail "zazeri-cli month 2024 5 gave no line for the 31st: $output"
output=$(QT_QPA_PLATFORM=offscreen "$temp_home" "$bin/zazeri-cli" report leave --pdf "$work/leave.pdf" 2>&1) ||
    fail "zazeri-cli report through the unpacked zazeri-report failed: $output"
[ "$(head -c 5 "$work/leave.pdf" 2>/dev/null)" = "%PDF-" ] || fail "the report wrote no PDF"
for program in zazeri nappo; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$program" --version) ||
        fail "$program --version without a display failed"
    [ "$output" = "$program $version" ] || fail "$program --version: $output"
done

# The checkers of Debian and of the desktop.
if have lintian; then
    # Run as root, lintian warns that it should not be; that says nothing about the package.
    lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$work/lintian.log")"
    cat "$work/lintian.log"
fi
if have appstreamcli; then
    appstreamcli validate --no-net --strict "$root/usr/share/metainfo/jp.mirevo.zazeri.metainfo.xml" ||
        fail "appstreamcli validate"
fi
if have desktop-file-validate; then
    desktop-file-validate "$root/usr/share/applications/zazeri.desktop" || fail "desktop-file-validate"
fi
if have man; then
    # As lintian reads them; the pages' sources are also checked under the C locale and in Japanese
    # (tests/programs/command-line.sh).
    for page in man1/zazeri man1/nappo man1/zazeri-cli ja/man1/zazeri ja/man1/nappo ja/man1/zazeri-cli; do
        warnings=$(man --warnings -E UTF-8 -l "$root/usr/share/man/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man --warnings $page.1: $warnings"
    done
fi

[ "$failures" -eq 0 ] || exit 1
if [ -n "$missing" ]; then
    echo "not found:$missing: those checks were skipped"
    exit 77
fi
echo "checked $deb"
