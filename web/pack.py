#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the browser edition: one self-contained HTML file, and the folder edition.

    pack.py --module trassola.wasm --ts translations/trassola_en.ts --page web/page
            --out build/web/trassola.html [--folder build/web/folder]

The page's template (index.html) names its parts by placeholders, each on a line of its
own: /*STYLE*/ (the style sheets of STYLES, joined in their order), /*SCRIPT*/ (the scripts
of SCRIPTS, joined in their order), /*MODULE*/ (the module, base64) and
/*TEXTS*/ (the English texts the page uses, from the .ts file, as JSON). Nothing is
fetched when the page runs, so it works from file://, a USB stick or any web server.

The folder edition holds the same page as separate files (index.html, trassola.js,
style.css, trassola.wasm, texts.json) with no inline script or style, for servers and
learning platforms whose Content-Security-Policy allows only the page's own files
("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"); with them a web app
manifest, its icon and a service worker (sw.js) that keeps the files for use offline.
"""
import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import xml.etree.ElementTree as ET

# The page's scripts in the order they are joined: each uses only what those before it
# define, and the last starts the page. lupdate gives every message they ask for a
# location in one of them, in the page's own context or in one it shares with the
# desktop; those are the texts the page carries.
SCRIPTS = ["texts.js", "module.js", "picture.js", "input.js", "panels.js", "copy.js", "files.js",
           "platform.js", "app.js", "start.js"]

# The page's style sheets in the order they are joined: the screen's, the notes and dialogs
# over it, the printed sheet's.
STYLES = ["style.css", "dialogs.css", "print.css"]

# The folder edition's files beside index.html, which its service worker keeps.
FOLDER_FILES = ["trassola.js", "style.css", "trassola.wasm", "texts.json",
                "manifest.webmanifest", "icon.svg"]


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


def replace_once(text, pattern, replacement, what):
    """The text with the one match of a regular expression replaced; a template without
    exactly one is refused, naming what was looked for."""
    found = re.findall(pattern, text, flags=re.DOTALL)
    if len(found) != 1:
        raise SystemExit(f"index.html must hold {what} once")
    return re.sub(pattern, lambda _: replacement, text, flags=re.DOTALL)


def write_file(path, content):
    """Writes a file whole or not at all: a reader never sees half of it."""
    temporary = path + ".part"
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(temporary, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as out:
        out.write(content)
    os.replace(temporary, path)


def for_edition(html, edition):
    """The template's text for one edition: a paragraph marked data-edition for the other
    goes, the mark of its own with it."""
    other = "single" if edition == "folder" else "folder"
    html = re.sub(r'\n *<p data-edition="%s"[^>]*>.*?</p>' % other, "", html, flags=re.DOTALL)
    return html.replace(f' data-edition="{edition}"', "")


def folder_edition(template, script, style, read, module, texts, folder):
    """The page as separate files: the template's inline style and scripts become links to
    files, its own Content-Security-Policy (which allows inline script) goes: the server's
    header rules the folder."""
    html = replace_once(for_edition(template, "folder"), r'<meta http-equiv="Content-Security-Policy"[^>]*>\n', "",
                        "its Content-Security-Policy")
    html = replace_once(html, r"<style>\s*/\*STYLE\*/\s*</style>",
                        '<link rel="stylesheet" href="style.css">\n'
                        '<link rel="manifest" href="manifest.webmanifest">\n'
                        '<link rel="icon" href="icon.svg" type="image/svg+xml">', "/*STYLE*/")
    html = replace_once(html, r"<script>[^<]*/\*MODULE\*/[^<]*</script>\n", "", "/*MODULE*/")
    html = replace_once(html, r"<script>\s*/\*SCRIPT\*/\s*</script>",
                        '<script src="trassola.js"></script>', "/*SCRIPT*/")
    contents = {
        "index.html": html,
        "trassola.js": script,
        "style.css": style,
        "trassola.wasm": module,
        "texts.json": json.dumps(texts, ensure_ascii=False),
        "manifest.webmanifest": read("manifest.webmanifest"),
        "icon.svg": read("icon.svg"),
    }
    # The service worker's cache is named after everything it keeps, so that a new edition
    # on the server replaces the old one in the browser.
    digest = hashlib.sha256()
    for name in sorted(contents):
        content = contents[name]
        digest.update(content if isinstance(content, bytes) else content.encode("utf-8"))
    worker = read("sw.js")
    for placeholder, value in (('"TRASSOLA_VERSION"', json.dumps(digest.hexdigest()[:16])),
                               ('["TRASSOLA_FILES"]', json.dumps(["index.html"] + FOLDER_FILES))):
        if worker.count(placeholder) != 1:
            raise SystemExit(f"sw.js must hold {placeholder} once")
        worker = worker.replace(placeholder, value)
    contents["sw.js"] = worker
    os.makedirs(folder, exist_ok=True)
    for name, content in contents.items():
        write_file(os.path.join(folder, name), content)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--module", required=True)
    parser.add_argument("--ts", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    # The texts alone as JSON too, for tests that word what the page words.
    parser.add_argument("--texts-out")
    parser.add_argument("--folder", help="where to write the folder edition")
    args = parser.parse_args()

    def read(name):
        with open(os.path.join(args.page, name), encoding="utf-8") as source:
            return source.read()

    with open(args.module, "rb") as module:
        wasm_bytes = module.read()
    wasm = base64.b64encode(wasm_bytes).decode("ascii")
    texts = english_texts(args.ts)
    script = "".join(compact(read(name)) for name in SCRIPTS)
    style = "".join(read(name) for name in STYLES)
    # "</" inside inlined text would end the script or style element early.
    parts = {
        "/*STYLE*/": style,
        "/*SCRIPT*/": script.replace("</", "<\\/"),
        "/*MODULE*/": wasm,
        "/*TEXTS*/": json.dumps(texts, ensure_ascii=False).replace("</", "<\\/"),
    }
    template = read("index.html")
    html = for_edition(template, "single")
    for placeholder, content in parts.items():
        if html.count(placeholder) != 1:
            raise SystemExit(f"index.html must hold {placeholder} once")
        html = html.replace(placeholder, content)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    if args.texts_out:
        with open(args.texts_out, "w", encoding="utf-8") as out:
            json.dump(texts, out, ensure_ascii=False)
    if args.folder:
        folder_edition(template, script, style, read, wasm_bytes, texts, args.folder)
    write_file(args.out, html)


if __name__ == "__main__":
    main()
