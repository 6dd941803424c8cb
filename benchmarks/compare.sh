#!/usr/bin/env bash
# Measures what a user waits for beside a floor that does nothing of this program's own work, runs the
# two in turn, and prints the medians and their ratio as a table:
#   - whole processes: zazeri-cli commands against a C++ program that returns at once; zazeri from its
#     start to its window on the screen against an empty Qt main window with the same widgets; nappo's
#     resident memory with its tray icon up against a minimal Qt tray program (under Xvfb, with a bare
#     tray of benchmarks/floors/tray-host.py, as Xvfb has none);
#   - in one process (the benchmark programs): the ledger and holiday files against parsing the same
#     bytes alone, a save with a full ledger against the same save with an empty one.
# usage: benchmarks/compare.sh [BUILD_DIR] [RUNS]     (the build must have the benchmarks: the default)
set -euo pipefail
export LC_ALL=C
source "$(dirname "$0")/../scripts/common.sh"
ensure_packages xvfb python3

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-21}
BIN=$BUILD/bin
for program in zazeri-cli zazeri nappo floor-empty floor-window floor-tray LedgerFileBench; do
    [ -x "$BIN/$program" ] || { echo "compare.sh: $BIN/$program is not built" >&2; exit 1; }
done

WORK=$(mktemp -d)
XVFB=
TRAY=
trap '[ -n "$TRAY" ] && kill "$TRAY" 2>/dev/null; [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null; rm -rf "$WORK"' EXIT
# A user of its own, with a month of clock times, so that no command meets a first start.
export HOME=$WORK/home
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"
for day in 07 08 09 10 13 14 15 16 17; do
    "$BIN/zazeri-cli" clock-in --at "2024-05-$day 08:52" >/dev/null
    "$BIN/zazeri-cli" clock-out --at "2024-05-$day 19:41" >/dev/null
done

# Microseconds of one run of "$@", without a process of its own for the clock.
elapsed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    local end=$EPOCHREALTIME
    echo $((${end/./} - ${start/./}))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

printf '| %-44s | %10s | %-34s | %10s | %6s |\n' "what" "median" "floor" "median" "ratio"
printf '|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "$(printf -- '-%.0s' {1..12})" \
    "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..12})" "$(printf -- '-%.0s' {1..8})"
row() {  # what, value, floor, floor value, unit
    printf '| %-44s | %7s %-2s | %-34s | %7s %-2s | %5s× |\n' "$1" "$2" "$5" "$3" "$4" "$5" "$(ratio "$2" "$4")"
}

# Whole processes: "what" and its command, "floor" and its command; RUNS interleaved runs of each after
# one run of each to warm the caches. Medians in milliseconds.
compare_processes() {
    local what=$1 floor=$2
    shift 2
    local split
    for ((split = 1; split <= $#; split++)); do [ "${!split}" = "--" ] && break; done
    local -a program=("${@:1:split-1}") baseline=("${@:split+1}")
    elapsed "${program[@]}" >/dev/null
    elapsed "${baseline[@]}" >/dev/null
    local -a a=() b=()
    local i
    for ((i = 0; i < RUNS; i++)); do
        a+=("$(elapsed "${program[@]}")")
        b+=("$(elapsed "${baseline[@]}")")
    done
    local ma mb
    ma=$(printf '%s\n' "${a[@]}" | median)
    mb=$(printf '%s\n' "${b[@]}" | median)
    row "$what" "$(awk -v v="$ma" 'BEGIN { printf "%.2f", v / 1000 }')" "$floor" \
        "$(awk -v v="$mb" 'BEGIN { printf "%.2f", v / 1000 }')" ms
}

compare_processes "zazeri-cli month 2024 5" "C++ program that returns at once" \
    "$BIN/zazeri-cli" month 2024 5 -- "$BIN/floor-empty"
compare_processes "zazeri-cli holidays 2026" "C++ program that returns at once" \
    "$BIN/zazeri-cli" holidays 2026 -- "$BIN/floor-empty"

# A screen of its own, with a tray on it.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$WORK/display" 2>/dev/null &
XVFB=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$WORK/display")
python3 "$ROOT/benchmarks/floors/tray-host.py" >"$WORK/tray.log" &
TRAY=$!
for _ in $(seq 100); do grep -q "tray up" "$WORK/tray.log" && break; sleep 0.05; done
# Each program its own runtime folder, so that no single-instance guard meets another's.
mkdir -m 700 "$WORK/run-zazeri" "$WORK/run-window" "$WORK/run-nappo" "$WORK/run-tray"

# The second start is what a user meets every morning; the first one, made here, writes the settings.
export ZAZERI_QUIT_WHEN_SHOWN=1
compare_processes "zazeri, start to its window shown" "empty Qt main window, same widgets" \
    env XDG_RUNTIME_DIR="$WORK/run-zazeri" "$BIN/zazeri" -- \
    env XDG_RUNTIME_DIR="$WORK/run-window" "$BIN/floor-window"
compare_processes "zazeri, start to its window shown" "the same with its Japanese texts" \
    env XDG_RUNTIME_DIR="$WORK/run-zazeri" "$BIN/zazeri" -- \
    env XDG_RUNTIME_DIR="$WORK/run-window" "$BIN/floor-window" --texts
unset ZAZERI_QUIT_WHEN_SHOWN

# Resident memory once the icon is docked (MB, medians of RUNS starts each, in turn).
resident_kb() {  # runtime folder, program and arguments
    local folder=$1
    shift
    local docked
    docked=$(grep -c docked "$WORK/tray.log" || true)
    XDG_RUNTIME_DIR=$folder "$@" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 200); do [ "$(grep -c docked "$WORK/tray.log" || true)" -gt "$docked" ] && break; sleep 0.02; done
    sleep 0.3  # the icon is painted after it is docked
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
declare -a nappo_kb=() tray_kb=()
for ((i = 0; i < RUNS; i++)); do
    nappo_kb+=("$(resident_kb "$WORK/run-nappo" "$BIN/nappo" /Idle 0)")
    tray_kb+=("$(resident_kb "$WORK/run-tray" "$BIN/floor-tray")")
done
row "nappo /Idle 0, resident memory with its tray" \
    "$(printf '%s\n' "${nappo_kb[@]}" | median | awk '{ printf "%.2f", $1 / 1024 }')" \
    "minimal Qt tray program" \
    "$(printf '%s\n' "${tray_kb[@]}" | median | awk '{ printf "%.2f", $1 / 1024 }')" MB

# In one process: the medians of the benchmark's repetitions, CPU time, except for the save, whose
# fsyncs are part of what the user waits for.
BENCH_CSV=$WORK/bench.csv
"$BIN/LedgerFileBench" --benchmark_repetitions="$RUNS" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$BENCH_CSV"
bench() {  # name, column (3 = real time, 4 = CPU time): the median in microseconds
    awk -F, -v name="\"$1_median\"" -v column="$2" '$1 == name { printf "%.1f", $column / 1000 }' "$BENCH_CSV"
}
compare_bench() {  # what, name, floor, floor name, column
    row "$1" "$(bench "$2" "$5")" "$3" "$(bench "$4" "$5")" µs
}
compare_bench "LeaveLedger read, 500 entries" BM_LedgerRead "parsing the same bytes" BM_LedgerParseFloor 4
compare_bench "LeaveLedger write, 500 entries" BM_LedgerWrite "parsing and serialising them" \
    BM_LedgerRoundTripFloor 4
compare_bench "HolidayTable read" BM_HolidayRead "parsing the same bytes" BM_HolidayParseFloor 4
compare_bench "HolidayTable write" BM_HolidayWrite "parsing and serialising them" BM_HolidayRoundTripFloor 4
compare_bench "month save, a day marked 有, ledger of 500" BM_SaveLeaveDay/500 "the same with an empty ledger" \
    BM_SaveLeaveDay/0 3
