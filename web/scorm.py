#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the folder edition as a SCORM 1.2 package, one activity for a learning platform.

    scorm.py --folder build/web/folder --out build/web/trassola-scorm.zip [--lesson LINK]

The zip holds imsmanifest.xml and the folder edition's files at its top. LINK, a lesson's
link after the "#" (grid=6x5&family=delannoy&blocks=2.2 …), is the lesson the activity
opens: in the launch address (the item's parameters) and as cmi.launch_data. The page
would refuse what its own reader refuses, so such a LINK is refused here, with its reason.
"""
import argparse
import os
import shutil
import subprocess
import zipfile
from xml.sax.saxutils import quoteattr, escape

# A link is a URL's fragment: printable ASCII without spaces, and no longer than the
# core's limit for links (MaxLinkBytes, core/lessonlink.h).
MAX_LINK = 64 * 1024

MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="trassola" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="trassola-course">
    <organization identifier="trassola-course">
      <title>Trassola</title>
      <item identifier="trassola-item" identifierref="trassola-page" isvisible="true"{parameters}>
        <title>Trassola</title>{launch_data}
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="trassola-page" type="webcontent" adlcp:scormtype="sco" href="index.html">
{files}
    </resource>
  </resources>
</manifest>
"""


def manifest(files, lesson):
    return MANIFEST.format(
        parameters=f" parameters={quoteattr('#' + lesson)}" if lesson else "",
        launch_data=f"\n        <adlcp:datafromlms>{escape(lesson)}</adlcp:datafromlms>" if lesson else "",
        files="\n".join(f"      <file href={quoteattr(name)}/>" for name in files))


def refusal(module, lesson):
    """Why the package's own page would refuse the lesson, or "" where it opens it: asked of
    its module by node (web/checklink.mjs), so that no student gets a refused lesson."""
    node = shutil.which("node") or shutil.which("nodejs")
    if node is None:
        return "node, which checks it, is not installed"
    checked = subprocess.run([node, os.path.join(os.path.dirname(os.path.abspath(__file__)), "checklink.mjs"),
                              module, lesson], capture_output=True, text=True)
    return "" if checked.returncode == 0 else (checked.stderr.strip() or f"exit {checked.returncode}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--lesson", default="")
    args = parser.parse_args()
    lesson = args.lesson[1:] if args.lesson.startswith("#") else args.lesson
    if len(lesson) > MAX_LINK or any(not "!" <= c <= "~" for c in lesson):
        raise SystemExit(f"--lesson: not a link's fragment (printable ASCII without spaces, "
                         f"at most {MAX_LINK} characters): {lesson[:80]!r}")
    files = sorted(os.listdir(args.folder))
    if "index.html" not in files:
        raise SystemExit(f"{args.folder} holds no index.html: build the folder edition first")
    if lesson:
        refused_because = refusal(os.path.join(args.folder, "trassola.wasm"), lesson)
        if refused_because:
            raise SystemExit(f"--lesson: the page refuses this link ({refused_because}): {lesson[:80]!r}")
    # Written beside it and put in its place whole: a full disk leaves the package before.
    temporary = args.out + ".part"
    try:
        with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as package:
            package.writestr("imsmanifest.xml", manifest(files, lesson))
            for name in files:
                package.write(os.path.join(args.folder, name), name)
        os.replace(temporary, args.out)
    except OSError as error:
        if os.path.exists(temporary):
            os.remove(temporary)
        raise SystemExit(f"{args.out}: not written, the one before stays ({error.strerror})")


if __name__ == "__main__":
    main()
