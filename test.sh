#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite:
# the normal build's ctest, then the engine tests under ASan + UBSan.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$ROOT"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

configure_and_build build
configure_and_build build-sanitize -DZAZERI_SANITIZE=ON -DZAZERI_ENGINE_ONLY=ON -DZAZERI_BENCHMARKS=OFF

export QT_QPA_PLATFORM=offscreen
status=0
echo "== tests"
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=1
echo "== engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" || status=1
exit $status
