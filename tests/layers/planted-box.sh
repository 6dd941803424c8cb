#!/usr/bin/env bash
# check-modal-boxes.sh must refuse a box run past the desktop services: each planted line, alone in a
# copy of SRC, has to make it fail, while the copy without it passes.
set -euo pipefail
src=${1:?usage: planted-box.sh SRC}
check=$(dirname "$0")/check-modal-boxes.sh
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$src"/. "$copy"
"$check" "$copy" 2>/dev/null || { echo "the unplanted copy fails" >&2; exit 1; }
planted=(
    'void Ask(QDialog& dialog) { dialog.exec(); }'
    'void Ask(QDialog* dialog) { dialog->exec(); }'
    'void Dialog::Edit() { exec(); }'
    'void Ask() { QMessageBox::question(nullptr, "a", "b"); }'
    'void Ask() { QFileDialog::getOpenFileName(nullptr); }'
    'void Ask() { QColorDialog::getColor(); }'
)
for line in "${planted[@]}"; do
    printf '%s\n' "$line" >"$copy/mainwindow/ui/Planted.cpp"
    if "$check" "$copy" 2>/dev/null; then
        echo "not refused: $line" >&2
        exit 1
    fi
done
rm "$copy/mainwindow/ui/Planted.cpp"
