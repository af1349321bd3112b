#!/bin/sh
# The daily chest end to end, taken on the light and on the dark side by a player due one
# (tests/lobby/veteran_player.sql): the results popup draws the golden chest of level 0 and
# the saved profile holds its prizes once: 3 spices (light) or 2 materials (dark), 5 tokens
# and 1 figurine (which an owned hero takes as 7 tokens), and the daily chest is stamped.
# Usage: tests/shop/daily_chest.sh BINARY
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup daily_chest "$1"
for side in light dark; do
  dir="$work/$side"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/lobby/veteran_player.sql" "$dir"
  e2e_play "$dir" "$root/tests/shop/daily_chest_$side.script" --lang English
  PYTHONPATH="$root/tests/shell" python3 - "$dir/prefs.db" "$side" <<'PY'
import sys
from saved_prefs import SavedPrefs
side = sys.argv[2]
profile = SavedPrefs(sys.argv[1]).profile()
recipes, tokens, figurines = (SavedPrefs.total(profile, f) for f in ("recipeItems", "tokens", "figurines"))
errors = []
if recipes != (3 if side == "light" else 2):
    errors.append("spices or materials %d, expected %d" % (recipes, 3 if side == "light" else 2))
if figurines not in (0, 1) or tokens != 5 + 7 * (1 - figurines):
    errors.append("tokens %d and figurines %d, expected 5 tokens and 1 figurine (7 tokens for an owned hero)"
                  % (tokens, figurines))
if profile.get("dailytimer", "").startswith("01/01/0001"):
    errors.append("the daily chest was not stamped")
if errors:
    sys.exit("daily_chest (%s): %s" % (side, "; ".join(errors)))
print("daily_chest (%s): %d spices or materials, %d tokens, %d figurines, once" % (side, recipes, tokens, figurines))
PY
done
