#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the browser edition into one self-contained HTML file.

    pack.py --module trassola.wasm --ts translations/trassola_en.ts --page web/page
            --out build/web/trassola.html

The page's template (index.html) names its parts by placeholders, each on a line of its
own: /*STYLE*/ (style.css, then print.css), /*SCRIPT*/ (the scripts of SCRIPTS, joined in their order),
/*MODULE*/ (the module, base64) and
/*TEXTS*/ (the English texts the page uses, from the .ts file, as JSON). Nothing is
fetched when the page runs, so it works from file://, a USB stick or any web server.
"""
import argparse
import base64
import json
import os
import xml.etree.ElementTree as ET

# The page's scripts in the order they are joined: each uses only what those before it
# define, and the last starts the page. lupdate gives every message they ask for a
# location in one of them, in the page's own context or in one it shares with the
# desktop; those are the texts the page carries.
SCRIPTS = ["texts.js", "module.js", "picture.js", "input.js", "panels.js", "files.js", "app.js"]


def english_texts(ts_path):
    texts = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            if not any(location.get("filename", "").endswith("web/page/" + script)
                       for script in SCRIPTS
                       for location in message.findall("location")):
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue
            if message.get("numerus") == "yes":
                continue
            texts.setdefault(name, {})[message.findtext("source")] = translation.text or ""
    return texts


def compact(script):
    """The script without its indentation, blank lines and whole-line comments, which are
    for its readers, not for the browser; its first line (the licence) stays. Safe because
    no string of the script spans lines (it has no template literal over several)."""
    lines = script.split("\n")
    kept = [lines[0]]
    for line in lines[1:]:
        stripped = line.strip()
        if stripped and not stripped.startswith("//"):
            kept.append(stripped)
    return "\n".join(kept) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--module", required=True)
    parser.add_argument("--ts", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    # The texts alone as JSON too, for tests that word what the page words.
    parser.add_argument("--texts-out")
    args = parser.parse_args()

    def read(name):
        with open(os.path.join(args.page, name), encoding="utf-8") as source:
            return source.read()

    with open(args.module, "rb") as module:
        wasm = base64.b64encode(module.read()).decode("ascii")
    # "</" inside inlined text would end the script or style element early.
    texts = json.dumps(english_texts(args.ts), ensure_ascii=False).replace("</", "<\\/")
    parts = {
        "/*STYLE*/": read("style.css") + read("print.css"),
        "/*SCRIPT*/": "".join(compact(read(name)) for name in SCRIPTS).replace("</", "<\\/"),
        "/*MODULE*/": wasm,
        "/*TEXTS*/": texts,
    }
    html = read("index.html")
    for placeholder, content in parts.items():
        if html.count(placeholder) != 1:
            raise SystemExit(f"index.html must hold {placeholder} once")
        html = html.replace(placeholder, content)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    if args.texts_out:
        with open(args.texts_out, "w", encoding="utf-8") as out:
            json.dump(english_texts(args.ts), out, ensure_ascii=False)
    temporary = args.out + ".part"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(html)
    os.replace(temporary, args.out)


if __name__ == "__main__":
    main()
