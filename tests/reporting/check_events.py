#!/usr/bin/env python3
"""Checks that a run's game events arrived, each once and in order.

usage: check_events.py ANALYTICS_FILE BATCH_FILE SERVER_COUNT EVENT...
The analytics file (analytics.jsonl) must hold the EVENTs among its game events (the
analytics mirror of the event pool: tracked events carrying "eventId") in this order, each
as often as it is listed and no more; the first SERVER_COUNT of them must also have reached the event server
(BATCH_FILE, one JSON array a line), in the same order and once each, with no event at the
server that the analytics file does not hold. Prints what is wrong and exits 1, else
prints one summary line.
"""
import json
import sys

analytics, batches, server_count, wanted = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]


def in_order_once(seen, names, where):
    wrong = []
    for name in set(names):
        if seen.count(name) != names.count(name):
            wrong.append("%s: %s %d times, not %d" % (where, name, seen.count(name), names.count(name)))
    picked = [n for n in seen if n in names]
    if picked != names and not wrong:
        wrong.append("%s: out of order: %s" % (where, " ".join(picked)))
    return wrong


mirrored = []
for line in open(analytics, encoding="utf-8"):
    record = json.loads(line)
    if record.get("call") == "track" and "eventId" in record.get("properties", {}):
        mirrored.append(record["event"])
at_server = []
try:
    for line in open(batches, encoding="utf-8"):
        at_server.extend(event["eventName"] for event in json.loads(line))
except FileNotFoundError:
    pass
wrong = in_order_once(mirrored, wanted, "analytics file")
wrong += in_order_once(at_server, wanted[:server_count], "event server")
if at_server != mirrored[: len(at_server)]:
    wrong.append("event server: not the analytics file's first events: %s" % " ".join(at_server))
if wrong:
    print("\n".join(wrong))
    sys.exit(1)
print("events in order, once each: %d in the analytics file, %d at the event server (%d batches)"
      % (len(mirrored), len(at_server), sum(1 for _ in open(batches)) if at_server else 0))
