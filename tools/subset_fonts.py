#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its texts use, for a small web download.

  tools/subset_fonts.py OUT_FOLDER

Reads the character list tools/font_chars.txt (printable ASCII is always in), checks that every
text of the content (assets/content/**/*.json: "text" and "initial") and every string literal
of the game's code uses only those characters, and writes each font of assets/fonts/ cut down to
them into OUT_FOLDER with Debian's fonttools (pyftsubset). Exits non-zero, naming the character
and where it is used, when a text uses a character outside the list or a font lacks a glyph for
one of them.
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CODE_DIRS = ["shell", "state", "inventory", "hotspots", "scenes", "services", "frontend", "app", "platform/src", "web/src"]


def allowed_chars():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    with open(os.path.join(ROOT, "tools", "font_chars.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            chars.update(line)
    return chars


def content_texts():
    """(text, where) for every text of the content."""
    out = []

    def walk(v, where):
        if isinstance(v, dict):
            for k, x in v.items():
                if k in ("text", "initial") and isinstance(x, str):
                    out.append((x, where))
                else:
                    walk(x, where)
        elif isinstance(v, list):
            for x in v:
                walk(x, where)

    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "content", "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f), os.path.relpath(path, ROOT))
    return out


LITERAL = re.compile(r'"((?:\\.|[^"\\\n])*)"')


def code_texts():
    """(literal, where) for every string literal of the game's code (comments left out)."""
    out = []
    for d in CODE_DIRS:
        for path in sorted(glob.glob(os.path.join(ROOT, d, "**", "*.*"), recursive=True)):
            if not path.endswith((".cpp", ".h")):
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
            text = re.sub(r"//[^\n]*", "", text)
            for m in LITERAL.finditer(text):
                lit = re.sub(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})",
                             lambda e: chr(int(e.group(1) or e.group(2), 16)), m.group(1))
                out.append((lit, os.path.relpath(path, ROOT)))
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    chars = allowed_chars()
    bad = []
    for text, where in content_texts() + code_texts():
        for ch in text:
            if ch not in chars and ch not in "\t\n\r":
                bad.append("%s: U+%04X %r in %r" % (where, ord(ch), ch, text[:60]))
    if bad:
        sys.stderr.write("subset_fonts: texts use characters the fonts are not cut to keep; add them to "
                         "tools/font_chars.txt:\n  " + "\n  ".join(sorted(set(bad))) + "\n")
        return 1
    if not shutil.which("pyftsubset"):
        sys.stderr.write("subset_fonts: pyftsubset not found (apt-get install fonttools)\n")
        return 1
    os.makedirs(out_dir, exist_ok=True)
    text_file = os.path.join(out_dir, "chars.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write("".join(sorted(chars)))
    # fontTools belongs to the Python that runs pyftsubset (Debian's), which may not be this one.
    with open(shutil.which("pyftsubset"), encoding="utf-8", errors="replace") as f:
        first = f.readline()
    python = first[2:].strip().split()[0] if first.startswith("#!") else sys.executable
    for font in sorted(glob.glob(os.path.join(ROOT, "assets", "fonts", "*.ttf"))):
        target = os.path.join(out_dir, os.path.basename(font))
        subprocess.run(["pyftsubset", font, "--text-file=" + text_file, "--output-file=" + target,
                        "--layout-features=kern", "--no-hinting", "--desubroutinize",
                        "--name-IDs=*", "--notdef-outline", "--drop-tables+=FFTM"], check=True)
        have = subprocess.run([python, "-c", "import sys; from fontTools.ttLib import TTFont; "
                               "print(' '.join(str(c) for c in TTFont(sys.argv[1]).getBestCmap()))", target],
                              check=True, capture_output=True, text=True).stdout.split()
        cmap = {int(c) for c in have}
        missing = [c for c in chars if ord(c) not in cmap and c != " "]
        if missing:
            sys.stderr.write("subset_fonts: %s has no glyph for %s\n" % (os.path.basename(font),
                             " ".join("U+%04X" % ord(c) for c in sorted(missing))))
            return 1
    os.remove(text_file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
