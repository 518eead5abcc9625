#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The hidden answer as a screen reader meets it: the real program in a private Xvfb display,
opened with a grid file whose lesson hides the answer, driven by real X input, its whole
accessibility tree (AT-SPI) read after every step. While the answer is hidden no node's name,
description or text gives away the count, the goal's summands or the waypoints' legs, in
German or in English; revealed, the count is named again.

Run it inside its own D-Bus session, as realwindow_test.py (whose helpers it uses):
    dbus-run-session -- /usr/bin/python3 hidden_test.py PATH/TO/trassola \
        PATH/TO/at-spi-bus-launcher
"""

import os
import re
import sys
import time
import unittest

import pyatspi

import realwindow_test as real

SIZE = 10
BLOCK = (7, 8)
CLOSED = ((2, 2), (3, 2))
WAYPOINT = (5, 5)


def walk(a, b):
    """Delannoy paths from a to b, crossing by crossing: none into the block, none along
    the closed street."""
    paths = {}
    for x in range(a[0], b[0] + 1):
        for y in range(a[1], b[1] + 1):
            if (x, y) == a:
                paths[x, y] = 1
            elif (x, y) == BLOCK:
                paths[x, y] = 0
            else:
                paths[x, y] = sum(paths.get(p, 0) for p in ((x - 1, y), (x, y - 1), (x - 1, y - 1))
                                  if (p, (x, y)) != CLOSED)
    return paths[b]


def forms(value):
    """The ways a number is written: plain, grouped in German and in English."""
    return {str(value), f"{value:,}", f"{value:,}".replace(",", ".")}


START_LEG = walk((0, 0), WAYPOINT)
GOAL_LEG = walk(WAYPOINT, (SIZE, SIZE))
COUNT = START_LEG * GOAL_LEG
# The summands of the goal's step: the paths to the crossings left of it, below it and
# diagonally below left, all through the waypoint.
SUMMANDS = [START_LEG * walk(WAYPOINT, p)
            for p in ((SIZE - 1, SIZE), (SIZE, SIZE - 1), (SIZE - 1, SIZE - 1))]
# None of them with fewer than four digits: no coordinate, no step's position.
SECRETS = set().union(*(forms(v) for v in (COUNT, START_LEG, GOAL_LEG, *SUMMANDS)))


class HiddenAnswerTest(real.RealWindowTest):
    GRID = {"format": "trassola-grid", "version": 4, "size": [SIZE, SIZE], "family": "delannoy",
            "blocked": [list(BLOCK)], "closed": [[*CLOSED[0], "E"]],
            "waypoints": [list(WAYPOINT)],
            "view": {"numbers": True, "numberKind": "through", "remainders": False, "modulus": 2,
                     "heat": True, "bottleneck": True, "hideAnswer": True, "squareCells": False,
                     "coordinates": True, "signs": False, "path": ""}}

    def tree_texts(self):
        """Every name, description and text of the program's accessibility tree."""
        found = []

        def visit(node, depth):
            if node is None or depth > 40:
                return
            role = node.getRoleName()
            found.extend((role, text) for text in (node.name, node.description) if text)
            try:
                found.append((role, node.queryText().getText(0, -1)))
            except NotImplementedError:
                pass
            for child in node:
                visit(child, depth + 1)

        visit(self.count_label.getApplication(), 0)
        return found

    def assert_nothing_tells(self, where):
        number = re.compile(r"\d+(?:[.,]\d+)*")
        texts = self.tree_texts()
        self.assertGreater(len(texts), 20)
        for role, text in texts:
            told = [n for n in number.findall(text) if n in SECRETS]
            self.assertFalse(told, f"{where}: {role} {text!r}")

    def point_at(self, x, y):
        px, py = self.crossing((SIZE, SIZE), x, y)
        self.xdotool("mousemove", str(self.left + real.AREA_LEFT + px), str(self.top + py))
        time.sleep(0.3)

    def test_scenario(self):
        self.assertEqual(COUNT, 1358 * 1058)
        self.wait_for_count("?")

        with self.subTest("the window, pointing at the start, the goal and beside it"):
            self.assert_nothing_tells("the window")
            for crossing in ((0, 0), (SIZE, SIZE), (SIZE - 1, SIZE), WAYPOINT, BLOCK):
                self.point_at(*crossing)
                self.find_accessible(pyatspi.ROLE_LABEL, "Kreuzung (%d, %d)" % crossing)
                self.assert_nothing_tells(f"pointing at {crossing}")

        with self.subTest("the panels: the goal's step, the terms, path no., the bars"):
            self.back_to_main_window()  # the keyboard, as a window manager would give it
            self.xdotool("key", "F5")
            self.wait_for_panel("(0, 0): Start = 1")
            self.xdotool("key", "End")
            self.find_accessible(pyatspi.ROLE_LABEL, f"({SIZE}, {SIZE}): ? + ? + ? = ?")
            self.find_accessible(pyatspi.ROLE_LABEL, "Wege = W(S→A) · W(A→Z) = ? · ? = ?")
            self.xdotool("key", "ctrl+i")
            self.wait_for_panel("Wege des offenen Gitters")
            self.xdotool("key", "ctrl+g")
            self.wait_for_panel("von ?")
            self.xdotool("key", "ctrl+j")
            self.wait_for_panel("Zusammen: ? Wege")
            self.assert_nothing_tells("the panels")

        with self.subTest("in English"):
            self.xdotool("key", "alt+a", "s", "Down", "Return")  # Ansicht, Sprache, English
            self.wait_for(lambda: self.count_label.name == "Possible paths: ?", "in English")
            self.find_accessible(pyatspi.ROLE_LABEL, "Together: ? paths")
            self.assert_nothing_tells("in English")

        with self.subTest("revealed, the count is named again"):
            self.xdotool("key", "ctrl+l")
            self.wait_for(lambda: self.count_label.name == f"Possible paths: {COUNT:,}",
                          "the count revealed")
            self.find_accessible(pyatspi.ROLE_LABEL,
                                 f"({SIZE}, {SIZE}): "
                                 + " + ".join(f"{s:,}" for s in SUMMANDS) + f" = {COUNT:,}")
            self.find_accessible(pyatspi.ROLE_LABEL, f"Together: {COUNT:,} paths")


if __name__ == "__main__":
    real.PROGRAM = os.path.abspath(sys.argv.pop(1))
    real.BUS_LAUNCHER = sys.argv.pop(1)
    with real.private_accessibility():
        result = unittest.main(verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
