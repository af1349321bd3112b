#!/usr/bin/env python3
"""The layer check on a small tree: it names every include that goes up, file and line, with
the rule it breaks, and passes a tree whose includes all go down or stay in their layer
(the publisher's services and the screens include each other freely)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

# The fixture sources end in .cc so that the test programs, which gather every .cpp of a
# test folder, leave them alone.
HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "tools", "check_layers.py")
FIXTURE = os.path.join(HERE, "layer_fixtures", "upward")


def run(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class LayerCheck(unittest.TestCase):
    def test_every_upward_include_is_named_with_its_rule(self):
        code, lines = run(FIXTURE)
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            "data/LevelTable.h:5: includes profile/Save.h: tables and balance (data/, layer 3) "
            "may not include the player's save (profile/, layer 5)",
            "shell/Hud.cc:3: includes lobby/MapScreen.h: the shell (shell/, layer 6) may not include "
            "the screens (battle/, lobby/, heroes/, results/, shop/, stalls/, arena/, tutorial/, offers/, layer 7)",
            "tests/data/level_table_test.cc:2: includes shell/Hud.h: tables and balance (data/, layer 3) "
            "may not include the shell (shell/, layer 6)",
            "3 include(s) go up a layer; a lower layer tells an upper one through a notice or a hook "
            "that the upper layer installs.",
        ])

    def test_a_tree_without_upward_includes_passes_silently(self):
        with tempfile.TemporaryDirectory() as root:
            tree = os.path.join(root, "tree")
            shutil.copytree(FIXTURE, tree)
            for path, line in (("data/LevelTable.h", '#include "profile/Save.h"'),
                               ("shell/Hud.cc", '  #  include "lobby/MapScreen.h"'),
                               ("tests/data/level_table_test.cc", '#include "shell/Hud.h"')):
                full = os.path.join(tree, path)
                with open(full) as f:
                    kept = [l for l in f.read().splitlines() if l != line]
                with open(full, "w") as f:
                    f.write("\n".join(kept) + "\n")
            self.assertEqual(run(tree), (0, []))


if __name__ == "__main__":
    unittest.main()
