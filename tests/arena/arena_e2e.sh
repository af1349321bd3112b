#!/usr/bin/env bash
# The arena end to end on the data folder made from tests/arena/fixtures/arena_player.sql (a
# player allowed into the arena with 1,000 arena coins). First run: the lobby's arena button
# opens the arena lobby (a fresh 48-hour run), the shop sells its first slot (30 energy for
# 300 coins) through real taps on the slot and the confirmation dialog's buy button (a
# second press on the bought slot opens nothing), its return button goes back to the floors, and Play with an
# empty arena team opens the team step, whose confirm shows the floor details, and Play there
# hands over to the arena battle (scene 4), which spends the floor's key. Second run, on the same player whose run started 50
# hours ago with floor 3 reached: the finale pops up on the lobby, pays floor 3 of arena 0
# (80 coins) once and Collect closes it. Third run, on a fresh copy of the first player:
# tests/arena/arena_floor_win.script (written by build/test/battle_script_gen, README) enters
# the first floor, wins it by its drags, quits the floor results to the lobby and opens the
# arena lobby again on floor 2. The saved profile shows each grant once. Screenshots go to
# $QM_SHOTS when set. Then, with no key, the key-purchase dialog buys the missing key for gems
# and enters; and in the cool-down the arena button's dialog leads to the arena shop.
# Usage: tests/arena/arena_e2e.sh path/to/quillmoor
set -euo pipefail
. "$(dirname "$0")/../shell/e2e_lib.sh"
e2e_setup arena_e2e "$1"
shots="${QM_SHOTS:-$work}"
popup="UI Root/Camera/PopupNest/ArenaPopup/Window"

play() {  # data script [game options]
  e2e_play "$1" "$2" --lang English "${@:3}"
}

# A scripted headless run's clock starts at 2026-12-27 23:00:00 UTC (app/GameHost.cpp): the
# stored time that many seconds before it.
at() {  # seconds
  date -d "@$((1798412400 - $1))" '+%m/%d/%Y %H:%M:%S'
}

saved() {  # data field
  python3 -c 'import json, sys; print(json.loads(sys.argv[1]).get(sys.argv[2], "") if sys.argv[1] else "")' \
    "$(saved_profile "$1/prefs.db")" "$2"
}

cat >"$work/shop.script" <<SCRIPT
wait 3.5
expect-scene 1
tap-object "UI Root/Camera/MainScreen/Fader/ArenaWidget/Icon"
wait 2
expect-active "UI Root/Camera/PopupNest/ArenaPopup" true
screenshot $shots/arena_lobby.png
tap-object "$popup/ShopButton"
wait 1
tap-object "$popup/ShopFader/Slot1/Button"
wait 0.5
expect-active "UI Root/Camera/ConfirmationPopup" true
screenshot $shots/arena_shop_item.png
tap-object "UI Root/Camera/ConfirmationPopup/Window/Cancel"
wait 1
expect-active "UI Root/Camera/ConfirmationPopup" false
tap-object "$popup/ShopFader/Slot1/Button"
wait 0.5
expect-active "UI Root/Camera/ConfirmationPopup" false
expect-active "$popup/ShopFader/Slot1/Content/Purchased" true
screenshot $shots/arena_shop.png
tap-object "$popup/StoreBackButton"
wait 1
expect-active "$popup/LobbyNode/FloorStrip" true
tap-object "$popup/PlayButton"
wait 2
screenshot $shots/arena_team.png
tap-object "UI Root/Camera/TeamPopup/TeamPopupFader/buttonsTray/Buttons/ConfirmButton"
wait 1
expect-active "$popup/LobbyNode/LevelDetailsFader" true
screenshot $shots/arena_details.png
tap-object "$popup/PlayButton"
wait 3
expect-scene 4
screenshot $shots/arena_battle.png
SCRIPT

data="$work/data"
mkdir "$data"
"$root/tests/shell/make-fixture-data.sh" "$root/tests/arena/fixtures/arena_player.sql" "$data"
play "$data" "$work/shop.script"
[ "$(saved "$data" arenaCoins)" = 700 ] || fail "arena coins $(saved "$data" arenaCoins) after the purchase, wanted 700"
[ "$(saved "$data" energy)" = 68 ] || fail "energy $(saved "$data" energy) after 30 bought, wanted 68"
[ "$(saved "$data" arenaKeys)" = 4 ] || fail "arena keys $(saved "$data" arenaKeys) after entering a 1-key floor, wanted 4"
[ -n "$(saved "$data" arenadeck)" ] || fail "no arena team saved"

# The same player, the run 50 hours old with floor 3 reached and the coins back at 1,000.
finale="$work/finale"
mkdir "$finale"
started="$(at $((50 * 3600)))"
sed -e "s#\"arenaTimer\":\"01/01/0001 00:00:00\"#\"arenaTimer\":\"$started\"#g" \
    -e 's#"arenaLevelProgress":"0"#"arenaLevelProgress":"3"#g' \
    "$root/tests/arena/fixtures/arena_player.sql" >"$work/finale.sql"
"$root/tests/shell/make-fixture-data.sh" "$work/finale.sql" "$finale"
cat >"$work/finale.script" <<SCRIPT
wait 5
expect-scene 1
expect-active "UI Root/Camera/PopupNest/ArenaFinalePopup" true
screenshot $shots/arena_finale.png
tap-object "UI Root/Camera/PopupNest/ArenaFinalePopup/Window/CollectButton"
wait 1
tap-object "UI Root/Camera/PopupNest/ArenaFinalePopup/Window/DoneButton"
wait 1
SCRIPT
play "$finale" "$work/finale.script"
[ "$(saved "$finale" arenaCoins)" = 1080 ] || fail "arena coins $(saved "$finale" arenaCoins) after the finale, wanted 1080"
[ "$(saved "$finale" arenaLevelProgress)" = 0 ] || fail "the floor counter was not reset by the finale"

# A won floor: counted once (floor 2 next), its key spent, its 20 coins and the 7 picked up in its battle paid.
won="$work/won"
mkdir "$won"
"$root/tests/shell/make-fixture-data.sh" "$root/tests/arena/fixtures/arena_player.sql" "$won"
play "$won" "$root/tests/arena/arena_floor_win.script" --screenshot "$shots/arena_floor2.png"
[ "$(saved "$won" arenaLevelProgress)" = 1 ] || fail "floors won $(saved "$won" arenaLevelProgress) after one won floor, wanted 1"
[ "$(saved "$won" arenaKeys)" = 4 ] || fail "arena keys $(saved "$won" arenaKeys) after one 1-key floor, wanted 4"
[ "$(saved "$won" arenaCoins)" = 1027 ] || fail "arena coins $(saved "$won" arenaCoins) after the floor's pickups, wanted 1027"
[ "$(saved "$won" arenaProgress)" = 0 ] || fail "the arena moved on after one floor"
dialog="UI Root/Camera/ConfirmationPopup/Window"

# Keys short: the same player an hour into a run, the last key spent just now, 50 gems. Play
# on the floor details opens the key-purchase dialog, priced 50 gems on its main button, which
# pays them for the missing key, once, and enters.
short="$work/short"
mkdir "$short"
hour="$(at 3600)"
now="$(at 0)"
sed -e 's#"arenaKeys":"5"#"arenaKeys":"0"#g' \
    -e "s#\"arenaTimer\":\"01/01/0001 00:00:00\"#\"arenaTimer\":\"$hour\"#g" \
    -e "s#\"arenaKeyTimer\":\"01/01/0001 00:00:00\"#\"arenaKeyTimer\":\"$now\"#g" \
    "$root/tests/arena/fixtures/arena_player.sql" >"$work/short.sql"
"$root/tests/shell/make-fixture-data.sh" "$work/short.sql" "$short"
cat >"$work/short.script" <<SCRIPT
wait 3.5
expect-scene 1
tap-object "UI Root/Camera/MainScreen/Fader/ArenaWidget/Icon"
wait 2
tap-object "$popup/PlayButton"
wait 2
tap-object "UI Root/Camera/TeamPopup/TeamPopupFader/buttonsTray/Buttons/ConfirmButton"
wait 1
tap-object "$popup/PlayButton"
wait 1
expect-active "UI Root/Camera/ConfirmationPopup" true
expect-text "$dialog/Header/Title" "A key is missing"
expect-text "$dialog/Cancel/Face/Caption" "50 Gems"
screenshot $shots/arena_keys_dialog.png
tap-object "$dialog/Cancel"
wait 3
expect-scene 4
SCRIPT
play "$short" "$work/short.script"
[ "$(saved "$short" gems)" = 0 ] || fail "gems $(saved "$short" gems) after one key bought, wanted 0"
[ "$(saved "$short" arenaKeys)" = 0 ] || fail "arena keys $(saved "$short" arenaKeys) after buying and spending one, wanted 0"

# The cool-down: a run started 50 hours ago with no floor played. The arena button opens the
# cool-down dialog; its go-to-shop opens the arena lobby on its shop.
cool="$work/cool"
mkdir "$cool"
sed -e "s#\"arenaTimer\":\"01/01/0001 00:00:00\"#\"arenaTimer\":\"$started\"#g" \
    "$root/tests/arena/fixtures/arena_player.sql" >"$work/cool.sql"
"$root/tests/shell/make-fixture-data.sh" "$work/cool.sql" "$cool"
cat >"$work/cool.script" <<SCRIPT
wait 3.5
expect-scene 1
tap-object "UI Root/Camera/MainScreen/Fader/ArenaWidget/Icon"
wait 1
expect-active "UI Root/Camera/ConfirmationPopup" true
expect-text "$dialog/Header/Title" "The arena is resting"
expect-text "$dialog/Cancel/Face/Caption" "BUY"
screenshot $shots/arena_cooldown_dialog.png
tap-object "$dialog/Cancel"
wait 2
expect-active "$popup/ShopFader" true
screenshot $shots/arena_cooldown_shop.png
SCRIPT
play "$cool" "$work/cool.script"
echo "arena_e2e: the shop sold once, the finale paid once, the won floor counted once, a missing key bought once, the cool-down led to the shop"
