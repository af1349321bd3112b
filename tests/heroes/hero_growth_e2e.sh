#!/usr/bin/env bash
# Hero growth end to end: plays tests/heroes/hero_growth.script headless on the data folder made
# from tests/heroes/fixtures/growth_player.sql, then reads the saved profile from the data
# folder's preference store and checks that each step was applied once: Ninja levelled up once
# (1,575 gold) and evolved once (two stars, the Evo_Green_00 gone), Shade Mage unlocked with its
# 25 surplus figurines turned into 175 tokens, and the XP of the three steps granted once each.
# Usage: tests/heroes/hero_growth_e2e.sh path/to/quillmoor
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup hero_growth_e2e "$1"
data="$work/data"
"$root/tests/shell/make-fixture-data.sh" "$root/tests/heroes/fixtures/growth_player.sql" "$data"
e2e_play "$data" "$root/tests/heroes/hero_growth.script" --lang English
python3 - "$(saved_profile "$data/prefs.db" userprofile)" "$(saved_profile "$data/prefs.db")" <<'PY'
import json, sys
values = {"userprofile": sys.argv[1], "Quillmoor_userSelfprofile": sys.argv[2]}
for key in ("userprofile", "Quillmoor_userSelfprofile"):
    p = json.loads(values[key])
    heroes = {int(e.split(",")[0]): e for e in json.loads(p["heroProgress"].replace("'", '"'))}
    want = {
        "gold": "3425",                # 5,000 - 1,575 for Ninja's level 19 -> 20, once
        # 40 + 10 (level) + 150 (evolution) + 120 (unlock) = 320: the lobby's level-up
        # popup takes the player from level 2 to 3 at 150, so 170 are left.
        "xplevel": "3",
        "xp": "170",
        "tokens": '[ "8,175" ]',       # (40 - 15) x 7; Ninja's 3 spent on its level
        "figurines": "[  ]",
        "evos": "[  ]",
    }
    bad = [f"{k}: {p.get(k)!r}, expected {v!r}" for k, v in want.items() if p.get(k) != v]
    if heroes.get(1) != "1,2,20,":
        bad.append(f"Ninja: {heroes.get(1)!r}, expected '1,2,20,'")
    if heroes.get(8) != "8,2,20,":
        bad.append(f"Shade Mage: {heroes.get(8)!r}, expected '8,2,20,'")
    if bad:
        print(f"hero_growth_e2e: the {key} copy of the saved profile:\n  " + "\n  ".join(bad), file=sys.stderr)
        sys.exit(1)
print("hero_growth_e2e: level-up, evolution and unlock each saved once")
PY
