#!/usr/bin/env bash
# The village end to end: plays tests/stalls/stall_village.script headless on the data folder
# made from tests/stalls/fixtures/stall_player.sql, then reads the saved profile from the data
# folder's preference store and checks that each grant was applied once: the sped-up sale's
# 20 gold and 10 XP, the speed-up's 5 gems and the two Basil's 18 gems taken once, the
# Jelly Stand at two stars with its new free sale and 6 bubbles spent, the three Basil spent,
# the evo counter advanced once and the second star's two evo materials granted.
# Usage: tests/stalls/stalls_e2e.sh path/to/quillmoor
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup stalls_e2e "$1"
data="$work/data"
"$root/tests/shell/make-fixture-data.sh" "$root/tests/stalls/fixtures/stall_player.sql" "$data"
e2e_play "$data" "$root/tests/stalls/stall_village.script" --lang English
python3 - "$(saved_profile "$data/prefs.db" userprofile)" "$(saved_profile "$data/prefs.db")" <<'PY'
import json, sys
values = {"userprofile": sys.argv[1], "Quillmoor_userSelfprofile": sys.argv[2]}
for key in ("userprofile", "Quillmoor_userSelfprofile"):
    p = json.loads(values[key])
    stalls = {e.split(",")[0]: e.split(",") for e in json.loads(p["restaurantStatus"])}
    want = {
        "gold": "1270",        # 1,250 + the one-star sale's 20, collected once
        "xp": "50",            # 40 + the sale's 10
        "gems": "477",         # 500 - 5 (speed-up) - 18 (two Basil at 9)
        "recipeItems": "[  ]", # 1 owned + 2 bought - 3 for the second star
        "evos": '[ "Evo_Red_00,2" ]',        # the second star grants two
        "evoCounter": '[ "Evo_Red_00,1" ]',  # one collection
    }
    bad = [f"{k}: {p.get(k)!r}, expected {v!r}" for k, v in want.items() if p.get(k) != v]
    blob = stalls.get("Blob")
    if not blob or blob[1] != "2" or blob[3] != "14" or blob[2] == "01/01/0001 00:00:00":
        bad.append(f"Blob: {blob!r}, expected two stars, 14 bubbles and a running sale")
    if stalls.get("Mushroom", [None, None])[1] != "1" or stalls["Mushroom"][3] != "20":
        bad.append(f"Mushroom: {stalls.get('Mushroom')!r}, expected untouched")
    if bad:
        print(f"stalls_e2e: the {key} copy of the saved profile:\n  " + "\n  ".join(bad), file=sys.stderr)
        sys.exit(1)
print("stalls_e2e: swipe, sale, speed-up, collection, spice buy-out and upgrade each saved once")
PY
