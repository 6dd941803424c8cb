#!/usr/bin/env bash
# Measures what a user waits for beside a floor that does nothing of this program's own work, runs the
# two in turn, and prints the medians and their ratio as a table:
#   - whole processes: zazeri-cli commands against a C++ program that returns at once;
#   - in one process (the benchmark programs): the ledger and holiday files against parsing the same
#     bytes alone, a save with a full ledger against the same save with an empty one.
# usage: benchmarks/compare.sh [BUILD_DIR] [RUNS]     (the build must have the benchmarks: the default)
set -euo pipefail
export LC_ALL=C

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-21}
BIN=$BUILD/bin
for program in zazeri-cli floor-empty LedgerFileBench; do
    [ -x "$BIN/$program" ] || { echo "compare.sh: $BIN/$program is not built" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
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
