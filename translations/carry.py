#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Carries translations over within a .ts file after lupdate, which keeps vanished messages.

    translations/carry.py translations/trassola_en.ts [translations/trassola_de.ts ...]

The .ts files are the one source of the translations; this only keeps them when code moves.
A message that lupdate left unfinished (a new one, or one whose text moved to another class)
takes the finished translation of a message with the same source text, plural or not, from
any context, vanished ones included. Then the vanished messages are dropped. Every message
still unfinished is named on standard error, with exit status 1, so that no text ships
untranslated by accident: translate it in Qt Linguist or in the file itself.
"""
import sys
import xml.etree.ElementTree as ET


def finished(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") not in ("unfinished",)


def carry(path):
    tree = ET.parse(path)
    root = tree.getroot()
    known = {}
    for message in root.iter("message"):
        if finished(message):
            key = (message.findtext("source"), message.get("numerus") == "yes")
            known.setdefault(key, message.find("translation"))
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
            if key not in known:
                missing.append(key[0])
                continue
            message.remove(translation)
            carried = ET.fromstring(ET.tostring(known[key]))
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


def main():
    missing = []
    for path in sys.argv[1:]:
        missing += [(path, source) for source in carry(path)]
    for path, source in missing:
        print(f"{path}: no translation for: {source!r}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
