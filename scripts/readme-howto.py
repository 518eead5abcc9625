#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies the how-to (docs/howto.en.md, docs/howto.de.md) into README.md's usage sections.

    scripts/readme-howto.py          # rewrites README.md where it differs
    scripts/readme-howto.py --check  # exit status 1, with a diff, where it differs

The program's Hilfe → Bedienung shows the same files, so the how-to is written once, in
docs/; README.md holds a copy between two marker comments per language.
"""
import difflib
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = ("en", "de")


def markers(language):
    source = f"docs/howto.{language}.md"
    return (f"<!-- from {source} by scripts/readme-howto.py; edit it there -->\n",
            f"<!-- end of {source} -->\n")


def generated(readme):
    for language in LANGUAGES:
        begin, end = markers(language)
        start = readme.find(begin)
        stop = readme.find(end, start + 1)
        if start < 0 or stop < 0:
            sys.exit(f"README.md lacks the markers {begin.strip()} … {end.strip()}")
        text = (ROOT / "docs" / f"howto.{language}.md").read_text(encoding="utf-8")
        readme = readme[:start + len(begin)] + "\n" + text + "\n" + readme[stop:]
    return readme


def main():
    path = ROOT / "README.md"
    readme = path.read_text(encoding="utf-8")
    wanted = generated(readme)
    if wanted == readme:
        return 0
    if "--check" in sys.argv[1:]:
        sys.stdout.writelines(difflib.unified_diff(
            readme.splitlines(keepends=True), wanted.splitlines(keepends=True),
            "README.md", "README.md from docs/howto.*.md"))
        print("README.md differs from docs/howto.*.md: run scripts/readme-howto.py",
              file=sys.stderr)
        return 1
    path.write_text(wanted, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
