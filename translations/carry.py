#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Carries translations over within a .ts file after lupdate, which keeps vanished messages.

    translations/carry.py translations/trassola_en.ts [translations/trassola_de.ts ...]

The .ts files are the one source of the translations; this only keeps them when code moves.
A message that lupdate left unfinished (a new one, or one whose text moved to another class
or namespace) takes the finished translation of a message with the same source text, plural
or not: from a context of the same class name if there is one, else from any context,
vanished ones included. Then the vanished messages are dropped. Every message
still unfinished is named on standard error, with exit status 1, so that no text ships
untranslated by accident: translate it in Qt Linguist or in the file itself.

    translations/carry.py --check LUPDATE

Changes nothing: brings a copy of trassola_en.ts up to date with the sources by LUPDATE
and carries within it; fails when a text of the sources has no English translation.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def finished(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") not in ("unfinished",)


def class_name(context):
    return context.findtext("name").split("::")[-1]


def carry(path):
    tree = ET.parse(path)
    root = tree.getroot()
    known = {}
    for context in root.iter("context"):
        for message in context.findall("message"):
            if finished(message):
                key = (message.findtext("source"), message.get("numerus") == "yes")
                known.setdefault(key, message.find("translation"))
                known.setdefault((class_name(context),) + key, message.find("translation"))
    missing = []
    for context in list(root.iter("context")):
        for message in list(context.findall("message")):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                context.remove(message)
                continue
            if kind != "unfinished":
                continue
            key = (message.findtext("source"), message.get("numerus") == "yes")
            found = known.get((class_name(context),) + key, known.get(key))
            if found is None:
                missing.append(key[0])
                continue
            message.remove(translation)
            carried = ET.fromstring(ET.tostring(found))
            carried.attrib.pop("type", None)
            carried.tail = translation.tail
            message.append(carried)
        if context.find("message") is None:
            root.remove(context)
    # As lupdate writes it: contexts at the margin, empty elements closed by "/>".
    ET.indent(tree, space="    ")
    lines = ET.tostring(root, encoding="unicode").replace(" />", "/>").split("\n")
    lines[1:-1] = [line[4:] if line.startswith("    ") else line for line in lines[1:-1]]
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write("\n".join(lines) + "\n")
    return missing


def check(lupdate):
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "trassola_en.ts")
        shutil.copy(os.path.join(ROOT, "translations", "trassola_en.ts"), copy)
        run = subprocess.run([lupdate, "-silent", "-source-language", "de_DE",
                              "-target-language", "en_GB",
                              *(os.path.join(ROOT, d) for d in ("model", "render", "ui",
                                                                "web/page")),
                              "-ts", copy], check=True, capture_output=True, text=True)
        # A source lupdate cannot parse (JavaScript it does not know) loses its texts
        # without failing lupdate.
        errors = [line for line in run.stderr.splitlines() if ": error: " in line]
        if errors:
            return [("lupdate", line) for line in errors]
        return [("translations/trassola_en.ts", source) for source in carry(copy)]


def main():
    if sys.argv[1:2] == ["--check"]:
        missing = check(sys.argv[2])
        for path, source in missing:
            print(f"{path}: {source}" if path == "lupdate" else
                  f"{path}: no translation for: {source!r}", file=sys.stderr)
        return 1 if missing else 0
    missing = []
    for path in sys.argv[1:]:
        missing += [(path, source) for source in carry(path)]
    for path, source in missing:
        print(f"{path}: no translation for: {source!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
