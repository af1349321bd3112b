#!/usr/bin/env python3
"""Checks that every folder of the game includes only its own layer and the layers below it.

The layers, lowest first (README, layout):
  1 platform/                      the engine
  2 framework/, sdk/               the publisher's services (they may include each other)
  3 data/                          tables and balance
  4 reporting/                     analytics
  5 profile/                       the player's save
  6 shell/                         screen states, notices, popups, HUD, loading
  7 battle/ lobby/ heroes/ results/ shop/ stalls/ arena/ tutorial/ offers/
                                   the screens (they may include each other)
  8 app/                           the composition root

A test folder tests/NAME keeps the layer of NAME, tests/content (the shipped design tables)
that of data/; the other tests/ folders named after no layer (fuzz, app, tools), bench/ and
tools/ stand with app/. A lower class that must reach an
upper one does so through a notice or a hook that the upper layer installs, never through
an include. There are no exceptions.

usage: check_layers.py [ROOT]   (ROOT: the repository, by default this script's parent)
Prints one line per upward include, file:line: what it includes and the rule it breaks,
and exits 1 when there is any; exits 0 and prints nothing otherwise.
"""
import os
import re
import sys

LAYERS = [
    ("the engine", ["platform"]),
    ("the publisher's services", ["framework", "sdk"]),
    ("tables and balance", ["data"]),
    ("analytics", ["reporting"]),
    ("the player's save", ["profile"]),
    ("the shell", ["shell"]),
    ("the screens", ["battle", "lobby", "heroes", "results", "shop", "stalls", "arena",
                     "tutorial", "offers"]),
    ("the composition root", ["app"]),
]
LEVEL = {folder: level for level, (_, folders) in enumerate(LAYERS, 1) for folder in folders}
# Test folders named after no game folder that still stand on one layer.
TEST_LEVEL = {"content": LEVEL["data"]}
TOP = len(LAYERS)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".def", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    """The layer of a file by its path relative to the root, or None when it has none."""
    parts = path.split("/")
    if parts[0] == "tests" and len(parts) > 2:
        return LEVEL.get(parts[1], TEST_LEVEL.get(parts[1], TOP))
    if parts[0] in ("bench", "tools"):
        return TOP
    return LEVEL.get(parts[0])


def describe(level):
    name, folders = LAYERS[level - 1]
    return f"{name} ({', '.join(f + '/' for f in folders)}, layer {level})"


def check(root):
    faults = []
    for top in sorted(os.listdir(root)):
        if top.startswith(".") or top == "build" or not os.path.isdir(os.path.join(root, top)):
            continue
        for here, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(here, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                own = layer_of(rel)
                if own is None:
                    continue
                with open(full, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1)
                        their = LEVEL.get(target.split("/")[0]) if "/" in target else None
                        if their is not None and their > own:
                            faults.append(f"{rel}:{number}: includes {target}: {describe(own)} "
                                          f"may not include {describe(their)}")
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) go up a layer; a lower layer tells an upper one "
              "through a notice or a hook that the upper layer installs.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
