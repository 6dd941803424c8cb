#!/usr/bin/env bash
# Installs what is missing, builds, and starts zazeri with the given arguments.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$ROOT"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build build

if [ -x build/bin/zazeri ]; then
    exec build/bin/zazeri "$@"
fi
echo "Built. There is no zazeri program to start yet (build/bin holds: $(ls build/bin 2>/dev/null | tr '\n' ' '))."
