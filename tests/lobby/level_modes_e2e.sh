#!/usr/bin/env bash
# The map's level-mode row end to end: tests/lobby/level_modes.script takes a player who has won
# every Light level (tests/lobby/normal_player.sql, the Normal mode open) from the lobby to the
# island view and presses Normal, Difficult, Nightmare, Easy and Normal through real taps. The
# stored level mode must read Normal afterwards, and the Light and Normal records must be as
# the fixture had them: switching books changes no progress.
# usage: tests/lobby/level_modes_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup "level modes end to end" "${1:-}"
cd "$root"

dir="$work/data"
tests/shell/make-fixture-data.sh tests/lobby/normal_player.sql "$dir"
e2e_play "$dir" "$root/tests/lobby/level_modes.script" --lang English --log

python3 - "$(saved_pref "$dir/prefs.db" otheruserprofileLevelModeName)" "$(saved_profile "$dir/prefs.db")" <<'PY' \
  || fail "the stored mode or the records are not as expected"
import json, sys
stored = {"otheruserprofileLevelModeName": sys.argv[1], "Quillmoor_userSelfprofile": sys.argv[2]}
def value(key):
    return stored[key] or None
wrong = []
if value("otheruserprofileLevelModeName") != "Normal":
    wrong.append("the stored level mode is %r, not Normal" % value("otheruserprofileLevelModeName"))
p = json.loads(value("Quillmoor_userSelfprofile"))
light = [r for s in p["subLevels"].split("/") for r in s.split("_") if r.strip(",")]
normal = [r for s in p["subLevels_Normal"].split("/") for r in s.split("_") if r.strip(",")]
if len(light) != 345 or any(r.strip(",").split(",")[0] != "3" for r in light):
    wrong.append("the Light book holds %d records, not 345 won with three stars" % len(light))
if [r.strip(",").split(",")[0] for r in normal] != ["2"]:
    wrong.append("the Normal book changed: %r" % p["subLevels_Normal"])
if wrong:
    sys.exit("\n".join(wrong))
PY
echo "level modes end to end: ok"
