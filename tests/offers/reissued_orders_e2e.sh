#!/bin/sh
# Re-issued orders end to end: the offer player (tests/offers/fixtures/offer_player.sql, 50
# gems, 1,250 gold, nothing bought) boots with the phone's Java side played by the game in
# re-issue mode (--java-double reissue, sdk/OrsinaSDK_JavaDouble.h): once the lobby is up it
# re-issues a battle pass chapter (pay id 2074, bundle type 5, 30), a growth fund (2068, type
# 17, 68), the month card (2143, type 7, 30) and a key store pack (2017, type 9, 6) as the
# orders JD-1 to JD-4, and sends JD-1 once more. tests/offers/reissued_orders.script collects
# the two reward popups and taps each grid button. The saved profile must show each order
# granted once with its ledger record, acknowledged, and the replay granting nothing: the
# total paid 134, the gems up by the card's 2,000, the gold by the key store pack's 1,000, the
# pass's first chapter, the fund's first tier, the card and the key store pack bought once.
# With QM_SHOTS=DIR the run's pictures are kept there.
# Usage: tests/offers/reissued_orders_e2e.sh BINARY
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup reissued_orders "$1"
dir="$work/data"
"$root/tests/shell/make-fixture-data.sh" "$root/tests/offers/fixtures/offer_player.sql" "$dir"
e2e_play "$dir" "$root/tests/offers/reissued_orders.script" --java-double reissue --lang English --log
if [ -n "${QM_SHOTS:-}" ]; then mkdir -p "$QM_SHOTS" && cp "$dir"/*.png "$QM_SHOTS/"; fi
PYTHONPATH="$root/tests/shell" python3 - "$dir/prefs.db" "$dir/quillmoor.log" <<'PY'
import re, sys
from saved_prefs import SavedPrefs
saved = SavedPrefs(sys.argv[1])
log = open(sys.argv[2], encoding="utf-8", errors="replace").read()
pref, other = saved.pref, saved.other
profile, ledger = saved.profile(), saved.ledger()
errors = []
sent = re.findall(r'"flag":2,"action_id":(\d+),"order_id":"([^"]+)"', log)
if sent != [("2074", "JD-1"), ("2068", "JD-2"), ("2143", "JD-3"), ("2017", "JD-4"), ("2074", "JD-1")]:
    errors.append("the Java side sent %r, not the four re-issues and JD-1 again" % sent)
if ledger != {"JD-1": "acked", "JD-2": "acked", "JD-3": "acked", "JD-4": "acked"}:
    errors.append("pay ledger %r, expected JD-1 to JD-4 each acknowledged" % ledger)
if float(profile.get("totalPay", "0")) != 134:
    errors.append("total paid %r, expected 134 (30 + 68 + 30 + 6, the replay adding nothing)" % profile.get("totalPay"))
if profile.get("gems") != "2050":
    errors.append("gems %r, expected 2050 (50 and the card's 2000)" % profile.get("gems"))
if profile.get("gold") != "2250":
    errors.append("gold %r, expected 2250 (1250 and the key store pack's 1000)" % profile.get("gold"))
stages = other("PassPayStageData")
if stages.get("1") != "1" or any(v != "0" for k, v in stages.items() if k != "1"):
    errors.append("battle pass chapters %r, expected the first alone bought" % stages)
fund = other("GrowthFundDataName").get("BuyStateDatas", {})
if fund.get("0", {}).get("1") != 1 or sum(v for tiers in fund.values() for v in tiers.values()) != 1:
    errors.append("growth funds bought %r, expected the first fund's first tier alone" % fund)
if pref("otheruserprofileisMonthCardPay") != "True":
    errors.append("the month card is not owned")
keys = other("KeyStoreData1")
if keys.get("1") != "1" or any(v != "0" for k, v in keys.items() if k != "1"):
    errors.append("key store packs %r, expected the first alone bought" % keys)
if log.count("补单已发放过: JD-1") != 1:
    errors.append("the replay of JD-1 was not answered as granted before exactly once")
if errors:
    sys.exit("reissued_orders: " + "; ".join(errors))
print("reissued_orders: JD-1 to JD-4 granted once each and acknowledged, the replay of JD-1 granted nothing; total paid 134")
PY
