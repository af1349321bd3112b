#!/bin/sh
# Plays tests/offers/offer_grids.script on a fresh data folder of the offer player, once in
# English and once in Simplified Chinese, and keeps the screenshots of both grids in light and dark mode under OUT (default: a temporary folder).
# Usage: tests/offers/offer_grids_e2e.sh BINARY [OUT]
set -eu
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
for lang in English ChineseSimplified; do
  dir="$(mktemp -d)"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/offers/fixtures/offer_player.sql" "$dir"
  python3 -c 'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.execute("UPDATE prefs SET value = ? WHERE key = ?", (sys.argv[2], "Language")); db.commit()' "$dir/prefs.db" "$lang"
  mkdir -p "$out/$lang"
  (cd "$out/$lang" && "$bin" --headless --seed 7 --java-double pay --lang "$lang" \
    --script "$root/tests/offers/offer_grids.script" --data-dir "$dir")
  rm -rf "$dir"
done
echo "offer_grids: both grids in light and dark mode, English and Simplified Chinese, under $out"
