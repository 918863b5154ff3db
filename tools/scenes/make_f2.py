#!/usr/bin/env python3
"""Writes assets/content/scenes/f2.json: scene "f2", the Kitchen. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots; the clip classes that run them are in scenes/f2/.

Usage: tools/scenes/make_f2.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written"""
from common import *
from interior import *

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from make_inventory import nail  # noqa: E402  the item's own drawing

WOOD = "#7a5230"
WOOD_D = "#5b3b22"
WOOD_L = "#9b6a3c"
STEEL = "#5f646d"
STEEL_D = "#3a3e45"
STEEL_L = "#8d939c"
BRASS = "#c9a24a"
BRASS_D = "#8a6a2a"
CREAM = "#f3ead2"
HONEY = "#e0a526"
DARK = "#17130f"
BACK = "#3b352e"
BACK_EDGE = "#5a4f40"
VIEW_LIGHT = "top-left"   # where the light falls on the close-ups' backing board


def plain_zoom(name, view, look):
    """A zoom view whose closed look in the room never changes."""
    return sym(name, frames=2, arts=[art(1, look)], children=zoom_frame2(view))


def spot_area(name, box):
    """An invisible tap area (a touch spot over drawn art)."""
    x, y, w, h = box
    return sym(name, arts=[art(None, [rect(x, y, w, h, fill="#ffffff01")])], hit=[x, y, w, h])


# ================================================================ hotspot 1: the four-wheel safe

def wheel_face(cx, cy, r, n, size):
    """A small number wheel of the safe's door, showing `n`."""
    return [circ(cx, cy, r, fill=BRASS, stroke=INK, width=1.5),
            rrect(cx - r * 0.62, cy - r * 0.5, r * 1.24, r, 2, fill=DARK),
            text(cx - r, cy - r * 0.5, 2 * r, r, str(n), size=size, color=CREAM, bold=True)]


def safe_small(open_):
    x, y, w, h = 480, 252, 80, 72
    s = [rrect(x, y, w, h, 4, fill=STEEL, stroke=INK, width=2.5)]
    if open_:
        s += [rect(x + 7, y + 7, w - 14, h - 14, fill="#2b2621"),
              rrect(x + 18, y + 40, w - 36, 12, 4, fill="#7b2f3f"),
              poly([(x + 7, y + 7), (x - 14, y + 2), (x - 14, y + h - 2), (x + 7, y + h - 7)],
                   fill=STEEL_L, stroke=INK, width=1.5)]
    else:
        s += [rect(x + 7, y + 7, w - 14, h - 14, fill=STEEL_L, stroke=STEEL_D, width=1)]
        for i in range(4):
            s += wheel_face(x + 16 + 16 * i, y + 30, 6.5, 1, 7)
        s += [rect(x + w - 16, y + 48, 5, 14, fill="#c9ccd2")]
    return s


def safe_front(x, y, w, h):
    """The safe in the close-up, door shut, its four wheels on 1."""
    s = [rect(x - 6, y + h, w + 12, 10, fill="#00000055"),
         rrect(x, y, w, h, 8, fill=STEEL, stroke=INK, width=3),
         rect(x + 16, y + 16, w - 32, h - 32, fill=STEEL_L, stroke=STEEL_D, width=2)]
    for i in range(4):
        s += wheel_face(x + 82 + 52 * i, y + 86, 20, 1, 20)
    s += [rrect(x + w - 52, y + 130, 14, 40, 4, fill="#c9ccd2", stroke=INK, width=1.5)]
    return s


def wheel():
    """One number wheel of the safe: frame k shows the number k in its window (12 frames; a wheel
    on 12 stays there). The number is large enough to read at a glance."""
    frames = []
    for k in range(1, 13):
        frames.append(art(k, [
            rrect(-30, -26, 60, 52, 8, fill=DARK, stroke=INK, width=2),
            text(-30, -26, 60, 52, str(k), size=32, color=CREAM, bold=True)]))
    face = [circ(0, 4, 46, fill="#00000055"),
            circ(0, 0, 46, fill=BRASS, stroke=BRASS_D, width=5),
            circ(0, 0, 38, stroke="#e8cf86", width=1.5, alpha=0.7)]
    return sym("iooWheel_645", frames=12, arts=[art(None, face)] + frames, hit=[-46, -46, 92, 92])


def safe_view():
    W = "iooSymbol14_645"
    x, y, w, h = 268, 104, 320, 200
    plate = [rrect(190, 112, 476, 204, 16, fill=STEEL, stroke=INK, width=3),
             rect(206, 126, 444, 176, fill=STEEL_L, stroke=STEEL_D, width=2)] + [
             poly([(x_ - 6, 272), (x_ + 6, 272), (x_, 264)], fill=STEEL_D) for x_ in (278, 378, 478, 578)]
    inside = [rrect(x, y, w, h, 8, fill=STEEL, stroke=INK, width=3),
              rect(x + 16, y + 16, w - 32, h - 32, fill="#2b2621"),
              rect(x + 16, y + h - 60, w - 32, 6, fill=STEEL_D),
              rrect(x + 90, y + 100, w - 180, 40, 10, fill="#7b2f3f", stroke=INK, width=2)]
    door_open = [poly([(x + 16, y + 16), (x - 40, y + 4), (x - 40, y + h - 4), (x + 16, y + h - 16)],
                      fill=STEEL_L, stroke=INK, width=2)]
    door = sym("iooSafeDoor_645", arts=[art(None, [
        rect(0, 0, w - 32, h - 32, fill=STEEL_L, stroke=STEEL_D, width=2)] +
        sum([wheel_face(66 + 52 * i, 70, 20, 1, 20) for i in range(4)], []) +
        [rrect(w - 68, 114, 14, 40, 4, fill="#c9ccd2", stroke=INK, width=1.5)])])
    view = sym(W, frames=8, labels={"end": 8}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Safe  ·  Kitchen")]),
        art(1, safe_front(x, y, w, h)),
        art(2, plate),
        art((3, 8), inside),
        art(8, door_open),
        hint("A safe with four number wheels: look closer", 1),
        art(2, [text(130, 322, 596, 24, "Tap a wheel to turn it on by one; step back to start again", size=15, color=HINT)]),
        hint("Click: the door swings open", (3, 7))],
        children=[
            place("iooCaption14_645", name="cap", frames=8, mouse=False),
            place("iooSafeSpot_645", name="mc", frames=1),
            place("iooWheel_645", name="d1", frames=2, x=278, y=214),
            place("iooWheel_645", name="d2", frames=2, x=378, y=214),
            place("iooWheel_645", name="d3", frames=2, x=478, y=214),
            place("iooWheel_645", name="d4", frames=2, x=578, y=214),
            place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
            place("iooSafeDoor_645", frames=(3, 7), x=x + 16, y=y + 16, mouse=False,
                  keys=[key(3, scaleX=1), key(7, scaleX=0.08)]),
            place("iooPick_clockhand", name="pt1", frames=8, x=428, y=y + 104),
        ])
    spot = spot_area("iooSafeSpot_645", (x, y, w, h))
    th = thumb("iooSymbol2_644", W, safe_small(False), safe_small(True),
               [place("iooPic_clockhand", name="pt1", frames=3, x=520, y=288)])
    return [th, view, spot, door, wheel(), pickup("iooPick_clockhand", "pic_clockhand", 0.5, 44),
            picture("iooPic_clockhand", "pic_clockhand", 0.3),
            caption("iooCaption14_645", "Take what lies inside", "The safe is empty")]


# ================================================================ hotspot 2: the nail tin

def nail_shape(s=1.0):
    """A nail standing on its point, drawn around (0, 0): the item's own nail (the bar's picture)."""
    return nail((0, -21 * s), (0, 24 * s), 6 * s, 8 * s)


def tin_small(open_, x=192, y=196):
    w, h = 68, 34
    s = [rect(x, y, w, h, fill="#3f6e8c", stroke=INK, width=2),
         rect(x, y + 12, w, 6, fill="#d9c27a")]
    if open_:
        s += [rect(x + 3, y + 2, w - 6, 8, fill=DARK),
              poly([(x - 2, y + 2), (x + w + 2, y + 2), (x + w - 6, y - 16), (x + 6, y - 16)],
                   fill="#4d82a3", stroke=INK, width=1.5)]
    else:
        s += [rrect(x - 3, y - 6, w + 6, 9, 3, fill="#4d82a3", stroke=INK, width=1.5),
              rect(x + w / 2 - 4, y + 1, 8, 6, fill=STEEL_L, stroke=INK, width=1)]
    return s


def tin_view():
    W = "iooSymbol7_621"
    x, y, w, h = 278, 176, 300, 130
    body = [rect(x - 6, y + h, w + 12, 10, fill="#00000055"),
            rect(x, y, w, h, fill="#3f6e8c", stroke=INK, width=3),
            rect(x, y + 44, w, 18, fill="#d9c27a"),
            text(x, y + 44, w, 18, "NAILS  ·  CLOUS  ·  NÄGEL", size=12, color="#3f2e12", bold=True)]
    lid = sym("iooTinLid_621", arts=[art(None, [
        rrect(-160, -16, 320, 30, 8, fill="#4d82a3", stroke=INK, width=3),
        rect(-18, 12, 36, 22, fill=STEEL_L, stroke=INK, width=2),
        circ(0, 26, 5, fill=DARK)])])
    # The tab of the lid, with its empty hole where the pull ring hooks in.
    tab = sym("iooTinTab_621", arts=[art(None, [
        circ(0, 0, 24, stroke="#e8e4d8", width=2, alpha=0.5)])],
              hit=[-34, -34, 68, 68])
    nail = sym("iooNail_621", arts=[art(None, [
        circ(0, 0, 17, fill="#f6e7a8", alpha=0.16), circ(0, 0, 17, stroke="#f6e7a8", width=1.5, alpha=0.45)] +
        nail_shape(1.0))], hit=[-17, -28, 34, 56])
    nails = [place("iooNail_621", name="pt%d" % (i + 1), frames=6, x=320 + 36 * i, y=y + 6)
             for i in range(7)]
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Tin  ·  Kitchen")] + body),
        art(6, [rect(x + 8, y - 4, w - 16, 40, fill=DARK)]),
        hint("The tin's lid is stuck fast: the pull ring is missing", 1),
        hint("The ring hooks in and the lid comes up...", (2, 5))],
        children=[
            place("iooTinLid_621", frames=(1, 5), x=428, y=y - 2, mouse=False,
                  keys=[key(3, y=y - 2, alpha=1), key(5, y=y - 60, alpha=0)]),
            place("iooTinTab_621", name="mc", frames=1, x=428, y=y + 22),
            place("pic_ring", frames=(2, 5), x=428, y=y + 22, scale=0.32, mouse=False,
                  keys=[key(2, alpha=0.3), key(3, alpha=1, y=y + 22), key(5, y=y - 36, alpha=0)]),
            place("iooTinLidOpen_621", frames=6, x=428, y=y - 4, mouse=False),
            place("iooCaption7_621", name="cap", frames=6, mouse=False),
        ] + nails)
    lid_open = sym("iooTinLidOpen_621", arts=[art(None, [
        poly([(-156, 0), (156, 0), (140, -58), (-140, -58)], fill="#4d82a3", stroke=INK, width=3),
        poly([(-140, -6), (140, -6), (128, -50), (-128, -50)], fill="#2e5670")])])
    pics = [place("iooPic_nail", name="pt%d" % (i + 1), frames=3, x=200 + 8.5 * i, y=190) for i in range(7)]
    th = thumb("iooSymbol6_619", W, tin_small(False), tin_small(True), pics)
    pic = sym("iooPic_nail", arts=[art(None, nail_shape(0.3))])
    return [th, view, lid, lid_open, tab, nail, pic,
            caption("iooCaption7_621", "Nails lie in the tin", "The tin is empty")]


# ================================================================ hotspot 3: the egg stand

def cup(cx, cy, s):
    """An empty egg cup (the hollow of its bowl showing)."""
    return cup_body(cx, cy, s) + [ell(cx - 17 * s, cy - 18 * s, 34 * s, 8 * s, fill="#8c8474", stroke=INK, width=1.5 * s)]


def cup_body(cx, cy, s):
    return [poly([(cx - 20 * s, cy - 14 * s), (cx + 20 * s, cy - 14 * s), (cx + 12 * s, cy + 6 * s),
                  (cx - 12 * s, cy + 6 * s)], fill="#e8e0cf", stroke=INK, width=2 * s),
            rect(cx - 5 * s, cy + 6 * s, 10 * s, 8 * s, fill="#e8e0cf", stroke=INK, width=1.5 * s),
            ell(cx - 12 * s, cy + 12 * s, 24 * s, 6 * s, fill="#e8e0cf", stroke=INK, width=1.5 * s)]


def full_cup():
    """iooFullCup_655: a cup at the close-up's size with the egg (the item's own EggPicture) in it."""
    s = 1.6
    return [sym("iooFullCup_655", children=[place("EggPicture", y=-17 * s, scale=13 * s / 24, mouse=False),
                                            place("iooCupBody_655", mouse=False)]),
            sym("iooCupBody_655", arts=[art(None, cup_body(0, 0, s))])]


def stand(cx, base, s, drawer_open=False):
    w, h = 220 * s, 40 * s
    sh = [rect(cx - w / 2, base - h, w, h, fill=WOOD, stroke=INK, width=2.5 * s),
          rect(cx - w / 2 - 6 * s, base - h - 8 * s, w + 12 * s, 10 * s, fill=WOOD_L, stroke=INK, width=2 * s)]
    if not drawer_open:
        sh += [rect(cx - 40 * s, base - h + 10 * s, 80 * s, 22 * s, fill=WOOD_D, stroke=INK, width=1.5 * s),
               circ(cx, base - h + 21 * s, 3.5 * s, fill=GOLD)]
    return sh


def eggstand_small():
    cx, base = 307, 230
    s = 0.3
    sh = stand(cx, base, s)
    for dx in (-66, 0, 66):
        sh += cup(cx + dx * s, base - 50 * s, s)
    return sh


def eggstand_view():
    W = "iooSymbol4_655"
    cx, base = 428, 300
    top = base - 48
    xs = [338, 428, 518]
    slot = sym("iooEggCup_655", frames=2, arts=[art(1, cup(0, 0, 1.6))],
               children=[place("iooFullCup_655", frames=2, mouse=False)])
    drawer = sym("iooStandDrawer_655", arts=[art(None, [
        rect(-66, -18, 132, 36, fill=WOOD_D, stroke=INK, width=2.5), circ(0, 0, 5, fill=GOLD),
        rect(-60, -30, 120, 14, fill=DARK)])])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Egg stand  ·  Kitchen")]),
        art(1, stand(cx, base, 1.6)),
        art((2, 4), stand(cx, base, 1.6, drawer_open=True)),
        hint("An egg stand with three cups, one for each egg", 1),
        hint("Click: a drawer slides out of the stand", (2, 3))],
        children=[place("iooEggCup_655", name="s%d" % (i + 1), frames=1, x=x, y=top - 36, mouse=False)
                  for i, x in enumerate(xs)] +
        [place("iooFullCup_655", frames=(2, 4), x=x, y=top - 36, mouse=False) for x in xs] + [
            place("iooCaption4_655", name="cap", frames=4, mouse=False),
            place("iooEggSpot_655", name="mc2", frames=1),
            place("iooStandDrawer_655", frames=(2, 4), x=cx, y=base - 22, mouse=False,
                  keys=[key(2, y=base - 12, scale=1.05), key(3, y=base + 8, scale=1.15)]),
            place("iooPick_star", name="pt1", frames=4, x=cx, y=base - 6),
        ])
    spot = spot_area("iooEggSpot_655", (260, 150, 336, 110))
    zoom = plain_zoom("iooZoom_m3", W, eggstand_small())
    return [zoom, view, slot] + full_cup() + [spot, drawer, pickup("iooPick_star", "pic_star", 0.45, 40),
            caption("iooCaption4_655", "Take what lies in the drawer", "The drawer is empty")]


# ================================================================ hotspot 4: the high shelf

def basket(cx, base, s):
    return [poly([(cx - 40 * s, base - 40 * s), (cx + 40 * s, base - 40 * s), (cx + 30 * s, base),
                  (cx - 30 * s, base)], fill="#b88a4a", stroke=INK, width=2 * s)] + [
        line([(cx + dx * s, base - 40 * s), (cx + dx * 0.75 * s, base)], stroke="#8a6430", width=1.5 * s)
        for dx in (-24, -8, 8, 24)] + [
        line([(cx - 36 * s, base - 22 * s), (cx + 36 * s, base - 22 * s)], stroke="#8a6430", width=1.5 * s),
        ell(cx - 41 * s, base - 46 * s, 82 * s, 12 * s, fill="#c89a5a", stroke=INK, width=2 * s)]


def shelf_small():
    return [rect(552, 128, 96, 7, fill=WOOD_D, stroke=INK, width=1.5),
            poly([(560, 135), (568, 135), (562, 150)], fill=WOOD_D),
            poly([(632, 135), (640, 135), (638, 150)], fill=WOOD_D)] + basket(600, 128, 0.62)


def shelf_view():
    W = "iooSymbol9_667"
    shelf = [rect(470, 176, 220, 14, fill=WOOD_D, stroke=INK, width=2),
             poly([(486, 190), (504, 190), (492, 218)], fill=WOOD_D),
             poly([(656, 190), (674, 190), (668, 218)], fill=WOOD_D),
             rect(136, 300, 584, 10, fill="#4d3d2c")]
    bask = sym("iooBasket_667", arts=[art(None, basket(0, 0, 1.4))], hit=[-60, -68, 120, 70])
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("High shelf  ·  Kitchen")] + shelf),
        hint("A basket sits on the high shelf, out of reach", 1),
        hint("The hook catches the basket...", (2, 5))],
        children=[
            place("iooBasket_667", name="mc", frames=1, x=580, y=176),
            place("pic_grapnel", frames=(2, 4), scale=0.55, mouse=False,
                  keys=[key(2, x=260, y=320), key(3, x=560, y=150), key(4, x=520, y=240, alpha=1)]),
            place("iooBasket_667", frames=(2, 6), x=580, y=176, mouse=False,
                  keys=[key(3, x=580, y=176), key(5, x=330, y=300)]),
            place("iooPick_key", name="pt1", frames=6, x=470, y=262),
            place("iooCaption9_667", name="cap", frames=6, mouse=False),
        ])
    zoom = plain_zoom("iooZoom_m4", W, shelf_small())
    return [zoom, view, bask, pickup("iooPick_key", "pic_key", 0.45, 40),
            caption("iooCaption9_667", "The basket is down, and a key fell out of it", "The basket is down")]


# ================================================================ hotspot 5: the comb board

def hexagon(cx, cy, r, **kw):
    import math
    pts = [(round(cx + r * math.cos(math.pi / 3 * i), 1), round(cy + r * math.sin(math.pi / 3 * i), 1))
           for i in range(6)]
    return poly(pts, **kw)


def board_small():
    x, y, w, h = 192, 80, 96, 66
    s = [rrect(x, y, w, h, 6, fill=WOOD_L, stroke=INK, width=2),
         rrect(x + 6, y + 6, w - 12, h - 12, 4, fill=WOOD)]
    for i in range(3):
        s.append(hexagon(x + 22 + 26 * i, y + 34, 11, fill="#3a2a18", stroke=INK, width=1.5))
    return s


# The clue of the three-dial lock of scene "f6": the honey shows the numbers in the cells.
COMB_NUMBERS = (8, 4, 5)


def board_view():
    W = "iooSymbol11_672"
    x, y, w, h = 238, 104, 380, 200
    xs = [318, 428, 538]
    cy = 212
    board = [rect(x - 6, y + h, w + 12, 8, fill="#00000055"),
             rrect(x, y, w, h, 14, fill=WOOD_L, stroke=INK, width=3),
             rrect(x + 14, y + 14, w - 28, h - 28, 10, fill=WOOD),
             text(x, y + 18, w, 22, "~ for the keeper of the bees ~", size=14, color="#f6e3a8")]
    empty = [hexagon(cx_, cy, 52, fill="#3a2a18", stroke=INK, width=3) for cx_ in xs]
    filled = []
    for cx_, n in zip(xs, COMB_NUMBERS):
        filled += [hexagon(cx_, cy, 52, fill=HONEY, stroke=INK, width=3),
                   hexagon(cx_, cy, 40, fill="#f2c048", alpha=0.6),
                   text(cx_ - 40, cy - 30, 80, 60, str(n), size=44, color="#4a2a08", bold=True)]
    honey_fill = sym("iooHoneyFill_672", arts=[art(None, sum(
        [[hexagon(cx_ - 428, 0, 52, fill=HONEY, stroke=INK, width=3)] for cx_ in xs], []))])
    view = sym(W, frames=7, labels={"end": 7}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Carved board  ·  Kitchen")] + board),
        art((1, 6), empty),
        art(7, filled),
        hint("A carved board with three empty comb cells", 1),
        hint("The honey runs into the cells...", (2, 6)),
        hint("In the honey the cells' numbers show: 8 · 4 · 5", 7)],
        children=[
            place("iooBoardSpot_672", name="mc", frames=1),
            place("pic_honey", frames=(2, 6), scale=0.5, mouse=False,
                  keys=[key(2, x=250, y=130, alpha=0), key(3, x=300, y=140, alpha=1),
                        key(5, x=560, y=140, alpha=1), key(6, alpha=0)]),
            place("iooHoneyFill_672", frames=(2, 6), x=428, y=cy, mouse=False,
                  keys=[key(2, alpha=0, scaleY=0.2), key(6, alpha=1, scaleY=1)]),
        ])
    spot = spot_area("iooBoardSpot_672", (x, y, w, h))
    zoom = plain_zoom("iooZoom_m5", W, board_small())
    return [zoom, view, spot, honey_fill]


# ================================================================ hotspot 6: the counter drawer

def drawer_small(open_):
    x, y, w, h = 252, 258, 96, 40
    if open_:
        return [rect(x, y, w, h, fill=DARK, stroke=INK, width=2),
                rect(x - 8, y + h - 6, w + 16, 22, fill=WOOD_L, stroke=INK, width=2),
                rect(x - 4, y + h - 14, w + 8, 8, fill="#2a1d13"),
                circ(x + w / 2, y + h + 5, 3.5, fill=GOLD)]
    return [rect(x, y, w, h, fill=WOOD, stroke=INK, width=2),
            rect(x + 6, y + 6, w - 12, h - 12, stroke=WOOD_D, width=1.5),
            rrect(x + w / 2 - 12, y + h / 2 - 3, 24, 6, 3, fill=GOLD, stroke=INK, width=1)]


def drawer_view():
    W = "iooSymbol5_640"
    x, y, w, h = 248, 124, 360, 110
    counter = [rect(136, 104, 584, 206, fill="#4d3d2c"), rect(136, 96, 584, 12, fill="#6b5a45")]
    closed = [rect(x, y, w, h, fill=WOOD, stroke=INK, width=3),
              rect(x + 14, y + 14, w - 28, h - 28, stroke=WOOD_D, width=2)]
    opened = [rect(x, y, w, h, fill=DARK, stroke=INK, width=3),
              poly([(x - 30, y + 50), (x + w + 30, y + 50), (x + w + 40, y + h + 24), (x - 40, y + h + 24)],
                   fill="#2a1d13", stroke=INK, width=2),
              rect(x - 40, y + h + 24, w + 80, 24, fill=WOOD_L, stroke=INK, width=3),
              rrect(x + w / 2 - 30, y + h + 31, 60, 10, 4, fill=GOLD, stroke=INK, width=1.5)]
    handle = sym("iooDrawerHandle_640", arts=[art(None, [
        rrect(-44, -10, 88, 20, 8, fill=GOLD, stroke=INK, width=2)])], hit=[-180, -55, 360, 110])
    view = sym(W, frames=2, labels={"s1": 2}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Drawer  ·  Kitchen")] + counter),
        art(1, closed),
        art(2, opened),
        hint("A drawer under the counter", 1)],
        children=[
            place("iooCaption5_640", name="cap", frames=2, mouse=False),
            place("iooDrawerHandle_640", name="mc", frames=1, x=x + w / 2, y=y + h / 2),
            place("iooPick_leaf", name="pt1", frames=2, x=428, y=y + 96),
        ])
    th = thumb("iooSymbol1_638", W, drawer_small(False), drawer_small(True),
               [place("iooPic_leaf", name="pt1", frames=3, x=300, y=298)], label="s1")
    return [th, view, handle, pickup("iooPick_leaf", "pic_leaf", 0.5, 44),
            picture("iooPic_leaf", "pic_leaf", 0.22),
            caption("iooCaption5_640", "A broad leaf lies in the drawer", "The drawer is empty")]



# ================================================================ the Kitchen itself

WALL = "#3a3328"       # the plaster in the shadows
MOON = "#a9bcdc"       # the moonlight through the window over the worktop
MOON_FROM = (400, -40)  # the moon, high over the window (upper left of the room's middle)


def kitchen_look():
    """The Kitchen at night, lit by the moon through the window over the worktop: the plaster
    paler round the window, a band of tiles behind the worktop, the worktop with its cupboard
    doors under it, the stone floor in two colours with the moonlight lying on it. Shadows fall
    down and away from the window."""
    s = wall(36, WALL, "#4e4a48", (400, 150), 400)
    s += cornice(36, "#443b2f", "#6b5c48", "#1f1a14")
    # the tiles behind the worktop, and round the window
    s += tiles(150, 150, 500, 82, 20, "#5d5648", "#463f34")
    s += [rect(150, 150, 500, 3, fill="#7a7060"), rect(150, 150, 500, 82, fill="#000000", alpha=0.08)]
    s += skirting("#2e2820", "#5a4f40", "#15110d")
    s += checker(360, 430, "#302b25", "#1c1916", lit=("#4e4a48", (430, 390), 280))
    s += [rect(0, 360, 800, 6, fill="#000000", alpha=0.3)]
    # the moonlight on the floor: the window's panes, thrown down from it
    for u0, u1 in ((0, 0.46), (0.54, 1)):
        s.append(poly([(round(372 + 120 * u0, 1), 368), (round(372 + 120 * u1, 1), 368),
                       (round(352 + 150 * u1, 1), 424), (round(352 + 150 * u0, 1), 424)], fill=MOON, alpha=0.1))
    s += night_window(334, 84, 132, 122, "#3b2f22", "#6a5640", "#1c150f", moon=(427, 116, 12), sill=False)
    # the worktop: its top lit along the front, the cupboards under it
    s += [rect(160, 242, 480, 112, fill="#000000", alpha=0.25),
          rect(160, 240, 480, 100, fill="#4d3d2c"),
          rect(156, 228, 488, 14, fill="#6b5a45"),
          rect(156, 228, 488, 3, fill="#9a8468"),
          rect(156, 240, 488, 3, fill="#2a2018"),
          rect(160, 334, 480, 8, fill="#2a2018")]
    for a, b in ((168, 236), (364, 466), (574, 632)):
        s += [rect(a, 252, b - a, 76, fill="#3b2f22"), rect(a + 3, 255, b - a - 6, 70, fill="#4d3d2c"),
              rect(a + 3, 255, b - a - 6, 2, fill="#6b5a45"),
              circ(b - 10 if a < 400 else a + 10, 290, 3, fill=GOLD)]
    s += [rect(160, 342, 480, 18, fill="#2a2018"), rect(160, 342, 480, 3, fill="#4d3d2c")]
    s += foot_shadow(400, 362, 250, 5, alpha=0.35)
    # the shadows of the things on the worktop, away from the window
    s += foot_shadow(224, 231, 40, 3, dx=-6, alpha=0.35) + foot_shadow(306, 231, 36, 3, dx=-3, alpha=0.3)
    # shadows on the wall: the board, the shelf
    s += cast((192, 80, 96, 66), 4, 8, r=8)
    s += cast((552, 128, 96, 8), 4, 6, alpha=0.3)
    return s

# ================================================================ the manager

HOTSPOTS = {
    1: (474, 246, 92, 84),
    2: (184, 170, 84, 66),
    3: (272, 180, 70, 56),
    4: (546, 72, 108, 84),
    5: (184, 72, 112, 82),
    6: (244, 250, 112, 74),
}


VIEWS = [(1, safe_view), (2, tin_view), (3, eggstand_view), (4, shelf_view), (5, board_view),
         (6, drawer_view)]
# Each thing is lit from the side where the room's light stands from it.
VIEWS = [(n, lit_view(m, light_towards(HOTSPOTS[n], MOON_FROM))) for n, m in VIEWS]


NOTE = ("Scene \"f2\" (Kitchen): the hotspot manager Symbol21_618 with its zoom views m1..m6 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 of the "
        "thumbnails the look after the spot's outcome) and the hotspots d1..d6 above them (frame 1 "
        "active, frame 2 inactive). The loose pickups in the room are placed from tools/scenes/loose.py.")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/f2.json", NOTE, "Symbol21_618", "ioo", VIEWS, HOTSPOTS,
                        light=MOON_FROM, look=kitchen_look(), finish=within_budget))
