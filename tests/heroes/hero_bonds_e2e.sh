#!/usr/bin/env bash
# Hero bonds end to end: plays tests/heroes/hero_bonds.script headless on the data folder made
# from tests/heroes/fixtures/fetter_player.sql, then reads the saved profile from the data
# folder's preference store and checks that the first bond's first level was saved once and
# nothing else was activated, and that activating spent nothing.
# Usage: tests/heroes/hero_bonds_e2e.sh path/to/quillmoor
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup hero_bonds_e2e "$1"
data="$work/data"
"$root/tests/shell/make-fixture-data.sh" "$root/tests/heroes/fixtures/fetter_player.sql" "$data"
e2e_play "$data" "$root/tests/heroes/hero_bonds.script" --lang English
python3 - "$(saved_profile "$data/prefs.db" userprofile)" "$(saved_profile "$data/prefs.db")" \
  "$(saved_pref "$data/prefs.db" otheruserprofilefetterLocalData)" <<'PY'
import json, sys
values = {"userprofile": sys.argv[1], "Quillmoor_userSelfprofile": sys.argv[2],
          "otheruserprofilefetterLocalData": sys.argv[3] or None}
bad = []
state = values.get("otheruserprofilefetterLocalData")
if state is None:
    bad.append("no saved bond state")
elif json.loads(state) != {"1": [0]}:
    bad.append(f"bond state {state!r}, expected {{\"1\":[0]}} (the first level of bond 1, once)")
for key in ("userprofile", "Quillmoor_userSelfprofile"):
    p = json.loads(values[key])
    if p.get("gold") != "5000" or p.get("gems") != "50":
        bad.append(f"{key}: gold {p.get('gold')!r}, gems {p.get('gems')!r}: activating a bond spends nothing")
if bad:
    print("hero_bonds_e2e:\n  " + "\n  ".join(bad), file=sys.stderr)
    sys.exit(1)
print("hero_bonds_e2e: the bond level saved once")
PY
