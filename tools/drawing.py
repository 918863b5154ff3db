"""Helpers of the content scripts make_inventory.py and make_panel_content.py: the shapes of
docs/content-format.md and the writer of a content file (one symbol a line).

Shapes take their colours as "#rrggbb" or "#rrggbbaa"; a stroke comes with its width."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---------------------------------------------------------------- shapes
def style(s, fill, stroke, width, alpha):
    if fill:
        s["fill"] = fill
    if stroke:
        s["stroke"] = stroke
        s["width"] = width
    if alpha is not None:
        s["alpha"] = alpha
    return s


def rect(x, y, w, h, fill=None, stroke=None, width=2, alpha=None, r=None):
    s = {"type": "roundrect" if r else "rect", "box": [x, y, w, h]}
    if r:
        s["r"] = r
    return style(s, fill, stroke, width, alpha)


def ell(cx, cy, rx, ry, fill=None, stroke=None, width=2, alpha=None):
    return style({"type": "ellipse", "box": [cx - rx, cy - ry, 2 * rx, 2 * ry]}, fill, stroke, width, alpha)


def poly(points, fill=None, stroke=None, width=2, alpha=None):
    return style({"type": "polygon", "points": [list(p) for p in points]}, fill, stroke, width, alpha)


def line(points, stroke, width=4, alpha=None):
    return style({"type": "line", "points": [list(p) for p in points]}, None, stroke, width, alpha)


def text(x, y, w, h, t, size, color, align="center", bold=False):
    s = {"type": "text", "box": [x, y, w, h], "text": t, "size": size, "color": color, "align": align}
    if bold:
        s["bold"] = True
    return s


# ---------------------------------------------------------------- writing
def render(note, syms):
    """The text of a content file: the note, then the symbols, one a line."""
    lines = ['{', '  "_note": %s,' % json.dumps(note), '  "symbols": [']
    for n, s in enumerate(syms):
        lines.append("    " + json.dumps(s, separators=(",", ":")) + ("," if n + 1 < len(syms) else ""))
    lines += ["  ]", "}", ""]
    return "\n".join(lines)


def write_or_check(files, script, check):
    """Writes each file (path -> text). With check, only compares: says which file on disk
    differs from what `script` writes and returns 1 then, else 0."""
    status = 0
    for path, body in files.items():
        if check:
            old = open(path).read() if os.path.exists(path) else ""
            if old != body:
                print("%s is not what %s writes" % (os.path.relpath(path, ROOT), script))
                status = 1
        else:
            with open(path, "w") as f:
                f.write(body)
    return status
