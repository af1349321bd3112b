#!/bin/sh
# The one-shot moments end to end, one per group, each on a returning player past every other
# moment (made from tests/shell/fixtures/returning_player.sql and tests/lobby/veteran_player.sql)
# and played headless by taps as a player makes them: the first golden chest asked for by the
# lobby's tutorial manager (tests/tutorial/golden_chest.script: 3 keys paid, one golden chest
# opened), the market's lines on the first shop visit at XP level 3 (market.script) and dark
# mode's opening on the veteran's lobby once 500 stars are won (dark_mode_intro.script: dark
# mode on), and hero 3's unlock for a returning player with the Mushroom stall open
# (unlock_primm.script: hero 3 unlocked with its granted figurines). Each moment's done bit is
# in the saved profile, each screenshot written.
# Usage: tests/tutorial/moments_e2e.sh BINARY [SHOT_DIR]
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup "moments end to end" "${1:-}"
shots="${2:-}"

# Every moment name but the one given, as the profile stores the done bits.
all_but() {
  python3 - "$1" <<'PY'
import sys
names = ["FirstTreasureChest", "UnlockPrimm", "MagicChest", "HeroSkill", "StallUpgrade", "MarketUnlock",
         "EvoCollect", "Quickloot", "DarkModeIntro", "DarkModeHeroes", "Amulets", "SixStarShop", "UnLockSpriter",
         "UnLockNormal"]
print(", ".join(n for n in names if n != sys.argv[1]))
PY
}

# NAME FIXTURE SED-EXPRESSION SCRIPT MOMENT CHECK SHOTS...: the fixture with its moment bits
# and the SED changes, the script played, then the saved profile checked by the Python CHECK.
moment() {
  name="$1" fixture="$2" changes="$3" script="$4" bit="$5" check="$6"
  shift 6
  data="$work/$name"
  mkdir -p "$data"
  sed -e "s/\"tutorialMoment\":\"[^\"]*\"/\"tutorialMoment\":\"$(all_but "$bit")\"/g" -e "$changes" "$fixture" \
    >"$work/$name.sql"
  "$root/tests/shell/make-fixture-data.sh" "$work/$name.sql" "$data"
  e2e_play "$data" "$root/tests/tutorial/$script" --lang English
  saved_profile "$data/prefs.db" >"$work/$name.json"
  python3 - "$work/$name.json" "$bit" "$check" <<'PY' || fail "$name: saved profile"
import json, sys
profile = json.load(open(sys.argv[1]))
done = [n.strip() for n in profile.get("tutorialMoment", "").split(",")]
errors = [] if sys.argv[2] in done else ["%s not done: %r" % (sys.argv[2], profile.get("tutorialMoment"))]
exec(sys.argv[3])
if errors:
    sys.exit("; ".join(errors))
PY
  for shot in "$@"; do
    test -s "$data/$shot" || fail "$name: no screenshot $shot"
    if [ -n "$shots" ]; then cp "$data/$shot" "$shots/"; fi
  done
  echo "moments: $name played, $bit saved"
}

returning="$root/tests/shell/fixtures/returning_player.sql"
# The daily chest was taken an hour before the headless clock: nothing but the moment pops up.
daily='s|"dailytimer":"[^"]*"|"dailytimer":"12/27/2026 22:00:00"|g'
moment golden_chest "$returning" "s/\"keys\":\"0\"/\"keys\":\"3\"/g; $daily" golden_chest.script FirstTreasureChest '
if profile.get("keys") != "0": errors.append("keys %r, expected the 3 paid" % profile.get("keys"))
if profile.get("chestCounter") != "1": errors.append("golden chests %r, expected 1" % profile.get("chestCounter"))
' golden_chest_shop.png golden_chest_chest.png golden_chest_open.png
moment market "$returning" "s/\"xplevel\":\"2\"/\"xplevel\":\"3\"/g; s/\"xp\":\"40\"/\"xp\":\"0\"/g; $daily" market.script \
  MarketUnlock '' market_moment.png market_done.png
moment unlock_primm "$returning" "s/Mushroom,-1,/Mushroom,1,/g; $daily" unlock_primm.script UnlockPrimm '
if "3,1," not in profile.get("heroProgress", ""): errors.append("hero 3 not unlocked: %r" % profile.get("heroProgress"))
if profile.get("isFirstPrimmGuideOver") not in ("true", "True", True): errors.append("guide flag %r" % profile.get("isFirstPrimmGuideOver"))
' primm_heroes_button.png primm_card.png primm_gift.png primm_unlock.png primm_unlocked.png
moment dark_intro "$root/tests/lobby/veteran_player.sql" 's/"stars":"0"/"stars":"500"/g' dark_mode_intro.script \
  DarkModeIntro '' dark_intro_play.png dark_intro_button.png dark_intro_done.png
