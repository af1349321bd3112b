#!/usr/bin/env bash
# A won first level whose XP reaches the next XP level, played headless through the real
# battle and results: the first level's chest shows its prizes, then the XP level-up panel
# (a remote XpRequirement of 5 makes the level's 10 XP enough). Collect, tapped twice,
# performs the level-up once: the saved profile holds XP level 2 with 5 XP left, the level-up's
# 20 gems and one key, once. The battle is first_battle_win.script up to the results' Next.
# Screenshots of the panel and of the results after it go to the folder $QM_SHOTS when set.
# usage: tests/results/victory_level_up_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup "victory with a level-up" "${1:-}"
cd "$root"
shots="${QM_SHOTS:-$work}"

win=tests/battle/first_battle_win.script
popup="UI Root/Camera/PopupNest/ResultsPopup"
panel="$popup/XPLevelUpFader"
next="$(grep -nF "tap-object \"$popup/ButtonRow/LevelNextButton\"" "$win" | cut -d: -f1)"
[ -n "$next" ] || fail "$win no longer taps the results' Next"
{
  head -n "$((next - 1))" "$win"
  echo "frames 200"
  echo "expect-active \"$panel\" true"
  echo "screenshot $shots/victory_level_up.png"
  echo "tap-object \"$panel/ButtonAnchor/CollectButton\""
  echo "tap-object \"$panel/ButtonAnchor/CollectButton\""
  echo "frames 60"
  echo "expect-active \"$panel\" false"
} >"$work/level_up.script"

mkdir "$work/data"
echo '{"XpRequirement": 5}' >"$work/data/remote-settings.json"
if ! "$game" --headless --seed 7 --lang English --config resources/config/english.json --data-dir "$work/data" \
    --script "$work/level_up.script" --screenshot "$shots/victory_level_up_after.png" >"$work/out" 2>&1; then
  grep -v -e '^\[info\]' -e 'ASSET BUNDLE NOT LOADED' -e 'SoundManager.LoadFile' "$work/out" | tail -20 >&2
  fail "the script did not play to its end"
fi

verdict="$(python3 - "$(saved_profile "$work/data/prefs.db")" <<'PY'
import json, sys
if not sys.argv[1]:
    sys.exit("no saved profile")
p = json.loads(sys.argv[1])
# A new player's 50 gems and no key; the first level's bronze chest (seed 7) gives neither.
want = {"xplevel": 2, "xp": 5, "gems": 70, "keys": 1}
wrong = ["%s %s (wanted %s)" % (k, p.get(k), v) for k, v in want.items() if int(p.get(k, -1)) != v]
print("ok" if not wrong else "; ".join(wrong))
PY
)"
[ "$verdict" = ok ] || fail "$verdict"
echo "victory with a level-up: the panel showed, Collect levelled up once"
