#!/bin/sh
# The free video chests end to end (tests/shop/video_chest_light.script and
# video_chest_dark.script, on tests/lobby/veteran_player.sql): the light golden chest's video
# and the dark gem chest's video each open their chest once; the taken slot is stored as
# taken with its next time (a day, or three days, on), the other slots stay available, and
# the pity counters of the side not played stay untouched.
# Usage: tests/shop/video_chest.sh [BINARY]
set -eu
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup video_chest "${1:-}"
for side in light dark; do
  dir="$work/$side"
  mkdir -p "$dir"
  "$root/tests/shell/make-fixture-data.sh" "$root/tests/lobby/veteran_player.sql" "$dir" >/dev/null
  e2e_play "$dir" "$root/tests/shop/video_chest_$side.script" --lang English
  if [ "$side" = light ]; then taken=GoldChest; days=1; else taken=DarkGemChest; days=3; fi
  for slot in GoldChest DarkGoldChest GemChest DarkGemChest; do
    flag="$(saved_pref "$dir/prefs.db" "otheruserprofile${slot}ADGet")"
    want=True
    [ "$slot" = "$taken" ] && want=False
    [ "$flag" = "$want" ] || fail "$side: $slot video stored as '$flag', expected $want"
  done
  profile="$(saved_profile "$dir/prefs.db")"
  next="$(saved_pref "$dir/prefs.db" "otheruserprofile${taken}ADNextTime")"
  python3 - "$side" "$days" "$next" "$profile" <<'PY' || fail "$side: the slot's wait or the pity counters are wrong"
import datetime, json, sys
side, days, nxt, profile = sys.argv[1], int(sys.argv[2]), sys.argv[3], json.loads(sys.argv[4])
# The fixture's game clock starts on 2026-12-27 at 23:00:00; the video is watched in the first minute.
start = datetime.datetime(2026, 12, 27, 23, 0, 0)
wait = datetime.datetime.strptime(nxt, "%Y-%m-%d %H:%M:%S") - start
ok = datetime.timedelta(days=days) < wait < datetime.timedelta(days=days, minutes=1)
light = profile.get("chestLastNumList")
dark = profile.get("chestLastNumList_Dark")
# The chest's draw may spend the page's pity count on a figurine, so only the other side's
# counters are known: untouched.
pity = dark == '[ "0", "0", "0" ]' if side == "light" else light == '[ "0", "0", "0" ]'
print("video_chest (%s): next %s, pity light %s dark %s" % (side, nxt, light, dark))
sys.exit(0 if ok and pity else 1)
PY
done
