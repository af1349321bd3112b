#!/bin/sh
# Buys a battle pass tier from the lobby's pass button and the gem fund's cheap tier from the
# growth fund button, with the phone's Java side played by the game (--java-double), once
# answered as paid and once with each paid order replayed right after; claims everything the
# pass tier opened. Checks the saved profile: the two tiers bought, the total paid their two
# listed prices once, the pay ledger holding the two orders acknowledged, and the replayed run
# ending with the very same gems, gold and states as the paid one.
# Usage: tests/offers/pass_and_fund_e2e.sh BINARY
set -eu
bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mktemp -d)"
for mode in pay replay; do
  dir="$(mktemp -d)"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/offers/fixtures/offer_player.sql" "$dir"
  (cd "$dir" && "$bin" --headless --seed 7 --java-double "$mode" --lang English \
    --script "$root/tests/offers/pass_and_fund.script" --data-dir "$dir")
  python3 - "$dir/prefs.db" "$mode" "$root/resources/data/datacsv/payConfigs.csv" "$out/$mode.json" <<'PY'
import csv, json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def pref(key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return None if row is None else row[0]
prices = {}
with open(sys.argv[3], encoding="utf-8") as fh:
    rows = list(csv.reader(fh))
for row in rows[3:]:
    if len(row) > 5:
        prices[row[1]] = float(row[5])
profile = json.loads(pref("Quillmoor_userSelfprofile") or "{}")
ledger = json.loads(pref("orsina_PayLedger") or "{}")
stages = json.loads(pref("otheruserprofilePassPayStageData") or "{}")
fund = json.loads(pref("otheruserprofileGrowthFundDataName") or "{}")
errors = []
bought = [k for k, v in stages.items() if str(v) == "1"]
if len(bought) != 1:
    errors.append("pass tiers bought %r, expected one chapter" % stages)
chapter = int(bought[0]) if bought else 0
expected = prices.get("passpay%02d" % (chapter - 1), -1) + prices.get("GrowthFund00", -1)
if abs(float(profile.get("totalPay", "0")) - expected) > 1e-3:
    errors.append("total paid %r, expected %r (the pass tier and the fund tier once)" % (profile.get("totalPay"), expected))
if fund.get("BuyStateDatas", {}).get("0", {}).get("1") != 1:
    errors.append("the gem fund's cheap tier is not bought: %r" % fund.get("BuyStateDatas"))
if sorted(ledger.values()) != ["acked", "acked"] or len(ledger) != 2:
    errors.append("pay ledger %r, expected the two orders acknowledged" % ledger)
if errors:
    sys.exit("pass_and_fund (%s): %s" % (sys.argv[2], "; ".join(errors)))
keep = {"gems": profile.get("gems"), "gold": profile.get("gold"), "energy": profile.get("energy"),
        "totalPay": profile.get("totalPay"), "pass": stages, "rewards": pref("otheruserprofilePassPayrReWardData"),
        "fund": fund}
with open(sys.argv[4], "w") as fh:
    json.dump(keep, fh, sort_keys=True)
print("pass_and_fund (%s): chapter %d's tier and the gem fund's cheap tier bought, total paid %s, gems %s, ledger %s"
      % (sys.argv[2], chapter, profile.get("totalPay"), profile.get("gems"), ledger))
PY
  rm -rf "$dir"
done
if ! cmp -s "$out/pay.json" "$out/replay.json"; then
  echo "pass_and_fund: the replayed orders changed the profile:" >&2
  diff "$out/pay.json" "$out/replay.json" >&2 || true
  rm -rf "$out"
  exit 1
fi
rm -rf "$out"
echo "pass_and_fund: the replayed orders granted nothing more"
