#!/usr/bin/env bash
# A new install's onboarding end to end, headless, through real taps and drags: the first
# battle (its tutorial's lines and two swaps), the second Forest level, the results' Back to
# the lobby, then the lobby's steps (tests/tutorial/onboarding_lobby.script): the first stall
# opened by the tap on it, the fairy's lines, the play button, the Forest island, the next
# level's node and Play into the third battle. tests/tutorial/onboarding_road.script (written
# by tools/battle_script_gen.cpp, README, battle scripts) plays it twice in English and once in
# Simplified Chinese; each run must save the collect step with the first stall selling, and
# the two English runs must save the same profile text (device-clock stamps masked) and end
# on the same picture. The runs photograph each lobby step at 720x1280; QM_SHOTS=DIR keeps
# them (onboarding_NN_*.png, English, and zh_onboarding_NN_*.png).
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
  # The saved profile: the collect step is next and the first stall sells its first sale.
  python3 - "$(saved_profile "$work/$name/prefs.db" userprofile)" "$name" <<'PY' || fail "$name: saved profile"
import json, sys
p = json.loads(sys.argv[1])
blob = next(e.split(",") for e in json.loads(p["restaurantStatus"]) if e.startswith("Blob,"))
bad = []
if p["tutorialFlow"] != "Collect_03": bad.append("flow %r, expected 'Collect_03'" % p["tutorialFlow"])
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
  [ "$(ls "$work/$name"/onboarding_*.png | wc -l)" -eq 8 ] || fail "$name: not eight pictures of the lobby's steps"
}

en=(--lang English --config "$root/resources/config/english.json")
play en1 "${en[@]}"
play en2 "${en[@]}"
cmp -s "$work/en1/profile.txt" "$work/en2/profile.txt" || fail "the two English runs saved different profiles"
cmp -s "$work/en1/last.png" "$work/en2/last.png" || fail "the two English runs ended on different pictures"
# The publisher's default language: Simplified Chinese.
play zh --lang English
if [ -n "${QM_SHOTS:-}" ]; then
  mkdir -p "$QM_SHOTS"
  cp "$work/en1"/onboarding_*.png "$QM_SHOTS/"
  for shot in "$work/zh"/onboarding_*.png; do cp "$shot" "$QM_SHOTS/zh_$(basename "$shot")"; done
fi
echo "onboarding end to end: the lobby's steps played in English (twice, the same) and Chinese, the collect step saved"
