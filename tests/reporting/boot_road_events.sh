#!/usr/bin/env bash
# The boot road of a new install (tests/shell/boot_new.script) with the publisher's event
# server standing in on 127.0.0.1: the road's game events (the start-up guide step, the new
# player, the first level's energy, the four guide steps of the first battle's tutorial, its
# first round and the guide step of its second wave; then, the battle left and played again,
# its energy and the tutorial's first two guide steps once more) reach the analytics file in
# order, once each. The first batch (the guide step, sent at once) reaches the server; once
# the 60 s upload window has reopened, the next report (the replayed tutorial's second guide
# step, after its first swap) takes every pooled event to the server in a second batch.
# usage: tests/reporting/boot_road_events.sh GAME_BINARY
set -euo pipefail
game="$1"
work="$(mktemp -d)"
python3 tests/reporting/event_server.py "$work/port" "$work/batches" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "BOOT ROAD EVENTS FAILED: the event server did not start" >&2; exit 1; }
printf '{"serverRoot":"http://127.0.0.1:%s/"}\n' "$(cat "$work/port")" >"$work/config.json"
mkdir "$work/data"
{
  cat tests/shell/boot_new.script
  printf '%s\n' 'wait 61' 'tap 319 568' 'wait 2' 'drag 241 930 321 930 0.1' 'wait 3'
} >"$work/road.script"
"$game" --headless --config "$work/config.json" --script "$work/road.script" --data-dir "$work/data"
: >>"$work/batches"
if ! checked="$(python3 tests/reporting/check_events.py "$work/data/analytics.jsonl" "$work/batches" 12 \
    GuidePoint NewUserEnterGame Energy GuidePoint GuidePoint GuidePoint GuidePoint FightRoundOver GuidePoint \
    Energy GuidePoint GuidePoint)"; then
  echo "BOOT ROAD EVENTS FAILED: $checked" >&2
  exit 1
fi
batches="$(wc -l <"$work/batches")"
[ "$batches" -eq 2 ] || { echo "BOOT ROAD EVENTS FAILED: $batches batches at the server, not 2" >&2; exit 1; }
echo "boot road: $checked"
