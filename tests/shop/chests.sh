#!/bin/sh
# The chests page end to end on a player with 3 keys due the daily chest
# (tests/lobby/veteran_player.sql): on the light side the golden chest is paid with 3 of its
# 4 keys and drawn once on top of the daily chest (the profile holds two golden chests of
# level 0: 6 spices, 10 tokens and 2 figurines, an owned hero's figurine as 7 tokens), the
# golden level and pity counters count it; on the dark side, without dark keys, the dark
# golden chest is refused and nothing is paid.
# Usage: tests/shop/chests.sh BINARY
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup chests "$1"
for side in light dark; do
  dir="$work/$side"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/lobby/veteran_player.sql" "$dir"
  e2e_play "$dir" "$root/tests/shop/chests_$side.script" --lang English
  PYTHONPATH="$root/tests/shell" python3 - "$dir/prefs.db" "$side" <<'PY'
import sys
from saved_prefs import SavedPrefs
side = sys.argv[2]
profile = SavedPrefs(sys.argv[1]).profile()
recipes, tokens, figurines = (SavedPrefs.total(profile, f) for f in ("recipeItems", "tokens", "figurines"))
chests = 2 if side == "light" else 1
errors = []
if recipes != (3 * chests if side == "light" else 2):
    errors.append("spices or materials %d" % recipes)
if tokens != 5 * chests + 7 * (chests - figurines):
    errors.append("tokens %d with %d figurines, expected %d chests' 5 tokens and 1 figurine" % (tokens, figurines, chests))
expected = {"keys": "1", "chestCounter": "1", "chestLastNumList": '[ "1", "0", "0" ]'} if side == "light" else \
    {"keys": "4", "chestCounter": "0", "chestLastNumList": '[ "0", "0", "0" ]'}
for key, value in expected.items():
    if profile.get(key) != value:
        errors.append("%s %r, expected %r" % (key, profile.get(key), value))
if errors:
    sys.exit("chests (%s): %s" % (side, "; ".join(errors)))
print("chests (%s): keys %s, golden counter %s, pity %s, %d tokens" % (side, profile["keys"], profile["chestCounter"],
                                                                       profile["chestLastNumList"], tokens))
PY
done
