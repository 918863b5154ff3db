#!/usr/bin/env python3
"""Writes assets/content/scenes/f5.json: scene "f5", the Attic. The hotspot manager with its zoom
views, thumbnails, close-ups and hotspots; the clip classes that run them are in scenes/f5/.

Usage: tools/scenes/make_f5.py [--check]"""
import math
import sys

from common import *
from shading import *

WOOD = "#7a5230"
WOOD_D = "#5b3b22"
WOOD_L = "#9b6a3c"
IRON = "#5f656e"
IRON_D = "#3c4047"
BRICK = "#8a4a36"
DARK = "#17120e"
BACK = "#3d3328"
BACK_EDGE = "#5e4e3c"
WALL = "#3d3328"
BOARD_D = "#2e261e"
MOON = "#d8e4ff"
# The room's one light: the small window under the roof, its moonlight falling into the room.
LIGHT = (400, 100)

# The number of positions of each dial of the lock (frame k shows k).
DIAL_POSITIONS = 9


def spot(name, box):
    x, y, w, h = box
    return sym(name, arts=[art(None, [rect(x, y, w, h, fill="#ffffff01")])], hit=[x, y, w, h])


def small_pic(name, pic, scale):
    return sym(name, children=[place(pic, scale=scale, mouse=False)])


# ================================================================ hotspot 1: the trunk

def side(x):
    """The side of a thing at x that faces the window."""
    return "r" if x < LIGHT[0] else "l"


def trunk(x, y, w, h, open_):
    s = floor_shadow(x, y + h, w, LIGHT[0], h=12, reach=20)
    s += block(x, y + 21, w, h - 21, WOOD, WOOD_L, WOOD_D, side(x + w / 2))
    for bx in (x + 11, x + w - 19):
        s += [rect(bx, y + 21, 8, h - 21, fill="#6f747d"), rect(bx + 5, y + 21, 3, h - 21, fill="#b4b9c1", alpha=0.9)]
    if open_:
        s += [rect(x + 4, y + 14, w - 8, 10, fill=DARK),
              rrect(x, y - 8, w, 18, 6, fill=WOOD_D, stroke=INK, width=2)]
    else:
        s += block(x, y, w, 23, WOOD_D, WOOD, "#3a2616", side(x + w / 2), r=8)
        s += [line([(x + 10, y + 3), (x + w * 0.6, y + 3)], stroke=MOON, width=1.5, alpha=0.5),
              rect(x + w / 2 - 6, y + 16, 12, 14, fill="#c9a86a", stroke=INK, width=1)]
    return s


def trunk_view():
    W = "oiuSymbol10_841"
    body = [oval(436, 326, 176, 12, fill=SHADOW, alpha=0.5), rect(268, 210, 320, 116, fill=top_lit(268, 210, 320, 116, WOOD))]
    # Planks with their grain, lit from the top left; iron bands with their rivets.
    body += [line([(270, yy), (586, yy)], stroke=WOOD_D, width=2) for yy in (248, 288)]
    body += [line([(280 + 40 * k, 222 + 40 * j + (k % 3) * 4), (310 + 40 * k, 224 + 40 * j + (k % 3) * 4)],
                  stroke=WOOD_D, width=1.5, alpha=0.7) for k in range(7) for j in range(3) if (k + j) % 2]
    body += [rect(268, 210, 320, 14, fill=SHADOW, alpha=0.35), rect(560, 210, 28, 116, fill=SHADOW, alpha=0.25)]
    body += bevel(268, 210, 320, 116, WOOD_L, "#3a2616", "l", width=3) + [rect(268, 210, 320, 116, stroke=INK, width=3)]
    for bx in (290, 550):
        body += [rect(bx, 210, 16, 116, fill="#6f747d", stroke=INK, width=1.5), rect(bx + 2, 210, 4, 116, fill="#b4b9c1"),
                 circ(bx + 8, 236, 2.5, fill="#3c4047"), circ(bx + 8, 300, 2.5, fill="#3c4047")]
    lid = sym("oiuTrunkLid_841", arts=[art(None, [
        rrect(-158, -56, 324, 66, 16, fill=SHADOW, alpha=0.35),
        rrect(-162, -62, 324, 66, 16, fill=WOOD_D, stroke=INK, width=3),
        rrect(-156, -58, 312, 16, 10, fill=WOOD, alpha=0.8),
        line([(-140, -56), (60, -56)], stroke=MOON, width=2, alpha=0.45),
        line([(-150, -30), (150, -30)], stroke="#3a2616", width=2),
        rect(-140, -60, 16, 62, fill="#6f747d", stroke=INK, width=1.5), rect(124, -60, 16, 62, fill="#6f747d", stroke=INK,
                                                                            width=1.5),
        rect(-138, -60, 4, 62, fill="#b4b9c1"), rect(126, -60, 4, 62, fill="#b4b9c1"),
        # The clasp hangs loose from one screw, its hinge snapped.
        rect(-20, -16, 40, 10, fill="#8a6a3a", stroke=INK, width=2),
        circ(-12, -11, 2.5, fill=INK), line([(4, -16), (8, -10), (5, -6)], stroke=INK, width=2),
        poly([(-16, -8), (-2, -10), (22, 26), (8, 30)], fill="#c9a86a", stroke=INK, width=2),
        circ(12, 20, 4, fill=INK)])])
    view = sym(W, frames=2, labels={"s1": 2}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Old trunk  ·  Attic")]),
        art(2, [rect(276, 176, 304, 44, fill=DARK), rrect(266, 150, 324, 34, 12, fill="#4a3019", stroke=INK, width=3)]),
        art(None, body),
        hint("Its clasp is broken: tap the lid", 1)],
        children=[
            place("oiuCaption10_841", name="cap", frames=2, mouse=False),
            place("oiuTrunkLid_841", name="mc", frames=1, x=428, y=214),
            place("oiuPick_hook", name="pt1", frames=2, x=428, y=204),
        ])
    th = thumb("oiuSymbol9_839", W, lift(trunk(200, 380, 110, 60, False), 16), lift(trunk(200, 380, 110, 60, True), 16),
               [place("oiuPic_hook", name="pt1", frames=3, x=255, y=376)])
    return [th, view, lid, pickup("oiuPick_hook", "pic_hook", 0.45, 42), small_pic("oiuPic_hook", "pic_hook", 0.14),
            caption("oiuCaption10_841", "An iron hook lies in the trunk", "The trunk is empty")]


# ================================================================ hotspot 2: the board

def board_view():
    W = "oiuSymbol14_851"
    leaning = [poly([(300, 320), (330, 120), (560, 120), (590, 320)], fill="#2a2620", alpha=0.5),
               poly([(520, 320), (546, 120), (560, 120), (590, 320)], fill=SHADOW, alpha=0.3),
               line([(332, 122), (300, 318)], stroke=MOON, width=2, alpha=0.3)]
    view = sym(W, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Behind the crate  ·  Attic")] + leaning),
        hint("A narrow gap between the crate and the wall")],
        children=[place("oiuPick_board", name="pt1", x=428, y=214)])
    # The board's zoom view: one closed look (the crate, the board leaning on it) and the close-up.
    crate = floor_shadow(470, 340, 90, LIGHT[0], reach=18) + block(470, 280, 90, 60, "#9b7446", "#b8905e", WOOD_D,
                                                                         "l")
    crate += [line([(474, 284), (556, 336)], stroke=WOOD_D, width=4),
              line([(556, 284), (474, 336)], stroke=WOOD_D, width=4),
              line([(472, 281), (540, 281)], stroke=MOON, width=1.5, alpha=0.5)]
    th = sym("oiuSymbol13_849", frames=2, arts=[art(1, crate)],
             children=[place("oiuPic_board", name="pt1", frames=1, x=540, y=300)] + zoom_frame2(W))
    return [th, view, pickup("oiuPick_board", "pic_board", 0.9, 96), small_pic("oiuPic_board", "pic_board", 0.3)]


# ================================================================ hotspot 3: the star plaque

def star(cx, cy, r1, r2, fill, stroke=INK, width=2, alpha=None):
    pts = []
    for i in range(10):
        r = r1 if i % 2 == 0 else r2
        a = i * math.pi / 5 - math.pi / 2
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return poly(pts, fill=fill, stroke=stroke, width=width, alpha=alpha)


def plaque_small(open_):
    x, y, w, h = 200, 120, 90, 70
    board = rect(x, y, w, h, fill="#8a6a2a")
    s = [wall_shadow(board, *LIGHT, reach=8)] + block(x, y, w, h, "#8a6a2a", "#b08a3e", "#5e4818", "r")
    if open_:
        s += [rect(x + 8, y + 8, w - 16, h - 16, fill=DARK), star(x + w / 2, y + h / 2, 14, 6, "#c0c4c8")]
    else:
        s += [rect(x + 8, y + 8, w - 16, h - 16, fill="#6b4f1f"), star(x + w / 2, y + h / 2, 16, 7, "#2a1d13")]
    return s


def plaque_view():
    W = "oiuSymbol6_830"
    x, y, w, h = 278, 104, 300, 210
    frame_ = [cast(rect(x, y, w, h), 8, 10, alpha=0.5), rect(x, y, w, h, fill=top_lit(x, y, w, h, "#8a6a2a"))]
    frame_ += bevel(x, y, w, h, "#c8a050", "#5e4818", "l", width=5) + [
        rect(x, y, w, h, stroke=INK, width=3), rect(x + 14, y + 14, w - 28, h - 28, fill=DARK),
        line([(x + 15, y + h - 15), (x + 15, y + 15), (x + w - 15, y + 15)], stroke=SHADOW, width=3, alpha=0.6)]
    door = sym("oiuPlaqueDoor_830", arts=[art(None, [
        rect(0, 0, w - 28, h - 28, fill="#6b4f1f", stroke=INK, width=2)] +
        bevel(0, 0, w - 28, h - 28, "#9a7a3a", "#4a3412", "l", width=3) + [
        star((w - 28) / 2 - 3, (h - 28) / 2 - 3, 46, 19, None, stroke="#e8c878", width=1.5, alpha=0.5),
        star((w - 28) / 2, (h - 28) / 2, 44, 18, "#2a1d13", stroke="#c9a86a", width=2)])])
    socket = sym("oiuStarSocket_830", arts=[art(None, [
        star(0, 0, 44, 18, "#2a1d13", stroke="#c9a86a", width=2)])], hit=[-46, -46, 92, 92])
    cx, cy = x + w / 2, y + h / 2
    view = sym(W, frames=5, labels={"end": 5}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Star plaque  ·  Attic")] + frame_),
        hint("A star-shaped hollow in a wooden plaque", 1),
        hint("The star fits; the plaque swings open...", (2, 4))],
        children=[
            place("oiuCaption6_830", name="cap", frames=5, mouse=False),
            place("oiuPlaqueDoor_830", frames=(1, 4), x=x + 14, y=y + 14, mouse=False,
                  keys=[key(2, scaleX=1), key(3, scaleX=0.6), key(4, scaleX=0.15)]),
            place("oiuStarSocket_830", name="mc", frames=1, x=cx, y=cy),
            place("pic_star", frames=(2, 3), x=cx, y=cy, scale=0.6, mouse=False),
            place("oiuPick_disc", name="pt1", frames=5, x=cx, y=cy),
        ])
    th = thumb("oiuSymbol5_829", W, plaque_small(False), plaque_small(True),
               [place("oiuPic_disc", name="pt1", frames=3, x=245, y=155)])
    return [th, view, door, socket, pickup("oiuPick_disc", "pic_disc", 0.45, 42),
            small_pic("oiuPic_disc", "pic_disc", 0.12),
            caption("oiuCaption6_830", "A round disc lies behind the plaque", "Nothing more lies behind the plaque")]


# ================================================================ hotspot 4: the dial safe

def dial():
    """A dial of the safe: frame k shows the number k in its window and the pointer at k."""
    frames = []
    for k in range(1, DIAL_POSITIONS + 1):
        a = (k - 1) * 2 * math.pi / DIAL_POSITIONS - math.pi / 2
        frames.append(art(k, [
            line([(0, 0), (round(40 * math.cos(a), 1), round(40 * math.sin(a), 1))], stroke="#5a1f1f", width=5),
            circ(0, 0, 20, fill="#2a1d13", stroke="#5a1f1f", width=2),
            text(-20, -14, 40, 28, str(k), size=20, color="#f3ead2", bold=True)]))
    marks = []
    for i in range(DIAL_POSITIONS):
        a = i * 2 * math.pi / DIAL_POSITIONS - math.pi / 2
        marks.append(text(round(50 * math.cos(a) - 8, 1), round(50 * math.sin(a) - 8, 1), 16, 16, str(i + 1), size=11,
                          color=INK, bold=True))
    face = [circ(5, 7, 62, fill="#00000066"), circ(0, 0, 62, fill="#efe6cf", stroke="#8a6a2a", width=5),
            oval(-14, -18, 34, 26, fill="#fffaf0", alpha=0.6)]
    face += ring_light(0, 0, 62, "#e8c878", "#5e4818", "l", width=3) + ring_light(0, 0, 56, "#b8a888", "#ffffff", "l",
                                                                                  width=1.5) + marks
    return sym("oiuDial_820", frames=DIAL_POSITIONS, arts=[art(None, face)] + frames, hit=[-62, -62, 124, 124])


def safe_small(open_):
    x, y, w, h = 600, 268, 70, 72
    s = floor_shadow(x, y + h, w, LIGHT[0], reach=18) + block(x, y, w, h, "#555a63", "#7c828c", "#3a3e45", "l", r=4,
                                                             stroke="#22252a", width=3)
    if open_:
        s += [rect(x + 6, y + 6, w - 12, h - 12, fill=DARK),
              poly([(x + w, y), (x + w + 16, y + 8), (x + w + 16, y + h - 8), (x + w, y + h)], fill="#666c76",
                   stroke="#22252a", width=2)]
    else:
        s += [rect(x + 7, y + 7, w - 14, h - 14, fill="#666c76", stroke="#2c3036", width=1)]
        s += [circ(x + 17 + 18 * i, y + 36, 7, fill="#efe6cf", stroke="#8a6a2a", width=2) for i in range(3)]
    return s


def safe_view():
    W = "oiuSymbol2_820"
    x, y, w, h = 258, 110, 340, 200
    body = rrect(x, y, w, h, 8, fill=top_lit(x, y, w, h, "#555a63"), stroke="#22252a", width=4)
    steel = [cast(body, 10, 12), body] + bevel(x, y, w, h, "#8a909a", "#33373e", "l", width=4)
    closed = sym("oiuSafeClosed_820", arts=[art(None, steel + [
        rect(x + 14, y + 14, w - 28, h - 28, fill="#666c76", stroke="#2c3036", width=2)] +
        bevel(x + 16, y + 16, w - 32, h - 32, "#3f444c", "#8a909a", "l", width=2) +
        [circ(x + 22 + (w - 44) * i, y + 22 + (h - 44) * j, 4, fill="#8a909a", stroke="#2c3036", width=1)
         for i in (0, 1) for j in (0, 1)] +
        sum([[circ(x + 85 + 85 * i + 3, y + 104, 30, fill=SHADOW, alpha=0.5),
              circ(x + 85 + 85 * i, y + 100, 30, fill="#efe6cf", stroke="#8a6a2a", width=4),
              oval(x + 77 + 85 * i, y + 90, 12, 9, fill="#ffffff", alpha=0.5)] for i in range(3)], []))],
        hit=[x, y, w, h])
    plate = [cast(rrect(182, 96, 492, 226, 16), 8, 10, alpha=0.45),
             rrect(182, 96, 492, 226, 16, fill=top_lit(182, 96, 492, 226, "#555a63"), stroke="#22252a", width=3)]
    plate += bevel(182, 96, 492, 226, "#8a909a", "#33373e", "l", width=3)
    plate += [line([(200, 150 + 36 * k), (656, 150 + 36 * k)], stroke="#5d636c", width=2) for k in range(4)]
    plate += [circ(px, py, 5, fill="#8a909a", stroke="#2c3036", width=1) for px in (198, 658) for py in (112, 306)]
    # The words on a small dark label riveted to the plate.
    plate += [rrect(330, 102, 196, 22, 4, fill="#33373e", stroke="#22252a", width=1.5),
              text(182, 102, 492, 22, "left  ·  middle  ·  right", size=14, color="#e4e7ec")]
    door = sym("oiuSafeDoor_820", arts=[art(None, [
        rrect(0, 0, w, h, 8, fill=top_lit(0, 0, w, h, "#555a63"), stroke="#22252a", width=4)] + bevel(0, 0, w, h, "#8a909a", "#33373e", "l",
                                                                                  width=4))])
    inside = [cast(rrect(x, y, w, h, 8), 10, 12), rrect(x, y, w, h, 8, fill=DARK, stroke="#22252a", width=4),
              rect(x + 6, y + 6, w - 12, 26, fill=SHADOW, alpha=0.5),
              poly([(x + 6, y + h - 6), (x + 30, y + h - 44), (x + w - 30, y + h - 44), (x + w - 6, y + h - 6)],
                   fill="#2a221a"),
              rect(x + 10, y + h - 50, w - 20, 6, fill=IRON_D),
              line([(x + 12, y + h - 50), (x + w - 12, y + h - 50)], stroke="#8a909a", width=1.5, alpha=0.7)]
    view = sym(W, frames=7, labels={"end": 7}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Dial safe  ·  Attic")]),
        art(2, plate),
        art((3, 7), inside),
        hint("A safe with three number dials: look closer", 1),
        art(2, [text(130, 326, 596, 24, "Tap a dial to turn it on by one number; step back to start again", size=15, color=HINT)]),
        hint("Click! The door swings open...", (3, 6))],
        children=[
            place("oiuCaption2_820", name="cap", frames=7, mouse=False),
            place("oiuSafeClosed_820", name="mc", frames=1),
            place("oiuDial_820", name="d1", frames=2, x=298, y=214),
            place("oiuDial_820", name="d2", frames=2, x=428, y=214),
            place("oiuDial_820", name="d3", frames=2, x=558, y=214),
            place("CloseUpBackBtn", name="Down_btn", frames=2, x=440, y=408),
            place("oiuSafeDoor_820", frames=(3, 6), x=x, y=y, mouse=False,
                  keys=[key(3, scaleX=0.8), key(6, scaleX=0.1)]),
            place("oiuPick_pieces", name="pt2", frames=7, x=428, y=y + h - 76),
        ])
    th = thumb("oiuSymbol1_818", W, safe_small(False), safe_small(True),
               [place("oiuPic_pieces", name="pt2", frames=3, x=635, y=318)])
    return [th, view, closed, door, dial(), pickup("oiuPick_pieces", "pic_pieces", 0.45, 42),
            small_pic("oiuPic_pieces", "pic_pieces", 0.12),
            caption("oiuCaption2_820", "A piece of a gear ring lies in the safe", "The safe is empty")]


# ================================================================ hotspot 5: the chimney brick

def chimney_small(open_):
    x, y, w, h = 336, 250, 48, 94
    s = floor_shadow(x, y + h, w, LIGHT[0] + 60, reach=14) + block(x, y, w, h, BRICK, "#a86048", "#5e2f22", "r")
    for r in range(6):
        s.append(line([(x, y + 16 * r + 14), (x + w, y + 16 * r + 14)], stroke="#5e2f22", width=2))
    if open_:
        s += [rect(x + 12, y + 46, 24, 14, fill=DARK)]
    else:
        s += [rect(x + 12, y + 46, 24, 14, fill="#a05a42", stroke=INK, width=1)]
    return s


def chimney_view():
    W = "oiuSymbol8_835"
    x, y, w, h = 278, 100, 300, 220
    wall = [cast(rect(x, y, w, h), 8, 10, alpha=0.5), rect(x, y, w, h, fill=BRICK)]
    # a shade of difference from brick to brick, the lit upper edge of every course
    wall += [rect(x + 60 * ((r * 5 + 2) % 5) + (30 if r % 2 else 0), y + 30 * r, 58, 28,
                  fill="#9a5440" if r % 2 else "#7a4030") for r in range(7)]
    wall += [line([(x, y + 30 * r + 30), (x + w, y + 30 * r + 30)], stroke="#b0685a", width=1.5, alpha=0.5)
             for r in range(7)]
    for r in range(7):
        yy = y + 30 * r + 28
        wall.append(line([(x, yy), (x + w, yy)], stroke="#5e2f22", width=3))
        off = 0 if r % 2 == 0 else 30
        for c in range(6):
            xx = x + off + 60 * c
            if x < xx < x + w:
                wall.append(line([(xx, yy - 28), (xx, yy)], stroke="#5e2f22", width=3))
    wall += bevel(x, y, w, h, "#c07a5a", "#4a2418", "l", width=4) + [rect(x, y, w, h, stroke=INK, width=3)]
    hole = [rect(398, 178, 60, 30, fill=DARK), line([(399, 180), (457, 180)], stroke=SHADOW, width=5, alpha=0.7)]
    brick = sym("oiuBrick_835", arts=[art(None, [
        rect(-27, -11, 60, 30, fill=SHADOW, alpha=0.45),
        rect(-30, -15, 60, 30, fill="#a05a42", stroke=INK, width=2),
        line([(-24, -9), (20, -9)], stroke="#c07a5a", width=2)])], hit=[-34, -19, 68, 38])
    view = sym(W, frames=6, labels={"end": 6}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Chimney  ·  Attic")] + wall),
        art((2, 6), hole),
        hint("One brick of the chimney sits loose: tap it", 1),
        hint("The brick slides out...", (2, 5))],
        children=[
            place("oiuBrick_835", name="mc", frames=1, x=428, y=193),
            place("oiuBrick_835", frames=(2, 5), x=428, y=193, mouse=False,
                  keys=[key(2, scale=1.05), key(4, x=470, y=240, scale=1.3), key(5, x=500, y=300, scale=1.3, alpha=0.4)]),
            place("oiuPick_stone", name="pt1", frames=6, x=428, y=193),
            place("oiuCaption8_835", name="cap", frames=6, mouse=False),
        ])
    th = thumb("oiuSymbol7_834", W, chimney_small(False), chimney_small(True),
               [place("oiuPic_stone", name="pt1", frames=3, x=360, y=303)])
    return [th, view, brick, pickup("oiuPick_stone", "pic_stone", 0.35, 34), small_pic("oiuPic_stone", "pic_stone", 0.1),
            caption("oiuCaption8_835", "A stone was hidden behind the brick", "Nothing more lies behind the brick")]


# ================================================================ hotspot 6: the winch box

def winch_small(open_):
    x, y, w, h = 560, 392, 90, 50
    s = floor_shadow(x, y + h, w, LIGHT[0], reach=18) + block(x, y, w, h, IRON, "#8a9099", IRON_D, "l")
    s += [circ(x + 20, y + 25, 8, fill=IRON_D), circ(x + 18, y + 23, 2, fill="#8a9099")]
    if open_:
        s += [rect(x + 40, y + 8, 42, 34, fill=DARK)]
    else:
        s += [rect(x + 40, y + 8, 42, 34, fill=IRON_D, stroke=INK, width=1)]
    return s


def winch_view():
    W = "oiuSymbol12_846"
    x, y, w, h = 258, 120, 340, 190
    box = [cast(rect(x, y, w, h), 8, 10, alpha=0.5), rect(x, y, w, h, fill=top_lit(x, y, w, h, IRON))]
    box += bevel(x, y, w, h, "#8a9099", "#2a2d33", "l", width=4) + [rect(x, y, w, h, stroke=INK, width=3)]
    box += sum([[circ(cx, cy, 4, fill=IRON_D), circ(cx - 1, cy - 1, 1.5, fill="#8a9099")]
                for cx in (x + 10, x + w - 10) for cy in (y + 10, y + h - 10)], [])
    box += [rect(x + 140, y + 20, 180, 150, fill=DARK), rect(x + 140, y + 20, 180, 16, fill=SHADOW, alpha=0.5)]
    flap = sym("oiuFlap_846", arts=[art(None, [rect(0, 0, 180, 150, fill=IRON_D, stroke=INK, width=2)] + [
        line([(0, 14 + 16 * i), (180, 14 + 16 * i)], stroke="#2a2e33", width=3) for i in range(9)])])
    socket = sym("oiuSocket_846", arts=[art(None, [
        circ(0, 0, 30, fill=IRON_D, stroke=INK, width=3)] + ring_light(0, 0, 26, "#8a9099", "#22252a", "l", width=2) + [
        rect(-10, -10, 20, 20, fill="#0c0e10")])],
        hit=[-34, -34, 68, 68])
    sx, sy = x + 70, y + h / 2
    view = sym(W, frames=4, labels={"end": 4}, arts=[
        art(None, backdrop(BACK, BACK_EDGE) + [title("Winch box  ·  Attic")] + box),
        hint("A square socket beside a shut flap", 1),
        hint("The crank turns and the flap winds up...", (2, 3))],
        children=[
            place("oiuCaption12_846", name="cap", frames=4, mouse=False),
            place("oiuFlap_846", frames=(1, 3), x=x + 140, y=y + 20, mouse=False,
                  keys=[key(2, scaleY=0.6), key(3, scaleY=0.1)]),
            place("oiuSocket_846", name="mc", frames=1, x=sx, y=sy),
            place("oiuSocket_846", frames=(2, 4), x=sx, y=sy, mouse=False),
            place("pic_crank", frames=(2, 3), x=sx + 10, y=sy - 14, scale=0.5, mouse=False),
            place("oiuPick_spring", name="pt1", frames=4, x=x + 230, y=y + 95),
        ])
    th = thumb("oiuSymbol11_845", W, lift(winch_small(False), 18), lift(winch_small(True), 18))
    return [th, view, flap, socket, pickup("oiuPick_spring", "pic_spring", 0.45, 42),
            caption("oiuCaption12_846", "A spring lies behind the flap", "Nothing more lies behind the flap")]


# ================================================================ the room

def attic_room():
    """The Attic itself: a boarded wall under the two slopes of the roof, each board in the
    moonlight it gets from the small window, the moon in the window, its light falling in a pale
    shaft onto the floorboards, the dark gathering in the corners under the roof."""
    light = LIGHT
    x, y, w, h = 354, 54, 92, 92     # the window

    def at(base, px, py):
        return lit_by(base, px, py, light, MOON, 230, dark=0.6, warm=0.12)
    s = [rect(0, 38, 800, 302, fill=BOARD_D)]
    # The wall's boards, upright, each in the light it gets, the gaps between them the dark
    # ground beneath; a knot here and there.
    for k, xx in enumerate(range(0, 800, 46)):
        s.append(rect(xx + 1, 38, 44, 302, fill=lit_by(WALL if k % 4 else "#43382c", xx + 23, 200, light, MOON, 230,
                                                       dark=0.6, warm=0.12)))
    s += [oval(46 * k + 22, 110 + 37 * (k % 4), 6, 3, stroke=BOARD_D, width=1.5) for k in range(1, 18, 3)]
    # The slopes of the roof, with their rafters, closing in from both sides.
    for side in (0, 800):
        d = 1 if side == 0 else -1
        s += [poly([(side, 38), (side + d * 330, 38), (side, 232)], fill="#2a2119"),
              line([(side + d * 330, 38), (side, 232)], stroke="#5b3b22", width=10),
              line([(side + d * 334, 44), (side + d * 8, 236)], stroke=WOOD_L, width=2, alpha=0.6)]
        s += [line([(side + d * t, 38), (side, 38 + t * 194 / 330)], stroke="#3a2c1f", width=5)
              for t in (110, 220)]
    # The floorboards, running away from the eye, each lit as the wall's boards.
    s += floor(-190, 990, (342, 376, 440), 17, 400, 2.3, "#3a2c20", (light[0] + 30, light[1] + 220), MOON, 260,
               "#1c150f", dark=0.6, warm=0.1, vary=lambda k, j: "#33271c" if (k + j) % 3 == 0 else None)
    s += [rect(0, 334, 800, 8, fill=WOOD_D), line([(0, 334), (800, 334)], stroke=WOOD_L, width=1.5, alpha=0.7)]
    # The window: a deep frame, the night sky and the moon, the panes' bars.
    s += ring_glow(x + w / 2, y + h / 2, 70, MOON, alpha=0.22)
    s += [rect(x - 6, y - 6, w + 12, h + 12, fill="#2a1d13"),
          rect(x, y, w, h, fill="#1c3048"), rect(x, y + h / 2, w, h / 2, fill="#2a4560"),
          circ(x + 64, y + 26, 11, fill="#eef2f8"), circ(x + 68, y + 23, 9, fill="#22384f", alpha=0.25),
          line([(x + w / 2, y), (x + w / 2, y + h)], stroke="#3b2f22", width=5),
          line([(x, y + h / 2), (x + w, y + h / 2)], stroke="#3b2f22", width=5),
          line([(x + 8, y + 40), (x + 36, y + 10)], stroke="#ffffff", width=2, alpha=0.25),
          rect(x - 10, y + h + 4, w + 20, 8, fill=WOOD, stroke=INK, width=1.5),
          line([(x - 8, y + h + 5), (x + w + 8, y + h + 5)], stroke=WOOD_L, width=1.5)]
    # The moonlight: a shaft from the window down to the floor, and the pool it makes there.
    s += [poly([(x, y + h), (x + w, y + h), (x + w + 130, 430), (x - 60, 430)], fill=MOON, alpha=0.07)]
    s += ring_pool(430, 396, 170, 34, MOON, alpha=0.15)
    return s


# ================================================================ the manager

VIEWS = [(1, trunk_view), (2, board_view), (3, plaque_view), (4, safe_view), (5, chimney_view), (6, winch_view)]

HOTSPOTS = {
    1: (194, 358, 122, 72),
    2: (464, 274, 102, 72),
    3: (194, 114, 102, 82),
    4: (594, 262, 82, 84),
    5: (330, 244, 60, 106),
    6: (554, 368, 102, 62),
}


NOTE = ("Scene \"f5\" (Attic): the hotspot manager Symbol48_817 with its zoom views m1..m6 (frame 1 "
        "the closed look in the room, frame 2 the close-up `view` on the shared panel, frame 3 of "
        "the thumbnails the look after the spot's outcome; the board's m2 has no frame 3) and the "
        "hotspots d1..d6 above them (frame 1 active, frame 2 inactive). The dial safe's dials "
        "(oiuDial_820) show the number k on frame k.")

if __name__ == "__main__":
    sys.exit(scene_main("scenes/f5.json", NOTE, "Symbol48_817", "oiu", VIEWS, HOTSPOTS, light=LIGHT, look=attic_room()))
