#!/bin/sh
# Buys the month card from the lobby's card button with the phone's Java side played by the
# game (--java-double), once answered as paid and once with the paid order replayed right
# after, claims the day's gems, and checks the saved profile: the gems rose by the card's
# 2,000 and one day's 300 exactly once, the total paid by the card's price, the card is owned
# with today's claim taken, and the pay ledger holds the one order, acknowledged.
# Usage: tests/offers/month_card_e2e.sh BINARY
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup month_card "$1"
for mode in pay replay; do
  dir="$work/$mode"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/offers/fixtures/offer_player.sql" "$dir"
  e2e_play "$dir" "$root/tests/offers/month_card.script" --java-double "$mode" --lang English
  python3 - "$mode" "$(saved_profile "$dir/prefs.db")" "$(saved_pref "$dir/prefs.db" orsina_PayLedger)" \
    "$(saved_pref "$dir/prefs.db" otheruserprofileisMonthCardPay)" \
    "$(saved_pref "$dir/prefs.db" otheruserprofilecanGetMonthCardDay)" <<'PY'
import json, sys
stored = dict(zip(["Quillmoor_userSelfprofile", "orsina_PayLedger", "otheruserprofileisMonthCardPay",
                   "otheruserprofilecanGetMonthCardDay"], sys.argv[2:]))
def pref(key):
    return stored[key] or None
profile = json.loads(pref("Quillmoor_userSelfprofile") or "{}")
ledger = json.loads(pref("orsina_PayLedger") or "{}")
errors = []
if profile.get("gems") != "2350":
    errors.append("gems %r, expected 2350 (50, the card's 2000 and one day's 300)" % profile.get("gems"))
if float(profile.get("totalPay", "0")) != 30:
    errors.append("total paid %r, expected the card's 30" % profile.get("totalPay"))
if pref("otheruserprofileisMonthCardPay") != "True":
    errors.append("the month card is not owned")
if pref("otheruserprofilecanGetMonthCardDay") != "False":
    errors.append("today's claim is still open")
if ledger != {"JD-1": "acked"}:
    errors.append("pay ledger %r, expected the one order JD-1 acknowledged" % ledger)
if errors:
    sys.exit("month_card (%s): %s" % (sys.argv[1], "; ".join(errors)))
print("month_card (%s): gems 2350, total paid 30, card owned and claimed, ledger %s" % (sys.argv[1], ledger))
PY
done
