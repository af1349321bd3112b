#!/usr/bin/env bash
# The battle's pass-level button end to end: tests/offers/pass_level.script (written by
# tools/battle_script_gen.cpp --strategy pass from pass_level_before.script and
# pass_level_after.script, README, battle scripts) takes a month-card holder with the first
# twenty-four Forest levels won (tests/offers/fixtures/pass_level_player.sql) from the lobby
# to the map, the twenty-fifth level's details and its battle through real taps, plays one
# turn, presses the pass-level button, leaves the results by Back and opens the map again.
# The saved profile must hold the twenty-fifth level won once with the stars the level-skip
# table (resources/data/Store/PassLevelPowerDB.json) gives the team's power, the earlier
# levels as they were and the star count their sum; the run reports one press (its result the
# stars + 1) and one level over; the card stays owned. With QM_SHOTS=DIR the map's picture
# after the skip is kept there (pass_level_map.png).
# usage: tests/offers/pass_level_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$(pwd)"
game="$(cd "$(dirname "${1:-build/test/quillmoor}")" && pwd)/$(basename "${1:-build/test/quillmoor}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "pass level end to end: $*" >&2
  exit 1
}

dir="$work/data"
tests/shell/make-fixture-data.sh tests/offers/fixtures/pass_level_player.sql "$dir"
if ! (cd "$work" && "$game" --headless --seed 7 --lang English --log --data-dir "$dir" \
    --script "$root/tests/offers/pass_level.script" >"$work/out" 2>&1); then
  grep -v -e '^\[info\]' -e 'ASSET BUNDLE NOT LOADED' -e 'SoundManager.LoadFile' "$work/out" | tail -20 >&2
  fail "tests/offers/pass_level.script did not play to its end"
fi
[ -s "$work/pass_level_map.png" ] || fail "no picture of the map after the skip"
if [ -n "${QM_SHOTS:-}" ]; then mkdir -p "$QM_SHOTS" && cp "$work/pass_level_map.png" "$QM_SHOTS/"; fi

python3 - "$dir/prefs.db" "$dir/quillmoor.log" resources/data/Store/PassLevelPowerDB.json <<'PY' || fail "the saved profile does not hold the skipped level"
import json, re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def pref(key):
    row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return None if row is None else row[0]
p = json.loads(pref("Quillmoor_userSelfprofile") or "{}")
log = open(sys.argv[2], encoding="utf-8", errors="replace").read()
table = {r["levelID"]: (r["star0"], r["star1"], r["star2"]) for r in json.load(open(sys.argv[3]))}
wrong = []
# The level over report: level, dark level, result, ..., the team's power sixth.
over = re.findall(r"REPORT LevelOver3 (\S+) \S+ \S+ \S+ \S+ (\d+) ", log)
presses = re.findall(r"REPORT PassLevelButton (\d+) (\S+) (\S+)", log)
if len(over) != 1:
    wrong.append("%d level-over reports, not 1" % len(over))
if len(presses) != 1:
    wrong.append("%d pass-level reports, not 1" % len(presses))
if not wrong:
    power = int(over[0][1])
    limits = table[25]
    expected = sum(1 for limit in limits if power >= limit)
    if over[0][0] != "25" or presses[0][1] != "25":
        wrong.append("the battle was level %s (pressed on %s), not 25" % (over[0][0], presses[0][1]))
    if int(presses[0][0]) != expected + 1:
        wrong.append("the press reported result %s, the table gives %d stars" % (presses[0][0], expected))
    records = [r.strip(",").split(",") for r in p["subLevels"].split("/")[0].split("_") if r.strip(",")]
    if len(records) != 25:
        wrong.append("Forest holds %d level records, not 25" % len(records))
    else:
        if any(r[0] != "3" for r in records[:24]):
            wrong.append("an earlier level's stars changed")
        if expected == 0:
            wrong.append("power %d earns no star on level 25 (%r): the fixture no longer shows a skip" % (power, limits))
        elif int(records[24][0]) != expected:
            wrong.append("level 25 holds %s stars, the table gives %d for power %d" % (records[24][0], expected, power))
        total = sum(int(r[0]) for r in records)
        if int(p["stars"]) != total:
            wrong.append("the star count is %s, not the records' %d" % (p["stars"], total))
if pref("otheruserprofileisMonthCardPay") != "True":
    wrong.append("the month card is no longer owned")
if wrong:
    sys.exit("; ".join(wrong))
print("pass level: level 25 skipped after one turn with %d star(s) for power %d, saved once" % (expected, power))
PY
