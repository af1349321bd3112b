#!/bin/sh
# Offers on sale end to end, through real taps from the lobby (tests/offers/offers_on_sale.script)
# with the phone's Java side played by the game (--java-double), once answered as paid and once
# with each paid order replayed right after. The player is the offer player
# (tests/offers/fixtures/offer_player.sql: 50 gems, 1,250 gold, nothing bought) with, in the
# profile's own fields as the catalogue reads them, a gold gift running (started a minute
# before the run's clock, not to pop by itself) and hero 2 not owned, so that stage pack 1 (hero 2 and 100 gems)
# is on sale. The run claims the key store's free day pack by a video (1,000 gold and a key),
# buys the gold gift's first pack (20,000 gold and 20 gems) and stage pack 1. The saved
# profile must show each grant once, also after the replays: the gold 22,250, the gems 170,
# a figurine of hero 2, the total paid the two prices and nothing for the free pack, each pack
# bought, and the pay ledger the two orders, acknowledged. A third run skips the video
# (--java-video skipped) and must grant nothing.
# Usage: tests/offers/offers_on_sale_e2e.sh BINARY
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup offers_on_sale "$1"

make_player() {  # DIR
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/offers/fixtures/offer_player.sql" "$1"
  python3 - "$1/prefs.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def put(key, value, kind=0):
    db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", (key, kind, value))
# The gold gift: showing, started a minute before the scripted run's clock starts
# (2026-12-27 23:00:00, README), in the game's date-time text, not to pop by itself.
start = "2026-12-27 22:59:00"
put("otheruserprofileGoldGradeShowData", "1")
put("otheruserprofileGoldGradeGetTimeData", start)
put("otheruserprofileGoldGradePopData", "0")
# Hero 2 not owned (and out of the deck), so that stage pack 1, which gives it, is on sale.
for key in ("Quillmoor_userSelfprofile", "userprofile"):
    profile = json.loads(db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()[0])
    profile["heroProgress"] = profile["heroProgress"].replace(' "2,1,5,",', "")
    profile["deck"] = "0,1,3"
    put(key, json.dumps(profile))
db.commit()
PY
}

for mode in pay replay; do
  dir="$work/$mode"
  make_player "$dir"
  e2e_play "$dir" "$root/tests/offers/offers_on_sale.script" --java-double "$mode" --lang English
  PYTHONPATH="$root/tests/shell" python3 - "$dir/prefs.db" "$mode" <<'PY'
import json, sys
from saved_prefs import SavedPrefs
saved = SavedPrefs(sys.argv[1])
other = saved.other
profile, ledger = saved.profile(), saved.ledger()
errors = []
if profile.get("gold") != "22250":
    errors.append("gold %r, expected 22250 (1250, the free pack's 1000 and the gold pack's 20000)" % profile.get("gold"))
if profile.get("gems") != "170":
    errors.append("gems %r, expected 170 (50, the gold pack's 20 and the stage pack's 100)" % profile.get("gems"))
if not any(f.startswith("2,") for f in json.loads(profile.get("figurines", "[]"))):
    errors.append("no figurine of hero 2 after stage pack 1: %r" % profile.get("figurines"))
if float(profile.get("totalPay", "0")) != 36:
    errors.append("total paid %r, expected 36 (the gold pack's 6 and the stage pack's 30; the free pack nothing)"
                  % profile.get("totalPay"))
if other("KeyStoreData1").get("1") != "1":
    errors.append("key store day pack 1 not taken: %r" % other("KeyStoreData1"))
if other("GoldGradePayData").get("1") != "1":
    errors.append("gold pack 1 not bought: %r" % other("GoldGradePayData"))
if other("StagePayData").get("1") != "1":
    errors.append("stage pack 1 not bought: %r" % other("StagePayData"))
if sorted(ledger.items()) != [("JD-1", "acked"), ("JD-2", "acked")]:
    errors.append("pay ledger %r, expected the two orders JD-1 and JD-2 acknowledged" % ledger)
if errors:
    sys.exit("offers_on_sale (%s): %s" % (sys.argv[2], "; ".join(errors)))
print("offers_on_sale (%s): gold 22250, gems 170, hero 2 figurines, total paid 36, ledger %s" % (sys.argv[2], ledger))
PY
done

dir="$work/skipped"
make_player "$dir"
e2e_play "$dir" "$root/tests/offers/video_skipped.script" --java-double pay --java-video skipped --lang English
profile="$(saved_profile "$dir/prefs.db")"
day="$(saved_pref "$dir/prefs.db" otheruserprofileKeyStoreData1)"
python3 - "$profile" "$day" <<'PY' || fail "a skipped video granted the free pack"
import json, sys
profile, day = json.loads(sys.argv[1]), json.loads(sys.argv[2] or "{}")
ok = profile.get("gold") == "1250" and day.get("1", "0") == "0"
print("offers_on_sale (skipped video): gold %s, day pack 1 %s" % (profile.get("gold"), day.get("1", "0")))
sys.exit(0 if ok else 1)
PY
