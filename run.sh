#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it with the given options.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target quillmoor -j"$(nproc)"
exec ./build/release/quillmoor "$@"
