#!/bin/sh
# The store's tabs end to end on both sides (tests/shop/store_tabs_light.script and
# store_tabs_dark.script): the shop tab first, the chests tab and back again, each tab's
# screenshot written; the scripts' own checks fail the run.
# Usage: tests/shop/store_tabs.sh BINARY [SHOT_DIR]
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup store_tabs "$1"
for side in light dark; do
  dir="$work/$side"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/lobby/veteran_player.sql" "$dir"
  e2e_play "$dir" "$root/tests/shop/store_tabs_$side.script" --lang English
  for tab in shop chests; do
    test -s "$dir/store_${side}_$tab.png" || { echo "store_tabs ($side): no $tab screenshot" >&2; exit 1; }
    if [ $# -ge 2 ]; then cp "$dir/store_${side}_$tab.png" "$2/"; fi
  done
  echo "store_tabs ($side): shop and chests tabs shown"
done
