"""The kit of the content scripts: the shapes of docs/content-format.md (every script draws with
these), placements and symbols, the pieces every close-up shares, the manager builder of a
scene, and the writers with their --check.

Shapes take their colours as "#rrggbb" or "#rrggbbaa"; a key left at None is not written. A
fill may be a gradient (lin, rad), and rect, rrect, ell, circ, oval and poly take a `shadow`
(shadow()) and a `blur` (feathered edges, in units); line takes a `shadow`.

Scene scripts (tools/scenes/make_<scene>.py) `from common import *` and end with
`sys.exit(scene_main(...))` (see scene_main). The other scripts (tools/make_inventory.py,
tools/make_panel_content.py) import the shapes and `render` / `write_or_check` from here.

A scene's file is the scene script's alone: the loose pickups standing in the room are placed
from the shared table tools/scenes/loose.py (whose symbols tools/make_panel_content.py draws)."""
import json
import os
import sys

import loose

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

INK = "#2a1d13"
GOLD = "#d4a437"
HINT = "#c9bda4"
TITLE = "#d4a437"


def _clean(d):
    return {k: v for k, v in d.items() if v is not None}


def lin(x0, y0, x1, y1, *stops):
    """A linear gradient fill from (x0, y0) to (x1, y1) in the clip's units; each stop is
    (offset 0..1, colour)."""
    return {"linear": [x0, y0, x1, y1], "stops": [[o, c] for o, c in stops]}


def rad(cx, cy, r, *stops):
    """A radial gradient fill from the centre (cx, cy) out to the radius r; stops as for lin."""
    return {"radial": [cx, cy, r], "stops": [[o, c] for o, c in stops]}


def shadow(dx, dy, blur, color):
    """A shadow for a shape: its silhouette moved by (dx, dy), blurred over `blur` units."""
    return {"dx": dx, "dy": dy, "blur": blur, "color": color}


def rect(x, y, w, h, fill=None, stroke=None, width=None, alpha=None, shadow=None, blur=None):
    return _clean({"type": "rect", "box": [x, y, w, h], "fill": fill, "stroke": stroke,
                   "width": width, "alpha": alpha, "shadow": shadow, "blur": blur})


def rrect(x, y, w, h, r, fill=None, stroke=None, width=None, alpha=None, shadow=None, blur=None):
    return _clean({"type": "roundrect", "box": [x, y, w, h], "r": r, "fill": fill,
                   "stroke": stroke, "width": width, "alpha": alpha, "shadow": shadow,
                   "blur": blur})


def ell(x, y, w, h, fill=None, stroke=None, width=None, alpha=None, shadow=None, blur=None):
    return _clean({"type": "ellipse", "box": [x, y, w, h], "fill": fill, "stroke": stroke,
                   "width": width, "alpha": alpha, "shadow": shadow, "blur": blur})


def circ(cx, cy, r, fill=None, stroke=None, width=None, alpha=None, shadow=None, blur=None):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, stroke, width, alpha, shadow, blur)


def oval(cx, cy, rx, ry, fill=None, stroke=None, width=None, alpha=None, shadow=None, blur=None):
    """An ellipse given by its centre and its two radii."""
    return ell(cx - rx, cy - ry, 2 * rx, 2 * ry, fill, stroke, width, alpha, shadow, blur)


def line(points, stroke=INK, width=None, alpha=None, shadow=None):
    return _clean({"type": "line", "points": [list(p) for p in points], "stroke": stroke,
                   "width": width, "alpha": alpha, "shadow": shadow})


def poly(points, fill=None, stroke=None, width=None, alpha=None, shadow=None, blur=None):
    return _clean({"type": "polygon", "points": [list(p) for p in points], "fill": fill,
                   "stroke": stroke, "width": width, "alpha": alpha, "shadow": shadow,
                   "blur": blur})


def text(x, y, w, h, s, size=16, color="#ffffff", align="center", bold=None, alpha=None):
    return _clean({"type": "text", "box": [x, y, w, h], "text": s, "size": size, "color": color,
                   "align": align, "bold": bold, "alpha": alpha})


def gear(cx, cy, r, teeth=8, fill=None, stroke=None, width=None, hole=None):
    """A toothed wheel: `teeth` square teeth around a rim of radius r, a hub hole of colour `hole`."""
    import math
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        rr = r if (k % 4) in (0, 1) else r * 0.78
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    s = [poly(pts, fill=fill, stroke=stroke, width=width)]
    if hole:
        s.append(circ(cx, cy, r * 0.3, fill=hole, stroke=stroke, width=width))
    return s


def lift(shapes, dy):
    """The shapes moved up by `dy` (a room's thing raised clear of the banner strip at the foot
    of the screen)."""
    out = []
    for s in shapes:
        s = dict(s)
        if "box" in s:
            x, y, w, h = s["box"]
            s["box"] = [x, y - dy, w, h]
        if "points" in s:
            s["points"] = [[x, y - dy] for x, y in s["points"]]
        out.append(s)
    return out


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

def rgb_digits(colour):
    """A colour's hex digits with the short forms ("#rgb", "#rgba") written out."""
    c = colour.lstrip("#")
    return "".join(d * 2 for d in c) if len(c) in (3, 4) else c


def mix(a, b, t):
    """The colour t (0..1) of the way from a to b; a's opacity, if it gives one, kept as written."""
    ca, cb = rgb_digits(a), rgb_digits(b)
    rgb = [int(ca[i:i + 2], 16) + (int(cb[i:i + 2], 16) - int(ca[i:i + 2], 16)) * t for i in (0, 2, 4)]
    return "#" + "".join("%02x" % round(v) for v in rgb) + ca[6:8]


def shade(c, k):
    """c lightened (k > 0, towards white) or darkened (k < 0, towards black) by |k|."""
    return mix(c, "#ffffff" if k > 0 else "#000000", abs(k))


def backdrop(back, edge, light=None):
    """The close-up's backing board in a scene's own colours, with its shadow line. With the
    room's `light` (a direction of LIGHTS) the board is paler on the side the light comes from
    and falls into shade on the other."""
    if light is None:
        return [rrect(122, 90, 612, 272, 10, fill=back, stroke=edge, width=1),
                rect(122, 300, 612, 4, fill="#00000033")]
    sx, sy = light_step(light)
    cx, cy, hx, hy = 428, 226, 306 * sx, 136 * sy
    if not sx and not sy:
        hy = -136
    fill = lin(cx + hx, cy + hy, cx - hx, cy - hy, (0, shade(back, 0.07)), (0.5, back), (1, shade(back, -0.3)))
    return [rrect(122, 90, 612, 272, 10, fill=fill, stroke=edge, width=1),
            rect(122, 300, 612, 5, fill="#00000055")]


def zoom_frame2(view_symbol):
    """Frame 2 of a zoom view: the shared close-up panel and the close-up itself."""
    return [place("ZoomPanel", frames=2), place(view_symbol, name="view", frames=2)]


def thumb(name, view, before, after, extra=None, label="end"):
    """A thumbnail zoom view: frame 1 the closed look before the decisive step, frame 2 the
    close-up `view`, frame 3 (`label`) the look after it; `extra` are its further children (the
    item pictures pt1.. on frame 3). Its clip class is a row of thumbnails() in the scene's
    Thumbnails.cpp."""
    return sym(name, frames=3, labels={label: 3}, arts=[art(1, before), art(3, after)],
               children=zoom_frame2(view) + (extra or []))


def hint(s, frames=None, y=334):
    """A line of text at the foot of a close-up panel."""
    return art(frames, [text(130, y, 596, 24, s, size=15, color=HINT)])


def caption(name, before, after, y=334):
    """The line at the foot of a close-up that follows what is left to take: place it as "cap" on
    the frame of the view's pickup spots pt<n>; it shows `before` while one of them is there and
    `after` once all are taken (the pickup blocks turn it)."""
    return sym(name, frames=2, arts=[art(1, [text(130, y, 596, 24, before, size=15, color=HINT)]),
                                     art(2, [text(130, y, 596, 24, after, size=15, color=HINT)])])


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


RIM = "#ffe3a3"      # the warm light a thing that can be opened catches along its edge
GLINT = "#fff6dc"    # the glint on its lit corner
MARGIN = 9           # a hotspot's box reaches about this far beyond the thing it stands for


# The directions a room's light may come from, as (x, y) steps from a thing towards the light.
LIGHTS = {"top": (0, -1), "top-right": (1, -1), "right": (1, 0), "bottom-right": (1, 1),
          "bottom": (0, 1), "bottom-left": (-1, 1), "left": (-1, 0), "top-left": (-1, -1)}


def light_step(light):
    """The (x, y) step towards a room's light ("top-right", "left", ... : LIGHTS)."""
    if light not in LIGHTS:
        raise ValueError("unknown light direction %r (one of %s)" % (light, ", ".join(LIGHTS)))
    return LIGHTS[light]


def light_towards(box, source):
    """The direction (LIGHTS) from the middle of `box` towards a lamp, a candle or a fire at the
    stage point `source`, to the nearest eighth of a turn."""
    import math
    x, y, w, h = box
    dx, dy = source[0] - (x + w / 2), source[1] - (y + h / 2)
    if dx == 0 and dy == 0:
        return "top"
    k = round(math.atan2(dy, dx) / (math.pi / 4)) % 8
    return ["right", "bottom-right", "bottom", "bottom-left", "left", "top-left", "top", "top-right"][k]


def mirrored(light):
    """The light seen from the other side of its source: a thing standing to the right of a
    window that lights the room from the top right is lit from its top left."""
    sx, sy = light_step(light)
    return next(k for k, v in LIGHTS.items() if v == (-sx, sy))


def _glint(px, py):
    """The four-pointed glint at (px, py): a long upright stroke, a shorter level one, a small
    diagonal pair and a bright dot."""
    return [line([(px, py - 8), (px, py + 8)], stroke=GLINT, width=1.5, alpha=0.95),
            line([(px - 6, py), (px + 6, py)], stroke=GLINT, width=1.5, alpha=0.95),
            line([(px - 3, py - 3), (px + 3, py + 3)], stroke=GLINT, width=1, alpha=0.6),
            line([(px - 3, py + 3), (px + 3, py - 3)], stroke=GLINT, width=1, alpha=0.6),
            circ(px, py, 1.8, fill=GLINT)]


def hotspot_mark(box, corner="tr", light=None):
    """How a place that can be opened catches the eye: a thin rim of warm light along the edges of
    the thing (the hotspot's box less the margin of touch around it, MARGIN) that face the room's
    light, brightest on the lit side and fading away from it, and a small four-pointed glint where
    the light strikes.

    light   the direction the light comes from (LIGHTS): from a corner ("top-right", "bottom-left",
            ...) the rim runs along the top (or bottom) edge and turns down (or up) the lit side,
            the glint on that corner; from a side ("top", "left", ...) the rim runs along that
            edge, brightest in its middle, the glint there. None: lit from the top right, or the
            top left when `corner` is "tl".
    Still strokes only: nothing of it moves, so a still room does not redraw."""
    if light is None:
        light = "top-left" if corner == "tl" else "top-right"
    sx, sy = light_step(light)
    x, y, w, h = box
    m = min(MARGIN, w / 4, h / 4)
    x, y, w, h = x + m, y + m, w - 2 * m, h - 2 * m
    if sx and sy:
        side = x if sx < 0 else x + w       # the lit side
        far = x + w if sx < 0 else x
        edge = y if sy < 0 else y + h       # the edge turned to the light
        toward = -sx                        # from the lit corner towards the far end
        inward = -sy                        # from that edge into the thing
        down = min(h * 0.4, 28)
        mid = side + toward * w * 0.55
        return [
            # the rim: brightest round the lit corner, fainter along the rest of the edge
            line([(side, edge + inward * down), (side, edge + inward * 4), (side + toward * 4, edge),
                  (mid, edge)], stroke=RIM, width=2, alpha=0.75),
            line([(mid, edge), (far - toward * 6, edge)], stroke=RIM, width=1.5, alpha=0.3)
        ] + _glint(side, edge)
    # From one side: along the middle of that edge, fading towards both of its ends.
    if sy:
        edge = y if sy < 0 else y + h
        c, half, length = x + w / 2, w / 2, w

        def at(t):
            return (c + t, edge)
    else:
        edge = x if sx < 0 else x + w
        c, half, length = y + h / 2, h / 2, h

        def at(t):
            return (edge, c + t)
    bright = length * 0.275
    px, py = at(0)
    return [line([at(-bright), at(bright)], stroke=RIM, width=2, alpha=0.75),
            line([at(-half + 6), at(-bright)], stroke=RIM, width=1.5, alpha=0.3),
            line([at(bright), at(half - 6)], stroke=RIM, width=1.5, alpha=0.3)] + _glint(px, py)


def hotspot_outline(name, box):
    """The clear outline of a hotspot for players who ask for it (the hotspotOutlines setting): a
    see-through frame over the hotspot's box. The hotspot's manager shows it only when the setting
    is on."""
    x, y, w, h = box
    return sym(name, arts=[art(None, [
        rrect(x, y, w, h, 10, fill="#fff2c014", stroke="#ffd866cc", width=2)])])


def hotspot(name, box, corner="tr", light=None):
    """A hotspot and its outline symbol <name>Outline: frame 1 active (the rim and glint of
    hotspot_mark, lit from `light`, and the outline as child `outline`, hidden until the manager
    shows it), frame 2 inactive (nothing)."""
    outline = name + "Outline"
    # The mark is a few strokes: the whole box takes the touch.
    return [sym(name, frames=2, arts=[art(1, hotspot_mark(box, corner, light))],
                children=[place(outline, name="outline", frames=1, visible=False, mouse=False)],
                hit=list(box)),
            hotspot_outline(outline, box)]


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


def scene_text(note, symbols, manager):
    """The text of a scene's file: its symbols, with the scene's loose pickups (tools/scenes/
    loose.py) placed in the manager above the room's looks and below the hotspots."""
    symbols = [dict(s) for s in symbols]
    for s in symbols:
        if s["name"] == manager:
            s["children"] = s["children"][:]
            first_hot = next((i for i, c in enumerate(s["children"]) if c.get("name", "").startswith("d")),
                             len(s["children"]))
            s["children"][first_hot:first_hot] = loose.placements(manager)
    return content_text({"_note": note, "symbols": symbols})


def content_text(doc):
    """A content file's text as the scene writer lays it out."""
    return _fmt(doc, 0) + "\n"


# ---------------------------------------------------------------- the manager of a scene

def build_manager(manager, prefix, views, hotspots, glint_left=(), room=(), light=None, lit=None,
                  look=None):
    """A scene's hotspot manager and every symbol under it.

    manager     the manager's symbol ("Symbol21_618"); its hotspots' symbols are named
                <prefix>Hot<n>_<number after the underscore> ("iooHot3_618")
    views       [(n, maker)]: maker() returns the symbols of zoom view m<n>, the zoom view first
    hotspots    {n: (x, y, w, h)}: the box of hotspot d<n> in the room
    glint_left  the hotspots whose glint sits at the top left (else top right); with `light`, the
                hotspots lit from the other side of the light's source (mirrored)
    room        [(instance, maker)]: clips standing in the room itself below the hotspots (a use
                spot such as the ladder of "main"); maker() returns their symbols, the placed
                one first
    light       the room's light: where the rim and glint of each hotspot sit (hotspot_mark). A
                direction (LIGHTS: "top-right", "left", ...) for a light from afar (the moon
                through a window), or the stage point (x, y) of a lamp, a candle or a fire in
                the room, each hotspot then lit from its side towards it (light_towards); None
                keeps the top right
    lit         {n: direction}: a hotspot lit from another side than the room's light
    look        the room itself (its walls, floor, window and furniture): shapes drawn under
                everything the manager places, as the symbol <prefix>Room_<number>, which takes
                no touches
    Returns (symbols, mine): the manager first, and the instance names it places."""
    number = manager.split("_")[-1]
    symbols, kids = [], []
    if look:
        symbols.append(sym("%sRoom_%s" % (prefix, number), arts=[art(None, look)]))
        kids.append(place(symbols[-1]["name"], mouse=False))
    for n, maker in views:
        made = maker()
        kids.append(place(made[0]["name"], name="m%d" % n))
        symbols += made
    for name, maker in room:
        made = maker()
        kids.append(place(made[0]["name"], name=name))
        symbols += made
    for n, box in hotspots.items():
        hot = "%sHot%d_%s" % (prefix, n, number)
        kids.append(place(hot, name="d%d" % n, button=True))
        own = light_towards(box, light) if isinstance(light, (tuple, list)) else light
        if own is not None and n in glint_left:
            own = mirrored(own)
        if lit and n in lit:
            own = lit[n]
        symbols += hotspot(hot, box, corner="tl" if n in glint_left else "tr", light=own)
    return [sym(manager, children=kids)] + symbols, {k["name"] for k in kids if "name" in k}


def scene_main(rel, note, manager, prefix, views, hotspots, glint_left=(), room=(), argv=None,
               light=None, lit=None, look=None, finish=None):
    """The whole of a scene script: builds the manager (build_manager, lit from `light`) and
    writes assets/content/<rel>, or with --check only compares and returns 1 when the file
    differs.
        if __name__ == "__main__":
            sys.exit(scene_main("scenes/f2.json", NOTE, "Symbol21_618", "ioo", VIEWS, HOTSPOTS,
                                light="top-left"))"""
    argv = sys.argv[1:] if argv is None else argv
    symbols, _ = build_manager(manager, prefix, views, hotspots, glint_left, room, light, lit, look)
    if finish:
        symbols = finish(symbols)      # a last pass over every symbol (e.g. interior.within_budget)
    path = os.path.join(ROOT, "assets", "content", rel)
    script = os.path.relpath(os.path.abspath(sys.argv[0]), ROOT)
    return write_or_check({path: scene_text(note, symbols, manager)}, script, "--check" in argv)


# ---------------------------------------------------------------- other content files

def render(note, syms):
    """The text of a content file with one symbol a line: the note, then the symbols."""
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
                print("%s is not what %s writes (run it without --check to write it)"
                      % (os.path.relpath(path, ROOT), script))
                status = 1
        else:
            with open(path, "w") as f:
                f.write(body)
    return status
