#!/usr/bin/env python3
"""Writes assets/content/inventory.json: the drawn content of the inventory.

  pic_<key>            the picture of each of the 61 items, drawn around (0, 0), 150 units wide
  EggPicture           one egg: the eggs' picture is three of it, and the rooms place it too
  item_<key>           the item clip of the bar (frame 1 idle, frame 2 selected), the picture at
                       scale 0.4; stacked items carry the counter text `gtxt`
  SlotMarker           a slot of the bar (frame 1 plain, frame 2 highlighted)
  InvContent           the bar's content: slot markers nn0..nn34 and item clips md1..md61
  Symbol407copy3_269   the bar `pannals`: window, mask, content and the scroll buttons
  ItemCaption          the caption `ntxt`: frame k names item k, label "end" is blank
  FlyItem              the flying item `called`: frame k shows the picture of item k
  FlyGlow, PickMarker  the glow `drops` and the marker `called1`
  InvPanel             the inspection panel `panel`: frame 1 closed, a page clip on frames 2..14
                       and 18, the closer fgdxgdfg_181 on every open frame
  wq...                empty page clips, written only while no other content file defines them

The item ids, keys and captions come from the catalogue table in inventory/Catalogue.cpp, the
one place where they are written; this script reads the first three fields of each row there.
The pictures themselves are drawn below, one small function per key.

Usage: tools/make_inventory.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written
"""
import glob
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
from common import ROOT, lin, line, mix, oval, poly, rad, rect, render, rrect, shadow, text, write_or_check  # noqa: E402

CATALOGUE = os.path.join(ROOT, "inventory", "Catalogue.cpp")
OUT = os.path.join(ROOT, "assets", "content", "inventory.json")

# ---------------------------------------------------------------- the bar's geometry
SLOTS = 35           # five to a page, seven pages
PITCH = 76           # 380 / 5
FIRST_X, FIRST_Y = 40, 90
ITEM_SCALE = 0.4     # the picture in the bar; the flying item lands at this scale
WINDOW = [0, 52, 104, 380]  # the bar's window (and mask), in shell units
STACKED = {10, 18, 38, 42, 43}
CAPTION_AT = (100, 440)  # where the shell places the caption `ntxt`
PANEL = [116, 56, 568, 372]  # the open inspection panel, right of the bar, below the top strip

# Panel frame -> page clip (the pages of the inspectable items).
PAGES = {
    2: "wqSymbol28_177", 3: "wqSymbol21copy_185", 4: "wqSymbol25_224", 5: "wqSymbol32_231",
    6: "wqSymbol27_234", 7: "wqSymbol20_237", 8: "wqSymbol33_241", 9: "wqSymbol31_244",
    10: "wqSymbol26_246", 11: "wqSymbol24_249", 12: "wqSymbol23_252", 13: "wqSymbol30_253",
    14: "wqSymbol29_257", 18: "wqSymbol34_261",
}


def read_catalogue():
    rows = re.findall(r'^\s*\{(\d+),\s*"(\w+)",\s*"([^"]*)",\s*$', open(CATALOGUE).read(), re.M)
    items = [(int(i), k, c) for i, k, c in rows]
    ids = [i for i, _, _ in items]
    if ids != list(range(1, 62)):
        sys.exit("make_inventory: the catalogue rows are not ids 1..61 in order: %s" % ids)
    return items


INK = "#2a1d12"
# The glazed tile and the piece broken out of it.
EGGS = "one egg"  # drawn as a placement of EggPicture, not as shapes
EGG_SCALE = 1.7   # the egg filling the item's picture
TILE_GLAZE, TILE_BLUE = "#f3f5f7", "#2f5d9e"
TILE_CLAY, TILE_CLAY_D = "#d08a5c", "#a4603a"  # the fired terracotta under the glaze
TILE_NOTCH = [(-15, -55), (-10, -45), (-12, -37), (-3, -33), (6, -39), (10, -35), (15, -55)]


# ---------------------------------------------------------------- light, volume, material
# Every picture is lit as the bar lights it: from the top left. A body's colour runs from a lit
# tint on the side towards the light through its own colour to a shade on the far side; round
# things are lit from a spot up and to the left of their centre; a thing casts a soft shadow down
# and to the right, where it would lie on a shelf or the bar's slot.
LIGHT = "#fff4dc"   # the warm light every lit face turns towards
SHADE = "#140c06"   # the dark every turned-away face turns towards
SHADOW_INK = "#00000059"


def lit(c, t):
    return mix(c, LIGHT, t)


def shaded(c, t):
    return mix(c, SHADE, t)


# How each material takes the light: stops from the lit side (0) to the far side (1).
FINISH = {
    "matte": lambda c: [(0, lit(c, 0.28)), (0.45, c), (1, shaded(c, 0.42))],
    "wood": lambda c: [(0, lit(c, 0.3)), (0.35, c), (1, shaded(c, 0.45))],
    "metal": lambda c: [(0, lit(c, 0.6)), (0.28, lit(c, 0.12)), (0.6, c), (1, shaded(c, 0.55))],
    "gloss": lambda c: [(0, lit(c, 0.7)), (0.22, lit(c, 0.2)), (0.6, c), (1, shaded(c, 0.5))],
}


def grad(p0, p1, base, finish="matte"):
    """A linear fill from the lit point p0 to the shaded point p1."""
    return lin(*(round(v, 1) for v in (*p0, *p1)), *FINISH[finish](base))


def boxlit(x, y, w, h, base, finish="matte"):
    """A body filling the box x, y, w, h, lit from its top left corner."""
    return grad((x, y), (x + w * 0.7, y + h), base, finish)


def dome(cx, cy, r, base, finish="gloss"):
    """A round body of radius r about (cx, cy): lit from a spot up and left of its centre."""
    return rad(round(cx - 0.38 * r, 1), round(cy - 0.42 * r, 1), round(1.45 * r, 1), *FINISH[finish](base))


def cast(shape, dx=5, dy=7, colour=SHADOW_INK):
    """The shape and, beneath it, the shadow it casts down and to the right: its outline moved
    and filled in a see-through dark. (A flat copy: at the bar's size it reads as a soft shadow,
    and it costs one more fill, where a feathered shadow costs a blurred mask per shape.)"""
    return [drop(shape, dx, dy, colour), shape]


def glow(cx, cy, rx, ry, colour, feather, alpha=None):
    """A soft patch of light or colour: a small one with its edges feathered over `feather`
    units, a large round one (a halo) as light fading from its middle to nothing at its rim,
    which costs far less to draw than feathering so many pixels."""
    if max(rx, ry) <= 32:
        return dict(oval(cx, cy, rx, ry, colour, alpha=alpha), blur=feather)
    c = colour[:7]
    a = 1 if alpha is None else alpha
    return oval(cx, cy, rx, ry, rad(cx, cy, max(rx, ry), (0, c + "%02x" % round(255 * a)),
                                    (0.55, c + "%02x" % round(160 * a)), (1, c + "00")))


def drop(shape, dx=0, dy=4, colour="#00000040"):
    """A large shape's shadow the cheap way: its outline moved and filled flat, no feathering
    (lay two or three of them, a little further each time, for a soft edge)."""
    if shape["type"] == "line":
        s = dict(shape, stroke=colour)
        s.pop("alpha", None)
    else:
        s = {k: v for k, v in shape.items() if k not in ("stroke", "width", "shadow", "blur", "alpha")}
        s["fill"] = colour
    if "box" in s:
        s["box"] = [s["box"][0] + dx, s["box"][1] + dy] + s["box"][2:]
    if "points" in s:
        s["points"] = [[x + dx, y + dy] for x, y in s["points"]]
    return s


def soft_drop(shape, dx=0, dy=3, colour="#000000", alpha=0.45, steps=3):
    """Stacked flat copies of a large shape under it, each further off and fainter: a soft
    shadow without a blurred mask. Of a rectangle only the bands that show beyond its right and
    lower edges are drawn, so a large panel's shadow costs a few thin strips, not the panel
    again."""
    out = []
    for k in range(steps, 0, -1):
        c = colour + "%02x" % round(255 * alpha / steps)
        if shape["type"] in ("rect", "roundrect") and dx >= 0 and dy >= 0:
            x, y, w, h = shape["box"]
            r = max(shape.get("r", 0), 4, k * max(dx, dy))
            ox, oy = x + k * dx, y + k * dy
            out.append(rrect(ox, oy + h - 2 * r, w, 2 * r, r, c))
            if k * dx > 0:
                out.append(rect(ox + w - r, oy + r * 0.3, r, h - 2.3 * r, c))
        else:
            out.append(drop(shape, k * dx, k * dy, c))
    return out


def _across(p0, p1):
    """The unit normal of p0..p1 that points towards the light (up and left), and the unit
    direction."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    nx, ny = -uy, ux
    if nx + ny > 0:
        nx, ny = -nx, -ny
    return nx, ny, ux, uy


def rod(p0, p1, w, base, finish="wood", stroke=INK, width=3, cap=0.45, w1=None):
    """A rounded bar from p0 to p1, w wide (w1 at p1 when it tapers), lit along the side that
    faces the light: a stick, a shaft, a handle, a rail."""
    nx, ny, ux, uy = _across(p0, p1)
    h0, h1 = w / 2, (w if w1 is None else w1) / 2
    c0, c1 = cap * h0, cap * h1
    (x0, y0), (x1, y1) = p0, p1
    pts = [(x0 + nx * h0, y0 + ny * h0), (x1 + nx * h1, y1 + ny * h1),
           (x1 + ux * c1 + nx * h1 * 0.5, y1 + uy * c1 + ny * h1 * 0.5),
           (x1 + ux * c1 - nx * h1 * 0.5, y1 + uy * c1 - ny * h1 * 0.5),
           (x1 - nx * h1, y1 - ny * h1), (x0 - nx * h0, y0 - ny * h0),
           (x0 - ux * c0 - nx * h0 * 0.5, y0 - uy * c0 - ny * h0 * 0.5),
           (x0 - ux * c0 + nx * h0 * 0.5, y0 - uy * c0 + ny * h0 * 0.5)]
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    hm = (h0 + h1) / 2
    fill = grad((mx + nx * hm, my + ny * hm), (mx - nx * hm, my - ny * hm), base, finish)
    return poly([(round(x, 1), round(y, 1)) for x, y in pts], fill, stroke, width)


def sheen(p0, p1, w, colour=LIGHT, width=2.5, alpha=0.7, inset=0.3):
    """The thin line of light along the lit side of a rod(p0, p1, w)."""
    nx, ny, _, _ = _across(p0, p1)
    d = w * inset
    return line([(round(p0[0] + nx * d, 1), round(p0[1] + ny * d, 1)),
                 (round(p1[0] + nx * d, 1), round(p1[1] + ny * d, 1))], colour, width, alpha=alpha)


def annulus(cx, cy, rx, ry, t, n=36):
    """The points of a ring (an ellipse less a smaller one inside it): one polygon whose inner
    outline runs the other way round, so the middle stays open."""
    outer = [(round(cx + rx * math.cos(2 * math.pi * k / n), 1), round(cy + ry * math.sin(2 * math.pi * k / n), 1))
             for k in range(n)]
    inner = [(round(cx + (rx - t) * math.cos(-2 * math.pi * k / n), 1), round(cy + (ry - t) * math.sin(-2 * math.pi * k / n), 1))
             for k in range(n)]
    return outer + [outer[0], inner[0]] + inner[1:] + [inner[0]]


def ring_shape(cx, cy, rx, ry, t, base, finish="metal", stroke=INK, width=2.5):
    """A ring lit from the top left, outlined inside and out."""
    return [poly(annulus(cx, cy, rx, ry, t), grad((cx - rx, cy - ry), (cx + rx * 0.6, cy + ry), base, finish)),
            oval(cx, cy, rx, ry, None, stroke, width), oval(cx, cy, rx - t, ry - t, None, stroke, width)]


def highlight(cx, cy, rx, ry, alpha=0.6):
    """The bright spot where the light falls on a glossy curve: a faint patch round a brighter
    core."""
    return [oval(cx, cy, rx, ry, "#ffffff", alpha=round(alpha * 0.45, 2)),
            oval(cx - rx * 0.15, cy - ry * 0.15, rx * 0.55, ry * 0.55, "#ffffff", alpha=round(alpha * 0.7, 2))]


def button(colour, ring="#c9ced6"):
    """A round push button in its metal bezel: the domed cap lit from the top left."""
    return [*cast(oval(0, 0, 54, 54, grad((-40, -40), (40, 44), ring, "metal"), INK, 3)),
            oval(0, 0, 44, 44, shaded(ring, 0.55)),
            oval(0, -3, 40, 40, dome(0, -3, 40, colour), INK, 2),
            line(ellipse_points(0, -3, 33, 33, start=200, end=250, n=6), "#ffffff", 4, alpha=0.55),
            *highlight(-13, -19, 11, 7, 0.75)]


def jar(body, shape, extra=()):
    """A round-bellied pot standing on its foot."""
    return [*cast(poly(shape, grad((-55, -30), (40, 60), body, "gloss"), INK, 3))] + list(extra)


POT = [(-40, -30), (40, -30), (55, 10), (40, 55), (-40, 55), (-55, 10)]


def turned(points, deg, about=(0, 0)):
    """The points turned by `deg` degrees (clockwise on the screen) about `about`."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    ox, oy = about
    return [(round(ox + (x - ox) * c - (y - oy) * s, 1), round(oy + (x - ox) * s + (y - oy) * c, 1)) for x, y in points]


def ellipse_points(cx, cy, rx, ry, deg=0, n=28, start=0, end=360):
    """The outline of an ellipse (or an arc of it, `start`..`end` degrees) turned by `deg`."""
    pts = [(cx + rx * math.cos(math.radians(start + (end - start) * k / n)),
            cy + ry * math.sin(math.radians(start + (end - start) * k / n))) for k in range(n + (0 if end - start == 360 else 1))]
    return turned(pts, deg, (cx, cy))


def band_of(points, y0, y1):
    """The part of a polygon between the heights y0 and y1 (the polygon cut by two level lines)."""
    def cut(pts, y, keep_below):
        out = []
        for k, (x2, y2) in enumerate(pts):
            x1, y1_ = pts[k - 1]
            in1 = y1_ >= y if keep_below else y1_ <= y
            in2 = y2 >= y if keep_below else y2 <= y
            if in1 != in2:
                t = (y - y1_) / (y2 - y1_)
                out.append((round(x1 + t * (x2 - x1), 1), y))
            if in2:
                out.append((x2, y2))
        return out
    return cut(cut(points, y0, True), y1, False)


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def _area(points):
    """Twice the signed area of a polygon (positive when it runs clockwise on the screen)."""
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))


def sides(points, dx, dy):
    """The faces of a flat thing's thickness that show from the front: the outline pushed (dx, dy)
    away from the light and joined to itself along each run of edges that face that way, one
    polygon a run (a tile seen a little from above shows its lower and right edges)."""
    n, turn = len(points), _area(points)

    def faces(i):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        nx, ny = (y1 - y0, x0 - x1) if turn > 0 else (y0 - y1, x1 - x0)
        return nx * dx + ny * dy > 0
    facing = [faces(i) for i in range(n)]
    if all(facing) or not any(facing):
        return []
    start = facing.index(False)
    runs, run = [], []
    for k in range(1, n + 1):
        i = (start + k) % n
        if facing[i]:
            run = run or [points[i]]
            run.append(points[(i + 1) % n])
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return [[(round(x, 1), round(y, 1)) for x, y in r + [(x + dx, y + dy) for x, y in reversed(r)]] for r in runs]


def slab(points, dx, dy, top, side, stroke=INK, width=3, shadow=(5, 7)):
    """A flat thing with a thickness (a tile, a shard): its shadow, the faces of its edges that
    show, in `side`, and its top face filled with `top`."""
    out = [drop(poly(points, "#000"), dx + shadow[0], dy + shadow[1], SHADOW_INK)] if shadow else []
    out += [poly(s, side, stroke, width * 0.8) for s in sides(points, dx, dy)]
    return out + [poly(points, top, stroke, width)]


def turned_body(p0, p1, profile, n=5):
    """The outline of a round thing turned about the axis p0..p1 (a pestle, a handle):
    `profile` gives its half width at points along the axis (0 at p0, 1 at p1); both ends are
    rounded with the half width there."""
    (x0, y0), (x1, y1) = p0, p1
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux

    def at(t, w):
        return x0 + ux * t * length + nx * w, y0 + uy * t * length + ny * w

    def cap(t, w, a0):
        cx, cy = at(t, 0)
        return [(cx + w * (math.cos(a) * nx + math.sin(a) * ux), cy + w * (math.cos(a) * ny + math.sin(a) * uy))
                for a in (a0 + math.pi * k / n for k in range(1, n))]
    left = [at(t, w) for t, w in profile]
    right = [at(t, -w) for t, w in reversed(profile)]
    pts = left + cap(profile[-1][0], profile[-1][1], 0) + right + cap(profile[0][0], profile[0][1], math.pi)
    return [(round(x, 1), round(y, 1)) for x, y in pts]


def disc(turn=0.0, r=56, shadow=True):
    """The round disc: a heavy iron plate, its thickness showing below and to the right, two
    grooves turned in its face and the square hole of the axle it turns on in the oven's slot.
    `turn` (degrees, clockwise) turns the face about its axle: the stove draws the disc turning
    in its slot with it."""
    s = r / 56
    face = oval(0, 0, r, r, grad((-0.9 * r, -0.9 * r), (0.7 * r, 0.9 * r), IRON, "metal"), INK, 3)
    out = [drop(face, 5 * s + 6 * s, 7 * s + 9 * s, SHADOW_INK)] if shadow else []
    out += [oval(6 * s, 9 * s, r, r, shaded(IRON, 0.45), INK, 3), face,
            oval(0, 0, 0.8 * r, 0.8 * r, None, shaded(IRON, 0.35), 2.5),
            line(ellipse_points(0, 0, 0.9 * r, 0.9 * r, start=190, end=255, n=8), "#ffffff", 3 * s, alpha=0.6)]
    # Two grooves turned into the face; the square hole shows it turning in its slot.
    out += [oval(0, 0, 0.62 * r, 0.62 * r, None, shaded(IRON, 0.45), 2.5 * s),
            line(ellipse_points(0, 0, 0.64 * r, 0.64 * r, start=15, end=80, n=6), lit(IRON, 0.4), 2 * s, alpha=0.8),
            oval(0, 0, 0.44 * r, 0.44 * r, None, shaded(IRON, 0.4), 2 * s)]
    hub = [(-0.13 * r, -0.13 * r), (0.13 * r, -0.13 * r), (0.13 * r, 0.13 * r), (-0.13 * r, 0.13 * r)]
    return out + [oval(0, 0, 0.26 * r, 0.26 * r, grad((-0.2 * r, -0.2 * r), (0.2 * r, 0.2 * r), STEEL, "metal"), INK, 2),
                  poly(turned(hub, turn), "#16130f")]


NAIL = "#9aa4ad"


def nail(head, point, w=11, head_r=24):
    """One steel nail from the middle of its head to its point: the shank tapering to the point, lit
    along its side, the flat round head seen a little from above (its rim in shade), both casting
    their shadow. The bar, the flying item and the rooms that hold nails draw this one nail."""
    (hx, hy), (px, py) = head, point
    deg = math.degrees(math.atan2(py - hy, px - hx)) - 90   # the head lies across the shank
    s = w / 11
    shank = rod(head, point, w, NAIL, "metal", width=1.5 * s, cap=0.15, w1=1.2 * s)
    ux, uy = (px - hx) / math.hypot(px - hx, py - hy), (py - hy) / math.hypot(px - hx, py - hy)
    rim = poly(ellipse_points(hx + ux * 3 * s, hy + uy * 3 * s, head_r, head_r * 0.34, deg, n=20),
               shaded(NAIL, 0.45), INK, 1.5 * s)
    face = poly(ellipse_points(hx, hy, head_r, head_r * 0.34, deg, n=20),
                grad((hx - head_r, hy - head_r * 0.4), (hx + head_r * 0.6, hy + head_r * 0.4), "#aab3bb", "metal"), INK, 1.5 * s)
    return [*cast(shank, 4 * s, 6 * s), sheen(head, (hx + (px - hx) * 0.8, hy + (py - hy) * 0.8), w, width=2 * s, alpha=0.75),
            drop(rim, 4 * s, 6 * s, SHADOW_INK), rim, face]


RUNG = "#d0a266"


def rung_stick(p0, p1, w=18):
    """One of the sticks that become the ladder's rungs: a straight length of peeled wood, sawn
    square at both ends (the end towards the viewer shows its pale end grain and rings), a grain
    along it. The bar, the rooms and the ladder's page draw it."""
    s = w / 18
    nx, ny, ux, uy = _across(p0, p1)
    body = rod(p0, p1, w, RUNG, width=2.5 * s, cap=0.12)
    (x1, y1) = p1
    deg = math.degrees(math.atan2(uy, ux))
    end = poly(ellipse_points(x1, y1, w * 0.22, w * 0.5, deg, n=16), grad((x1 - w / 2, y1 - w / 2), (x1 + w / 2, y1 + w / 2), "#e2c08e"),
               INK, 1.5 * s)
    length = math.hypot(x1 - p0[0], y1 - p0[1])
    grain = [line([(round(p0[0] + ux * t0 * length - nx * w * o, 1), round(p0[1] + uy * t0 * length - ny * w * o, 1)),
                   (round(p0[0] + ux * t1 * length - nx * w * o, 1), round(p0[1] + uy * t1 * length - ny * w * o, 1))],
                  shaded(RUNG, 0.35), 1.5 * s)
             for t0, t1, o in ((0.1, 0.45, 0.12), (0.55, 0.85, -0.05))]
    return [*cast(body, 4 * s, 6 * s), sheen(p0, p1, w, width=2.5 * s, alpha=0.6), *grain, end,
            poly(ellipse_points(x1, y1, w * 0.1, w * 0.24, deg, n=10), None, "#a87a48", 1.2 * s)]


ICON_GROUND, ICON_GILT, ICON_ROBE = "#24407a", "#d4a437", "#a8322a"


def icon(cx=0, cy=0, k=1.0):
    """One icon: a small wooden tablet with an arched top, painted: a gilt frame round a deep blue
    ground, a saint in a red robe under a gold halo. Every icon is this one (the bar's picture and
    each recess of the Cellar's box), drawn around (cx, cy), 100 by 130 units at k = 1."""
    def at(points):
        return [(round(cx + x * k, 1), round(cy + y * k, 1)) for x, y in points]

    def arch(hw, top, bottom):
        return at([(-hw, bottom), (-hw, top + hw)] +
                  [(hw * math.cos(math.radians(a)), top + hw - hw * math.sin(math.radians(a))) for a in range(180, -1, -15)] +
                  [(hw, bottom)])
    board = arch(50, -65, 65)
    out = [*cast(poly(board, grad((cx - 50 * k, cy - 65 * k), (cx + 40 * k, cy + 65 * k), ICON_GILT, "metal"), INK, 3 * k), 5 * k, 7 * k),
           poly(arch(38, -53, 53), lin(0, cy - 53 * k, 0, cy + 53 * k, (0, lit(ICON_GROUND, 0.15)), (1, shaded(ICON_GROUND, 0.35))),
                shaded(ICON_GILT, 0.45), 2 * k),
           oval(cx, cy - 14 * k, 22 * k, 22 * k, dome(cx, cy - 14 * k, 22 * k, ICON_GILT, "metal")),
           poly(at([(-30, 53), (-26, 24), (-12, 12), (12, 12), (26, 24), (30, 53)]),
                grad((cx - 30 * k, cy + 12 * k), (cx + 20 * k, cy + 53 * k), ICON_ROBE), INK, 1.5 * k),
           oval(cx, cy - 12 * k, 11 * k, 13 * k, grad((cx - 11 * k, cy - 25 * k), (cx + 8 * k, cy), "#e8c39a"), INK, 1.5 * k),
           line(at([(0, 14), (0, 50)]), shaded(ICON_ROBE, 0.4), 2 * k),
           line(at([(-44, 40), (-44, -18)] + [(44 * math.cos(math.radians(a)), -21 - 44 * math.sin(math.radians(a))) for a in (160, 130, 110)]),
                "#fff3c8", 2.5 * k, alpha=0.75)]
    return out


def ring_piece(turn=0.0, r=64, cx=0, cy=0, shadow=True):
    """One piece of the sluice's gear ring: a third of a cast-iron ring, teeth round its outside, a
    bolt hole at each end where it meets the next piece. `turn` (degrees, clockwise from straight
    up) is where its middle points from the ring's centre (cx, cy): the ring's three places are 0,
    120 and 240, and every piece is this one drawing."""
    inner, tip = 0.56 * r, 1.16 * r
    outer = []
    teeth = 7
    for t in range(teeth * 4 + 1):
        a = turn - 60 + 120 * t / (teeth * 4)
        rr = tip if t % 4 in (1, 2) else r
        outer.append((rr, a))
    inside = [(inner, turn + 60 - 120 * t / 12) for t in range(13)]

    def xy(rr, a):
        return (round(cx + rr * math.sin(math.radians(a)), 1), round(cy - rr * math.cos(math.radians(a)), 1))
    body = poly([xy(rr, a) for rr, a in outer + inside],
                grad(xy(tip, turn - 90 + 45), xy(inner, turn + 90 + 45), IRON, "metal"), INK, 3 * r / 64)
    out = [drop(body, 5, 7, SHADOW_INK)] if shadow else []
    out += [body,
            line([xy(0.9 * r, turn - 52 + 104 * t / 8) for t in range(9)], shaded(IRON, 0.4), 2 * r / 64),
            line([xy(0.62 * r, turn - 50 + 100 * t / 8) for t in range(9)], lit(IRON, 0.6), 1.5 * r / 64, alpha=0.6)]
    for a in (turn - 48, turn + 48):
        hx, hy = xy(0.76 * r, a)
        out += [oval(hx, hy, 5 * r / 64, 5 * r / 64, "#16130f", lit(IRON, 0.3), 1.2 * r / 64)]
    return out


# ---------------------------------------------------------------- the 61 pictures
WOOD, WOOD_D, WOOD_L = "#9b6a3c", "#6e4725", "#c4915a"
IRON, STEEL, BRASS, GOLD = "#6f7b85", "#9aa4ad", "#c98b2e", "#d4a437"
# The warm flecked stone of the mortar and the pestle (the plain stone is a cool grey).
GRANITE, GRANITE_D = "#a39c90", "#6e685e"
# Lamp oil: clear olive-gold, not the amber of honey.
OIL, OIL_D = "#b8a73a", "#6f6322"
# The green paste ground from the leaves.
PASTE = "#5aa83c"


def pictures():
    p = {}
    # A wooden stick: a rounded length of wood with a knot and a twig's stub.
    a, b = (-60, 46), (58, -44)
    p["stick"] = [*cast(rod((4, -4), (14, -30), 7, WOOD, width=2.5, cap=0.6, w1=4)), *cast(rod(a, b, 17, WOOD)), sheen(a, b, 17),
                  oval(-24, 18, 5, 3, WOOD_D), line([(30, -20), (42, -30)], WOOD_D, 2.5),
                  line([(-44, 34), (-30, 24)], WOOD_D, 2)]
    # A stone: a grey rock, the facet that faces the light paler, a few pits.
    rock = [(-58, 20), (-40, -30), (5, -48), (50, -25), (60, 20), (30, 48), (-30, 46)]
    p["stone"] = [*cast(poly(rock, grad((-50, -40), (40, 50), "#8d8f93", "matte"), INK, 3)),
                  poly([(-40, -30), (5, -48), (22, -30), (-8, -6), (-48, -2)], "#c3c5c9", alpha=0.55),
                  poly([(60, 20), (30, 48), (-30, 46), (-8, 30), (34, 20)], "#4f5155", alpha=0.45),
                  oval(24, 18, 7, 4, "#5f6165"), oval(-24, 24, 4, 3, "#5f6165"), oval(-18, -24, 10, 4, "#ffffff", alpha=0.35)]
    # A magnifying glass: a brass-rimmed lens that shows the light through it, a turned handle.
    p["glass"] = [*cast(rod((14, 18), (62, 62), 14, "#6b3f1f", width=3, cap=0.8)),
                  rod((10, 14), (22, 26), 10, BRASS, "metal", width=2),
                  *cast(oval(-14, -14, 46, 46, rad(-26, -26, 64, (0, "#f2fbff"), (0.5, "#bfe6f5"), (1, "#7fb3cc"))))] + \
        ring_shape(-14, -14, 46, 46, 8, BRASS) + \
        [line([(-38, -20), (-30, -34), (-18, -40)], "#ffffff", 5, alpha=0.8), line([(-34, -4), (-30, -10)], "#ffffff", 4, alpha=0.6)]
    # A rope: a coil of twisted strands, the end hanging loose.
    rope = "#c8a165"
    coil = []
    for r, w in ((56, 12), (38, 11), (20, 9)):
        coil += [oval(0, 0, r, r * 0.92, None, shaded(rope, 0.55), w + 3), oval(0, 0, r, r * 0.92, None, rope, w)]
        coil += [line(ellipse_points(0, 0, r - w * 0.2, r * 0.92 - w * 0.2, start=190, end=280, n=8), lit(rope, 0.6), 2.5, alpha=0.8)]
        n = int(r / 3)
        coil += [line([(round((r - w / 2) * math.cos(2 * math.pi * k / n), 1), round((r - w / 2) * 0.92 * math.sin(2 * math.pi * k / n), 1)),
                       (round((r + w / 2) * math.cos(2 * math.pi * (k + 0.4) / n), 1), round((r + w / 2) * 0.92 * math.sin(2 * math.pi * (k + 0.4) / n), 1))],
                      shaded(rope, 0.35), 1.5) for k in range(n)]
    p["rope"] = [dict(oval(0, 0, 62, 57, None, "#00000070", 14))] + coil + \
        [line([(48, 26), (70, 62)], shaded(rope, 0.55), 13), line([(48, 26), (70, 62)], rope, 10),
         line([(50, 30), (62, 50)], lit(rope, 0.6), 2.5, alpha=0.8)] + \
        [line([(52 + 4 * k, 34 + 6 * k), (60 + 4 * k, 32 + 6 * k)], shaded(rope, 0.35), 1.5) for k in range(6)]
    # A hammer: a steel head with a lit top face, on a wooden handle.
    p["hammer"] = [*cast(rod((0, -28), (0, 66), 20, WOOD, cap=0.5)), sheen((0, -28), (0, 66), 20),
                   line([(-3, 10), (3, 20)], WOOD_D, 2), line([(-2, 40), (3, 48)], WOOD_D, 2),
                   *cast(rrect(-52, -62, 104, 38, 6, grad((-52, -62), (-40, -24), STEEL, "metal"), INK, 3)),
                   rect(30, -62, 22, 38, grad((30, -62), (40, -24), shaded(STEEL, 0.25), "metal"), INK, 2),
                   line([(-46, -57), (26, -57)], "#ffffff", 3, alpha=0.7)]
    # A bow: a curved limb of wood with a wrapped grip, its string drawn tight.
    limb = [(-30, -65), (-4, -54), (16, -30), (25, 0), (16, 30), (-4, 54), (-30, 65)]
    p["bow"] = [line([(-30, -65), (-30, 65)], "#e6e0cf", 2.5), *cast(line(limb, INK, 13)),
                line(limb, "#8a5a2b", 9), line([(x - 3, y) for x, y in limb[1:6]], lit("#8a5a2b", 0.55), 2.5, alpha=0.8),
                rrect(16, -14, 14, 28, 4, grad((16, -14), (30, 14), "#3a2a1e", "matte"), INK, 2),
                line([(18, -6), (28, -2)], "#6b5442", 2), line([(18, 4), (28, 8)], "#6b5442", 2)]
    # A small arrow: a shaft with a steel head and red feathers.
    a, b = (-58, 44), (42, -32)
    p["arrow"] = [*cast(rod(a, b, 8, "#8a5a2b", width=2, cap=0.3)),
                  *cast(poly([(62, -48), (28, -40), (48, -18)], grad((30, -46), (56, -24), STEEL, "metal"), INK, 2)),
                  poly([(-60, 45), (-72, 26), (-52, 32)], grad((-72, 26), (-52, 40), "#d0443a", "matte"), INK, 1.5),
                  poly([(-60, 45), (-44, 58), (-48, 38)], grad((-56, 38), (-44, 58), "#b03328", "matte"), INK, 1.5),
                  sheen(a, b, 8, width=1.5)]
    # The chip broken out of the tile's top edge (the tile's notch, four times as large, as the
    # page lays it at 0.4 over the tile at 1.6): a shard of glazed ceramic, the tile's glazed edge
    # with its blue border along the top, broken everywhere else: the pale fired clay shows in
    # its thickness and where the glaze has flaked along the break, the glaze catches the light.
    chip = [(x * 4, (y + 45) * 4) for x, y in TILE_NOTCH]
    tilt = -10  # lying a little askew: a loose shard, not a card squared to the slot

    def askew(points):
        return turned(points, tilt)
    p["piece"] = slab(askew(chip), 9, 17, grad((-60, -48), (40, 40), TILE_GLAZE, "gloss"), TILE_CLAY_D) + [
        poly(askew(band_of(chip, -12, 4)), grad((-60, -20), (60, 4), TILE_BLUE, "gloss")),
        line(askew([(-58, -36), (-40, 2), (-47, 30)]), TILE_CLAY, 4),
        line(askew([(-44, 30), (-12, 44), (20, 22)]), TILE_CLAY, 3, alpha=0.9),
        line(askew([(-50, -34), (-20, -35)]), "#ffffff", 5, alpha=0.95), line(askew([(6, -35), (20, -35)]), "#ffffff", 3, alpha=0.7),
        poly(askew([(-44, -8), (-20, -30), (-6, -30), (-38, 10)]), "#ffffff", alpha=0.4),
        *highlight(-26, 18, 10, 5, 0.7)]
    # A glazed wall tile, a chip broken out of its top edge (the notch the tile piece fills) and a
    # crack running down from it: a thick square of fired clay (its lower and right edges show),
    # its face glazed white with a blue border and flower, the glaze cushioned towards the edges
    # and shining where the light falls; the break shows the clay under the glaze.
    edge = [(-55, -55)] + TILE_NOTCH + [(55, -55), (55, 55), (-55, 55)]
    p["tile"] = slab(edge, 6, 10, grad((-55, -55), (40, 55), TILE_GLAZE, "gloss"), TILE_CLAY_D) + [
        poly(band_of(edge, -48, -44), TILE_BLUE), rect(-48, -48, 4, 96, TILE_BLUE), rect(44, -48, 4, 96, TILE_BLUE),
        rect(-48, 44, 96, 4, TILE_BLUE)] + \
        [oval(x, y, 10, 16, grad((x - 10, y - 16), (x + 8, y + 16), TILE_BLUE, "gloss")) for x, y in ((0, -8), (0, 24))] + \
        [oval(x, 8, 16, 10, grad((x - 16, -2), (x + 12, 18), TILE_BLUE, "gloss")) for x in (-16, 16)] + \
        [oval(0, 8, 7, 7, dome(0, 8, 7, "#e0a526"), INK, 1), line([(4, -33), (-4, -8), (8, 14), (-2, 40), (6, 55)], INK, 2.5),
         line([(-15, -54), (-10, -45), (-12, -37), (-3, -33), (6, -39), (10, -35), (15, -54)], TILE_CLAY, 3),
         line([(-52, 51), (51, 51), (51, -52)], shaded(TILE_GLAZE, 0.25), 2.5),
         line([(-51, 50), (-51, -51), (-17, -51)], "#ffffff", 2.5),
         poly([(-50, -10), (-10, -50), (8, -50), (-50, 8)], "#ffffff", alpha=0.35),
         rrect(-44, -40, 16, 7, 3, "#ffffff", alpha=0.9)]
    # Sticks: the counter counts them, so the picture is one of them (rung_stick()): a straight
    # length of peeled wood sawn square at both ends, unlike the knotty branch of the wooden stick.
    p["sticks"] = rung_stick((-50, 48), (46, -44), 26)
    # A hand crank: the square-ended shaft (bottom left) that goes into a socket, the arm, and the
    # turned wooden grip at the top.
    p["crank"] = [*cast(rect(-70, 36, 18, 24, grad((-70, 36), (-56, 60), IRON, "metal"), INK, 2)),
                  *cast(rod((-54, 48), (-18, 48), 12, STEEL, "metal", width=2.5, cap=0.2)),
                  *cast(rod((-18, 48), (22, -34), 16, "#7d8288", "metal", width=3, cap=0.3)),
                  sheen((-18, 48), (22, -34), 16, "#ffffff", 2.5, 0.6),
                  oval(-18, 48, 13, 13, dome(-18, 48, 13, "#6f757b", "metal"), INK, 2),
                  oval(22, -34, 11, 11, dome(22, -34, 11, "#6f757b", "metal"), INK, 2),
                  *cast(rrect(24, -50, 48, 30, 14, grad((24, -50), (40, -20), "#a0652f", "wood"), INK, 3)),
                  line([(34, -44), (62, -44)], lit("#a0652f", 0.6), 3, alpha=0.8)]
    # The long and the short pipe: iron tubes with a flange at each end, round in the light.

    def pipe(half):
        return [*cast(rect(-half, -14, 2 * half, 28, grad((0, -14), (0, 14), "#8e9aa4", "metal"), INK, 3)),
                rect(-half, -20, 14, 40, grad((0, -20), (0, 20), "#6f7b85", "metal"), INK, 2),
                rect(half - 14, -20, 14, 40, grad((0, -20), (0, 20), "#6f7b85", "metal"), INK, 2),
                line([(-half + 16, -7), (half - 16, -7)], "#ffffff", 2.5, alpha=0.6),
                oval(-half + 7, 0, 3, 12, "#2a2f35", alpha=0.5)]
    p["pipe"] = pipe(68)
    p["shortpipe"] = pipe(36)
    # A crowbar: a red-painted iron bar, a bent claw at the top, a flat end at the bottom.
    bar = [(-50, 60), (30, -40), (40, -55), (56, -50)]
    p["crowbar"] = [*cast(line(bar, INK, 15)), line(bar, "#b03a2e", 10),
                    line([(-50, 60), (-62, 52)], INK, 15), line([(-50, 60), (-62, 52)], "#b03a2e", 10),
                    line([(-48, 54), (26, -40), (38, -54)], lit("#b03a2e", 0.6), 2.5, alpha=0.8),
                    line([(50, -54), (58, -48)], "#d9dde1", 4)]
    # A locked box: a wooden box with a lid, brass corners and a lock plate with its keyhole.
    p["box"] = [*cast(rrect(-55, -30, 110, 75, 4, boxlit(-55, -30, 110, 75, "#8a5a2b", "wood"), INK, 3)),
                line([(-50, -6), (50, -6)], "#6b4422", 2), line([(-50, 18), (50, 18)], "#6b4422", 2),
                rrect(-58, -45, 116, 20, 4, grad((-58, -45), (-52, -25), "#a9773f", "wood"), INK, 3),
                line([(-52, -41), (52, -41)], lit("#a9773f", 0.6), 2, alpha=0.8)] + \
        [rect(x, -45, 10, 10, BRASS, INK, 1) for x in (-58, 48)] + \
        [rect(-12, -12, 24, 28, grad((-12, -12), (8, 16), GOLD, "metal"), INK, 2),
         oval(0, -1, 4, 4, INK), poly([(-2, 0), (2, 0), (3, 10), (-3, 10)], INK)]
    # A pin: a long steel pin with a glass bead for a head.
    p["pin"] = [*cast(rod((-50, 50), (40, -40), 5, "#c0c4c8", "metal", width=1.5, cap=0.2, w1=4)),
                *cast(oval(46, -46, 15, 15, dome(46, -46, 15, "#e84393"), INK, 2)), *highlight(41, -52, 5, 3, 0.8)]
    # A ring: a gold band with a blue stone set in claws.
    p["ring"] = [dict(oval(4, 16, 44, 44, None, "#00000066", 11))] + ring_shape(0, 10, 46, 46, 11, GOLD) + \
        [line(ellipse_points(0, 10, 40, 40, start=160, end=250, n=8), "#fff6d0", 3, alpha=0.8),
         *cast(poly([(-16, -36), (16, -36), (24, -50), (0, -68), (-24, -50)], grad((-20, -66), (16, -36), "#58c4ee", "gloss"), INK, 2)),
         poly([(-16, -36), (-24, -50), (0, -68), (-4, -48)], "#ffffff", alpha=0.35),
         line([(-16, -36), (-12, -32)], GOLD, 4), line([(16, -36), (12, -32)], GOLD, 4)]
    # Nails: the counter counts them, so the picture is one nail (nail()), as it lies in the rooms.
    p["nails"] = nail((34, -50), (-38, 56), 17, 25)
    # The ladder as it stands in the Hall (44 by 232 there, this picture at 1.547 times its size,
    # its foot at the bottom): two rails and nine rungs.
    k = 232 / 150
    rails = [((x, -75), (x, 75)) for x in (-22 / k, 22 / k)]
    rungs = [((-22 / k, round((yy - 360 + 116) / k, 1)), (22 / k, round((yy - 360 + 116) / k, 1))) for yy in range(144, 360, 26)]
    p["ladder"] = [rod(a, b, 4.5, RUNG, width=1.5, cap=0) for a, b in rungs] + \
        [c for a, b in rails for c in cast(rod(a, b, 7, WOOD, width=2, cap=0.2), dx=3, dy=4)] + \
        [sheen(a, b, 7, width=1.5, alpha=0.6) for a, b in rails]
    # A honey jar: a round jar of amber honey with a cloth cover tied over its top.
    honey = [(-42, -28), (42, -28), (56, 6), (46, 50), (-46, 50), (-56, 6)]
    p["honey"] = jar("#e0a526", honey, [
        poly([(-36, -22), (-40, 10), (-30, 40), (-22, 8)], "#fff3c4", alpha=0.35),
        poly([(-54, -36), (54, -36), (58, -24), (-58, -24)], grad((-54, -36), (-40, -20), "#c0392b", "matte"), INK, 2),
        poly([(-54, -36), (54, -36), (44, -52), (-44, -52)], grad((-40, -52), (20, -30), "#e0e0d0", "matte"), INK, 2),
        line([(-30, -46), (24, -46)], "#ffffff", 2, alpha=0.6),
        rrect(-42, -10, 84, 34, 4, "#f6f2e6", INK, 2),
        text(-42, -10, 84, 34, "HONEY", 14, INK, bold=True),
        poly([(36, -24), (44, -24), (42, -4), (38, 4), (34, -4)], "#f2b631", INK, 1.5)])
    p["redbutton"] = button("#d63a2f")
    p["bluebutton"] = button("#2f6fd6")
    # An iron hook: a heavy hook with an eye at its top.
    hook = [(0, -52), (0, 20), (-10, 45), (-35, 45), (-45, 25)]
    p["hook"] = [*cast(line(hook, INK, 14)), line(hook, IRON, 10), line([(-3, -50), (-3, 18), (-12, 40)], "#c5cdd4", 2.5, alpha=0.8),
                 poly([(-45, 25), (-52, 14), (-38, 20)], IRON, INK, 2)] + ring_shape(0, -62, 12, 12, 6, IRON, width=2)
    # The iron hook with the rope tied to its eye, the rest of the rope in a coil.
    hook2 = [(-20, -36), (-20, 30), (-30, 55), (-52, 55), (-62, 35)]
    p["grapnel"] = [dict(oval(34, -28, 32, 32, None, "#00000066", 11)),
                    oval(30, -34, 30, 30, None, shaded(rope, 0.55), 12), oval(30, -34, 30, 30, None, rope, 9),
                    oval(30, -34, 16, 16, None, shaded(rope, 0.55), 10), oval(30, -34, 16, 16, None, "#b08a50", 7),
                    line(ellipse_points(30, -34, 28, 28, start=190, end=270, n=6), lit(rope, 0.6), 2, alpha=0.8),
                    line([(-20, -40), (-8, -58), (10, -60)], shaded(rope, 0.55), 10), line([(-20, -40), (-8, -58), (10, -60)], rope, 7),
                    *cast(line(hook2, INK, 14)), line(hook2, IRON, 10),
                    line([(-23, -34), (-23, 28), (-32, 50)], "#c5cdd4", 2.5, alpha=0.8),
                    poly([(-62, 35), (-69, 24), (-55, 30)], IRON, INK, 2)] + ring_shape(-20, -46, 10, 10, 5, IRON, width=2) + \
        [line([(-28, -34), (-12, -34)], INK, 9), line([(-28, -34), (-12, -34)], rope, 6)]
    # A key: a gold key, its bow a ring, two teeth on its bit.
    p["key"] = [dict(oval(-31, 7, 26, 26, None, "#00000066", 10))] + ring_shape(-36, 0, 26, 26, 10, GOLD) + \
        [*cast(rect(-12, -5, 76, 10, grad((0, -5), (0, 5), GOLD, "metal"), INK, 2)),
         rect(38, 5, 10, 18, grad((38, 5), (48, 23), GOLD, "metal"), INK, 2), rect(54, 5, 8, 13, grad((54, 5), (62, 18), GOLD, "metal"), INK, 2),
         line([(-8, -2), (60, -2)], "#fff6d0", 2, alpha=0.8),
         line(ellipse_points(-36, 0, 21, 21, start=190, end=260, n=6), "#fff6d0", 3, alpha=0.8)]
    # A clay pot: a round terracotta pot with a rim and a painted band.
    p["claypot"] = jar("#b5633a", POT, [
        poly([(-42, -22), (-46, 10), (-36, 42), (-28, 10)], "#ffd2b0", alpha=0.25),
        rrect(-46, -44, 92, 16, 6, grad((-46, -44), (-40, -28), "#8c4a2a", "matte"), INK, 2),
        line([(-38, -40), (30, -40)], lit("#8c4a2a", 0.5), 2, alpha=0.8),
        line([(-48, 10), (48, 10)], "#8c4a2a", 3), line([(-46, 18), (46, 18)], "#8c4a2a", 1.5)])
    # An oil can: the wide brass body, the long spout with a drop of oil at its tip, the loop of
    # its handle.
    p["oilpot"] = [oval(-46, 6, 16, 22, None, INK, 9), oval(-46, 6, 16, 22, None, "#b07a26", 5),
                   *cast(poly([(-44, 58), (44, 58), (40, 20), (12, -14), (-12, -14), (-40, 20)],
                             grad((-44, -14), (30, 58), BRASS, "metal"), INK, 3)),
                   rrect(-10, -24, 20, 12, 3, grad((-10, -24), (6, -12), "#8c5e1c", "metal"), INK, 2),
                   *cast(poly([(18, 4), (60, -56), (66, -52), (28, 14)], grad((30, -30), (40, -20), "#b07a26", "metal"), INK, 2)),
                   line([(-30, 46), (30, 46)], "#8c5e1c", 3), line([(-26, 24), (-10, 2)], "#fff0c8", 4, alpha=0.9),
                   poly([(66, -44), (58, -28), (62, -20), (70, -20), (74, -28)], dome(64, -28, 9, OIL), INK, 2)]
    # Salt: a white tin with a grey cap pierced with holes, its label.
    p["salt"] = [*cast(rrect(-35, -40, 70, 95, 10, grad((-35, 0), (35, 0), "#f1f1f1", "gloss"), INK, 3)),
                 rrect(-35, -58, 70, 22, 6, grad((-35, -58), (35, -36), "#9aa3ab", "metal"), INK, 2),
                 oval(-12, -48, 3, 3, INK), oval(0, -48, 3, 3, INK), oval(12, -48, 3, 3, INK),
                 rect(-35, -8, 70, 30, "#fbfbf8"), line([(-35, -8), (35, -8)], "#2f6fd6", 3), line([(-35, 22), (35, 22)], "#2f6fd6", 3),
                 text(-30, -8, 60, 30, "SALT", 15, INK, bold=True),
                 line([(-24, -30), (-24, 44)], "#ffffff", 4, alpha=0.7)]
    # A bucket: a tin pail, round in the light, with its wire handle.
    p["bucket"] = [line([(-48, -30), (-40, -70), (40, -70), (48, -30)], INK, 5),
                   line([(-47, -32), (-39, -68), (39, -68)], "#b9c2ca", 2),
                   *cast(poly([(-50, -30), (50, -30), (38, 55), (-38, 55)], grad((-46, 0), (46, 0), "#7b8b99", "metal"), INK, 3)),
                   oval(0, -30, 50, 9, grad((0, -39), (0, -21), "#3a444d", "matte"), INK, 2),
                   line([(-46, -5), (46, -5)], "#5d6b78", 3), line([(-42, 28), (42, 28)], "#5d6b78", 3)]
    # A pestle: a club of smooth granite, turned round, its grinding end a heavy ball, narrowing
    # to the neck and swelling a little to the knob it is held by; lit along its length like
    # any round thing, the grinding end worn paler, the stone flecked.
    club = turned_body((34, -46), (-16, 26), [(0, 12), (0.3, 13), (0.6, 19), (1, 29)])
    p["pestle"] = [*cast(poly(club, grad((-30, -12), (24, 14), GRANITE, "matte"), INK, 3)),
                   line([(22, -52), (4, -30), (-20, -4), (-38, 14)], lit(GRANITE, 0.7), 3, alpha=0.8),
                   *highlight(-24, 4, 10, 8, 0.5), oval(-26, 40, 14, 8, "#e4ded2", alpha=0.5)] + \
        [oval(x, y, 2.2, 2, c) for x, y, c in ((18, -30, GRANITE_D), (2, -8, GRANITE_D), (-10, 30, GRANITE_D),
                                              (10, 6, "#e8e2d6"), (-30, 22, GRANITE_D), (-6, 14, "#e8e2d6"))]
    # A wad of cotton wool soaked with oil: one soft lumpy tuft, its fibres drawn out in wisps
    # over it, the oil a clear olive-gold soaked through its lower side, wet and shining, a drop
    # of it falling.
    tuft = [(round(6 + 50 * (1 + 0.06 * math.sin(7 * a) + 0.04 * math.sin(11 * a + 1)) * math.cos(a), 1),
             round(-4 + 38 * (1 + 0.06 * math.sin(7 * a) + 0.04 * math.sin(11 * a + 1)) * math.sin(a), 1))
            for a in (2 * math.pi * k / 44 for k in range(44))]
    fibres = [[(-36, -12), (-24, -24), (-8, -22)], [(2, -30), (16, -34), (30, -26)], [(-22, -2), (-6, -10), (8, -6)],
              [(22, -12), (36, -14), (46, -6)], [(-40, 2), (-46, -6)]]
    stain = [(round(14 + 30 * (1 + 0.14 * math.sin(5 * t + 0.5)) * math.cos(t), 1),
              round(12 + 17 * (1 + 0.14 * math.sin(5 * t + 0.5)) * math.sin(t), 1)) for t in (2 * math.pi * k / 20 for k in range(20))]
    p["cotton"] = [drop(poly(tuft, "#000"), 5, 7, SHADOW_INK),
                   poly(tuft, dome(0, -4, 54, "#f6f2e8", "matte"), INK, 2.5)] + \
        [line(f, "#d9d2c2", 1.5) for f in fibres] + \
        [
         poly(stain, OIL, OIL_D, 1.5, alpha=0.65),
         line([(-8, 10), (0, 2), (12, -1)], "#ffffff", 2.5, alpha=0.85), oval(30, 22, 3, 1.5, "#ffffff", alpha=0.8),
         poly([(24, 36), (19, 46), (24, 51), (29, 46)], OIL, OIL_D, 1.5), oval(22.5, 45, 1.5, 2, "#ffffff", alpha=0.8)]
    # A mortar: a squat, heavy bowl of the same granite as the pestle, its thick wall showing as a
    # broad rim round a deep hollow, dark where the rim shades it, the stone flecked.
    bowl = [(-64, -22), (64, -22), (62, -2), (54, 16), (40, 32), (28, 38), (-28, 38), (-40, 32), (-54, 16), (-62, -2)]
    p["mortar"] = [*cast(rrect(-34, 34, 68, 18, 5, grad((-34, 34), (20, 52), shaded(GRANITE, 0.15), "matte"), INK, 2)),
                   *cast(poly(bowl, grad((-64, -22), (40, 40), GRANITE, "matte"), INK, 3)),
                   oval(0, -22, 64, 17, grad((-40, -38), (30, -6), lit(GRANITE, 0.15), "matte"), INK, 2.5),
                   oval(2, -21, 44, 10, lin(-40, -30, 40, -12, (0, "#221f1b"), (0.6, "#3d3933"), (1, "#6e685e")), INK, 1.5),
                   line(ellipse_points(0, -22, 62, 15, start=150, end=215, n=6), lit(GRANITE, 0.7), 2.5, alpha=0.9),
                   line([(-56, 0), (-42, 26)], lit(GRANITE, 0.6), 3, alpha=0.6)] + \
        [oval(x, y, 2.4, 2, c) for x, y, c in ((-40, 0, GRANITE_D), (-20, 14, "#e8e2d6"), (4, 24, GRANITE_D),
                                              (30, 6, GRANITE_D), (40, 20, "#e8e2d6"), (-8, -2, GRANITE_D), (18, 30, "#e8e2d6"))]
    # A water bottle: clear glass with water in it, a blue cap.
    p["water"] = [*cast(rrect(-28, -30, 56, 90, 14, lin(-28, 0, 28, 0, (0, "#d8f1fb"), (0.4, "#8fd3f2"), (1, "#4a9cc8")),
                             INK, 3)),
                  rrect(-14, -60, 28, 32, 4, grad((-14, 0), (14, 0), "#b7e6f8", "gloss"), INK, 2),
                  rrect(-16, -70, 32, 12, 3, grad((-16, -70), (10, -58), "#2f6fd6", "gloss"), INK, 2),
                  rrect(-24, 4, 48, 52, 12, lin(0, 4, 0, 56, (0, "#5fb8e8"), (1, "#2e7fb8")), alpha=0.8),
                  line([(-24, 6), (24, 6)], "#e8f8ff", 2, alpha=0.9),
                  line([(-16, -20), (-16, 44)], "#ffffff", 5, alpha=0.6)]
    # Neem leaves: a twig with pairs of small narrow leaves.
    leaves = ((-30, 20), (-10, 0), (10, -20), (30, -38), (-20, 40), (0, 18), (22, -2))
    p["neem"] = [*cast(line([(-55, 55), (50, -50)], "#5b8a2e", 4))] + \
        [poly(moved(turned(ellipse_points(0, 0, 17, 7, n=16), -30 if k % 2 else 30), x, y),
              grad((x - 10, y - 8), (x + 10, y + 8), "#4f9a32", "matte"), INK, 1) for k, (x, y) in enumerate(leaves)] + \
        [line(moved(turned([(-14, 0), (14, 0)], -30 if k % 2 else 30), x, y), "#8bc36a", 1.2) for k, (x, y) in enumerate(leaves)]
    # A broad leaf: one large leaf with its midrib and veins.
    blade = [(-55, 55), (-40, -10), (0, -55), (55, -55), (40, 0), (0, 40)]
    p["leaf"] = [*cast(poly(blade, grad((-30, -50), (30, 40), "#3f9b3a", "matte"), INK, 3)),
                 line([(-55, 55), (40, -40)], "#2c6e28", 3), line([(-52, 50), (38, -42)], "#8fd17f", 1.2, alpha=0.8)] + \
        [line([(x, -x + 0), (x - 22, -x - 12)], "#2c6e28", 1.5) for x in (-20, 0, 20)] + \
        [line([(x, -x + 0), (x + 14, -x + 20)], "#2c6e28", 1.5) for x in (-20, 0, 20)]
    # Green paste: a soft heap of ground green leaves in a small clay dish, swirled up to a curled
    # tip where it was scooped, wet and shining, flecks of leaf in it, the wooden spatula that
    # scooped it stood in the heap.
    p["paste"] = [*cast(oval(0, 30, 60, 24, grad((-50, 8), (40, 56), "#c9b48e", "matte"), INK, 3)),
                  oval(0, 24, 48, 15, lin(0, 10, 0, 38, (0, "#8c7556"), (1, "#b39c76")), INK, 1.5),
                  oval(0, 24, 42, 13, grad((-40, 10), (30, 38), PASTE, "gloss"), shaded(PASTE, 0.45), 2),
                  *cast(rod((10, 6), (50, -56), 10, WOOD_L, width=2, cap=0.5), 3, 4),
                  oval(-4, 10, 32, 13, grad((-34, -2), (24, 24), PASTE, "gloss"), shaded(PASTE, 0.45), 2),
                  poly([(-26, 4), (-18, -12), (-2, -22), (12, -18), (6, -12), (18, -4), (14, 6), (-10, 10)],
                       grad((-24, -20), (14, 8), lit(PASTE, 0.15), "gloss"), shaded(PASTE, 0.45), 2),
                  line([(-18, -6), (-6, -16), (4, -16)], "#ffffff", 3, alpha=0.75),
                  line([(-30, 16), (-14, 20)], "#ffffff", 2.5, alpha=0.55),
                  oval(14, 14, 3, 2, "#2f6a1f"), oval(-22, 24, 3, 2, "#2f6a1f"), oval(24, 26, 2.5, 1.5, "#2f6a1f")]
    # A green potion: a round glass flask of green liquid, corked.
    p["potion"] = [*cast(oval(0, 22, 40, 38, dome(0, 22, 40, "#37b24d"), INK, 3)),
                   rrect(-12, -48, 24, 36, 4, grad((-12, 0), (12, 0), "#a3e4b0", "gloss"), INK, 2),
                   rrect(-15, -62, 30, 14, 3, grad((-15, -62), (10, -48), "#8a5a2b", "wood"), INK, 2),
                   line(ellipse_points(0, 22, 32, 30, start=190, end=250, n=6), "#ffffff", 4, alpha=0.7),
                   *highlight(-14, 8, 7, 10, 0.5)]
    # One egg (EggPicture, as it lies in the nest and sits in the egg stand's cups): the counter
    # says how many.
    p["eggs"] = [EGGS]
    # A star: a gold star, each point cut into a lit and a shaded face.
    pts = [(round(64 * math.sin(math.radians(36 * k)) * (1 if k % 2 == 0 else 0.42), 1),
            round(-64 * math.cos(math.radians(36 * k)) * (1 if k % 2 == 0 else 0.42) + 4, 1)) for k in range(10)]
    faces = []
    for k in range(10):
        a, b = pts[k], pts[(k + 1) % 10]
        mid_ang = math.radians(36 * k + 18)
        facing = -math.sin(mid_ang) - (-math.cos(mid_ang))  # towards the top left: brighter
        c = lit(GOLD, 0.45) if facing > 0.5 else lit(GOLD, 0.15) if facing > -0.2 else shaded(GOLD, 0.3) if facing > -1.0 else shaded(GOLD, 0.45)
        faces.append(poly([(0, 4), a, b], c))
    p["star"] = [*cast(poly(pts, GOLD, INK, 3))] + faces + [poly(pts, None, INK, 3)]
    # A round disc: the heavy iron plate that fits the oven's round slot (disc() below).
    p["disc"] = disc()
    # A folded note: a sheet of paper written on, folded in three and opened out a little, as a
    # letter lies that has been kept folded: its three panels in zigzag, each catching the light
    # as it faces it, the creases between them, the lines of writing running across the panels.
    xs, tops = (-54, -18, 18, 54), (-46, -54, -46, -54)
    panels = [[(xs[k], tops[k]), (xs[k + 1], tops[k + 1]), (xs[k + 1], -tops[k + 1]), (xs[k], -tops[k])] for k in range(3)]
    shades = ((0, "#fbf6e8"), (1, "#eee4c8")), ((0, "#cfc19c"), (1, "#ddd1b0")), ((0, "#f6efdc"), (1, "#e8dcbd"))
    p["note"] = [*cast(poly([(x, y) for x, y in zip(xs, tops)] + [(x, -y) for x, y in zip(xs[::-1], tops[::-1])], "#f3ead2"))]
    for k, panel in enumerate(panels):
        x0, x1 = xs[k], xs[k + 1]
        slope = (tops[k + 1] - tops[k]) / (x1 - x0)
        p["note"].append(poly(panel, lin(x0, 0, x1, 0, *shades[k]), INK, 2.5))
        p["note"] += [line([(x0 + 7, y + slope * 7), (x1 - 7, y + slope * (x1 - x0 - 7))], "#8c7a5a", 3)
                      for y in (tops[k] + 18, tops[k] + 32, tops[k] + 46, tops[k] + 60) if k < 2 or y < tops[k] + 50]
    p["note"].append(line([(-51, -44), (-21, -51)], "#ffffff", 2.5, alpha=0.9))
    # Icons and pieces: the counter counts them and they fill their slots in order whichever was
    # taken, so every icon is alike and every piece is alike, and the picture is one of them.
    p["icons"] = icon()
    p["pieces"] = ring_piece(0, 70, 0, 50)
    # A gear wheel: a toothed brass wheel with its hub.
    teeth = []
    for kk in range(40):
        ang = 2 * math.pi * kk / 40
        rr = 62 if kk % 5 in (0, 1) else 50
        teeth.append((round(rr * math.cos(ang + 0.05), 1), round(rr * math.sin(ang + 0.05), 1)))
    p["gear"] = [*cast(poly(teeth, grad((-50, -50), (40, 50), "#b08d3a", "metal"), INK, 3)),
                 oval(0, 0, 38, 38, None, shaded("#b08d3a", 0.35), 2.5),
                 line(ellipse_points(0, 0, 44, 44, start=190, end=255, n=8), "#fff0c0", 3, alpha=0.8),
                 oval(0, 0, 16, 16, dome(0, 0, 16, "#6b5420", "metal"), INK, 2), oval(0, 0, 6, 6, INK)]
    # A screwdriver: a yellow handle and a steel shaft with its flat tip.
    p["screwdriver"] = [*cast(rod((0, -4), (0, 56), 10, "#bdc3c7", "metal", width=2, cap=0)),
                        poly([(-5, 54), (5, 54), (2, 68), (-2, 68)], grad((-5, 60), (5, 60), "#7f8c8d", "metal"), INK, 1.5),
                        *cast(rrect(-16, -66, 32, 62, 9, grad((-16, 0), (16, 0), "#e1b12c", "gloss"), INK, 3)),
                        line([(-6, -56), (-6, -14)], shaded("#e1b12c", 0.35), 2), line([(6, -56), (6, -14)], shaded("#e1b12c", 0.35), 2)]
    # A spring: a coil of steel wire, the near turns lit.
    zig = [(-30, -60), (30, -45), (-30, -30), (30, -15), (-30, 0), (30, 15), (-30, 30), (30, 45), (-30, 60)]
    p["spring"] = [*cast(line(zig, INK, 11)), line(zig, "#7f8c8d", 7)] + \
        [line([(x0 + 4, y0 - 1), (x1 - 4, y1 - 1)], "#e4e9ec", 2, alpha=0.8) for (x0, y0), (x1, y1) in zip(zig[::2], zig[1::2])]
    # A lantern: a glass case with a flame inside, the iron top and foot, a ring to carry it.
    p["lantern"] = [dict(oval(0, 2, 44, 52, "#f39c12", alpha=0.35)),
                    *cast(rrect(-34, -40, 68, 84, 8, rad(0, 4, 50, (0, "#fff6cc"), (0.6, "#f9e79f"), (1, "#d9b45a")), INK, 3)),
                    oval(0, 4, 16, 22, rad(0, 12, 24, (0, "#fff3a0"), (0.5, "#f7b733"), (1, "#e0701a"))),
                    oval(0, 10, 6, 10, "#fffbe0"),
                    line([(-20, -36), (-20, 40)], INK, 3), line([(20, -36), (20, 40)], INK, 3),
                    rrect(-40, 40, 80, 14, 3, grad((-40, 40), (-30, 54), "#3a3f45", "metal"), INK, 2),
                    rrect(-40, -52, 80, 14, 3, grad((-40, -52), (-30, -38), "#3a3f45", "metal"), INK, 2),
                    line([(-20, -52), (0, -70), (20, -52)], INK, 4)]
    # The board the three buttons go in, as its page shows it: a wooden board with a dark display
    # and three empty sockets, each ringed in the colour of the button it takes.
    p["buttonboard"] = [*cast(rrect(-66, -50, 132, 100, 8, boxlit(-66, -50, 132, 100, "#9b6a3c", "wood"), INK, 3)),
                        rrect(-58, -42, 116, 84, 6, grad((-58, -42), (40, 42), "#8a5a2b", "wood")),
                        line([(-60, -46), (60, -46)], lit("#9b6a3c", 0.6), 2, alpha=0.8),
                        rrect(-40, -40, 80, 28, 5, lin(0, -40, 0, -12, (0, "#0a1a10"), (1, "#1c3a28")), INK, 2)] + \
        [line([(x - 5, -26), (x + 5, -26)], "#5fa87a", 3) for x in (-24, -8, 8, 24)] + \
        [c for x, colour in ((-38, "#2e6fb7"), (0, "#2f9e44"), (38, "#c0392b"))
         for c in (oval(x, 20, 15, 15, rad(x + 4, 24, 16, (0, "#000000"), (1, "#3a3a3a")), INK, 2),
                   oval(x, 20, 15, 15, None, colour, 4), oval(x - 1, 19, 15, 15, None, lit(colour, 0.5), 1.2))]
    # A hollow ball opened along its seam: the dark inside of the lower half, the upper half lifted
    # above it (the small ball goes in between).
    orange = "#e67e22"
    p["hollowball"] = [*cast(poly(ellipse_points(0, 14, 56, 52, start=0, end=180), grad((-50, 14), (40, 66), orange, "gloss"), INK, 3)),
                       oval(0, 14, 56, 14, lin(0, 0, 0, 28, (0, "#1f120a"), (1, "#5a3418")), INK, 3),
                       line(ellipse_points(0, 14, 50, 46, start=100, end=160, n=6), "#ffffff", 3, alpha=0.45),
                       *cast(poly(ellipse_points(0, -16, 56, 50, deg=-12, start=180, end=360), dome(-6, -30, 56, orange), INK, 3)),
                       line(ellipse_points(0, -16, 56, 12, deg=-12, start=0, end=180, n=12), "#b85f14", 3),
                       *highlight(-22, -42, 12, 7, 0.6)]
    # A small ball: a glossy red ball.
    # A small ball: a glossy red rubber ball with a white band round it, resting on its shadow (a
    # button sits in a metal ring instead).
    band = ellipse_points(0, -4, 34, 9, deg=-20, start=180, end=360, n=10) + \
        ellipse_points(0, 6, 34, 13, deg=-20, start=360, end=180, n=10)
    p["ball"] = [oval(8, 32, 30, 7, "#000000", alpha=0.35),
                 oval(0, 0, 34, 34, dome(0, 0, 34, "#e74c3c"), INK, 3),
                 poly(band, lin(-30, -10, 30, 20, (0, "#fffaf0"), (0.6, "#eae2d2"), (1, "#a8a090"))),
                 oval(0, 0, 34, 34, None, INK, 3), *highlight(-13, -17, 9, 6, 0.8)]
    # Glue: a white tube with an orange nozzle and its label.
    p["glue"] = [*cast(rrect(-26, -30, 52, 86, 8, grad((-26, 0), (26, 0), "#ecf0f1", "gloss"), INK, 3)),
                 poly([(-10, -30), (10, -30), (4, -64), (-4, -64)], grad((-10, -40), (10, -40), "#e67e22", "gloss"), INK, 2),
                 rect(-26, -4, 52, 32, "#fbfbf8"), line([(-26, -4), (26, -4)], "#e67e22", 3), line([(-26, 28), (26, 28)], "#e67e22", 3),
                 text(-24, -4, 48, 32, "GLUE", 13, INK, bold=True),
                 line([(-16, -22), (-16, 48)], "#ffffff", 4, alpha=0.7)]
    # The broken watch has no hand and no pin, and its glass is cracked; the mended one has both hands.
    case = [*cast(oval(0, 8, 52, 52, grad((-46, -40), (40, 56), GOLD, "metal"), INK, 3)),
            oval(0, 8, 42, 42, rad(-8, 0, 50, (0, "#ffffff"), (0.7, "#f6f0dc"), (1, "#d9cfae")), INK, 2),
            rect(-8, -58, 16, 14, grad((-8, -58), (8, -44), GOLD, "metal"), INK, 2)] + \
        ring_shape(0, -64, 10, 8, 4, GOLD, width=2) + \
        [line([(0, y0), (0, y1)], INK, 3) for y0, y1 in ((-34, -26), (42, 50))] + \
        [line([(x0, 8), (x1, 8)], INK, 3) for x0, x1 in ((-34, -26), (26, 34))] + \
        [line(ellipse_points(0, 8, 48, 48, start=195, end=250, n=6), "#fff6d0", 3, alpha=0.8)]
    p["watch"] = case + [line([(-30, -14), (-8, 4), (-14, 18), (10, 38)], "#7d8288", 2), line([(-8, 4), (18, -6)], "#7d8288", 2)]
    # The house of the photo's page; its numbers are read on the page, not in the bar.
    p["photo"] = [*cast(rect(-60, -46, 120, 92, grad((-60, -46), (40, 46), "#f5f0e1", "matte"), INK, 3)),
                  rect(-50, -36, 100, 64, lin(0, -36, 0, 28, (0, "#cbb488"), (1, "#8f7550")), INK, 2),
                  poly([(-28, 28), (-28, -2), (0, -24), (28, -2), (28, 28)], "#8a6f48", INK, 2),
                  poly([(-34, 0), (0, -28), (34, 0), (28, 2), (0, -20), (-28, 2)], "#5a4630", INK, 1.5),
                  rect(-7, 8, 14, 20, "#5a4630"), rect(-22, 0, 10, 10, "#f3e6bf"), rect(12, 0, 10, 10, "#f3e6bf")]
    # The board with its three windows, drawn as the Cellar's wall shows it hung on the pegs (there
    # at 2.4 times this size, 360 by 200, with its words set over it).
    k = 2.4
    p["board"] = [*cast(rect(-180 / k, -100 / k, 360 / k, 200 / k, boxlit(-75, -41.7, 150, 83.3, "#6b4a2a", "wood"), INK, 2)),
                  line([(-180 / k, -40 / k), (180 / k, -40 / k)], "#5b3b22", 1.5),
                  line([(-180 / k, 40 / k), (180 / k, 40 / k)], "#5b3b22", 1.5),
                  line([(-176 / k, -96 / k), (176 / k, -96 / k)], lit("#6b4a2a", 0.5), 1.5, alpha=0.8)] + \
        [rect((-130 + 100 * i) / k, -30 / k, 60 / k, 70 / k, "#00000000", INK, 2) for i in range(3)]
    # A lever: a steel arm with a red knob, on its base plate.
    p["lever"] = [*cast(rrect(-40, 30, 80, 26, 6, grad((-40, 30), (-20, 56), "#7f8c8d", "metal"), INK, 3)),
                  *cast(rod((0, 38), (30, -48), 10, "#95a5a6", "metal", width=2.5, cap=0.2)),
                  oval(0, 38, 10, 6, "#3a3f45", INK, 1.5),
                  *cast(oval(32, -56, 15, 15, dome(32, -56, 15, "#c0392b"), INK, 2)), *highlight(27, -61, 5, 3, 0.8)]
    p["greenbutton"] = button("#2fb45a")
    # A watch's hand of blued steel: the ring it turns on and a spade-shaped tip.
    hand = [(-5, 40), (-5, -24), (-18, -36), (0, -68), (18, -36), (5, -24), (5, 40)]
    p["clockhand"] = [*cast(poly(turned(hand, 45), grad((-20, -20), (10, 10), "#2e4a7a", "metal"), INK, 3)),
                      *cast(oval(-28, 28, 16, 16, dome(-28, 28, 16, "#2e4a7a", "metal"), INK, 3)),
                      oval(-28, 28, 6, 6, "#fdfaf0", INK, 1), poly(turned([(0, -58), (6, -38), (-6, -38)], 45), "#9fbfea")]
    # A tin can: a steel can with a red label, its lid's rim lit.
    p["tin"] = [*cast(rrect(-40, -44, 80, 96, 4, grad((-40, 0), (40, 0), "#b2bec3", "metal"), INK, 3)),
                oval(0, -44, 40, 10, grad((0, -54), (0, -34), "#dfe6e9", "metal"), INK, 2),
                rect(-40, -10, 80, 30, "#b8282a"),
                text(-40, -10, 80, 30, "TIN", 15, "#ffffff", bold=True),
                line([(-30, 26), (-30, 46)], "#ffffff", 3, alpha=0.6), line([(-30, -34), (-30, -14)], "#ffffff", 3, alpha=0.6)]
    # A sewing needle: tapering to its point, the long eye at its head, a red thread through the eye
    # curling away.
    shaft = turned([(0, -62), (4, -58), (5, -40), (3, 50), (0, 66), (-3, 50), (-5, -40), (-4, -58)], 45)
    p["needle"] = [*cast(poly(shaft, grad(turned([(-5, 0)], 45)[0], turned([(5, 0)], 45)[0], "#c8cdd2", "metal"), INK, 2), dx=3, dy=4),
                   poly(turned(ellipse_points(0, -48, 1.8, 9, n=12), 45), "#2a2f38"),
                   line(turned([(-1, -52), (-1, 30)], 45), "#ffffff", 1.5, alpha=0.8),
                   *cast(line([(34, -34), (52, -20), (56, 4), (40, 16), (26, 4), (36, -8), (60, 0), (68, 26)], "#c0392b", 4), dx=3, dy=4)]
    p["mendedwatch"] = case + [line([(0, 8), (0, -24)], "#2e4a7a", 4), line([(0, 8), (22, 18)], "#2e4a7a", 4),
                               oval(0, 8, 5, 5, "#c0392b", INK, 1)]
    # A paper scroll: a sheet rolled on two wooden rods, written on.
    p["scroll"] = [*cast(rect(-44, -50, 88, 100, grad((-44, -50), (40, 50), "#f3e3b3", "matte"), INK, 3)),
                   oval(-44, 0, 10, 52, grad((-54, 0), (-34, 0), "#d9b56b", "wood"), INK, 2),
                   oval(44, 0, 10, 52, grad((34, 0), (54, 0), "#d9b56b", "wood"), INK, 2),
                   line([(-28, -20), (28, -20)], "#8c7a5a", 3), line([(-28, 0), (28, 0)], "#8c7a5a", 3), line([(-28, 20), (20, 20)], "#8c7a5a", 3)]
    return p


# ---------------------------------------------------------------- symbols
SELECTED = rad(0, 0, 44, (0, "#fff1b8d9"), (0.6, "#ffd86b99"), (1, "#ffb4008c"))


def symbols(items, defined_elsewhere):
    pics = pictures()
    out = []
    out.append({"name": "EggPicture", "art": [{"shapes": [
        *cast(oval(0, 0, 24, 32, rad(-9, -14, 44, (0, "#fffdf6"), (0.45, "#f6ecd9"), (1, "#c9b48e")), INK, 3), 4, 5), oval(-7, 8, 3.5, 3.5, "#b89a6a"), oval(9, 18, 3, 3, "#b89a6a"),
        oval(-4, 26, 3, 3, "#b89a6a"), oval(-10, -14, 7, 9, "#ffffff", alpha=0.6)]}]})
    for i, key, _ in items:
        if key not in pics:
            sys.exit("make_inventory: no picture drawn for item %d (%s)" % (i, key))
        if pics[key] == [EGGS]:
            out.append({"name": "pic_" + key, "children": [
                {"symbol": "EggPicture", "scale": EGG_SCALE, "mouse": False}]})
            continue
        out.append({"name": "pic_" + key, "art": [{"shapes": pics[key]}]})

    out.append({"name": "ItemCount", "text": {"w": 30, "h": 20, "size": 14, "color": "#ffffff", "align": "center",
                                                "bold": True, "initial": ""}})
    for i, key, _ in items:
        sym = {"name": "item_" + key, "frames": 2, "hit": [-30, -30, 60, 60],
               "art": [{"frames": [2, 2], "shapes": [rrect(-31, -31, 62, 62, 9, SELECTED, "#ffb400", 3)]}],
               "children": [{"name": "pic", "symbol": "pic_" + key, "scale": ITEM_SCALE, "frames": [1, 2], "mouse": False}]}
        if i in STACKED:
            sym["children"].append({"symbol": "CountBadge", "x": 16, "y": 18, "frames": [1, 2], "mouse": False})
            sym["children"].append({"name": "gtxt", "symbol": "ItemCount", "x": 1, "y": 8, "frames": [1, 2], "mouse": False})
        out.append(sym)
    out.append({"name": "CountBadge", "art": [{"shapes": [*cast(oval(0, 0, 14, 11, rad(-5, -5, 20, (0, "#c0392b"), (1, "#7e1d15")), "#ffffff", 2),
                                                                   1, 2, "#00000099")]}]})

    # A slot is a hollow in the bar: its upper left inside in shade, its lower right catching the
    # light; the slot that takes the selected item glows.
    out.append({"name": "SlotMarker", "frames": 2, "art": [
        {"frames": [1, 1], "shapes": [rrect(-32, -32, 64, 64, 9, "#0000003a", "#6e7382", 1),
                                          line([(-26, -30.5), (26, -30.5)], "#000000", 1.5, alpha=0.5),
                                          line([(-27, 31.5), (27, 31.5)], "#ffffff", 1, alpha=0.12)]},
        {"frames": [2, 2], "shapes": [glow(0, 0, 40, 40, "#ffd86b", 8, 0.35),
                                          rrect(-33, -33, 66, 66, 10, rad(0, 0, 46, (0, "#ffd86b55"), (1, "#ffd86b22")),
                                                "#ffd86b", 3)]}]})
    children = [{"name": "nn%d" % n, "symbol": "SlotMarker", "x": FIRST_X, "y": FIRST_Y + PITCH * n, "mouse": False}
                for n in range(SLOTS)]
    # Items never held wait off-screen; a pickup sets y and the re-layout brings them to a slot.
    children += [{"name": "md%d" % i, "symbol": "item_" + key, "x": -500, "y": FIRST_Y, "button": True,
                  "mouseChildren": False} for i, key, _ in items]
    out.append({"name": "InvContent", "children": children})

    def scroll_button(tip, base):
        return [*cast(rrect(-12, -22, 24, 44, 8, grad((0, -22), (0, 22), "#2b2f3b", "matte"), GOLD, 2), 0, 2, "#00000099"),
                    line([(-6, -18), (6, -18)], "#ffffff", 1, alpha=0.2),
                    poly([(-7, base), (0, tip), (7, base)], lin(0, -8, 0, 8, (0, "#f2d27a"), (1, "#a87e22")))]
    out.append({"name": "ScrollUpBtn", "hit": [-14, -22, 28, 44], "art": [{"shapes": scroll_button(8, -4)}]})
    out.append({"name": "ScrollDownBtn", "hit": [-14, -22, 28, 44], "art": [{"shapes": scroll_button(-8, 4)}]})
    x, y, w, h = WINDOW
    out.append({"name": "Symbol407copy3_269", "mask": WINDOW,
                "art": [{"shapes": [rect(x, y, w, h, "#0e1016dd"),
                                        line([(76, y), (76, y + h)], "#5a5f6e", 1), line([(77.5, y), (77.5, y + h)], "#000000", 1, alpha=0.5),
                                        line([(w - 1, y), (w - 1, y + h)], GOLD, 1, alpha=0.35)]}],
                "children": [{"name": "content", "symbol": "InvContent"},
                             {"name": "mov_dwn", "symbol": "ScrollDownBtn", "x": 90, "y": y + 26, "button": True},
                             {"name": "mov_up1", "symbol": "ScrollUpBtn", "x": 90, "y": y + h - 26, "button": True}]})

    # Caption: the shell places it at (100, 440), where the banner covers the screen during play;
    # it is drawn in the free strip at the top left of the screen instead.
    cx, cy = CAPTION_AT
    box = rrect(8 - cx, 12 - cy, 290, 32, 8, "#0e1016e6", "#5a5f6e", 1)
    plate = soft_drop(box, 0, 2, alpha=0.4, steps=1) + [box,
                 line([(14 - cx, 14.5 - cy), (292 - cx, 14.5 - cy)], "#ffffff", 1, alpha=0.12)]
    art = [{"frames": [1, len(items)], "shapes": plate}] + \
        [{"frames": [i, i], "shapes": [text(18 - cx, 12 - cy, 274, 32, caption, 16, "#f6e7a8", align="left", bold=True)]}
         for i, _, caption in items]
    out.append({"name": "ItemCaption", "frames": 62, "labels": {"end": 62}, "art": art})

    out.append({"name": "FlyItem", "frames": 61, "children": [
        {"symbol": "pic_" + key, "frames": [i, i], "mouse": False} for i, key, _ in items]})
    out.append({"name": "FlyGlow", "art": [{"shapes": [
        oval(0, 0, 120, 120, "#fff3b0", alpha=0.25), oval(0, 0, 95, 95, "#fff3b0", alpha=0.35), oval(0, 0, 70, 70, "#fffbe0", alpha=0.5)]}]})
    out.append({"name": "PickMarker"})

    # The inspection panel: right of the bar, above the caption.
    page_children = [{"name": "page", "symbol": cls, "frames": [f, f]} for f, cls in sorted(PAGES.items())]
    px, py, pw, ph = PANEL
    page_children.append({"name": "close_btn", "symbol": "fgdxgdfg_181", "frames": [2, 18], "x": px + pw - 30,
                          "y": py + 30, "button": True})
    # The panel: a sheet of paper in a wooden frame, lit from the top left, its edges a little
    # darker than its middle.
    frame = rrect(px, py, pw, ph, 16, "#6b4a2b", INK, 2)
    out.append({"name": "InvPanel", "frames": 18, "art": [{"frames": [2, 18], "shapes": soft_drop(frame, 2, 3.5, steps=2) + [
        frame,
        line([(px + 16, py + 3), (px + pw - 16, py + 3)], lit("#6b4a2b", 0.6), 1.5, alpha=0.7),
        rrect(px + 6, py + 6, pw - 12, ph - 12, 14, lin(0, py + 6, 0, py + ph - 6, (0, "#f8f0dc"), (0.6, "#f0e5c8"), (1, "#e4d5b0")),
              "#4f341d", 2),
        rrect(px + 12, py + 12, pw - 24, ph - 24, 10, None, "#c9b48a", 1, alpha=0.6)]}],
        "children": page_children})
    out.append({"name": "fgdxgdfg_181", "hit": [-22, -22, 44, 44], "art": [{"shapes": [
        *cast(oval(0, 0, 20, 20, dome(0, 0, 20, "#b03a2e", "matte"), "#ffffff", 3), 1, 3, "#00000088"),
        line([(-8, -8), (8, 8)], "#ffffff", 4), line([(-8, 8), (8, -8)], "#ffffff", 4)]}]})
    for f, cls in sorted(PAGES.items()):
        if cls not in defined_elsewhere:
            out.append({"name": cls})
    return out


def defined_elsewhere():
    names = set()
    for path in glob.glob(os.path.join(ROOT, "assets", "content", "**", "*.json"), recursive=True):
        if os.path.abspath(path) == OUT:
            continue
        try:
            doc = json.load(open(path))
        except ValueError:
            continue
        for s in doc.get("symbols", []):
            if isinstance(s, dict) and "name" in s:
                names.add(s["name"])
    return names


def main():
    body = render("Written by tools/make_inventory.py from the item catalogue (inventory/Catalogue.cpp).",
                  symbols(read_catalogue(), defined_elsewhere()))
    return write_or_check({OUT: body}, "tools/make_inventory.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
