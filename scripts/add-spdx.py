#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the head of every source file that lacks one.

    scripts/add-spdx.py FILE...
"""
import sys

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"


def comment_for(path):
    name = path.rsplit("/", 1)[-1]
    if name.endswith((".cpp", ".h", ".rc")):
        return "// " + TAG
    if name.endswith((".ui", ".qrc", ".manifest", ".xml", ".svg")):
        return "<!-- " + TAG + " -->"
    return "# " + TAG


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if "SPDX-License-Identifier" in text[:400]:
        continue
    line = comment_for(path)
    lines = text.splitlines(keepends=True)
    # After a shebang or an XML declaration, which must stay first.
    at = 1 if lines and (lines[0].startswith("#!") or lines[0].startswith("<?xml")) else 0
    lines.insert(at, line + "\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(lines))
