#!/usr/bin/env python3
"""Writes assets/content/scenes/main.json: scene "main", the Hall. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots; the clip classes that run them are in scenes/main/.

Usage: tools/scenes/make_main.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written"""
from common import *
from interior import *

WOOD = "#7a5230"
WOOD_D = "#5b3b22"
WOOD_L = "#9b6a3c"
METAL = "#8b8f99"
DARK = "#1d1712"
BACK = "#333a4a"
BACK_EDGE = "#4d5569"
VIEW_LIGHT = "top-right"   # where the light falls on the close-ups' backing board


# ================================================================ hotspot 1: the painting

FRAME_GOLD = "#a07a30"


def painting_small(x, y, w, h, clue=False):
    s = (lit_face(x, y, w, h, FRAME_GOLD, VIEW_LIGHT, width=2, k=(0.3, -0.35)) +
         [rect(x + 9, y + 8, w - 18, h - 16, fill=lin(0, y + 8, 0, y + h - 8, (0, "#5a7ca0"), (1, "#324a64"))),
          poly([(x + 9, y + h - 8), (x + 36, y + h - 40), (x + 58, y + h - 24), (x + 80, y + h - 46),
                (x + w - 9, y + h - 8)], fill=lin(0, y + h - 46, 0, y + h - 8, (0, "#4f8256"), (1, "#2c5034"))),
          circ(x + w - 30, y + 22, 7, fill="#f2d27a"),
          rect(x + 9, y + 8, w - 18, 3, fill="#000000", alpha=0.3)])
    if clue:
        s += [rrect(x + w - 52, y + h - 24, 40, 14, 3, fill="#efe6cf"),
              text(x + w - 52, y + h - 24, 40, 14, "1 8 6", size=10, color=INK, bold=True)]
    else:
        s += [line([(x + w - 48, y + h - 16), (x + w - 16, y + h - 16)], stroke="#efe6cf", width=1,
                   alpha=0.6)]
    return s


def painting_big():
    x, y, w, h = 238, 100, 380, 226
    return (lit_face(x, y, w, h, FRAME_GOLD, VIEW_LIGHT, width=3, k=(0.35, -0.4), shadow_=drop(VIEW_LIGHT, 8, 10, 0.55)) +
            lit_face(x + 8, y + 8, w - 16, h - 16, "#b48a3a", mirrored(VIEW_LIGHT), width=1, k=(0.2, -0.3)) +
            [rect(x + 8, y + 8, w - 16, h - 16, stroke="#5c4318", width=1),
             rect(x + 20, y + 20, w - 40, h - 40, fill=lin(0, y + 20, 0, y + h - 20, (0, "#6a92b8"), (0.6, "#4a6d90"),
                                                         (1, "#3a5878"))),
             poly([(x + 20, y + h - 20), (x + 110, y + 110), (x + 180, y + 160), (x + 260, y + 90),
                   (x + w - 20, y + 150), (x + w - 20, y + h - 20)],
                  fill=lin(0, y + 90, 0, y + h - 20, (0, "#5a9060"), (1, "#2e5436"))),
             poly([(x + 20, y + h - 20), (x + 150, y + 170), (x + w - 20, y + h - 20)], fill="#2f5234"),
             circ(x + 290, y + 60, 30, fill=rad(x + 290, y + 60, 30, (0, "#fff2c0cc"), (1, "#fff2c000"))),
             circ(x + 290, y + 60, 18, fill="#f2d27a"),
             rect(x + 20, y + 20, w - 40, 6, fill="#000000", alpha=0.3),
             # the varnish catching the light of the window
             poly([(x + w - 70, y + 20), (x + w - 40, y + 20), (x + w - 120, y + h - 20), (x + w - 150, y + h - 20)],
                  fill="#ffffff", alpha=0.05)] + [
            # The fine print in the lower right corner: a smudge at this size.
            rrect(x + 262, y + h - 48, 86, 22, 4, fill="#efe6cf", alpha=0.9),
            line([(x + 270, y + h - 41), (x + 340, y + h - 41)], stroke="#6b5a40", width=1),
            line([(x + 270, y + h - 33), (x + 326, y + h - 33)], stroke="#6b5a40", width=1)])


def clue_view():
    W = "wqSymbol14_112"
    lens = [key(2, x=250, y=250, alpha=0), key(4, x=380, y=230, alpha=1), key(8, x=560, y=292)]
    glow = [key(5, alpha=0), key(8, alpha=1)]
    magnified = sym("wqMagnified_112", arts=[art(None, [
        circ(0, 0, 76, fill="#fbf4e0", stroke=INK, width=5),
        circ(0, 0, 68, stroke="#bfe6f5", width=3, alpha=0.8),
        text(-70, -44, 140, 24, "look to the", size=14, color="#6b5a40"),
        text(-70, -20, 140, 40, "1 · 8 · 6", size=26, color="#5a1f1f", bold=True),
        text(-70, 20, 140, 22, "dials", size=14, color="#6b5a40"),
        poly([(52, 52), (64, 44), (100, 84), (88, 96)], fill="#6b3f1f", stroke=INK, width=2)])])
    view = sym(W, frames=9, labels={"end": 9}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Painting  ·  Hall")] + painting_big()),
        hint("Tiny writing in the corner, too small to read", 1),
        hint("Under the glass the writing grows...", (2, 8)),
        hint("The writing reads: look to the 1 · 8 · 6 dials", 9)],
        children=[
            place("wqPaintingSpot_112", name="mc", frames=1),
            place("pic_glass", frames=(2, 8), scale=0.7, keys=lens, mouse=False),
            place("wqMagnified_112", frames=(5, 9), x=560, y=230, keys=glow, mouse=False),
        ])
    spot = sym("wqPaintingSpot_112", arts=[art(None, [
        rect(238, 100, 380, 226, stroke="#ffd86655", width=2)])], hit=[238, 100, 380, 226])
    th = thumb("wqSymbol6_111", W, painting_small(220, 90, 110, 80),
               painting_small(220, 90, 110, 80, clue=True))
    return [th, view, spot, magnified]


# ================================================================ hotspot 2: the chest

IRON_BAND = "#7d828c"


def chest_front(x, y, w, h, k=1.0):
    """The chest's body: planks of wood lit from the window side, two iron bands with rivets."""
    b = 16 * k
    out = wood_face(x, y, w, h, WOOD, VIEW_LIGHT, width=max(1.5, 3 * k), grain=3 if k > 0.6 else 1)
    for bx in (x + 22 * k, x + w - 22 * k - b):
        out += metal_face(round(bx, 1), y, round(b, 1), h, IRON_BAND, VIEW_LIGHT, width=max(1, 1.5 * k))
        if k > 0.6:
            out += [circ(round(bx + b / 2, 1), y + yy, 2.5, fill="#3a3e45") for yy in (14, h / 2, h - 14)]
    return out


def chest_small(x, y, open_):
    w, h = 120, 56
    s = under(x + w / 2, y + h, w * 0.55, VIEW_LIGHT) + chest_front(x, y + 16, w, h - 16, 0.4)
    if open_:
        s += [rect(x + 4, y + 10, w - 8, 10, fill=DARK)]
        s += wood_face(x, y - 12, w, 16, WOOD_D, VIEW_LIGHT, r=6, grain=0)
    else:
        s += wood_face(x, y, w, 22, WOOD_D, VIEW_LIGHT, r=8, grain=0)
        s += lit_face(x + 54, y + 16, 12, 14, GOLD, VIEW_LIGHT, width=1)
    return s


def chest_view():
    W = "wqSymbol17_141"
    body = (under(428, 326, 190, VIEW_LIGHT, 12) + chest_front(268, 200, 320, 126) +
            [line([(268, 262), (588, 262)], stroke=WOOD_D, width=3),
             line([(270, 265), (586, 265)], stroke=WOOD_L, width=1, alpha=0.5)])
    inside = [rect(276, 168, 304, 44, fill=lin(0, 168, 0, 212, (0, "#0c0906"), (1, "#3a2818")))]
    lid = sym("wqChestLid_141", arts=[art(None,
        wood_face(-162, -62, 324, 66, WOOD_D, VIEW_LIGHT, r=16, width=3, grain=2) +
        [rect(-160, -10, 320, 6, fill="#000000", alpha=0.25)] +
        metal_face(-140, -60, 16, 62, IRON_BAND, VIEW_LIGHT, width=1.5) +
        metal_face(124, -60, 16, 62, IRON_BAND, VIEW_LIGHT, width=1.5) +
        lit_face(-14, -10, 28, 26, GOLD, VIEW_LIGHT, width=2) +
        [rrect(-3, -2, 6, 11, 3, fill=INK)])])
    lid_open = sym("wqChestLidOpen_141", arts=[art(None,
        wood_face(-162, -30, 324, 34, "#4a3019", VIEW_LIGHT, r=12, width=3, grain=1) +
        metal_face(-140, -28, 16, 30, IRON_BAND, VIEW_LIGHT, width=1) +
        metal_face(124, -28, 16, 30, IRON_BAND, VIEW_LIGHT, width=1))])
    view = sym(W, frames=17, labels={"s1": 17}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Chest  ·  Hall")]),
        art((2, 17), inside),
        art(None, body),
        hint("The lid is not locked: tap it", 1)],
        children=[
            place("wqCaption17_141", name="cap", frames=17, mouse=False),
            place("wqChestLid_141", name="mc", frames=1, x=428, y=204),
            place("wqChestLid_141", frames=(2, 16), x=428, y=204, mouse=False,
                  keys=[key(2, y=204, scaleY=1), key(9, y=176, scaleY=0.6), key(16, y=176, scaleY=0.15)]),
            place("wqChestLidOpen_141", frames=17, x=428, y=172),
            place("wqPick_bucket", name="pt1", frames=17, x=374, y=190),
            place("wqPick_pestle", name="pt2", frames=17, x=486, y=196),
        ])
    th = thumb("wqSymbol7_140", W, chest_small(520, 358, False), chest_small(520, 358, True),
               [place("wqPic_bucket", name="pt1", frames=3, x=556, y=366),
                place("wqPic_pestle", name="pt2", frames=3, x=602, y=370)], label="s1")
    return [th, view, lid, lid_open,
            pickup("wqPick_bucket", "pic_bucket", 0.5, 42), pickup("wqPick_pestle", "pic_pestle", 0.5, 40),
            picture("wqPic_bucket", "pic_bucket", 0.16), picture("wqPic_pestle", "pic_pestle", 0.15),
            caption("wqCaption17_141", "Take what lies inside", "The chest is empty")]


# ================================================================ hotspot 3: the drawer

def table_small(open_):
    # The drawer in the front of the Hall's table (200..360 x 254..340).
    x, y, w, h = 232, 266, 96, 28
    if not open_:
        return (wood_face(x, y, w, h, WOOD_D, VIEW_LIGHT, grain=1) +
                brass_knob(x + w / 2, y + h / 2, 4, VIEW_LIGHT))
    return ([rect(x, y, w, h, fill=DARK),
             poly([(x - 8, y + 14), (x + w + 8, y + 14), (x + w + 4, y + 40), (x - 4, y + 40)],
                  fill=lin(0, y + 14, 0, y + 40, (0, "#2a1a0e"), (1, WOOD_D)), stroke=INK, width=2)] +
            wood_face(x - 6, y + 28, w + 12, 14, WOOD, VIEW_LIGHT, grain=0, shadow_=drop(VIEW_LIGHT, 3, 3)) +
            brass_knob(x + w / 2, y + 35, 4, VIEW_LIGHT))


def drawer_view():
    W = "wqSymbol16_108"
    front = (wood_face(192, 120, 472, 204, "#4d3d2c", VIEW_LIGHT, width=3, grain=4) +
             wood_face(180, 108, 496, 18, "#6a5440", VIEW_LIGHT, width=2, grain=0,
                       shadow_=drop(VIEW_LIGHT, 5, 6)) +
             [rect(278, 176, 300, 84, fill=lin(0, 176, 0, 260, (0, "#0a0705"), (1, "#241910")))])
    drawer = sym("wqDrawer_108", arts=[art(None,
        wood_face(-150, -42, 300, 84, WOOD_D, VIEW_LIGHT, width=3, grain=2) +
        [rect(-136, -30, 272, 60, stroke="#3d2816", width=2),
         rect(-134, -28, 268, 2, fill=WOOD_L, alpha=0.5)] +
        lit_face(-26, -8, 52, 16, GOLD, VIEW_LIGHT, r=6, shadow_=drop(VIEW_LIGHT, 3, 3)))])
    drawer_out = sym("wqDrawerOut_108", arts=[art(None, [
        poly([(-170, -40), (170, -40), (186, 40), (-186, 40)], fill="#2a1d13", stroke=INK, width=3),
        poly([(-150, -34), (150, -34), (162, 30), (-162, 30)],
             fill=lin(0, -34, 0, 30, (0, "#20160d"), (1, "#4a3220")))] +
        wood_face(-190, 38, 380, 52, WOOD_D, VIEW_LIGHT, width=3, grain=2) +
        lit_face(-28, 56, 56, 16, GOLD, VIEW_LIGHT, r=6, shadow_=drop(VIEW_LIGHT, 3, 3)))])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Table drawer  ·  Hall")] + front),
        hint("A drawer with a brass handle", 1)],
        children=[
            place("wqCaption16_108", name="cap", frames=4, mouse=False),
            place("wqDrawer_108", name="mc", frames=1, x=428, y=218),
            place("wqDrawer_108", frames=(2, 3), x=428, y=218, mouse=False,
                  keys=[key(2, y=228, scale=1.04), key(3, y=246, scale=1.12)]),
            place("wqDrawerOut_108", frames=4, x=428, y=206),
            place("wqPick_gear", name="pt1", frames=4, x=428, y=202),
        ])
    th = thumb("wqSymbol5_107", W, table_small(False), table_small(True))
    return [th, view, drawer, drawer_out, pickup("wqPick_gear", "pic_gear", 0.45, 40),
            caption("wqCaption16_108", "Take what lies inside", "The drawer is empty")]


# ================================================================ hotspot 4: the little box

def box_small(open_):
    x, y = 236, 204
    s = (under(x + 24, y + 36, 30, VIEW_LIGHT, 4) + wood_face(x, y + 10, 48, 26, WOOD_L, VIEW_LIGHT, grain=1) +
         [rect(x, y + 20, 48, 4, fill=WOOD_D)])
    if open_:
        s += [rect(x + 3, y + 6, 42, 8, fill=DARK),
              poly([(x, y + 8), (x + 48, y + 8), (x + 44, y - 10), (x + 4, y - 10)],
                   fill=lin(0, y - 10, 0, y + 8, (0, WOOD), (1, WOOD_D)), stroke=INK, width=2)]
    else:
        s += wood_face(x - 2, y, 52, 14, WOOD_D, VIEW_LIGHT, r=4, grain=0)
        s += lit_face(x + 20, y + 10, 8, 8, GOLD, VIEW_LIGHT, width=1)
    return s


def box_view():
    W = "wqSymbol15_101"
    table = (wood_face(160, 286, 536, 22, "#4d3d2c", VIEW_LIGHT, grain=1) +
             [rect(161, 287, 534, 3, fill="#7a6248", alpha=0.8)] + under(428, 288, 150, VIEW_LIGHT, 7))
    closed = sym("wqBoxClosed_101", arts=[art(None,
        wood_face(-130, -40, 260, 110, WOOD_L, VIEW_LIGHT, width=3, grain=3) +
        [rect(-130, 10, 260, 10, fill=lin(0, 10, 0, 20, (0, WOOD_D), (1, "#3d2816")))] +
        wood_face(-138, -82, 276, 50, WOOD_D, VIEW_LIGHT, r=10, width=3, grain=1,
                  shadow_=drop(VIEW_LIGHT, 4, 5)) +
        lit_face(-18, -42, 36, 34, GOLD, VIEW_LIGHT, r=5, shadow_=drop(VIEW_LIGHT, 2, 3)) +
        [circ(0, -25, 5, fill=INK), rect(-1.5, -25, 3, 10, fill=INK)])])
    view = sym(W, frames=2, labels={"s1": 2}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Little box  ·  Hall")] + table),
        art(2, [poly([(298, 176), (558, 176), (540, 104), (316, 104)],
                     fill=lin(0, 104, 0, 176, (0, WOOD), (1, WOOD_D)), stroke=INK, width=3)] +
            wood_face(298, 176, 260, 110, WOOD_L, VIEW_LIGHT, width=3, grain=3) +
            [rect(308, 180, 240, 40, fill=lin(0, 180, 0, 220, (0, "#0a0705"), (1, "#2e2014"))),
             rect(298, 226, 260, 10, fill=WOOD_D)]),
        hint("A little box shut with a clasp", 1)],
        children=[
            place("wqCaption15_101", name="cap", frames=2, mouse=False),
            place("wqBoxClosed_101", name="mc", frames=1, x=428, y=216),
            place("wqPick_buttonboard", name="pt1", frames=2, x=428, y=196),
        ])
    th = thumb("wqSymbol3_99", W, box_small(False), box_small(True),
               [place("wqPic_buttonboard", name="pt1", frames=3, x=260, y=206)])
    return [th, view, closed, pickup("wqPick_buttonboard", "pic_buttonboard", 0.5, 44),
            picture("wqPic_buttonboard", "pic_buttonboard", 0.13),
            caption("wqCaption15_101", "Take what lies inside", "The box is empty")]


# ================================================================ hotspot 5: the cupboard

def cupboard_small(open_):
    x, y, w, h = 652, 276, 70, 84
    lit = "top-left"                    # past the window: lit from its left
    s = (wood_face(x, y, w, h, WOOD, lit, grain=0) +
         wood_face(x - 4, y - 6, w + 8, 8, WOOD_D, lit, width=1.5, grain=0))
    if open_:
        s += [rect(x + 6, y + 6, w - 12, h - 12, fill=lin(0, y + 6, 0, y + h - 6, (0, "#0a0705"), (1, "#2e2014"))),
              rect(x + 6, y + 40, w - 12, 3, fill=WOOD_D),
              poly([(x + 6, y + 6), (x - 14, y + 12), (x - 14, y + h - 12), (x + 6, y + h - 6)],
                   fill=lin(x - 14, 0, x + 6, 0, (0, WOOD_L), (1, WOOD)), stroke=INK, width=1.5)]
    else:
        s += wood_face(x + 6, y + 6, w - 12, h - 12, WOOD_L, lit, width=1.5, grain=1, across=True)
        s += brass_knob(x + w - 16, y + h / 2, 3.5, lit)
    return s


def cupboard_view():
    W = "wqSymbol13_94"
    lit = "top-left"                    # past the window: lit from its left
    body = (under(428, 326, 160, lit, 10) + wood_face(288, 104, 280, 222, WOOD, lit, width=3, grain=0) +
            wood_face(280, 96, 296, 14, WOOD_D, lit, width=2, grain=0, shadow_=drop(lit, 4, 5)) +
            [rect(302, 118, 252, 194, fill=lin(0, 118, 0, 312, (0, "#0a0705"), (1, "#2a1c10"))),
             rect(302, 214, 252, 8, fill=WOOD_D), rect(302, 214, 252, 2, fill=WOOD_L, alpha=0.6),
             rect(302, 222, 252, 6, fill="#000000", alpha=0.35)])
    # The door turns on its hinge at the left edge: its origin is the hinge.
    door = sym("wqCupboardDoor_94", arts=[art(None,
        wood_face(0, -97, 252, 194, WOOD_L, lit, width=3, grain=3, across=True) +
        [rect(18, -80, 216, 160, stroke="#6e4a2a", width=3),
         rect(21, -77, 210, 2, fill="#000000", alpha=0.3),
         rect(21, 78, 210, 2, fill="#c08a50", alpha=0.5)] +
        brass_knob(224, 0, 9, lit))])
    door_open = sym("wqCupboardDoorOpen_94", arts=[art(None, [
        poly([(0, -97), (-70, -80), (-70, 80), (0, 97)], fill=lin(-70, 0, 0, 0, (0, WOOD_L), (1, WOOD)),
             stroke=INK, width=3)])])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Cupboard  ·  Hall")] + body),
        hint("A cupboard door with a brass knob", 1)],
        children=[
            place("wqCaption13_94", name="cap", frames=4, mouse=False),
            place("wqCupboardDoor_94", name="mc", frames=1, x=302, y=215),
            place("wqCupboardDoor_94", frames=(2, 3), x=302, y=215, mouse=False,
                  keys=[key(2, scaleX=0.55), key(3, scaleX=0.12)]),
            place("wqCupboardDoorOpen_94", frames=4, x=302, y=215),
            place("wqPick_glue", name="pt1", frames=4, x=428, y=180),
        ])
    th = thumb("wqSymbol2_92", W, cupboard_small(False), cupboard_small(True),
               [place("wqPic_glue", name="pt1", frames=3, x=687, y=303)])
    return [th, view, door, door_open, pickup("wqPick_glue", "pic_glue", 0.45, 40),
            picture("wqPic_glue", "pic_glue", 0.16),
            caption("wqCaption13_94", "Take what stands inside", "The cupboard is empty")]


# ================================================================ hotspot 6: the sequence lock

PLATE = "#3b3f49"
RED = "#c0392b"
BLUE = "#2e6fb0"


def panel_small(open_):
    x, y, w, h = 678, 112, 46, 64
    if open_:
        return [rect(x, y, w, h, fill=DARK, stroke=INK, width=2),
                poly([(x, y), (x - 16, y + 6), (x - 16, y + h - 6), (x, y + h)], fill=PLATE,
                     stroke="#1b1d22", width=1.5)]
    dome = lambda cy, c: circ(x + w / 2, cy, 10, fill=rad(x + w / 2 - 4, cy - 4, 14, (0, shade(c, 0.35)), (1, shade(c, -0.35))),
                              stroke="#1b1d22", width=1)
    return metal_face(x, y, w, h, PLATE, "top-left", r=5, stroke="#1b1d22") + [dome(y + 22, RED), dome(y + 46, BLUE)]


def button(name, colour, light):
    # Lit from the top left: the panel hangs past the window, on its right.
    return sym(name, arts=[art(None, [
        circ(0, 0, 50, fill=rad(-14, -14, 70, (0, "#3a3e47"), (1, "#17191e")), stroke="#15171b", width=3,
             shadow=shadow(4, 6, 8, "#00000088")),
        circ(0, 0, 40, fill=rad(-14, -16, 58, (0, shade(colour, 0.35)), (0.5, colour), (1, shade(colour, -0.45))),
             stroke="#15171b", width=2),
        ell(-24, -28, 30, 18, fill=light, alpha=0.5)])])


def lock_view():
    W = "wqSymbol9_118"
    lit = "top-left"                    # past the window: lit from its left
    wall_plate = metal_face(328, 110, 200, 220, PLATE, lit, r=12, stroke="#1b1d22", width=3,
                            shadow_=drop(lit, 8, 10, 0.55))
    dome = lambda cx, cy, r, c: circ(cx, cy, r, fill=rad(cx - r * 0.35, cy - r * 0.4, r * 1.45, (0, shade(c, 0.35)),
                                                         (0.5, c), (1, shade(c, -0.45))), stroke="#1b1d22", width=2)
    closed = sym("wqPanelClosed_118", arts=[art(None, wall_plate + [
        dome(388, 220, 30, RED), dome(468, 220, 30, BLUE),
        rect(350, 140, 156, 16, fill="#23262d"), rect(350, 154, 156, 2, fill="#6a6e78"),
    ] + [circ(360 + 17 * i, 148, 5, fill="#55585f") for i in range(9)] +
        [circ(x, y, 4, fill=rad(x - 1, y - 1, 5, (0, "#9aa0aa"), (1, "#3a3e45"))) for x, y in
         ((342, 124), (514, 124), (342, 316), (514, 316))])])
    # Frame 2, the closer look: the lamps over the two buttons.
    plate = (metal_face(190, 96, 476, 232, PLATE, lit, r=16, stroke="#1b1d22", width=3) +
             [rrect(232, 116, 392, 40, 10, fill=lin(0, 116, 0, 156, (0, "#121418"), (1, "#2a2d35")),
                    stroke="#15171b", width=2)])
    lamp = sym("wqSeqLamp_118", frames=3, arts=[
        art(None, [circ(0, 0, 13, fill="#15171b")]),
        art(1, [circ(0, 0, 10, fill="#4a4d55")]),
        art(2, [circ(0, 0, 18, fill=rad(0, 0, 18, (0, "#ff6b57aa"), (1, "#ff6b5700"))),
                circ(0, 0, 10, fill=rad(-3, -3, 12, (0, "#ffd0c0"), (1, "#ff5a44")))]),
        art(3, [circ(0, 0, 18, fill=rad(0, 0, 18, (0, "#6bb5ffaa"), (1, "#6bb5ff00"))),
                circ(0, 0, 10, fill=rad(-3, -3, 12, (0, "#d8ecff"), (1, "#4a9cf0")))])])
    # The niche behind the panel, and the panel swinging open on its left hinge.
    niche = [rrect(190, 96, 476, 232, 16, fill=rad(428, 200, 260, (0, "#2a241d"), (1, "#0c0a08")),
                   stroke="#1b1d22", width=3),
             rect(210, 250, 436, 8, fill="#2e2a25"), rect(210, 250, 436, 2, fill="#4a4238")]
    door = sym("wqPanelDoor_118", arts=[art(None,
        metal_face(0, -116, 476, 232, PLATE, lit, r=16, stroke="#1b1d22", width=3) + [
        circ(158, 30, 46, fill=RED, alpha=0.8), circ(318, 30, 46, fill=BLUE, alpha=0.8)])])
    door_open = sym("wqPanelDoorOpen_118", arts=[art(None, [
        poly([(0, -116), (-60, -100), (-60, 100), (0, 116)], fill=lin(-60, 0, 0, 0, (0, "#5a5f6b"), (1, PLATE)),
             stroke="#1b1d22", width=3)])])
    kids = [place("wqPanelClosed_118", name="mc", frames=1)]
    kids += [place("wqSeqLamp_118", name="lamp%d" % (i + 1), frames=2, x=268 + 40 * i, y=136)
             for i in range(9)]
    kids += [place("wqSeqButtonRed_118", name="d1", frames=2, x=338, y=244),
             place("wqSeqButtonBlue_118", name="d2", frames=2, x=518, y=244),
             place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
             place("wqPanelDoor_118", frames=(3, 4), x=190, y=212, mouse=False,
                   keys=[key(3, scaleX=0.6), key(4, scaleX=0.15)]),
             place("wqPanelDoorOpen_118", frames=5, x=190, y=212),
             place("wqPick_needle", name="pt1", frames=5, x=428, y=216)]
    view = sym(W, frames=5, labels={"end": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Button panel  ·  Hall")]),
        art(2, plate),
        art((3, 5), niche),
        hint("A panel with a red and a blue button: look closer", 1),
        art(2, [text(130, 334, 596, 24, "Tap the buttons in the right order; step back to start again", size=15, color=HINT)]),
        hint("The panel swung open", (3, 4))],
        children=[place("wqCaption9_118", name="cap", frames=5, mouse=False)] + kids)
    th = thumb("wqSymbol1_117", W, panel_small(False), panel_small(True),
               [place("wqPic_needle", name="pt1", frames=3, x=701, y=144)])
    return [th, view, closed, lamp, door, door_open,
            button("wqSeqButtonRed_118", RED, "#ffb3a8"), button("wqSeqButtonBlue_118", BLUE, "#b3d9ff"),
            pickup("wqPick_needle", "pic_needle", 0.5, 42), picture("wqPic_needle", "pic_needle", 0.16),
            caption("wqCaption9_118", "Take what lies in the niche", "The niche is empty")]


# ================================================================ hotspot 7: the beehive

def hive(cx, base, s=1.0):
    """A straw skep standing on `base`, centred on cx."""
    def p(dx, dy):
        return (cx + dx * s, base + dy * s)
    lx, ly = p(16, -46)
    sh = under(cx, base, 46 * s, VIEW_LIGHT, 5 * s) + [
        poly([p(-40, 0), p(-44, -16), p(-40, -34), p(-30, -48), p(-14, -56), p(14, -56), p(30, -48),
              p(40, -34), p(44, -16), p(40, 0)],
             fill=rad(round(lx, 1), round(ly, 1), round(80 * s, 1), (0, "#f0c55a"), (0.5, "#c8962e"), (1, "#7a5518")),
             stroke=INK, width=2 * s)]
    for dy in (-12, -26, -40):
        sh.append(line([p(-42, dy), p(42, dy)], stroke="#8a6420", width=2 * s))
        sh.append(line([p(-38, dy - 2 * 1), p(38, dy - 2)], stroke="#f6d77a", width=1 * s, alpha=0.4))
    sh.append(ell(cx - 9 * s, base - 14 * s, 18 * s, 14 * s, fill=DARK))
    return sh


def shelf_small():
    return [rect(402, 118, 96, 8, fill=WOOD_D, stroke=INK, width=1.5),
            poly([(412, 126), (420, 126), (414, 140)], fill=WOOD_D),
            poly([(480, 126), (488, 126), (486, 140)], fill=WOOD_D)] + hive(450, 118, 0.62)


def bee():
    return sym("wqBee_114", arts=[art(None, [
        ell(-9, -6, 18, 12, fill="#f2c230", stroke=INK, width=1.5),
        line([(-2, -6), (-2, 6)], stroke=INK, width=2), line([(4, -5), (4, 5)], stroke=INK, width=2),
        ell(-6, -14, 10, 9, fill="#e8f4ff", alpha=0.8), ell(1, -14, 10, 9, fill="#e8f4ff", alpha=0.8)])])


def hive_view():
    W = "wqSymbol18_114"
    shelf = (wood_face(244, 262, 368, 16, WOOD_D, VIEW_LIGHT, grain=0, shadow_=drop(VIEW_LIGHT, 6, 8)) +
             [rect(245, 263, 366, 2, fill=WOOD_L, alpha=0.7),
              poly([(264, 278), (284, 278), (270, 310)], fill=WOOD_D, shadow=drop(VIEW_LIGHT, 5, 5)),
              poly([(572, 278), (592, 278), (586, 310)], fill=WOOD_D, shadow=drop(VIEW_LIGHT, 5, 5))])
    hive_spot = sym("wqHive_114", arts=[art(None, hive(0, 0, 2.4))])
    beam = sym("wqSunBeam_114", arts=[art(None, [
        poly([(0, 0), (150, -24), (150, 24)], fill="#fff3b0", alpha=0.55),
        circ(150, 0, 18, fill="#fff7c8", alpha=0.7)])])
    smoke = sym("wqSmoke_114", arts=[art(None, [
        circ(0, 0, 14, fill="#d8d8d8", alpha=0.5), circ(14, -16, 10, fill="#d8d8d8", alpha=0.4),
        circ(-6, -30, 8, fill="#d8d8d8", alpha=0.3)])])
    bees = []
    starts = [(360, 160), (500, 150), (440, 120)]
    for i, (bx, by) in enumerate(starts):
        bees.append(place("wqBee_114", frames=(1, 11), x=bx, y=by, mouse=False,
                          keys=[key(1, x=bx, y=by, alpha=1), key(5, x=bx + 20, y=by - 6, alpha=1),
                                key(11, x=720 - 30 * i, y=96 + 8 * i, alpha=0)]))
    view = sym(W, frames=12, labels={"s1": 12}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("High shelf  ·  Hall")] + shelf),
        art(None, [rect(630, 100, 96, 120, fill="#27405a", stroke=WOOD_D, width=4),
                   poly([(630, 100), (726, 100), (726, 130)], fill="#f2e6a0", alpha=0.25)]),
        hint("Bees swarm round the hive and will not let you near", 1),
        hint("The sun's heat gathers on the hive...", (2, 11))],
        children=[
            place("wqHive_114", name="mc", frames=1, x=428, y=262),
            place("wqHive_114", frames=(2, 12), x=428, y=262, mouse=False),
            place("pic_glass", frames=(2, 11), x=250, y=170, scale=0.6, mouse=False,
                  keys=[key(2, alpha=0), key(4, alpha=1)]),
            place("wqSunBeam_114", frames=(4, 10), x=262, y=172, mouse=False,
                  keys=[key(4, alpha=0, scaleX=0.3), key(7, alpha=1, scaleX=1)]),
            place("wqSmoke_114", frames=(6, 11), x=436, y=160, mouse=False,
                  keys=[key(6, alpha=0, y=170), key(8, alpha=1), key(11, alpha=0, y=120)]),
            place("wqCaption18_114", name="cap", frames=12, mouse=False),
        ] + bees + [place("wqPick_honey", name="pt1", frames=12, x=536, y=226)])
    zoom = sym("wqZoom_m7", frames=2, arts=[art(1, shelf_small())], children=zoom_frame2(W))
    return [zoom, view, hive_spot, beam, smoke, bee(), pickup("wqPick_honey", "pic_honey", 0.45, 40),
            caption("wqCaption18_114", "The bees are gone: only the honey is left", "The bees are gone, and the honey too")]


# ================================================================ the ladder spot

def ladder_spot():
    chalk = "#e8e4d8"
    x0, x1, top, bottom = 428, 472, 132, 360
    outline = [line([(x0, bottom), (x0, top)], stroke=chalk, width=2, alpha=0.45),
               line([(x1, bottom), (x1, top)], stroke=chalk, width=2, alpha=0.45)]
    for yy in range(top + 20, bottom, 30):
        outline.append(line([(x0, yy), (x1, yy)], stroke=chalk, width=2, alpha=0.35))
    # the question mark on a smudge of the wall's shadow, so that it reads in the moonlight
    outline += [oval(450, 246, 16, 15, fill="#151820", alpha=0.45),
                text(400, 236, 100, 20, "?", size=22, color=chalk, bold=True)]
    mark = sym("wqLadderMark_105", arts=[art(None, [
        rect(418, top - 4, 64, bottom - top + 8, fill="#ffffff08")] + outline)])
    # The ladder is the item's own picture, placed by its foot so that it can rise from the floor.
    ladder = sym("wqLadder_105", children=[place("pic_ladder", y=-116, scale=round(232 / 150, 4), mouse=False)])
    spot = sym("wqSymbol4_105", frames=4, labels={"end": 4}, children=[
        place("wqLadderMark_105", name="mc", frames=1),
        place("wqLadder_105", frames=(2, 4), x=450, y=bottom, mouse=False,
              keys=[key(2, scaleY=0.35, alpha=0.6), key(3, scaleY=0.8, alpha=1), key(4, scaleY=1)]),
    ])
    return [spot, mark, ladder]



# ================================================================ the Hall itself

WALL = "#2e3442"       # the wallpaper in the dark, where the moonlight does not reach
MOON = "#9fb4d8"       # the moonlight, cold, through the window (upper right of the room)
PANEL_WOOD = ("#3d2f22", "#5a4632", "#241a12")   # the wainscot's wood: face, lit, shaded


def hall_look():
    """The Hall at night, lit by the moon through its window (upper right of the room's middle):
    the wallpaper paler round the window, a wainscot of dark panelling, the window with the night
    and a curtain each side, the table under the painting, a rug, and the moonlight lying on the
    floor in the shape of the window. Shadows fall down and to the left, away from the window;
    the cupboard and the button panel, past the window on the right, throw theirs to the right."""
    wood, wood_l, wood_d = PANEL_WOOD
    s = wall(36, WALL, "#4a5572", (585, 190), 430)
    s += stripes(50, 276, "#ffffff", 0.025)
    s += cornice(36, "#3a3f4d", "#5d6680", "#1c2029")
    s += wainscot(276, wood, wood_l, wood_d, [(8 + 92 * i, 92 + 92 * i) for i in range(9)])
    s += skirting("#2f241a", wood_l, "#17110c")
    s += boards(360, 430, "#2e261e", "#1e1812", lit=("#4a4034", (470, 392), 300))
    # the rug in the middle of the floor
    s += [poly([(332, 374), (566, 374), (602, 426), (292, 426)], fill="#4a2326"),
          poly([(342, 378), (556, 378), (586, 422), (306, 422)], stroke="#a0683c", width=2, alpha=0.7),
          poly([(352, 382), (546, 382), (570, 418), (322, 418)], fill="#5a2c2c")]
    # the moonlight on the floor: the window's four panes, thrown down and to the left
    for (ax, ay, bx, by) in ((0, 0, 0.48, 0.46), (0.52, 0, 1, 0.46), (0, 0.54, 0.48, 1), (0.52, 0.54, 1, 1)):
        def at(u, v):
            return (round(340 + 130 * u + 46 * (1 - v), 1), round(368 + 56 * v, 1))
        s.append(poly([at(ax, ay), at(bx, ay), at(bx, by), at(ax, by)], fill=MOON, alpha=0.14))
    # the shaft of moonlight from the window down to the floor
    s.append(poly([(514, 118), (656, 112), (516, 368), (386, 368)],
                  fill=lin(585, 112, 450, 368, (0, with_alpha(MOON, 0.1)), (1, with_alpha(MOON, 0.02)))))
    # shadows on the wall: the painting, the shelf, the table; the cupboard and panel to the right
    s += cast((220, 90, 110, 80), -6, 8)
    s += cast((402, 118, 96, 8), -4, 6, alpha=0.3)
    s += cast((678, 112, 46, 64), 5, 6, r=5)
    s += cast((652, 270, 70, 90), 7, 0, alpha=0.3)
    s += [poly([(182, 248), (362, 248), (352, 300), (342, 340), (196, 340), (188, 300)], fill="#000000", alpha=0.28)]
    # the window, its curtains and their rod
    s += night_window(514, 104, 142, 162, "#3b2f22", "#6a5640", "#1c150f", moon=(614, 142, 13))
    s += [rect(482, 92, 206, 5, fill="#6a5640"), circ(482, 94.5, 5, fill=GOLD), circ(688, 94.5, 5, fill=GOLD)]
    s += curtain(488, 97, 28, 214, "#4c2a3a", "#2c1620", "#8a5a70", left=True)
    s += curtain(654, 97, 20, 214, "#4c2a3a", "#2c1620", "#8a5a70", left=False)
    # the table: its top lit along the front edge, the apron, two legs in front
    s += [rect(190, 240, 180, 14, fill="#4d3d2c"),
          rect(190, 240, 180, 3, fill="#7a6248"),
          rect(190, 252, 180, 2, fill="#231a12"),
          rect(200, 254, 160, 48, fill="#3b2f22"),
          rect(200, 254, 160, 5, fill="#000000", alpha=0.3),
          rect(354, 254, 6, 48, fill="#5a4834"),
          rect(206, 302, 12, 62, fill="#35291e"), rect(342, 302, 12, 62, fill="#35291e"),
          rect(350, 302, 4, 62, fill="#5a4834"), rect(214, 302, 4, 62, fill="#4a3a2a")]
    s += foot_shadow(268, 365, 92, 7, dx=-8, alpha=0.35)
    s += foot_shadow(572, 415, 70, 8, dx=-8, alpha=0.4)
    s += foot_shadow(690, 362, 44, 5, dx=4, alpha=0.35)
    return s

# ================================================================ the manager

HOTSPOTS = {
    1: (212, 82, 126, 96),
    2: (512, 338, 136, 94),
    3: (222, 258, 116, 52),
    4: (228, 188, 64, 56),
    5: (640, 262, 94, 104),
    6: (670, 104, 62, 80),
    7: (400, 54, 100, 90),
}


VIEWS = [(1, clue_view), (2, chest_view), (3, drawer_view), (4, box_view), (5, cupboard_view),
         (6, lock_view), (7, hive_view)]

NOTE = ("Scene \"main\" (Hall): the hotspot manager Symbol9_91 with its zoom views m1..m7 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 of "
        "the thumbnails the look after the spot's outcome), the ladder spot `lader` standing in the "
        "room, and the hotspots d1..d7 above them (frame 1 active, frame 2 inactive).")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/main.json", NOTE, "Symbol9_91", "wq", VIEWS, HOTSPOTS, glint_left=(5, 6),
                        room=[("lader", ladder_spot)], light="top-right", look=hall_look(), finish=within_budget))
