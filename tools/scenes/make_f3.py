#!/usr/bin/env python3
"""Writes assets/content/scenes/f3.json: scene "f3", the Workshop. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots; the clip classes that run them are in scenes/f3/. The
target of hotspot 7 (the three-step view Symbol7_147 and its companion dvghSymbol7_148) is drawn
by tools/make_panel_content.py; here it is only placed in its zoom view.

Usage: tools/scenes/make_f3.py [--check]"""
import math
import os
import sys

from common import *
from interior import *

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from make_inventory import disc as round_disc  # noqa: E402  the item's own drawing

WOOD = "#6e4a2a"
WOOD_D = "#4f3520"
WOOD_L = "#8e6238"
IRON = "#5f656e"
IRON_D = "#3c4047"
DARK = "#15120f"
BACK = "#3b352e"
BACK_EDGE = "#5a4f40"
VIEW_LIGHT = "top-right"   # where the light falls on the close-ups' backing board
LEAF = "#5c8a3a"
LEAF_D = "#3f6b2a"
FIRE = "#f39c12"


def plain_zoom(name, view, look):
    """A zoom view with no state of its own: the same look in the room whatever happened."""
    return sym(name, frames=2, arts=[art(1, look)], children=zoom_frame2(view))


# ================================================================ hotspot 1: the planter

def twigs(cx, base, s, leaves=False):
    sh = []
    for dx, h, lean in ((-28, 46, -10), (-6, 62, 4), (16, 50, 12), (34, 36, 16)):
        top = (cx + (dx + lean) * s, base - h * s)
        sh.append(line([(cx + dx * s, base), top], stroke="#6b4a2b", width=3 * s))
        if leaves:
            for f in (0.45, 0.7, 1.0):
                lx = cx + (dx + lean * f) * s
                ly = base - h * f * s
                sh.append(ell(lx - 9 * s, ly - 4 * s, 12 * s, 7 * s, fill=LEAF, stroke=LEAF_D, width=1 * s))
                sh.append(ell(lx + 1 * s, ly - 7 * s, 12 * s, 7 * s, fill=LEAF, stroke=LEAF_D, width=1 * s))
    return sh


def trough(x, y, w, h, s=1):
    return [rect(x, y, w, h, fill=WOOD, stroke=INK, width=2 * s),
            rect(x - 3 * s, y - 4 * s, w + 6 * s, 6 * s, fill=WOOD_D, stroke=INK, width=1.5 * s),
            rect(x + 4 * s, y - 1 * s, w - 8 * s, 4 * s, fill="#4a3322")]


def planter_small():
    return trough(202, 214, 76, 16) + twigs(240, 213, 0.45)


def planter_view():
    W = "trSymbol13_725"
    x, y, w, h = 258, 262, 340, 56
    soil = sym("trSoil_725", arts=[art(None, [rect(-160, -16, 320, 22, fill="#4a3322")])],
               hit=[-170, -90, 340, 110])
    drops = sym("trDrops_725", arts=[art(None, [
        line([(-20, 0), (-24, 30)], stroke="#8fd3f0", width=3),
        line([(0, 6), (-2, 40)], stroke="#8fd3f0", width=3),
        line([(20, 0), (22, 34)], stroke="#8fd3f0", width=3)])])
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Planter  ·  Workshop")] + trough(x, y, w, h, 2)),
        art((1, 3), twigs(428, 262, 2.0)),
        art(4, twigs(428, 262, 2.0, leaves=True)),
        hint("A neem sapling, dry as dust", 1),
        hint("Glug, glug...", (2, 3)),
        hint("It drinks and puts out fresh leaves", 4)],
        children=[
            place("trSoil_725", name="mc", frames=1, x=428, y=258),
            place("pic_water", frames=(2, 3), x=520, y=150, scale=0.55, mouse=False,
                  keys=[key(2, x=540, y=156), key(3, x=500, y=146)]),
            place("trDrops_725", frames=(2, 3), x=470, y=190, mouse=False),
            place("trPick_neem", name="pt1", frames=4, x=650, y=180),
        ])
    zoom = plain_zoom("trZoom_m1", W, planter_small())
    return [zoom, view, soil, drops, pickup("trPick_neem", "pic_neem", 0.5, 44)]


# ================================================================ hotspot 2: the jar

def jar(cx, base, s, open_):
    sh = [rrect(cx - 18 * s, base - 40 * s, 36 * s, 40 * s, 8 * s, fill="#b9d6e0aa", stroke="#dfeef4",
                width=1.5 * s),
          rect(cx - 12 * s, base - 46 * s, 24 * s, 7 * s, fill="#b9d6e0aa", stroke="#dfeef4", width=1 * s)]
    # the glass catching the lantern's light on its right, and its far side in shade
    sh += [line([(cx + 11 * s, base - 34 * s), (cx + 11 * s, base - 10 * s)], stroke="#ffffff", width=2.5 * s, alpha=0.55),
           line([(cx + 6 * s, base - 34 * s), (cx + 6 * s, base - 26 * s)], stroke="#ffffff", width=1.5 * s, alpha=0.4),
           line([(cx - 14 * s, base - 32 * s), (cx - 14 * s, base - 8 * s)], stroke="#2a3a40", width=2 * s, alpha=0.35)]
    if not open_:
        sh.append(rrect(cx - 15 * s, base - 54 * s, 30 * s, 10 * s, 3 * s, fill="#8a5a2b", stroke=INK,
                        width=1.5 * s))
    return sh


def jar_small(open_):
    s = jar(318, 230, 1, open_)
    if open_:
        s.append(rrect(334, 222, 22, 8, 3, fill="#8a5a2b", stroke=INK, width=1.5))
    return s


def jar_view():
    W = "trSymbol9_709"
    lid = sym("trJarLid_709", arts=[art(None, [
        rrect(-64, -22, 128, 40, 10, fill="#8a5a2b", stroke=INK, width=3),
        line([(-50, -8), (50, -8)], stroke="#6b4a2b", width=3)])])
    view = sym(W, frames=2, labels={"end": 2}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Jar  ·  Workshop")] + jar(428, 320, 4, True)),
        art(2, [rrect(530, 290, 128, 40, 10, fill="#8a5a2b", stroke=INK, width=3)]),
        hint("A glass jar with a screw lid: something rattles inside", 1)],
        children=[
            place("trCaption9_709", name="cap", frames=2, mouse=False),
            place("trJarLid_709", name="mc", frames=1, x=428, y=126),
            place("trPick_piece_709", name="pt2", frames=2, x=428, y=250),
        ])
    th = thumb("trSymbol5_707", W, jar_small(False), jar_small(True),
               [place("trPic_piece_709", name="pt2", frames=3, x=318, y=212)])
    return [th, view, lid, pickup("trPick_piece_709", "pic_pieces", 0.5, 44),
            picture("trPic_piece_709", "pic_pieces", 0.12),
            caption("trCaption9_709", "Take what lies in the jar", "The jar is empty")]


# ================================================================ hotspot 3: the nailed crate

def crate(x, y, w, h, s=1, boards=True):
    sh = [rect(x, y, w, h, fill="#9b7446", stroke=INK, width=2 * s)]
    if boards:
        sh += [line([(x, y), (x + w, y + h)], stroke="#6b4f2c", width=6 * s),
               line([(x + w, y), (x, y + h)], stroke="#6b4f2c", width=6 * s),
               rect(x, y + h / 2 - 5 * s, w, 10 * s, fill="#7a5a32")]
    else:
        sh += [rect(x + 6 * s, y + 6 * s, w - 12 * s, h - 12 * s, fill=DARK)]
    return sh


def crate_view():
    W = "trSymbol8_715"
    x, y, w, h = 288, 120, 280, 190
    boards = sym("trBoards_715", arts=[art(None, [
        rect(0, 0, w, 34, fill="#8a6238", stroke=INK, width=2),
        rect(0, 78, w, 34, fill="#8a6238", stroke=INK, width=2),
        rect(0, 156, w, 34, fill="#8a6238", stroke=INK, width=2)] +
        [circ(cx, cy, 3, fill="#c0c4c8") for cy in (17, 95, 173) for cx in (14, w - 14)])],
        hit=[0, 0, w, h])
    view = sym(W, frames=9, labels={"end": 9}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Crate  ·  Workshop")] + crate(x, y, w, h, 2, False)),
        hint("A crate, its front nailed shut with boards", 1),
        hint("Creak... crack!", (2, 8))],
        children=[
            place("trBoards_715", name="mc", frames=1, x=x, y=y),
            place("trBoards_715", frames=(2, 8), x=x, y=y, mouse=False,
                  keys=[key(2, x=x, y=y, alpha=1), key(5, x=x + 10, y=y + 8), key(8, x=x + 60, y=y + 120, alpha=0)]),
            place("pic_crowbar", frames=(2, 6), scale=0.7, mouse=False,
                  keys=[key(2, x=640, y=300), key(4, x=560, y=150), key(6, x=600, y=170)]),
            place("trPick_box", name="pt1", frames=9, x=428, y=214),
            place("trCaption8_715", name="cap", frames=9, mouse=False),
        ])
    zoom = plain_zoom("trZoom_m3", W, lift(crate(520, 370, 90, 70), 16))
    return [zoom, view, boards, pickup("trPick_box", "pic_box", 0.55, 48),
            caption("trCaption8_715", "A small box was packed in the crate", "The crate is empty")]


# ================================================================ hotspot 4: the dial safe

def number_dial():
    """A number wheel whose frame k shows k in its window (9 frames; one on 9 stays there), the
    numbers before and after it dimmed above and below."""
    face = [rrect(-34, -54, 68, 108, 10, fill="#00000055"),
            rrect(-34, -56, 68, 108, 10, fill="#d9d2c0", stroke="#8a6a2a", width=4),
            rect(-26, -20, 52, 40, fill="#fbf6e8", stroke=INK, width=2),
            poly([(-6, -50), (6, -50), (0, -58)], fill="#8a6a2a")]
    frames = []
    for k in range(1, 10):
        sh = [text(-26, -20, 52, 40, str(k), size=30, color="#5a1f1f", bold=True)]
        if k > 1:
            sh.append(text(-26, -48, 52, 24, str(k - 1), size=15, color="#5e5140"))
        if k < 9:
            sh.append(text(-26, 24, 52, 24, str(k + 1), size=15, color="#5e5140"))
        frames.append(art(k, sh))
    return sym("trDial_681", frames=9, arts=[art(None, face)] + frames, hit=[-34, -56, 68, 108])


def safe(x, y, w, h, s=1, open_=False):
    sh = [rect(x, y, w, h, fill=IRON, stroke=INK, width=2 * s)]
    if open_:
        sh += [rect(x + 6 * s, y + 6 * s, w - 12 * s, h - 12 * s, fill="#16191d"),
               poly([(x + w, y), (x + w + 16 * s, y + 8 * s), (x + w + 16 * s, y + h - 8 * s), (x + w, y + h)],
                    fill=IRON_D, stroke=INK, width=1.5 * s)]
    else:
        sh += [rect(x + 6 * s, y + 6 * s, w - 12 * s, h - 12 * s, fill=IRON_D, stroke=INK, width=1 * s)]
        sh += [circ(x + w * (0.28 + 0.22 * i), y + h * 0.45, 6 * s, fill="#d9d2c0", stroke="#8a6a2a",
                    width=1.5 * s) for i in range(3)]
    sh.append(rect(x + 8 * s, y + h, 10 * s, 8 * s, fill=IRON_D))
    sh.append(rect(x + w - 18 * s, y + h, 10 * s, 8 * s, fill=IRON_D))
    return sh


def safe_view():
    W = "trSymbol2_681"
    x, y, w, h = 278, 110, 300, 200
    closed = sym("trSafe_681", arts=[art(None, safe(x, y, w, h, 3))], hit=[x, y, w, h])
    plate = [rrect(200, 104, 456, 214, 16, fill=IRON, stroke=INK, width=3),
             rrect(214, 118, 428, 186, 10, fill=IRON_D)]
    door = sym("trSafeDoor_681", arts=[art(None, [rect(0, 0, w - 36, h - 36, fill=IRON_D, stroke=INK, width=3),
                                                  circ((w - 36) / 2, (h - 36) / 2, 20, stroke="#8a8f96", width=4)])])
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Iron safe  ·  Workshop")]),
        art(2, plate),
        art((3, 6), [rect(x, y, w, h, fill=IRON, stroke=INK, width=3),
                     rect(x + 18, y + 18, w - 36, h - 36, fill="#16191d")]),
        hint("A safe with three number wheels: look closer", 1),
        art(2, [text(130, 322, 596, 24, "Tap a wheel to turn it on by one; step back to start again", size=15, color=HINT)]),
        hint("Clunk: the door swings open", (3, 5))],
        children=[
            place("trCaption2_681", name="cap", frames=6, mouse=False),
            place("trSafe_681", name="mc", frames=1),
            place("trDial_681", name="d1", frames=2, x=318, y=206),
            place("trDial_681", name="d2", frames=2, x=428, y=206),
            place("trDial_681", name="d3", frames=2, x=538, y=206),
            place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
            place("trSafeDoor_681", frames=(3, 5), x=x + 18, y=y + 18, mouse=False,
                  keys=[key(3, scaleX=1), key(4, scaleX=0.5), key(5, scaleX=0.1)]),
            place("trPick_ball", name="pt1", frames=6, x=428, y=210),
        ])
    th = thumb("trSymbol1_679", W, safe(560, 215, 70, 64), safe(560, 215, 70, 64, open_=True))
    return [th, view, closed, door, number_dial(), pickup("trPick_ball", "pic_hollowball", 0.5, 46),
            caption("trCaption2_681", "Take what lies in the safe", "The safe is empty")]


# ================================================================ hotspot 5: the clockwork

def cog(cx, cy, r, teeth=8, phase=0.0, fill="#b08d3a", width=2):
    sh = [circ(cx, cy, r, fill=fill, stroke=INK, width=width)]
    for i in range(teeth):
        a = (i + phase) * 2 * math.pi / teeth
        sh.append(circ(round(cx + (r + 4) * math.cos(a), 1), round(cy + (r + 4) * math.sin(a), 1),
                       r * 0.22, fill=fill, stroke=INK, width=width * 0.75))
    sh.append(circ(cx, cy, r * 0.3, fill="#6b5420", stroke=INK, width=width * 0.75))
    return sh


def clockwork_small():
    x, y, w, h = 604, 62, 52, 38
    return ([rect(x, y, w, h, fill=WOOD, stroke=INK, width=2),
             rect(x + 4, y + 4, w - 8, h - 8, fill=DARK)] +
            cog(x + 16, y + 19, 8) + [circ(x + 36, y + 19, 4, stroke="#8a8f96", width=2),
                                     rect(x + w / 2 - 4, y + h, 8, 10, fill=WOOD_D)])


def clockwork_view():
    W = "trSymbol11_720"
    x, y, w, h = 238, 104, 380, 196
    case = [rect(x, y, w, h, fill=WOOD, stroke=INK, width=3), rect(x + 14, y + 14, w - 28, h - 60, fill=DARK)]
    # The bare axle: a steel pin, the worn ring on the back plate where a wheel used to turn.
    axle = sym("trAxle_720", arts=[art(None, [circ(0, 0, 44, stroke="#8a8f96", width=2, alpha=0.35),
                                               circ(0, 0, 40, stroke="#000000", width=5, alpha=0.25),
                                               circ(0, 0, 8, fill=rad(-3, -3, 11, (0, "#d8dce2"), (1, "#5f656e")),
                                                    stroke=INK, width=2),
                                               circ(-2.5, -2.5, 2, fill="#ffffff", alpha=0.8)])],
                hit=[-50, -50, 100, 100])
    drawer = sym("trDrawer_720", arts=[art(None, [rect(-120, -18, 240, 36, fill=WOOD_L, stroke=INK, width=3),
                                                   rrect(-18, -6, 36, 12, 4, fill=GOLD, stroke=INK, width=1.5)])])
    # Two gears: the fixed one on the left turns a tooth a frame once the gear (the item's own
    # picture) sits on the axle beside it.
    gear_frames = []
    for f in range(1, 7):
        phase = 0 if f < 2 else (f - 1) * 0.5
        gear_frames.append(art(f, cog(x + 110, y + 80, 40, 10, phase)))
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Clockwork  ·  Workshop")] + case)] + gear_frames + [
        hint("A clockwork with a gear missing on the right", 1),
        hint("The works turn, and a drawer slides out...", (2, 5))],
        children=[
            place("trCaption11_720", name="cap", frames=6, mouse=False),
            place("trAxle_720", name="mc", frames=1, x=x + 214, y=y + 80),
            place("pic_gear", frames=(2, 6), x=x + 214, y=y + 80, scale=0.66, mouse=False),
            place("trDrawer_720", frames=(1, 6), x=428, y=y + h - 26, mouse=False,
                  keys=[key(1, y=y + h - 26, scale=1), key(2, y=y + h - 26, scale=1), key(5, y=y + h + 4, scale=1.12), key(6, y=y + h + 4, scale=1.12)]),
            place("trPick_icon_720", name="pt1", frames=6, x=428, y=y + h - 4),
        ])
    zoom = plain_zoom("trZoom_m5", W, clockwork_small())
    return [zoom, view, axle, drawer, pickup("trPick_icon_720", "pic_icons", 0.45, 40),
            caption("trCaption11_720", "Take what lies in the drawer", "The drawer is empty")]


# ================================================================ hotspot 6: the tile picture

TILE_W, TILE_H = 72, 112


def hill(px, base, amp1, amp2, f1, f2):
    return base + amp1 * math.sin(px / f1) + amp2 * math.sin(px / f2 + 1.3)


def tile_picture(k):
    """Picture k (1..7) of the seven: one slice of a landscape running across all seven, with its
    own thing in it and its number in the corner, so that the right order reads both ways."""
    x0 = (k - 1) * TILE_W
    hw, hh = TILE_W / 2, TILE_H / 2
    sh = [rect(-hw, -hh, TILE_W, TILE_H, fill="#a9d2e6"),
          rect(-hw, -hh, TILE_W, 30, fill="#c6e2ef")]
    for base, a1, a2, f1, f2, colour in ((20, 10, 6, 60, 23, "#7fae5a"), (38, 6, 4, 35, 17, "#5e8f43")):
        pts = [(-hw, hh)]
        for i in range(0, 13):
            lx = -hw + i * TILE_W / 12
            pts.append((round(lx, 1), round(hill(x0 + lx + hw, base, a1, a2, f1, f2), 1)))
        pts.append((hw, hh))
        sh.append(poly(pts, fill=colour))
    # A river winds through the lower hills, from the left edge to the right.
    river = [(round(-hw + i * TILE_W / 6, 1), round(44 + 5 * math.sin((x0 + i * TILE_W / 6) / 30), 1))
             for i in range(7)]
    sh.append(line(river, stroke="#4f8fc0", width=5))
    things = {
        1: [ell(-22, -40, 30, 12, fill="#ffffff"), ell(-10, -46, 24, 14, fill="#ffffff")],
        2: [circ(0, -30, 14, fill="#f2d27a", stroke="#e0a526", width=2)],
        3: [line([(-16, -34), (-10, -38), (-4, -34)], stroke=INK, width=2),
            line([(4, -24), (10, -28), (16, -24)], stroke=INK, width=2)],
        4: [rect(-14, -6, 28, 22, fill="#e8d9b0", stroke=INK, width=1.5),
            poly([(-18, -6), (0, -22), (18, -6)], fill="#a0412d", stroke=INK, width=1.5),
            rect(-4, 4, 8, 12, fill=WOOD)],
        5: [line([(-30, 14), (30, 10)], stroke=WOOD, width=2)] +
           [line([(px, 16 - px / 15), (px, 4 - px / 15)], stroke=WOOD, width=2) for px in (-24, -8, 8, 24)],
        6: [rect(-3, -10, 6, 26, fill=WOOD), circ(0, -18, 14, fill=LEAF_D, stroke=INK, width=1.5)],
        7: [ell(-16, -44, 26, 10, fill="#ffffff"), poly([(-12, 30), (12, 30), (6, 38), (-6, 38)], fill=WOOD),
            line([(0, 30), (0, 14)], stroke=INK, width=1.5), poly([(0, 14), (10, 26), (0, 26)], fill="#f3ead2")],
    }
    sh += things[k]
    sh += [rect(-hw, -hh, TILE_W, TILE_H, stroke=INK, width=3),
           circ(hw - 13, hh - 13, 10, fill="#fbf6e8", stroke=INK, width=1.5),
           text(hw - 23, hh - 23, 20, 20, str(k), size=14, color=INK, bold=True)]
    return sh


def tile_symbols():
    """trPic_692_<k>: the seven pictures; trTile_692: a tile whose frame k shows picture k."""
    pics = [sym("trPic_692_%d" % k, arts=[art(None, tile_picture(k))]) for k in range(1, 8)]
    tile = sym("trTile_692", frames=7, children=[place("trPic_692_%d" % k, frames=k, mouse=False)
                                                 for k in range(1, 8)],
               hit=[-TILE_W / 2, -TILE_H / 2, TILE_W, TILE_H])
    return pics + [tile]


TILE_Y = 204
START = [6, 4, 5, 1, 3, 2, 7]  # the picture each tile starts on (the view's class shows them)


def tile_x(i):
    return 188 + 80 * i  # tile i+1


def pictures_row(order, cx, cy, s):
    """Placements of the pictures in `order`, a row centred on (cx, cy) at scale s."""
    return [place("trPic_692_%d" % k, x=round(cx + (i - 3) * 80 * s, 1), y=cy, scale=s, mouse=False)
            for i, k in enumerate(order)]


def picture_small(order, aside=False):
    x, y, w, h = 220, 80, 120, 80
    if aside:
        return [rect(x, y, w, h, fill=DARK, stroke=INK, width=2),
                rect(x + 4, y + 4, w - 8, h - 8, fill="#231d18")]
    return [rect(x, y, w, h, fill="#8a6a2a", stroke=INK, width=2), rect(x + 6, y + 6, w - 12, h - 12, fill=INK)]


def swap_view():
    W = "trSymbol6_692"
    x, y, w, h = 148, 138, 560, 132
    board = [rrect(x, y, w, h, 8, fill="#8a6a2a", stroke=INK, width=3), rect(x + 8, y + 8, w - 16, h - 16, fill=INK)]
    hub = [rect(tile_x(6) - 42, TILE_Y - 62, 84, 124, stroke=GOLD, width=4)]
    frame_spot = sym("trPictureSpot_692", arts=[art(None, [rect(x, y, w, h, stroke="#ffd86655", width=2)])],
                     hit=[x, y, w, h])
    niche = [rect(x + 60, y + 4, w - 120, h - 8, fill=DARK, stroke=INK, width=3),
             rect(x + 60, y + h - 24, w - 120, 20, fill="#231d18")]
    solved = sym("trBoardSolved_692", arts=[art(None, board)],
                 children=pictures_row(range(1, 8), 428, TILE_Y, 1))
    view = sym(W, frames=9, labels={"end": 9}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Tile picture  ·  Workshop")]),
        art((1, 2), board),
        art(2, hub),
        art((3, 9), niche),
        hint("A picture of seven tiles, all out of order: look closer", 1),
        art(2, [text(130, 290, 596, 22, "Tap a tile, then the gold-framed one: they trade pictures",
                     size=15, color=HINT),
                text(130, 312, 596, 22, "(or the gold-framed one first) · it opens only once you know the order of its note",
                     size=13, color=HINT)]),
        hint("The picture is whole: it swings up...", (3, 8)),
        hint("Behind it, a niche", 9)],
        children=[place("trPic_692_%d" % k, frames=1, x=tile_x(i), y=TILE_Y, mouse=False)
                  for i, k in enumerate(START)] +
        [place("trPictureSpot_692", name="mc", frames=1)] +
        [place("trTile_692", name="m%d" % (i + 1), frames=2, x=tile_x(i), y=TILE_Y) for i in range(7)] + [
            place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
            place("trBoardSolved_692", frames=(3, 8), mouse=False,
                  keys=[key(3, y=0, alpha=1), key(8, y=-120, alpha=0)]),
            place("trPick_icon_692", name="pt1", frames=9, x=360, y=214),
            place("trPick_piece_692", name="pt2", frames=9, x=496, y=214),
        ])
    th = thumb("trSymbol4_691", W,
               picture_small(START) + [], picture_small(None, aside=True),
               [place("trPic_692_%d" % k, frames=1, x=round(232 + 16 * i, 1), y=120, scale=0.2, mouse=False)
                for i, k in enumerate(START)] +
               [place("trSmallBoard_691", frames=3, x=220, y=60),
                place("trPic_icon_691", name="pt1", frames=3, x=258, y=138),
                place("trPic_piece_691", name="pt2", frames=3, x=302, y=140)])
    small_board = sym("trSmallBoard_691", arts=[art(None, [rect(0, -6, 120, 26, fill="#8a6a2a", stroke=INK, width=2)])],
                      children=[place("trPic_692_%d" % k, x=round(12 + 16 * (k - 1), 1), y=7, scale=0.16, mouse=False)
                                for k in range(1, 8)])
    return [th, view, frame_spot, solved, small_board] + tile_symbols() + [
        pickup("trPick_icon_692", "pic_icons", 0.45, 40), pickup("trPick_piece_692", "pic_pieces", 0.45, 40),
        picture("trPic_icon_691", "pic_icons", 0.12), picture("trPic_piece_691", "pic_pieces", 0.12)]


# ================================================================ hotspot 7: the target

def target_zoom():
    """The three-step view and its companion (drawn by tools/make_panel_content.py)."""
    return [sym("trZoom_m7", frames=2, children=[
        place("dvghSymbol7_148", name="dvgh", frames=1),
        place("Symbol7_147", name="view", frames=2)])]


# ================================================================ hotspot 8: the stove

def stove(x, y, w, h, s=1, chimney=True):
    """The cast-iron stove: its body on four short feet, the hotplate on top with its rim lit,
    a row of rivets along the top and the foot, the flue (in the room)."""
    sh = [rect(x + 4 * s, y + h, 8 * s, 5 * s, fill="#24211e"), rect(x + w - 12 * s, y + h, 8 * s, 5 * s, fill="#24211e"),
          rect(x, y, w, h, fill="#3a3632", stroke=INK, width=2 * s),
          rect(x - 4 * s, y - 6 * s, w + 8 * s, 8 * s, fill="#4a4540", stroke=INK, width=1.5 * s),
          rect(x - 3 * s, y - 5 * s, w + 6 * s, 1.5 * s, fill="#8a8480", alpha=0.7)]
    if s > 1.5:
        sh += [circ(round(x + 10 * s + i * (w - 20 * s) / 9, 1), yy, 1.6 * s, fill="#5a5550")
               for i in range(10) for yy in (y + 6 * s, y + h - 6 * s)]
    if chimney:
        sh.append(rect(x + w - 16 * s, y - 40 * s, 10 * s, 34 * s, fill="#4a4540", stroke=INK, width=1.5 * s))
    return sh


def grate(x, y, w, h):
    """The bars across the front of the firebox."""
    return [rect(round(x + w * (i + 1) / 6 - 2, 1), y, 4, h, fill="#2a2724", stroke=INK, width=1) for i in range(5)]


def stove_small():
    x, y, w, h = 232, 392, 104, 48
    return stove(x, y, w, h) + [rect(x + 10, y + 14, 36, 24, fill=DARK, stroke=INK, width=1.5)] + grate(x + 10, y + 14, 36, 24) + [
        rect(x + 56, y + 10, 38, 30, fill="#4a4540", stroke=INK, width=1.5),
        rrect(x + 67, y + 13, 16, 4, 2, fill="#8a8f96")]


def flames(s):
    return [poly([(-30 * s, 0), (-18 * s, -40 * s), (-8 * s, -18 * s), (0, -56 * s), (10 * s, -20 * s),
                  (20 * s, -44 * s), (30 * s, 0)], fill=FIRE, stroke="#c0392b", width=2),
            poly([(-16 * s, 0), (-6 * s, -22 * s), (0, -10 * s), (8 * s, -28 * s), (16 * s, 0)], fill="#f9e79f")]


def wheel_poses(turns):
    """trWheel_734_<k>: the round disc set in the oven's slot, turned on by k-1 sixteenths: the
    item's own drawing (its ribs show the turning), at the slot's size. Drawn once a pose, as
    placements do not turn."""
    return [sym("trWheel_734_%d" % k, arts=[art(None, round_disc(turn=(k - 1) * 22.5, r=38, shadow=False))],
                hit=[-44, -44, 88, 88]) for k in range(1, turns + 1)]


def stove_view():
    W = "trSymbol15_730"
    x, y, w, h = 238, 120, 380, 200
    box = stove(x, y, w, h, 2.5, chimney=False)
    firebox = (x + 26, y + 70, 140, 100)
    oven = (x + 196, y + 40, 160, 140)
    mouth = sym("trFirebox_730", arts=[art(None, [rect(0, 0, firebox[2], firebox[3], fill="#ffffff01")])],
                hit=[0, 0, firebox[2], firebox[3]])
    door = sym("trOvenDoor_730", arts=[art(None, [
        rect(0, 0, oven[2], oven[3], fill="#4a4540", stroke=INK, width=3),
        rrect(oven[2] / 2 - 30, 12, 60, 14, 5, fill="#8a8f96", stroke=INK, width=2)])],
        hit=[0, 0, oven[2], oven[3]])
    slot = sym("trSlot_730", arts=[art(None, [circ(0, 0, 42, fill="#1d1a17", stroke="#8a8f96", width=3)])],
               hit=[-46, -46, 92, 92])
    fire = sym("trFire_730", arts=[art(None, flames(1.4))])
    # The sub-animation: the wheel turns (2 to 6), then it and the plate behind it drop away (7, 8);
    # 9 ("d1") hands on to the view's "end".
    wx, wy = oven[0] + oven[2] / 2, oven[1] + 76
    plate = sym("trPlate_734", arts=[art(None, [rect(-50, -50, 100, 100, fill="#5f656e", stroke=INK, width=3)] +
                                         [circ(px, py, 4, fill=IRON_D) for px in (-40, 40) for py in (-40, 40)])])
    sub = sym("Symbol273_734", frames=9, labels={"d1": 9}, children=[
        place("trPlate_734", frames=(1, 8), x=wx, y=wy, mouse=False,
              keys=[key(1, y=wy, alpha=1), key(6, y=wy, alpha=1), key(8, y=wy + 40, alpha=0.1)]),
        place("trWheel_734_1", name="mc2", frames=1, x=wx, y=wy)] + [
        place("trWheel_734_%d" % f, frames=f, x=wx, y=wy + (0, 0, 0, 0, 0, 0, 0, 14, 30)[f],
              alpha=(1, 1, 1, 1, 1, 1, 1, 0.6, 0.2)[f], mouse=False) for f in range(2, 9)])
    fx, fy = firebox[0] + firebox[2] / 2, firebox[1] + firebox[3]
    # The oven's door as the stove shows it shut (the door itself opens on frame 10).
    oven_shut = ([rect(oven[0], oven[1], oven[2], oven[3], fill="#4a4540", stroke=INK, width=3),
                  rrect(oven[0] + oven[2] / 2 - 30, oven[1] + 12, 60, 14, 5, fill="#8a8f96", stroke=INK, width=2)])
    view = sym(W, frames=13, labels={"s1": 9, "f1": 10, "ff": 11, "d1": 12, "end": 13}, arts=[
        art(None, backdrop(BACK, BACK_EDGE, VIEW_LIGHT) + [title("Iron stove  ·  Workshop")]),
        # once lit, the fire warms the board round the stove
        art((3, 13), glow(fx, fy - 30, 300, FIRE, 0.22)),
        art(None, box + oven_shut),
        art((1, 13), [rect(*firebox, fill=DARK, stroke=INK, width=3)]),
        art((3, 13), [rect(*firebox, fill=rad(fx, fy, 110, (0, "#ffb45acc"), (0.5, "#8a3a1299"), (1, "#1a0e0800")))]),
        art((11, 13), [rect(*oven, fill="#1d1a17", stroke=INK, width=3)]),
        art(13, [rect(oven[0] + 30, oven[1] + 20, oven[2] - 60, oven[3] - 40, fill="#0c0a08", stroke="#8a8f96", width=2)]),
        hint("A cold stove: nothing in the firebox will burn", 1),
        hint("The cotton catches...", (2, 8)),
        hint("By the firelight: a bottle behind the stove", 9),
        hint("The oven door is warm now", 10),
        hint("A round slot at the back of the oven", 11),
        hint("A wheel in the slot: it turns only when the works next door run", 12),
        hint("Behind the plate: a button", 13)],
        children=[
            place("trFirebox_730", name="mc", frames=1, x=firebox[0], y=firebox[1]),
            place("pic_cotton", frames=(2, 4), x=firebox[0] + 70, y=firebox[1] + 70, scale=0.4, mouse=False,
                  keys=[key(2, alpha=1), key(4, alpha=0)]),
            place("trFire_730", frames=(3, 13), x=firebox[0] + 70, y=firebox[1] + 96, mouse=False,
                  keys=[key(3, scale=0.3), key(8, scale=1), key(13, scale=1)]),
            place("trGrate_730", frames=(1, 13), mouse=False),
            place("trPick_water", name="pt1", frames=9, x=x - 40, y=y + 110),
            place("trOvenDoor_730", name="mc1", frames=10, x=oven[0], y=oven[1]),
            place("trSlot_730", name="mc5", frames=11, x=oven[0] + oven[2] / 2, y=oven[1] + 76),
            place("Symbol273_734", name="sub", frames=12),
            place("trPick_button", name="pt2", frames=13, x=oven[0] + oven[2] / 2, y=oven[1] + 70),
        ])
    zoom = plain_zoom("trZoom_m8", W, lift(stove_small(), 16))
    bars = sym("trGrate_730", arts=[art(None, grate(*firebox))])
    return [zoom, view, mouth, door, slot, fire, bars, sub, plate] + wheel_poses(8) + [
            pickup("trPick_water", "pic_water", 0.5, 44), pickup("trPick_button", "pic_greenbutton", 0.45, 40)]



# ================================================================ the Workshop itself

LAMP = "#ffb560"       # the lantern's warm light (hung over the middle of the room)
LAMP_AT = (470, 118)   # the lantern's flame


def lantern(cx, top, bottom):
    """The iron lantern hung from the ceiling on its chain: a hood, a glass chimney round the
    flame, the glow it throws round itself."""
    y = bottom - 40
    return (glow(cx, y + 22, 70, LAMP, 0.28) +
            [line([(cx, top), (cx, y)], stroke="#1a1714", width=2),
             poly([(cx - 15, y + 8), (cx + 15, y + 8), (cx + 6, y), (cx - 6, y)], fill="#3c4047"),
             rect(cx - 12, y + 8, 24, 26, fill=lin(cx - 12, 0, cx + 12, 0, (0, "#ffe3a0aa"), (1, "#c88a3caa"))),
             ell(cx - 4, y + 14, 8, 14, fill="#fff3c0"),
             rect(cx - 12, y + 8, 24, 26, stroke="#2a2622", width=2),
             line([(cx, y + 8), (cx, y + 34)], stroke="#2a2622", width=1.5),
             rect(cx - 15, y + 33, 30, 5, fill="#3c4047"),
             circ(cx, y + 41, 3, fill="#3c4047")])


def workshop_look():
    """The Workshop by the light of the lantern hung over the middle of the room: walls of dark
    planks warm round it and lost in the dark towards the corners, the workbench with its legs,
    the shelf of manuals on the right, a floor of worn flags, the cold stove in the shadows.
    Shadows fall away from the lantern: down the wall under the bench and the shelf, to the left
    of the picture, up and to the right of the clockwork."""
    s = planks(36, 340, "#201e1b", "#141210", "#4f4a42", glow_at=("#5e4a34", LAMP_AT, 440))
    s += cornice(36, "#3a3631", "#5c5448", "#1a1815")
    s += skirting("#2c2925", "#5c5448", "#141210")
    s += checker(360, 430, "#221f1b", "#13110e", step=70, rows=2, lit=("#4e3e2c", (430, 380), 300))
    # the workbench: its top lit along the front edge, the legs, their shadows under it
    s += [rect(186, 246, 288, 94, fill=lin(0, 246, 0, 340, (0, "#00000066"), (1, "#00000011"))),
          rect(180, 230, 300, 16, fill="#5a4630"),
          rect(180, 230, 300, 3, fill="#8a6c48"),
          rect(180, 244, 300, 2, fill="#2e2418"),
          rect(186, 246, 288, 12, fill="#3f3122"),
          rect(190, 246, 14, 96, fill="#4a3a28"), rect(456, 246, 14, 96, fill="#4a3a28"),
          rect(200, 246, 4, 96, fill="#7a5e40"), rect(456, 246, 4, 96, fill="#7a5e40"),
          rect(204, 300, 252, 8, fill="#3f3122"), rect(204, 300, 252, 2, fill="#6a5238")]
    s += foot_shadow(330, 346, 160, 5, alpha=0.35)
    # the shelf of manuals on the right
    s += books(526, 676, 150, 1, lit_side=-1, colours=["#7b3f3f", "#3f5f7b", "#5f7b3f", "#7b6a3f", "#5a3f7b"])
    s += shelf(520, 150, 160, "#4a3a28", "#7a6248", "#241a10")
    # shadows on the wall: the picture, the clockwork and the safe, away from the lantern
    s += cast((220, 80, 120, 80), -7, 5, alpha=0.3)
    s += cast((604, 62, 52, 40), 5, -3, alpha=0.3)
    s += cast((560, 214, 70, 66), 6, 5, r=4, alpha=0.3)
    # the shadows of the things standing about, away from the lantern
    s += (foot_shadow(283, 424, 66, 6, dx=-14) + foot_shadow(410, 428, 26, 4, dx=-6) +
          foot_shadow(565, 424, 58, 6, dx=10) + foot_shadow(240, 232, 46, 3, dx=-8, alpha=0.3) +
          foot_shadow(318, 233, 26, 3, dx=-6, alpha=0.3))
    s += lantern(470, 50, 136)
    return s

# ================================================================ the manager

HOTSPOTS = {
    1: (194, 186, 92, 50),
    2: (294, 176, 48, 60),
    3: (514, 348, 102, 82),
    4: (554, 209, 82, 84),
    5: (598, 56, 64, 56),
    6: (214, 74, 132, 92),
    7: (374, 358, 72, 72),
    8: (224, 334, 122, 96),
}


VIEWS = [(1, planter_view), (2, jar_view), (3, crate_view), (4, safe_view), (5, clockwork_view),
         (6, swap_view), (7, target_zoom), (8, stove_view)]
# Each thing is lit from the side where the room's light stands from it; the round disc turning in
# the stove's slot is the item's own drawing, lit as it is in the bar, and is left as it is.
KEEP = {8: ["trWheel_734_%d" % k for k in range(1, 9)]}
VIEWS = [(n, lit_view(m, light_towards(HOTSPOTS[n], LAMP_AT), KEEP.get(n, ()))) for n, m in VIEWS]


NOTE = ("Scene \"f3\" (Workshop): the hotspot manager Symbol28_678 with its zoom views m1..m8 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 of the "
        "thumbnails the look after the spot's outcome) and the hotspots d1..d8 above them (frame 1 "
        "active, frame 2 inactive). m7 holds the target (Symbol7_147, drawn in loose.json).")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/f3.json", NOTE, "Symbol28_678", "tr", VIEWS, HOTSPOTS,
                        light=LAMP_AT, look=workshop_look(), finish=within_budget))
