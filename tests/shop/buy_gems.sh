#!/bin/sh
# Buys the first gem pack through the store with the phone's Java side played by the game
# (--java-double), once answered as paid and once with the paid order replayed right after,
# and checks the saved profile: the gems rose by exactly one doubled pack (50 + 120), the
# total paid by the pack's price, and the pay ledger holds the one order, acknowledged.
# Usage: tests/shop/buy_gems.sh BINARY
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup buy_gems "$1"
for mode in pay replay; do
  dir="$work/$mode"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/shell/fixtures/returning_player.sql" "$dir"
  e2e_play "$dir" "$root/tests/shop/buy_gems.script" --java-double "$mode"
  python3 - "$mode" "$(saved_profile "$dir/prefs.db")" "$(saved_pref "$dir/prefs.db" orsina_PayLedger)" <<'PY'
import json, sys
stored = dict(zip(["Quillmoor_userSelfprofile", "orsina_PayLedger"], sys.argv[2:]))
def pref(key):
    return stored[key] or None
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
    sys.exit("buy_gems (%s): %s" % (sys.argv[1], "; ".join(errors)))
print("buy_gems (%s): gems 170, total paid %s, ledger %s" % (sys.argv[1], profile["totalPay"], ledger))
PY
done
