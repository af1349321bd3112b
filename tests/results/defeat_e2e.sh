#!/usr/bin/env bash
# A lost first battle, headless through the real battle and results: the revive battle
# (first_battle_revive.script on the strong-blob settings and a 150-gem player) up to the
# revive offer, which the player gives up. The results show the defeat once, the engine's
# "Level_Defeat" event is sent once, and the saved profile keeps its 150 gems with the level
# not won. Screenshots of the defeat go to the folder $QM_SHOTS when set.
# usage: tests/results/defeat_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup "defeat" "${1:-}"
cd "$root"
shots="${QM_SHOTS:-$work}"

revive=tests/battle/first_battle_revive.script
window="UI Root/Camera/PopupNest/RevivePopup/Fader/Window"
popup="UI Root/Camera/PopupNest/ResultsPopup"
offer="$(grep -nF "tap-object \"$window/GotoButton\"" "$revive" | head -1 | cut -d: -f1)"
[ -n "$offer" ] || fail "$revive no longer takes the revive offer"
{
  head -n "$((offer - 1))" "$revive"
  echo "expect-active \"UI Root/Camera/PopupNest/RevivePopup\" true"
  echo "tap-object \"$window/CloseButton\""
  echo "frames 240"
  echo "expect-active \"$popup\" true"
  echo "expect-active \"$popup/DefeatNode\" true"
} >"$work/defeat.script"

mkdir "$work/data"
tests/shell/make-fixture-data.sh tests/battle/fixtures/first_battle_150_gems.sql "$work/data"
cp tests/battle/fixtures/first_battle_strong_blobs.json "$work/data/remote-settings.json"
if ! "$game" --headless --seed 7 --lang English --config resources/config/english.json --data-dir "$work/data" \
    --script "$work/defeat.script" --screenshot "$shots/defeat.png" >"$work/out" 2>&1; then
  grep -v -e '^\[info\]' -e 'ASSET BUNDLE NOT LOADED' -e 'SoundManager.LoadFile' "$work/out" | tail -20 >&2
  fail "the script did not play to its end"
fi

verdict="$(python3 - "$(saved_profile "$work/data/prefs.db")" "$work/data/analytics.jsonl" <<'PY'
import json, sys
if not sys.argv[1]:
    sys.exit("no saved profile")
p = json.loads(sys.argv[1])
wrong = []
if int(p.get("gems", -1)) != 150:
    wrong.append("gems %s (wanted the 150 untouched)" % p.get("gems"))
defeats = 0
for line in open(sys.argv[2], encoding="utf-8"):
    r = json.loads(line)
    if r.get("service") == "engine" and r.get("event") == "Level_Defeat":
        defeats += 1
if defeats != 1:
    wrong.append("%d Level_Defeat events, not 1" % defeats)
print("ok" if not wrong else "; ".join(wrong))
PY
)"
[ "$verdict" = ok ] || fail "$verdict"
echo "defeat: the results showed the defeat once, the gems kept"
