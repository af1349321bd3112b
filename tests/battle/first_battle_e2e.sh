#!/usr/bin/env bash
# The new player's road through the first battle, played headless by the scripts of
# tools/battle_script_gen.cpp with real drags and taps (see README, battle scripts):
#   - first_battle_win.script boots a new install, wins the first battle, reveals the results'
#     chest and takes Next into the second level (after the very first level Back is
#     refused); the saved profile holds the first Light Forest level with its stars and what
#     the results booked for it: the XP, the level's drop and the captured enemies. It runs
#     twice with the same seed: the record of the battle (the round report of every turn:
#     turn, team health, combo, damage by hero and by enemy, enemies' health, claimed
#     colours; the level's stars; the saved profile text) and the final screenshot must be
#     identical. One line tells how much faster than its game time the battle ran.
#   - first_battle_revive.script loses the first battle, takes the revive offer with gems and
#     wins. Losing needs the data folder of fixtures/: the real first battle cannot be lost
#     (every colour of its board is a hero's, and its enemies die long before they could
#     empty the team's health), and a new player's 50 gems do not pay the 100 of a revive
#     (the video's stand-in never answers in a run), so the folder holds a new player with
#     150 gems and remote settings that make the blobs hard.
#   - first_battle_skill.script wins the same hard battle and taps charged heroes between
#     moves.
# usage: tests/battle/first_battle_e2e.sh [GAME]   (GAME: build/test/quillmoor by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build/test/quillmoor}"
here=tests/battle
# The options the scripts were generated with (their first lines); the log holds the reports.
options=(--headless --seed 7 --lang English --log)
work="$(mktemp -d)"
# The publisher's event server stands in on 127.0.0.1 (tests/reporting/event_server.py); the
# runs post their event batches to it.
python3 tests/reporting/event_server.py "$work/event-port" "$work/event-batches" &
event_server=$!
trap 'kill "$event_server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/event-port" ] && break; sleep 0.1; done
[ -s "$work/event-port" ] || { echo "FIRST BATTLE E2E FAILED: the event server did not start" >&2; exit 1; }
printf '{"serverRoot":"http://127.0.0.1:%s/"}\n' "$(cat "$work/event-port")" >"$work/event-server.json"
options+=(--config "$work/event-server.json")

fail() {
  echo "first battle end to end: $*" >&2
  exit 1
}

# Runs a script on a data folder: run NAME SCRIPT DIR. The game's output goes to
# $work/NAME.out (shown when it fails), its wall time in seconds to $work/NAME.seconds.
run() {
  local name="$1" script="$2" dir="$3"
  local start end
  start="$(date +%s.%N)"
  if ! "$game" "${options[@]}" --data-dir "$dir" --script "$script" --screenshot "$work/$name.png" \
      >"$work/$name.out" 2>&1; then
    grep -v -e '^\[info\]' -e 'ASSET BUNDLE NOT LOADED' -e 'SoundManager.LoadFile' "$work/$name.out" | tail -20 >&2
    fail "$name: $script did not play to its end"
  fi
  end="$(date +%s.%N)"
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }' >"$work/$name.seconds"
}

# The saved profile text of a data folder: every preference of the store, by key. The
# timers that the profile and the offers stamp with the device's clock (there is no server clock on
# this machine) read as CLOCK, so two runs a few seconds apart compare equal; so does the
# publisher's first-launch stamp. The player's identity is drawn from the system's secure
# random source, not the seeded one, so each install has its own: it reads as IDENTITY. The
# first-launch stamp is written when the server's answer (or its failure) arrives over the
# network, so the key registry is compared without its order.
profile_text() {
  python3 - "$1/prefs.db" <<'PY'
import json, re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, kind, value in db.execute("SELECT key, type, value FROM prefs ORDER BY key"):
    text = str(value)
    if key == "orsina_sdk_openid_uuid":
        text = "IDENTITY" if re.fullmatch(r"[0-9A-Za-z]{32}", text) else text
    elif key.endswith("firsttime"):
        text = "CLOCK" if re.fullmatch(r"\d+", text) else text
    elif key.endswith("ChestADNextTime"):
        # The free video chests' next times start at the game clock of the first start.
        text = "CLOCK" if re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", text) else text
    elif key == "all_keys_online_data":
        try:
            text = json.dumps(json.loads(text), sort_keys=True, ensure_ascii=False)
        except ValueError:
            pass
    text = re.sub(r"\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d", lambda m: m.group(0) if m.group(0).startswith("01/01/0001") else "CLOCK", text)
    # The offers' stamps of the game clock (a card's expiry before any purchase).
    text = re.sub(r"\d\d\d\d-\d\d-\d\d \d\d:\d\d:\d\d", "CLOCK", text)
    print(f"{key}\t{kind}\t{text}")
PY
}

# One field of the saved profile: profile_field DIR NAME.
profile_field() {
  python3 - "$1/prefs.db" "$2" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM prefs WHERE key = 'Quillmoor_userSelfprofile'").fetchone()
if row is None:
    sys.exit("no saved profile")
print(json.loads(row[0]).get(sys.argv[2], ""))
PY
}

# The stars of the first level of the first stage (Forest) in the light book, or "none".
first_level_stars() {
  local book first
  book="$(profile_field "$1" subLevels)"
  first="${book%%/*}"
  first="${first%%_*}"
  first="${first#,}"
  [ -n "$first" ] && echo "${first%%,*}" || echo none
}

# What the results popup booked for the won first level, read back from the saved profile:
# its XP (10 in the light book, or a level gained), the level's drop (tokens of its hero, 1 to
# 3 by the chest) taken from the record, and the captured enemies' bubbles at the Blob stall.
# Prints "ok" or what is missing.
results_booked() {
  python3 - "$1/prefs.db" <<'PY'
import json, re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT value FROM prefs WHERE key = 'Quillmoor_userSelfprofile'").fetchone()
if row is None:
    sys.exit("no saved profile")
p = json.loads(row[0])
wrong = []
if not (int(p["xp"]) >= 10 or int(p["xplevel"]) > 1):
    wrong.append("no XP (xp %s, level %s)" % (p["xp"], p["xplevel"]))
tokens = sum(int(e.split(",")[1]) for e in re.findall(r'"(\d+,\d+)"', p["tokens"]))
if not 1 <= tokens <= 3:
    wrong.append("the drop's tokens are %d" % tokens)
first = p["subLevels"].split("/")[0].split("_")[0].strip(",").split(",")
if len(first) < 2 or first[1] != "False":
    wrong.append("the first level's drop is not taken (%s)" % p["subLevels"][:40])
blob = re.search(r'"Blob,[^,]*,[^,]*,(\d+)"', p["restaurantStatus"])
if not blob or int(blob.group(1)) <= 0:
    wrong.append("no captured Blob at its stall")
print("ok" if not wrong else "; ".join(wrong))
PY
}

# The record of a battle: the round report of every turn, the stars and the profile text.
record() {
  local name="$1" dir="$2"
  {
    grep -F 'REPORT FightRoundOver' "$dir/quillmoor.log" || true
    echo "stars of the first Forest level: $(first_level_stars "$dir")"
    profile_text "$dir"
  } >"$work/$name.record"
}

# --- The victory, twice with the same seed ---
for n in 1 2; do
  dir="$work/win$n"
  mkdir "$dir"
  run "win$n" "$here/first_battle_win.script" "$dir"
  record "win$n" "$dir"
  stars="$(first_level_stars "$dir")"
  case "$stars" in
    1 | 2 | 3) ;;
    *) fail "win$n: the saved profile does not hold the first Forest level won (stars: $stars)" ;;
  esac
  turns="$(grep -c -F 'REPORT FightRoundOver' "$dir/quillmoor.log" || true)"
  [ "$turns" -gt 0 ] || fail "win$n: the log holds no round report"
  booked="$(results_booked "$dir")"
  [ "$booked" = ok ] || fail "win$n: the results popup did not book the won level: $booked"
  [ "$(grep -c -F 'REPORT LevelOver3' "$dir/quillmoor.log" || true)" -eq 1 ] ||
    fail "win$n: the results were left without exactly one level-over report"
done
# The first win's game events, in order and once each, in the analytics file: the start-up
# guide step, the new player, the level's energy, the four guide steps of the first battle's
# tutorial (its first line, the fuse, the fuse's end, the diagonal swap), the two rounds with
# the guide step of the second wave between them, the results' XP, gold, tokens and chest
# gold, the guide step and the level-over report on Next, the second level's energy and guide
# step. The first batch (sent at once, the start-up guide step) is at the event server; the
# tutorial's lines take the battle past the 60 s window, so the level-over report sends the
# pool up to it in a second batch and the second level's two events wait in the pool.
: >"$work/event-batches"
dir="$work/events"
mkdir "$dir"
run events "$here/first_battle_win.script" "$dir"
checked="$(python3 tests/reporting/check_events.py "$dir/analytics.jsonl" "$work/event-batches" 15 \
  GuidePoint NewUserEnterGame Energy GuidePoint GuidePoint GuidePoint GuidePoint FightRoundOver GuidePoint \
  FightRoundOver Xp Gold Token Gold GuidePoint LevelOver3 Energy GuidePoint)" || fail "events: $checked"
echo "first battle events: $checked"
cmp -s "$work/win1.record" "$work/win2.record" ||
  { diff "$work/win1.record" "$work/win2.record" | head -20 >&2; fail "the same seed and script gave two battles"; }
cmp -s "$work/win1.png" "$work/win2.png" || fail "the same seed and script ended on two different screens"
frames="$(sed -n 's/.*QUILLMOOR STOPPED after \([0-9]*\) frames.*/\1/p' "$work/win1/quillmoor.log")"
[ -n "$frames" ] || fail "win1: the log does not say how many frames ran"
seconds="$(cat "$work/win1.seconds")"
awk -v t="$turns" -v s="$stars" -v f="$frames" -v w="$seconds" 'BEGIN {
  printf "first battle by script: won in %d turns with %s stars; %d frames of 1/60 s, every frame drawn: %.1f s of game time in %.2f s, %.1fx faster than game time\n", t, s, f, f / 60, w, f / 60 / w }'

# --- The victory on a 1440 x 2560 screen ---
# The first boot rescales a tall screen as on the phone (to 638 x 1136, as the default
# 720 x 1280), and the touch squares follow the screen's pixels: the same script, whose drags
# are at the tile centres of that screen, plays the same battle.
dir="$work/win1440"
mkdir "$dir"
base=("${options[@]}")
options+=(--screen 1440x2560)
run win1440 "$here/first_battle_win.script" "$dir"
options=("${base[@]}")
record win1440 "$dir"
cmp -s "$work/win1.record" "$work/win1440.record" ||
  { diff "$work/win1.record" "$work/win1440.record" | head -20 >&2; fail "the battle at 1440x2560 went otherwise"; }

# --- Lost, revived, won ---
hard() {
  tests/shell/make-fixture-data.sh "$here/fixtures/first_battle_150_gems.sql" "$1"
  cp "$here/fixtures/first_battle_strong_blobs.json" "$1/remote-settings.json"
}
dir="$work/revive"
hard "$dir"
run revive "$here/first_battle_revive.script" "$dir"
# Every round report's fourth number is the team's health after the turn.
healths="$(grep -F 'REPORT FightRoundOver' "$dir/quillmoor.log" | awk '{print $7}' | tr '\n' ' ')"
case " $healths" in
  *" 0 "?*) ;;
  *) fail "revive: the team's health never reached 0 with turns after it (healths: $healths)" ;;
esac
grep -q -F 'REPORT Gem -100 ' "$dir/quillmoor.log" || fail "revive: no revive was paid for"
gems="$(profile_field "$dir" gems)"
# A gold chest on the results adds its gems (reported with the level-win id 7).
chest_gems="$(sed -n 's/.*REPORT Gem \([0-9]*\) 0 7 .*/\1/p' "$dir/quillmoor.log" | head -1)"
[ "$gems" = $((50 + ${chest_gems:-0})) ] ||
  fail "revive: 150 gems less the revive's 100 (and a gold chest's ${chest_gems:-0}) should leave $((50 + ${chest_gems:-0})), found $gems"
booked="$(results_booked "$dir")"
[ "$booked" = ok ] || fail "revive: the results popup did not book the won level: $booked"
[ "$(first_level_stars "$dir")" != none ] || fail "revive: the revived battle was not won"
echo "first battle revived: team health by turn $healths; the revive cost 100 gems and the battle was won"

# --- Skills between moves ---
dir="$work/skill"
mkdir "$dir"
cp "$here/fixtures/first_battle_strong_blobs.json" "$dir/remote-settings.json"
run skill "$here/first_battle_skill.script" "$dir"
taps="$(grep -c '^tap-object .*/HeroBg"$' "$here/first_battle_skill.script" || true)"
[ "$taps" -gt 0 ] || fail "skill: the script taps no hero"
[ "$(first_level_stars "$dir")" != none ] || fail "skill: the battle was not won"
booked="$(results_booked "$dir")"
[ "$booked" = ok ] || fail "skill: the results popup did not book the won level: $booked"
echo "first battle with skills: $taps charged heroes tapped between moves, the battle won"
