#!/bin/bash
# The three programs on a command line without a display: --help and --version answer and exit 0; zazeri
# and nappo started without a display say in one line that they need a graphical session and exit 1,
# without Qt's platform message; zazeri refuses an option it does not have; the manual pages of zazeri-cli,
# English and Japanese, name every command its --help names, and every manual page sets without a troff
# warning; the bash completion offers commands, settings keys and program users.
# Usage: command-line.sh BIN_DIR DIST_DIR VERSION
set -u
bin=$1
dist=$2
version=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

for program in zazeri nappo zazeri-cli; do
    for option in --help -h; do
        out=$(bare "$bin/$program" $option 2>&1) || fail "$program $option: exit $?"
        echo "$out" | grep -q "usage: $program" || fail "$program $option: $out"
    done
    out=$(bare "$bin/$program" --version 2>&1) || fail "$program --version: exit $?"
    [ "$out" = "$program $version" ] || fail "$program --version: $out"
done

for start in "zazeri" "zazeri /U:taro" "nappo /Idle 0"; do
    out=$(bare $bin/$start 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$start without a display: exit $status"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$start without a display said more than one line: $out"
    case $out in
        *"needs a graphical session"*) ;;
        *) fail "$start without a display: $out" ;;
    esac
done
# An option zazeri does not have is refused before any window opens: exit 2, a line naming it. Qt's own
# options are Qt's.
for start in "zazeri --verbose" "zazeri /U:taro -v" "zazeri -platform offscreen --verbose"; do
    # shellcheck disable=SC2086  # the program and its arguments
    out=$(QT_QPA_PLATFORM=offscreen timeout 60 $bin/$start 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "$start: exit $status"
    unknown=${start##* }
    case $out in
        *"unknown option $unknown"*) ;;
        *) fail "$start: $out" ;;
    esac
done
[ -z "$(ls "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" 2>/dev/null)" ] || fail "a start without a display or with an unknown option wrote files"

# Every command of zazeri-cli --help is in its manual pages, the English and the Japanese one.
for source in man/zazeri-cli.1 man/ja/zazeri-cli.1; do
    page=$(man -E UTF-8 -l "$dist/$source" 2>/dev/null)
    [ -n "$page" ] || fail "man could not read $source"
    for command in $("$bin/zazeri-cli" --help | sed -n 's/^  \([a-z-]*\).*/\1/p'; echo clock-out monthly period leave); do
        printf '%s\n' "$page" | grep -Eq "(^| )$command( |$)" || fail "$source does not name $command"
    done
done
# The pages set without a troff warning: the Japanese ones in UTF-8, the English ones also under the C locale,
# whose output has no Japanese glyphs (their Japanese words turn into romaji there).
for page in zazeri nappo zazeri-cli; do
    for check in "man C.UTF-8 -E UTF-8" "man C" "man/ja C.UTF-8 -E UTF-8"; do
        set -- $check
        folder=$1 locale=$2
        shift 2
        warnings=$(LC_ALL=$locale man --warnings "$@" -l "$dist/$folder/$page.1" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "LC_ALL=$locale man --warnings $folder/$page.1: $warnings"
    done
done
LC_ALL=C man -l "$dist/man/zazeri.1" 2>/dev/null | grep -q 'program is Nebira under' ||
    fail "zazeri.1 under the C locale lost the name of the menu entry"

# The completion, as bash calls it.
source "$dist/zazeri-cli" || fail "the completion does not load"
complete_line() {
    # shellcheck disable=SC2206  # the words of a command line being typed
    COMP_WORDS=($1)
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zazeri_cli
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
mkdir -p "$XDG_CONFIG_HOME/Mirevo/Zazeri/User"
touch "$XDG_CONFIG_HOME/Mirevo/Zazeri/User/taro.conf" "$XDG_CONFIG_HOME/Mirevo/Zazeri/User/山田.conf"
check() {
    local got
    got=$(complete_line "$1")
    [ "$got" = "$2" ] || fail "completing '$1': got '$got', wanted '$2'"
}
check "zazeri-cli " "clock-in clock-out config help holidays leave limits month pay pc-log report summary "
check "zazeri-cli pc-log 2025 6 --" "--check --journal --tsv --wtmp "
check "zazeri-cli limits 2024 --" "--check --tsv "
check "zazeri-cli help m" "month "
check "zazeri-cli --c" "--cp932 "
check "zazeri-cli --u" "--user --utf8 "
check "zazeri-cli --user " "taro 山田 "
check "zazeri-cli --user taro co" "config "
check "zazeri-cli config " "get list set "
check "zazeri-cli config get SimeD" "SimeDay "
check "zazeri-cli config get Pas" "Pass "
check "zazeri-cli config get KinP" "KinPass "
check "zazeri-cli config set Pas" ""
check "zazeri-cli config set KinP" ""
check "zazeri-cli --utf8 config set Time1" "Time10 Time11 Time12 Time13 Time14 Time15 Time16 Time17 Time18 Time19 "
check "zazeri-cli report " "leave monthly period "
check "zazeri-cli month 2024 5 --" "--save "

[ "$failures" -eq 0 ] || exit 1
echo "checked"
