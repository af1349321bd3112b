#!/bin/sh
# The shop tab's pages end to end on both sides (tests/shop/shop_pages_light.script and
# shop_pages_dark.script): the bundle page first, then a swipe to each other page, each page's
# screenshot written; the scripts' own checks fail the run.
# Usage: tests/shop/shop_pages.sh BINARY [SHOT_DIR]
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup shop_pages "$1"
for side in light dark; do
  dir="$work/$side"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/lobby/veteran_player.sql" "$dir"
  e2e_play "$dir" "$root/tests/shop/shop_pages_$side.script" --lang English
  for page in bundles gems coins market; do
    test -s "$dir/shop_${side}_$page.png" || { echo "shop_pages ($side): no $page screenshot" >&2; exit 1; }
    if [ $# -ge 2 ]; then cp "$dir/shop_${side}_$page.png" "$2/"; fi
  done
  echo "shop_pages ($side): market, gold, gem and bundle pages shown"
done
