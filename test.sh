#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: an optimised
# build, and a build under AddressSanitizer and UBSan. Exits non-zero on any failure.
# QM_SKIP_SANITIZE=1 skips the second build. Then each fuzz target of tests/fuzz runs for a
# few seconds (clang, AddressSanitizer and UBSan); QM_SKIP_FUZZ=1 skips that stage.
set -euo pipefail
cd "$(dirname "$0")"
# Every scratch folder of the runs below (the game runs' data folders, the end-to-end scripts'
# work) goes under one folder removed at the end, so repeated runs do not fill the disk. It
# is open to other users as /tmp is: a test of a read-only store runs as another user.
scratch="$(mktemp -d)"
chmod 755 "$scratch"
export TMPDIR="$scratch"
trap 'rm -rf "$scratch"' EXIT
./tools/setup-deps.sh
# What the disk has to spare before the builds (the sanitizer build takes several gigabytes).
df -h . | tail -n 1 | awk '{print "Disk: " $4 " free of " $2}'
jobs="$(nproc)"
# Build jobs: one per core, but no more than one per 3 GB of free memory, since the linker
# runs of the sanitizer build each take a few gigabytes and many of them start together.
mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
build_jobs=$(( mem_kb / (3 * 1024 * 1024) ))
if [ "$build_jobs" -lt 1 ]; then build_jobs=1; fi
if [ "$build_jobs" -gt "$jobs" ]; then build_jobs="$jobs"; fi
# Every folder includes only its own layer and those below (README, layout).
python3 tools/check_layers.py

run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DQM_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$build_jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300)
}

run_suite build/test -DCMAKE_BUILD_TYPE=Release -DQM_DEBUG_TOOLS=ON
if [ "${QM_SKIP_SANITIZE:-0}" != "1" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_DEBUG_TOOLS=ON -DQM_BUILD_BENCH=OFF
  # Nothing below uses the sanitizer build: once its suite passed it makes room for the fuzz
  # build (QM_KEEP_SANITIZE_BUILD=1 keeps it, for a faster run next time).
  if [ "${QM_KEEP_SANITIZE_BUILD:-0}" != "1" ]; then
    rm -rf build/asan
  fi
fi
# The game itself: a new install boots into the first battle and back to the lobby, a returning
# player's data folder boots to the lobby, then the widget and popup test scenes driven by their
# scripts, headless and (where a virtual display exists) in a window.
# The new install's road also checks its game events in the analytics file and at an event
# server on 127.0.0.1.
tests/reporting/boot_road_events.sh build/test/quillmoor
returning="$(mktemp -d)"
tests/shell/make-fixture-data.sh tests/shell/fixtures/returning_player.sql "$returning"
./build/test/quillmoor --headless --script tests/shell/boot_returning.script --data-dir "$returning"
# The team editor: a hero dragged from the box onto a slot and confirmed, then the dark team.
team="$(mktemp -d)"
tests/shell/make-fixture-data.sh tests/heroes/fixtures/team_player.sql "$team"
(cd "$team" && "$OLDPWD/build/test/quillmoor" --headless --seed 7 --lang English --script "$OLDPWD/tests/heroes/team_editor.script" --data-dir "$team")
# The lobby: a returning player's settings, language switch and bottom bar; a veteran's
# level-up and daily chest in one frame, the light/dark question and the mode switch.
returning="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/shell/fixtures/returning_player.sql "$returning"
./build/test/quillmoor --headless --seed 7 --script tests/lobby/lobby_returning.script --data-dir "$returning"
# The island map's road: lobby -> map -> Forest's chapters -> the second level's details -> Play
# -> the battle won -> results -> lobby -> the map shows the victory, and the saved profile.
tests/lobby/map_road_e2e.sh build/test/quillmoor
# Quick loot with energy, video loot through the month-card offer and the advert's reply, the
# refresh of the taken drop, on the team player's three-star levels.
loot="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/heroes/fixtures/team_player.sql "$loot"
(cd "$loot" && "$OLDPWD/build/test/quillmoor" --headless --seed 7 --lang English --script "$OLDPWD/tests/lobby/map_loot.script" --data-dir "$loot")
# The item finder from a hero's token, light and dark, and back by Close.
finder="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/heroes/fixtures/growth_player.sql "$finder"
(cd "$finder" && "$OLDPWD/build/test/quillmoor" --headless --seed 7 --lang English --script "$OLDPWD/tests/lobby/item_finder.script" --data-dir "$finder")
# The level-mode row on a player with every Light level won: Normal, the later modes' messages,
# Easy and Normal again, and the stored mode.
tests/lobby/level_modes_e2e.sh build/test/quillmoor
veteran="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/lobby/veteran_player.sql "$veteran"
./build/test/quillmoor --headless --seed 7 --lang English --script tests/lobby/lobby_dark.script --data-dir "$veteran"
# The confirmation dialog's energy screen from the top bar, in light and in dark mode.
shopdir="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/shell/fixtures/returning_player.sql "$shopdir"
(cd "$shopdir" && "$OLDPWD/build/test/quillmoor" --headless --seed 7 --script "$OLDPWD/tests/shop/energy_dialog.script" --data-dir "$shopdir")
shopdark="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/lobby/veteran_player.sql "$shopdark"
(cd "$shopdark" && "$OLDPWD/build/test/quillmoor" --headless --seed 7 --lang English --script "$OLDPWD/tests/shop/energy_dialog_dark.script" --data-dir "$shopdark")
# A gem pack bought through the store with the game's Java-side double, answered as paid and
# replayed: the saved gems rise exactly once.
tests/shop/buy_gems.sh build/test/quillmoor
# The in-battle gem shop: a new player short of the revive's gems buys a pack there and revives.
tests/shop/battle_gem_shop.sh build/test/quillmoor
# The daily chest in light and dark: drawn through the chest prize draw and booked once.
tests/shop/daily_chest.sh build/test/quillmoor
# The chests page: a golden chest paid with keys and drawn once; a dark one refused without keys.
tests/shop/chests.sh build/test/quillmoor
# The free video chests: the light golden and the dark gem chest opened once by video, their waits stored.
tests/shop/video_chest.sh build/test/quillmoor
# The store's tabs in light and dark: the shop tab, the chests tab and back, each shown.
tests/shop/store_tabs.sh build/test/quillmoor
# The shop tab's four pages in light and dark, reached by swipes, each shown.
tests/shop/shop_pages.sh build/test/quillmoor
# Hero growth: a level-up, an evolution and an unlock through taps, each saved once.
tests/heroes/hero_growth_e2e.sh build/test/quillmoor
# Hero bonds: a bond level activated through taps, saved once.
tests/heroes/hero_bonds_e2e.sh build/test/quillmoor
# The spirit and the class amulets opened from the roster, drawn in light and dark mode.
spiritamulets="$(mktemp -d)"; tests/shell/make-fixture-data.sh tests/heroes/fixtures/fetter_player.sql "$spiritamulets"
(cd "$spiritamulets" && "$OLDPWD/build/test/quillmoor" --headless --seed 7 --lang English --script "$OLDPWD/tests/heroes/hero_spirit_amulets.script" --data-dir "$spiritamulets")
# The village: a swipe, a sale opened, sped up and collected, a spice bought and a star
# upgraded through taps, each saved once.
tests/stalls/stalls_e2e.sh build/test/quillmoor
# The one-shot tutorial moments, one per group, played by taps on returning players: the first
# golden chest from the lobby, the market's lines in the shop and dark mode's opening on the map.
tests/tutorial/moments_e2e.sh build/test/quillmoor
./build/test/quillmoor --scene 9 --headless --script tests/platform/ui_scene.script --data-dir "$(mktemp -d)"
./build/test/quillmoor --scene 10 --headless --script tests/shell/shell_popups.script --data-dir "$(mktemp -d)"
./build/test/quillmoor --scene 10 --headless --script tests/shell/settings_popup.script --data-dir "$(mktemp -d)"
./build/test/quillmoor --scene 10 --headless --log --script tests/shell/debug_tools.script --data-dir "$(mktemp -d)" >/dev/null
./build/test/quillmoor --scene 11 --headless --script tests/battle/battle_board.script --data-dir "$(mktemp -d)"
# The first battle end to end by its generated scripts: won twice with the same seed (the same
# battle record and last frame, and how much faster than game time it ran), lost and revived,
# and won with hero skills.
tests/battle/first_battle_e2e.sh build/test/quillmoor
# A new install's onboarding through real taps and drags from the first battle to Finished:
# the first two battles, the lobby's first stall, play button, map and level details into the
# third battle, the tokens talk over its results, the collect and upgrade steps, in English
# (twice, the same run and pictures) and Chinese, each step photographed and every guide
# report checked in order.
tests/tutorial/onboarding_e2e.sh build/test/quillmoor
# A won level whose XP reaches the next XP level: the results' level-up panel, collected once.
tests/results/victory_level_up_e2e.sh build/test/quillmoor
# A lost level whose revive is given up: the defeat shows once and the gems are kept.
tests/results/defeat_e2e.sh build/test/quillmoor
# The arena on a player allowed into it: the shop sells once, the team step leads to the arena
# battle, a finale pays once, a floor won by its generated drags counts once, a missing key is
# bought once through the confirmation dialog and the cool-down dialog leads to the shop.
tests/arena/arena_e2e.sh build/test/quillmoor
# The lobby's offer grids in English and Simplified Chinese: each button opens its offer's
# screen, and dark mode keeps only the key store and the growth funds.
tests/offers/offer_grids_e2e.sh build/test/quillmoor
# The month card bought from the lobby's card button through the Java-side double, paid and
# replayed, and its day's gems claimed: each granted once.
tests/offers/month_card_e2e.sh build/test/quillmoor
# A battle pass tier and a growth fund tier bought from the lobby's buttons through the
# Java-side double, paid and replayed, and the pass tier's rewards claimed: each granted once.
tests/offers/pass_and_fund_e2e.sh build/test/quillmoor
# The battle's pass-level button on a month-card holder: the map's Play, one turn, the skip,
# and the level-skip table's stars saved once.
tests/offers/pass_level_e2e.sh build/test/quillmoor
# A returning player's orders re-issued by the Java-side double when the lobby is up (a battle
# pass chapter, a growth fund, the month card, a key store pack) and one sent again: each
# granted once with its ledger record, the repeat granting nothing.
tests/offers/reissued_orders_e2e.sh build/test/quillmoor
# A key-store pack bought from the lobby's key store button through the Java-side double, paid
# and replayed: granted and counted once.
tests/offers/key_store_e2e.sh build/test/quillmoor
# From the lobby's buttons, a running gold gift and a stage pack on sale: the key store's free
# pack claimed by a video, the gold gift's carousel page and stage pack 1 bought through the
# Java-side double, paid and replayed, each granted once; a skipped video grants nothing.
tests/offers/offers_on_sale_e2e.sh build/test/quillmoor
if command -v xvfb-run >/dev/null 2>&1; then
  SDL_AUDIODRIVER=dummy xvfb-run -a ./build/test/quillmoor --scene 9 --script tests/platform/ui_scene.script --data-dir "$(mktemp -d)"
fi
# Each fuzz target for a few seconds on its seed corpus; a crash, leak, sanitizer report or
# time-out fails the run, its input saved under build/fuzz/crashes/.
if [ "${QM_SKIP_FUZZ:-0}" != "1" ]; then
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON \
    -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
  cmake --build build/fuzz --target fuzz -j"$build_jobs"
  tests/fuzz/make-seeds.sh build/fuzz/corpus
  mkdir -p build/fuzz/crashes build/fuzz/logs
  fuzz_failed=0
  for src in tests/fuzz/fuzz_*.cpp; do
    name="$(basename "$src" .cpp)"
    # New inputs go to a scratch folder, so the corpus does not grow with every run.
    fuzz_new="$(mktemp -d)"
    if ! UBSAN_OPTIONS=print_stacktrace=1 "build/fuzz/$name" -max_total_time=5 -max_len=8192 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="build/fuzz/crashes/$name-" "$fuzz_new" "build/fuzz/corpus/${name#fuzz_}" \
        >"build/fuzz/logs/$name.log" 2>&1; then
      echo "FUZZ TARGET $name FAILED (build/fuzz/logs/$name.log):"
      grep -v -e '^INFO:' -e '^#[0-9]' "build/fuzz/logs/$name.log" | tail -40
      fuzz_failed=1
    else
      # A passing run keeps a short log: libFuzzer's progress lines (one per new input)
      # go, its start-up lines and final stats stay.
      grep -v '^#[0-9]' "build/fuzz/logs/$name.log" >"build/fuzz/logs/$name.log.short" || true
      mv "build/fuzz/logs/$name.log.short" "build/fuzz/logs/$name.log"
    fi
    rm -rf "$fuzz_new"
  done
  if [ "$fuzz_failed" != 0 ]; then
    echo "Fuzzing found faults."
    exit 1
  fi
fi
echo "All tests passed."
