#!/bin/sh
# Buys the key store's second day pack from the lobby's key store button with the phone's Java
# side played by the game (--java-double), once answered as paid and once with the paid order
# replayed right after, and checks the saved profile: the gold rose by the pack's 2,000 exactly
# once, the total paid by the pack's 6, the pack is taken for the day, and the pay ledger holds
# the one order, acknowledged.
# Usage: tests/offers/key_store_e2e.sh BINARY
set -eu
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
for mode in pay replay; do
  dir="$(mktemp -d)"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/offers/fixtures/offer_player.sql" "$dir"
  (cd "$dir" && "$bin" --headless --seed 7 --java-double "$mode" --lang English \
    --script "$root/tests/offers/key_store.script" --data-dir "$dir")
  python3 - "$dir/prefs.db" "$mode" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def pref(key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return None if row is None else row[0]
profile = json.loads(pref("Quillmoor_userSelfprofile") or "{}")
ledger = json.loads(pref("orsina_PayLedger") or "{}")
day = json.loads(pref("otheruserprofileKeyStoreData1") or "{}")
errors = []
if profile.get("gold") != "3250":
    errors.append("gold %r, expected 3250 (1250 and the pack's 2000)" % profile.get("gold"))
if float(profile.get("totalPay", "0")) != 6:
    errors.append("total paid %r, expected the pack's 6" % profile.get("totalPay"))
if day.get("2") != "1" or any(v != "0" for k, v in day.items() if k != "2"):
    errors.append("day packs %r, expected only pack 2 taken" % day)
if ledger != {"JD-1": "acked"}:
    errors.append("pay ledger %r, expected the one order JD-1 acknowledged" % ledger)
if errors:
    sys.exit("key_store (%s): %s" % (sys.argv[2], "; ".join(errors)))
print("key_store (%s): gold 3250, total paid 6, day pack 2 taken, ledger %s" % (sys.argv[2], ledger))
PY
  rm -rf "$dir"
done
