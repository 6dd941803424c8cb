#!/usr/bin/env bash
# Fails when a source file under SRC runs a modal box past the desktop services: a dialog's own exec(), or
# one of Qt's static boxes (QMessageBox::warning, QFileDialog::getSaveFileName, …). A box run that way is
# not closed at a session's end, and the end waits for an answer nobody gives.
#   check-modal-boxes.sh SRC
set -euo pipefail
src=${1:?usage: check-modal-boxes.sh SRC}
services=core/ui/DesktopServices.cpp

pattern='(^|[^A-Za-z0-9_:])exec\(\)|QMessageBox::(warning|information|critical|question|about|aboutQt)\(|'
pattern+='QFileDialog::get[A-Za-z]+\(|QColorDialog::getColor\(|QFontDialog::getFont\(|QInputDialog::get[A-Za-z]+\('

cd "$src"
# The event loop of each program's main is no box; a dialog's own exec() that calls its base's (X::exec()) is
# what the services run, and declaring it is no call.
found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" . | grep -v "^\./$services:" |
        grep -vE '^\./[a-z/]+/main\.cpp:[0-9]+:\s*return app\.exec\(\);' |
        grep -vE '^[^:]+:[0-9]+:\s*int exec\(\) override;' || true)
if [ -n "$found" ]; then
    echo "modal boxes run past the desktop services ($services):" >&2
    echo "$found" >&2
    exit 1
fi
