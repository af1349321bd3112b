#!/usr/bin/env bash
# The island map's road end to end: tests/lobby/map_road.script (written by
# tools/battle_script_gen.cpp from map_road_before.script and map_road_after.script, README,
# battle scripts) takes a returning player who has won the first Forest level
# (tests/lobby/map_player.sql) from the lobby to the map, the second level's details and its
# battle through real taps, wins it, leaves the results by Back to the lobby and opens the map
# again, where the level shows its stars and the third level opens. The saved profile must hold
# the second level won with the stars the battle reported, the first level's stars as they were, no
# third level yet, one level-over report and one energy spending (the battle's).
# usage: tests/lobby/map_road_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup "map road end to end" "${1:-}"
cd "$root"

dir="$work/data"
tests/shell/make-fixture-data.sh tests/lobby/map_player.sql "$dir"
e2e_play "$dir" "$root/tests/lobby/map_road.script" --lang English --log

python3 - "$(saved_profile "$dir/prefs.db")" "$dir/quillmoor.log" <<'PY' || fail "the saved profile does not hold the won level"
import json, re, sys
if not sys.argv[1]:
    sys.exit("no saved profile")
p = json.loads(sys.argv[1])
forest = [r for r in p["subLevels"].split("/")[0].split("_") if r.strip(",")]
levels = [r.strip(",").split(",") for r in forest]
wrong = []
if len(levels) != 2:
    wrong.append("Forest holds %d level records, not 2: %r" % (len(levels), p["subLevels"]))
else:
    # Its stars stay; its drop may have come back with the drop timer.
    if levels[0][0] != "3":
        wrong.append("the first level's stars changed: %r" % levels[0])
    stars = int(levels[1][0])
    if not 1 <= stars <= 3:
        wrong.append("the second level has %d stars" % stars)
    # The results' level-over report names the stars the battle gave.
    reported = re.findall(r"REPORT LevelOver3 \S+ \S+ (\d+)", open(sys.argv[2], encoding="utf-8", errors="replace").read())
    if len(reported) != 1:
        wrong.append("%d level-over reports, not 1" % len(reported))
    elif int(reported[0]) != stars:
        wrong.append("the results reported %s stars, the profile holds %d" % (reported[0], stars))
    if int(p["stars"]) != 3 + stars:
        wrong.append("the star count is %s, not %d" % (p["stars"], 3 + stars))
log = open(sys.argv[2], encoding="utf-8", errors="replace").read()
# The battle spends the level's energy once; the map spends none.
spent = re.findall(r"REPORT Energy -(\d+) ", log)
if len(spent) != 1:
    wrong.append("%d energy spendings reported, not 1" % len(spent))
if wrong:
    sys.exit("; ".join(wrong))
PY
echo "map road: lobby -> map -> level 2 -> battle won -> results -> lobby -> map shows it"
