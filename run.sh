#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it with the given options.
# --debug-tools (anywhere among the options; not passed on to the game) builds and starts
# the variant with the debug aids compiled in, among them the widget test scene (--scene 9),
# in a build folder of its own so that the two builds do not rebuild each other.
set -euo pipefail
cd "$(dirname "$0")"
build=build/release
flags=(-DQM_DEBUG_TOOLS=OFF)
args=()
for a in "$@"; do
  if [ "$a" = "--debug-tools" ]; then
    build=build/release-debug-tools
    flags=(-DQM_DEBUG_TOOLS=ON)
  else
    args+=("$a")
  fi
done
./tools/setup-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF "${flags[@]}" >/dev/null
cmake --build "$build" --target quillmoor -j"$(nproc)"
exec "./$build/quillmoor" "${args[@]}"
