#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: an optimised
# build, and a build under AddressSanitizer and UBSan. Exits non-zero on any failure.
# QM_SKIP_SANITIZE=1 skips the second build.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-deps.sh
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DQM_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300)
}

run_suite build/test -DCMAKE_BUILD_TYPE=Release -DQM_DEBUG_TOOLS=ON
if [ "${QM_SKIP_SANITIZE:-0}" != "1" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_DEBUG_TOOLS=ON -DQM_BUILD_BENCH=OFF
fi
# The game itself: the boot scene headless, then the widget test scene driven by its script,
# headless and (where a virtual display exists) in a window.
./build/test/quillmoor --headless --frames 120 --data-dir "$(mktemp -d)" >/dev/null
./build/test/quillmoor --scene 9 --headless --script tests/platform/ui_scene.script --data-dir "$(mktemp -d)"
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a ./build/test/quillmoor --scene 9 --script tests/platform/ui_scene.script --data-dir "$(mktemp -d)"
fi
echo "All tests passed."
