#!/bin/sh
# The in-battle gem shop end to end: a new player without the revive's gems loses the first
# battle, buys the 60-gem pack in the shop the revive offer opens (the phone's Java side played
# by the game, --java-double, once paid and once with the paid order replayed), and revives.
# Checks the log and the saved profile: the revive was paid from 110 gems (50 and one plain
# pack: a battle purchase is never doubled), 10 are left, and the ledger holds the one order.
# Usage: tests/shop/battle_gem_shop.sh BINARY
set -eu
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
for mode in pay replay; do
  dir="$(mktemp -d)"
  cp "$root/tests/battle/fixtures/first_battle_strong_blobs.json" "$dir/remote-settings.json"
  (cd "$dir" && "$bin" --headless --seed 7 --lang English --java-double "$mode" --log \
    --script "$root/tests/shop/battle_gem_shop.script" --data-dir "$dir" >"$dir/quillmoor.log" 2>&1)
  grep -q -F 'REPORT Gem -100 12 0 110 10' "$dir/quillmoor.log" ||
    { echo "battle_gem_shop ($mode): no revive paid from 110 gems down to 10" >&2; exit 1; }
  python3 - "$dir/prefs.db" "$mode" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def pref(key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return None if row is None else row[0]
profile = json.loads(pref("Quillmoor_userSelfprofile") or "{}")
ledger = json.loads(pref("orsina_PayLedger") or "{}")
errors = []
if profile.get("gems") != "10":
    errors.append("gems %r, expected 10 (50 and the 60 pack, less the revive's 100)" % profile.get("gems"))
if ledger != {"JD-1": "acked"}:
    errors.append("pay ledger %r, expected the one order JD-1 acknowledged" % ledger)
if errors:
    sys.exit("battle_gem_shop (%s): %s" % (sys.argv[2], "; ".join(errors)))
print("battle_gem_shop (%s): revived from 110 gems, 10 left, ledger %s" % (sys.argv[2], ledger))
PY
done
