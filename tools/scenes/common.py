"""Helpers of the scene content scripts (make_main.py, make_f1.py): shapes, placements,
symbols, the pieces every close-up shares, and the writer.

The writer keeps what others placed in a scene's file: children of the manager symbol that the
script does not make (the loose pickups) and whole symbols it does not make."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

INK = "#2a1d13"
GOLD = "#d4a437"
HINT = "#c9bda4"
TITLE = "#d4a437"


def _clean(d):
    return {k: v for k, v in d.items() if v is not None}


def rect(x, y, w, h, fill=None, stroke=None, width=None, alpha=None):
    return _clean({"type": "rect", "box": [x, y, w, h], "fill": fill, "stroke": stroke,
                   "width": width, "alpha": alpha})


def rrect(x, y, w, h, r, fill=None, stroke=None, width=None, alpha=None):
    return _clean({"type": "roundrect", "box": [x, y, w, h], "r": r, "fill": fill,
                   "stroke": stroke, "width": width, "alpha": alpha})


def ell(x, y, w, h, fill=None, stroke=None, width=None, alpha=None):
    return _clean({"type": "ellipse", "box": [x, y, w, h], "fill": fill, "stroke": stroke,
                   "width": width, "alpha": alpha})


def circ(cx, cy, r, fill=None, stroke=None, width=None, alpha=None):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, stroke, width, alpha)


def line(points, stroke=INK, width=None, alpha=None):
    return _clean({"type": "line", "points": [list(p) for p in points], "stroke": stroke,
                   "width": width, "alpha": alpha})


def poly(points, fill=None, stroke=None, width=None, alpha=None):
    return _clean({"type": "polygon", "points": [list(p) for p in points], "fill": fill,
                   "stroke": stroke, "width": width, "alpha": alpha})


def text(x, y, w, h, s, size=16, color="#ffffff", align="center", bold=None, alpha=None):
    return _clean({"type": "text", "box": [x, y, w, h], "text": s, "size": size, "color": color,
                   "align": align, "bold": bold, "alpha": alpha})


def art(frames, shapes):
    """frames: None (all), a number, or (first, last)."""
    a = {"shapes": shapes}
    if frames is not None:
        a = {"frames": list(frames) if isinstance(frames, tuple) else frames, "shapes": shapes}
    return a


def place(symbol, name=None, frames=None, x=None, y=None, scale=None, scaleX=None, scaleY=None,
          alpha=None, visible=None, button=None, mouse=None, mouseChildren=None, keys=None):
    p = {"name": name, "symbol": symbol,
         "frames": list(frames) if isinstance(frames, tuple) else frames,
         "x": x, "y": y, "scale": scale, "scaleX": scaleX, "scaleY": scaleY, "alpha": alpha,
         "visible": visible, "button": button, "mouse": mouse, "mouseChildren": mouseChildren,
         "keys": keys}
    return _clean(p)


def key(frame, **kw):
    k = {"frame": frame}
    k.update(kw)
    return k


def sym(name, frames=None, labels=None, arts=None, children=None, hit=None, note=None):
    s = {"name": name}
    if note:
        s["_note"] = note
    if frames and frames > 1:
        s["frames"] = frames
    if labels:
        s["labels"] = labels
    if arts:
        s["art"] = arts
    if children:
        s["children"] = children
    if hit:
        s["hit"] = hit
    return s


# ---------------------------------------------------------------- shared pieces

def backdrop(back, edge):
    """The close-up's backing board in a scene's own colours, with its shadow line."""
    return [rrect(122, 90, 612, 272, 10, fill=back, stroke=edge, width=1),
            rect(122, 300, 612, 4, fill="#00000033")]


def zoom_frame2(view_symbol):
    """Frame 2 of a zoom view: the shared close-up panel and the close-up itself."""
    return [place("ZoomPanel", frames=2), place(view_symbol, name="view", frames=2)]


def hint(s, frames=None, y=334):
    """A line of text at the foot of a close-up panel."""
    return art(frames, [text(130, y, 596, 24, s, size=15, color=HINT)])


def title(s):
    return text(108, 48, 640, 36, s, size=20, color=TITLE, bold=True)


def pickup(name, pic, scale, halo=44, note=None):
    """A pickup spot: the item's picture on a soft halo, centred on (0, 0), with a touch area a
    little larger than the picture."""
    return sym(name, arts=[art(None, [circ(0, 0, halo, fill="#f6e7a8", alpha=0.16),
                                      circ(0, 0, halo, stroke="#f6e7a8", width=1.5, alpha=0.45)])],
               children=[place(pic, scale=scale, mouse=False)],
               hit=[-halo, -halo, 2 * halo, 2 * halo], note=note)


def picture(name, pic, scale):
    """A picture of an item in a thumbnail (takes no touch of its own use)."""
    return sym(name, children=[place(pic, scale=scale, mouse=False)])


def hotspot(name, box, badge="tr"):
    """A hotspot: frame 1 active (a faint frame and a magnifier badge), frame 2 inactive
    (nothing)."""
    x, y, w, h = box
    bx = x + w - 11 if badge == "tr" else x + 11
    by = y - 2
    return sym(name, frames=2, arts=[art(1, [
        rrect(x, y, w, h, 10, fill="#fff2c00f", stroke="#ffd86688", width=1.5),
        circ(bx, by, 11, fill=GOLD, stroke=INK, width=1.5),
        circ(bx - 1.5, by - 1.5, 4.5, stroke=INK, width=2),
        line([(bx + 2, by + 2), (bx + 6.5, by + 6.5)], stroke=INK, width=2.5)])])


# ---------------------------------------------------------------- output

def _fmt(v, indent, width=118):
    one = json.dumps(v, ensure_ascii=False)
    if len(one) + indent <= width or not isinstance(v, (dict, list)):
        return one
    pad = " " * (indent + 2)
    if isinstance(v, list):
        items = [pad + _fmt(x, indent + 2) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + _fmt(x, indent + 2 + len(json.dumps(k)) + 2)
             for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write_scene(rel, note, symbols, manager, mine):
    """Writes assets/content/<rel>. Children of the manager symbol and whole symbols that were
    not made here (placed by others, for example loose pickups) are kept as they are."""
    path = os.path.join(ROOT, "assets", "content", rel)
    kept_children, kept_symbols = [], []
    if os.path.exists(path):
        old = json.load(open(path))
        made = {s["name"] for s in symbols}
        for s in old.get("symbols", []):
            if s["name"] == manager:
                kept_children = [c for c in s.get("children", []) if c.get("name") not in mine]
            elif s["name"] not in made and not s["name"].startswith(("Zoom_", "Hot_")):
                kept_symbols.append(s)
    for s in symbols:
        if s["name"] == manager:
            s["children"] = s["children"][:]
            # Others' placements stand above the room's looks and below the hotspots.
            first_hot = next((i for i, c in enumerate(s["children"]) if c["name"].startswith("d")),
                             len(s["children"]))
            s["children"][first_hot:first_hot] = kept_children
    doc = {"_note": note, "symbols": symbols + kept_symbols}
    with open(path, "w") as f:
        f.write(_fmt(doc, 0) + "\n")
    return kept_children, kept_symbols
