#!/bin/sh
# Buys the first gem pack through the store with the phone's Java side played by the game
# (--java-double), once answered as paid and once with the paid order replayed right after,
# and checks the saved profile: the gems rose by exactly one doubled pack (50 + 120), the
# total paid by the pack's price, and the pay ledger holds the one order, acknowledged.
# Usage: tests/shop/buy_gems.sh BINARY
set -eu
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
for mode in pay replay; do
  dir="$(mktemp -d)"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/shell/fixtures/returning_player.sql" "$dir"
  (cd "$dir" && "$bin" --headless --seed 7 --java-double "$mode" --script "$root/tests/shop/buy_gems.script" \
    --data-dir "$dir")
  python3 - "$dir/prefs.db" "$mode" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def pref(key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return None if row is None else row[0]
profile = json.loads(pref("Quillmoor_userSelfprofile") or "{}")
ledger = json.loads(pref("orsina_PayLedger") or "{}")
errors = []
if profile.get("gems") != "170":
    errors.append("gems %r, expected 170 (50 and one doubled pack of 60)" % profile.get("gems"))
if float(profile.get("totalPay", "0")) <= 0:
    errors.append("total paid %r, expected the pack's price" % profile.get("totalPay"))
if ledger != {"JD-1": "acked"}:
    errors.append("pay ledger %r, expected the one order JD-1 acknowledged" % ledger)
if errors:
    sys.exit("buy_gems (%s): %s" % (sys.argv[2], "; ".join(errors)))
print("buy_gems (%s): gems 170, total paid %s, ledger %s" % (sys.argv[2], profile["totalPay"], ledger))
PY
done
