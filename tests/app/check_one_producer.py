#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every file the build generates has exactly one producer.

    tests/app/check_one_producer.py BUILD_DIR

With the Makefile generator, a custom command is copied into every target of its folder
that lists its output or depends on it, as a rule of that target's build.make. Two such
targets that build at the same time in a parallel build run the command twice at once, and
one of them may read (or embed) the file while the other is still writing it. This reads
every build.make below BUILD_DIR and fails for any file that more than one of them knows
how to make. Only the targets of the last configure count (CMakeFiles/TargetDirectories.txt):
a folder of a target that no longer exists keeps its old build.make. Other generators (one
build graph, one rule per file) pass.
"""
import collections
import pathlib
import re
import sys

RULE = re.compile(r"^([^\s#:][^:]*?):(?!=)")


def producers(build_dir):
    """Maps each file with a rule (a recipe, not only dependencies) to its build.make files."""
    found = collections.defaultdict(set)
    listing = build_dir / "CMakeFiles" / "TargetDirectories.txt"
    if not listing.exists():
        return found
    for folder in listing.read_text(encoding="utf-8").splitlines():
        makefile = pathlib.Path(folder) / "build.make"
        if not makefile.exists():
            continue
        lines = makefile.read_text(encoding="utf-8", errors="replace").split("\n")
        for number, line in enumerate(lines):
            match = RULE.match(line)
            if not match or line.startswith(".PHONY"):
                continue
            target = match.group(1)
            after = number + 1
            while after < len(lines) and lines[after].startswith(target + ":"):
                after += 1
            if after < len(lines) and lines[after].startswith("\t"):
                found[target].add(str(makefile.relative_to(build_dir)))
    return found


def main():
    build_dir = pathlib.Path(sys.argv[1]).resolve()
    found = producers(build_dir)
    if not found:
        print("skipped: no build.make in", build_dir, "(not the Makefile generator)")
        return 0
    twice = {target: sorted(files) for target, files in found.items() if len(files) > 1}
    for target, files in sorted(twice.items()):
        print(f"{target} is made by {len(files)} targets:", *files, sep="\n    ",
              file=sys.stderr)
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
