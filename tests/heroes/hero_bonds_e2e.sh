#!/usr/bin/env bash
# Hero bonds end to end: plays tests/heroes/hero_bonds.script headless on the data folder made
# from tests/heroes/fixtures/fetter_player.sql, then reads the saved profile from the data
# folder's preference store and checks that the first bond's first level was saved once and
# nothing else was activated, and that activating spent nothing.
# Usage: tests/heroes/hero_bonds_e2e.sh path/to/quillmoor
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$root/tests/shell/make-fixture-data.sh" "$root/tests/heroes/fixtures/fetter_player.sql" "$data"
(cd "$data" && "$game" --headless --seed 7 --lang English --script "$root/tests/heroes/hero_bonds.script" --data-dir "$data")
python3 - "$data/prefs.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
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
