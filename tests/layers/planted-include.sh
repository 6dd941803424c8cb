#!/usr/bin/env bash
# The layer check must refuse what it is there to refuse: in a copy of src/, one include planted in each
# way a layer can be broken must fail the check, naming the file and the folders.
set -uo pipefail
src=${1:?usage: planted-include.sh SRC}
check=$(dirname "$0")/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
expect_refused() {  # file line expected-message
    rm -rf "$work/src"
    cp -r "$src" "$work/src"
    printf '%s\n' "$2" >>"$work/src/$1"
    local out
    if out=$("$check" "$work/src" 2>&1); then
        echo "not refused: $2 in $1"
        status=1
    elif ! grep -qF "$3" <<<"$out"; then
        echo "refused without naming it: $2 in $1"
        echo "$out"
        status=1
    fi
}
expect_refused core/TextForms.h '#include "rules/DayKind.h"' "core may not include rules"
expect_refused rules/DayKind.h '#include "register/MonthStore.h"' "rules may not include register"
expect_refused register/MonthStore.h '#include "mainwindow/PeriodView.h"' "register may not include mainwindow"
expect_refused print/ReportRules.h '#include "leave/LeaveCsv.h"' "print may not include leave"
expect_refused leave/ui/LeaveWindow.cpp '#include "mainwindow/ui/MainWindow.h"' "leave/ui may not include mainwindow/ui"
expect_refused rules/DayKind.cpp '#include <QString>' "rules is kept free of Qt"
if ! "$check" "$src" >/dev/null; then
    echo "the tree itself does not follow the table"
    status=1
fi
rm -rf "$work/src" && cp -r "$src" "$work/src" && mkdir "$work/src/newfolder" && echo '' >"$work/src/newfolder/A.h"
if "$check" "$work/src" >/dev/null; then
    echo "a folder missing from the table was not refused"
    status=1
fi
exit $status
