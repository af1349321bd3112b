#!/usr/bin/env bash
# A new install's onboarding end to end, headless, through real taps and drags: the first
# battle (its tutorial's lines and two swaps), the second Forest level, the results' Back to
# the lobby, then the lobby's steps (tests/tutorial/onboarding_lobby.script): the first stall
# opened by the tap on it, the fairy's lines, the play button, the Forest island, the next
# level's node and Play into the third battle; that battle won, the fairy's talk about hero
# tokens over its results, Back to the lobby, and the last steps
# (tests/tutorial/onboarding_upgrade.script): the collect step's hand-over to the upgrade
# step, the heroes button, hero 0's card, two lines and the level-up button, to `Finished`.
# tests/tutorial/onboarding_road.script (written by tools/battle_script_gen.cpp, README,
# battle scripts) plays it twice in English and once in Simplified Chinese; each run must save
# the flow `Finished` with the first stall selling and hero 0 at level 2, must have sent the
# onboarding's guide reports in the game's order, each once (the analytics file), and the two
# English runs must save the same profile text (device-clock stamps masked) and take the same
# pictures. The runs photograph each step at 720x1280 (the game's 638x1136 after the first
# boot's rescale); QM_SHOTS=DIR keeps them (onboarding_NN_*.png, English, and
# zh_onboarding_NN_*.png).
# usage: tests/tutorial/onboarding_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup onboarding_e2e "${1:-}"
script="$root/tests/tutorial/onboarding_road.script"

play() {  # NAME [GAME OPTIONS...]
  local name="$1"
  shift
  mkdir -p "$work/$name"
  e2e_play "$work/$name" "$script" "$@" --screenshot "$work/$name/last.png"
  # The saved profile: the onboarding finished, the first stall sells, hero 0 levelled up.
  python3 - "$(saved_profile "$work/$name/prefs.db" userprofile)" "$name" <<'PY' || fail "$name: saved profile"
import json, sys
p = json.loads(sys.argv[1])
blob = next(e.split(",") for e in json.loads(p["restaurantStatus"]) if e.startswith("Blob,"))
bad = []
if p["tutorialFlow"] != "Finished": bad.append("flow %r, expected 'Finished'" % p["tutorialFlow"])
hero0 = next((h.split(",") for h in json.loads(p["heroProgress"]) if h.startswith("0,")), None)
if not hero0 or hero0[2] != "2": bad.append("hero 0 %r is not at level 2" % hero0)
if p["isFirstOpenStoreOver"] != "True": bad.append("the first stall's opening not marked done")
if blob[1] != "1" or blob[2].startswith("01/01/0001"): bad.append("the first stall %r is not selling at one star" % blob)
if bad:
    print(sys.argv[2] + ": " + "; ".join(bad), file=sys.stderr)
    sys.exit(1)
PY
  # The profile text with the device-clock stamps masked (they are the run's own clock).
  saved_profile "$work/$name/prefs.db" userprofile | sed -E 's/[0-9]{2}\/[0-9]{2}\/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}/T/g' \
    >"$work/$name/profile.txt"
  for shot in "$work/$name"/onboarding_*.png; do
    [ -s "$shot" ] || fail "$name: no picture $(basename "$shot")"
  done
  [ "$(ls "$work/$name"/onboarding_*.png | wc -l)" -eq 18 ] || fail "$name: not eighteen pictures of the steps"
  # The guide reports, in the order the game sends them and once each: the first battle's
  # tutorial and waves, the second level, the open-stall step, the third level's waves and
  # win, the tokens talk and the upgrade step (the first levels have two waves, so no third
  # wave's report).
  python3 - "$work/$name/analytics.jsonl" "$name" <<'PY' || fail "$name: guide reports"
import json, sys
names = ("None Loading1 Loading2 Fight1 Fight2 Fight3 Fight4 FirstSecondWave FirstThirdWave EnterNext "
         "SecondFirstWave SecondSecondWave SecondThirdWave WinInSecondLevel OpenStore1 OpenStore2 OpenStore3 "
         "OpenStore4 EnterBattle1 EnterBattle2 EnterBattle3 ThirdFirstWave ThirdSecondWave ThirdThirdWave "
         "WinInThirdLevel UpGradeHeroLevel1 UpGradeHeroLevel2 UpGradeHeroLevel3 UpGradeHeroLevel4 "
         "UpGradeHeroLevel5 UpGradeHeroLevel6 UpGradeHeroLevel7 UpGradeHeroLevel8 EnterThurthLevel").split()
wanted = ("Loading2 Fight1 Fight2 Fight3 Fight4 FirstSecondWave EnterNext SecondFirstWave SecondSecondWave "
          "WinInSecondLevel OpenStore1 OpenStore2 OpenStore3 OpenStore4 EnterBattle1 EnterBattle2 EnterBattle3 "
          "ThirdFirstWave ThirdSecondWave WinInThirdLevel UpGradeHeroLevel1 UpGradeHeroLevel2 UpGradeHeroLevel3 "
          "UpGradeHeroLevel4 UpGradeHeroLevel5 UpGradeHeroLevel6 UpGradeHeroLevel7 UpGradeHeroLevel8").split()
sent = []
for line in open(sys.argv[1], encoding="utf-8"):
    record = json.loads(line)
    if record.get("call") == "track" and record.get("event") == "GuidePoint":
        g = record["properties"]["guideId"]
        sent.append(names[g] if 0 <= g < len(names) else str(g))
if sent != wanted:
    print(sys.argv[2] + ": guide reports " + " ".join(sent) + "\n  expected " + " ".join(wanted), file=sys.stderr)
    sys.exit(1)
PY
}

en=(--lang English --config "$root/resources/config/english.json")
play en1 "${en[@]}"
play en2 "${en[@]}"
cmp -s "$work/en1/profile.txt" "$work/en2/profile.txt" || fail "the two English runs saved different profiles"
for shot in "$work/en1"/onboarding_*.png "$work/en1/last.png"; do
  cmp -s "$shot" "$work/en2/$(basename "$shot")" || fail "the two English runs took different pictures $(basename "$shot")"
done
# The publisher's default language: Simplified Chinese.
play zh --lang English
if [ -n "${QM_SHOTS:-}" ]; then
  mkdir -p "$QM_SHOTS"
  cp "$work/en1"/onboarding_*.png "$QM_SHOTS/"
  for shot in "$work/zh"/onboarding_*.png; do cp "$shot" "$QM_SHOTS/zh_$(basename "$shot")"; done
fi
echo "onboarding end to end: the first battle to Finished in English (twice, the same) and Chinese, every guide report in order"
