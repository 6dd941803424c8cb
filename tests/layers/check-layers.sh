#!/usr/bin/env bash
# Fails when a source file under SRC includes a folder the layer table does not allow it, or includes Qt
# in a folder the table keeps free of Qt. A folder may always include its own headers.
#   check-layers.sh SRC [TABLE]      (TABLE defaults to SRC/layers.txt)
set -euo pipefail
src=${1:?usage: check-layers.sh SRC [TABLE]}
table=${2:-$src/layers.txt}

declare -A allowed qt
while IFS= read -r line; do
    line=${line%%#*}
    [[ $line =~ ^[[:space:]]*$ ]] && continue
    if [[ ! $line =~ ^[[:space:]]*([a-z/]+)[[:space:]]*(\(qt\))?[[:space:]]*:(.*)$ ]]; then
        echo "$table: cannot read: $line" >&2
        exit 2
    fi
    allowed[${BASH_REMATCH[1]}]=" ${BASH_REMATCH[3]} "
    [ -n "${BASH_REMATCH[2]}" ] && qt[${BASH_REMATCH[1]}]=1
done <"$table"

# The table handed to awk as lines "folder<TAB>qt-flag<TAB> allowed folders ".
rules=$(for folder in "${!allowed[@]}"; do printf '%s\t%s\t%s\n' "$folder" "${qt[$folder]:-0}" "${allowed[$folder]}"; done)

if ! (cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk -v rules="$rules" '
    BEGIN {
        n = split(rules, lines, "\n")
        for (i = 1; i <= n; i++) {
            split(lines[i], f, "\t")
            allowed[f[1]] = f[3]
            qt[f[1]] = f[2]
        }
    }
    FNR == 1 {
        file = substr(FILENAME, 3)
        folder = file
        sub(/\/[^\/]*$/, "", folder)
        if (file !~ /\//) folder = "."
        known = (folder in allowed)
        if (!known) { print file ": folder " folder " is not in the layer table"; faults++ }
    }
    known && /^[ \t]*#[ \t]*include[ \t]*"/ {
        target = $0
        sub(/^[^"]*"/, "", target)
        sub(/".*$/, "", target)
        header = target
        if (target !~ /\//) next
        sub(/\/[^\/]*$/, "", target)
        if (target == folder) next
        if (index(allowed[folder], " " target " ") == 0) {
            print file ":" FNR ": " folder " may not include " target " (" header ")"
            faults++
        }
        next
    }
    known && qt[folder] != 1 && /^[ \t]*#[ \t]*include[ \t]*<Q/ {
        header = $0
        sub(/^[^<]*</, "", header)
        sub(/>.*$/, "", header)
        print file ":" FNR ": " folder " is kept free of Qt (<" header ">)"
        faults++
    }
    END { exit faults > 0 }
'); then
    echo "includes against the layer table $table"
    exit 1
fi
echo "every include follows $table"
