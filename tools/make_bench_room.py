#!/usr/bin/env python3
"""Writes tests/render/soft_room.json: a room drawn the way the art pass draws one, nearly every
shape lit with a gradient, cast a shadow or feathered, from the materials of
tools/scenes/materials.py. The benchmark (tools/bench_game.cpp) times its draws, cold and kept,
at 1x and 3x; the render tests draw it whole and in regions.

  Root    the room: a brick wall and a wooden floor under a lamp's pool of light from the top
          right, a window, a table with things on it (paper, a metal box, a cloth, a glass), a
          shelf of books, a cabinet of wooden boards with metal handles, and child `lamp`
  Lamp    the hanging lamp and its glow

Usage: tools/make_bench_room.py [--check]
  --check   only compare: exit 1 when the file on disk differs from what would be written
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes"))
from materials import *  # noqa: E402,F403

OUT = os.path.join(ROOT, "tests", "render", "soft_room.json")
LIGHT = "top-right"
WOOD = "#7a5230"
IRON = "#5f656e"
BRASS = "#b8913a"
BRICK = "#8a4a36"


def room():
    s = []
    s += brick_wall(0, 0, 800, 330, BRICK, LIGHT)
    s += wood(0, 330, 800, 150, WOOD, LIGHT, planks=5, stroke=None)
    # The window, its frame, its glass.
    s.append(rect(520, 40, 180, 150, fill=lit(520, 40, 180, 150, "#1d2538", LIGHT), shadow=drop(LIGHT, 4, 8)))
    s += glass(530, 50, 160, 130, LIGHT, frame=darker(WOOD, 0.2))
    s.append(rect(608, 50, 4, 130, fill=darker(WOOD, 0.2)))
    # The table and what stands on it.
    s += cast_shadow((120, 250, 320, 110), LIGHT)
    s += wood(120, 250, 320, 22, WOOD, LIGHT, planks=1)
    for lx in (140, 410):
        s.append(rect(lx, 272, 14, 88, fill=lit(lx, 272, 14, 88, darker(WOOD, 0.1), LIGHT), shadow=drop(LIGHT, 3, 4)))
    s += cast_shadow((150, 200, 70, 50), LIGHT)
    s += metal(150, 200, 70, 50, IRON, LIGHT, r=4)
    s += metal(175, 218, 20, 12, BRASS, LIGHT, r=2)
    s += paper(240, 236, 80, 14, LIGHT, lines=2)
    s += cast_shadow((340, 190, 40, 60), LIGHT)
    s += glass(340, 190, 40, 60, LIGHT, tint="#9fc4b8", r=6)
    s += cloth(380, 226, 56, 24, "#7d4b5a", LIGHT)
    # A shelf of books on the wall.
    s.append(rect(40, 110, 200, 10, fill=lit(40, 110, 200, 10, WOOD, LIGHT), shadow=drop(LIGHT, 4, 6)))
    for i, c in enumerate(("#6a2f2a", "#2f4a6a", "#3e5a2e", "#7a6a2a", "#4a2f5a", "#6a3f2a", "#2f5a5a")):
        bx, bh = 48 + i * 26, 56 + (i * 13) % 20
        s.append(rrect(bx, 110 - bh, 22, bh, 2, fill=lit(bx, 110 - bh, 22, bh, c, LIGHT), stroke=INK, width=1,
                       shadow=drop(LIGHT, 3, 4, "#00000055")))
    # The cabinet: boards, a door of planks, handles.
    s += cast_shadow((560, 220, 180, 140), LIGHT, on="wall")
    s += wood(560, 220, 180, 140, WOOD, LIGHT, planks=4, vertical=True)
    for hy in (270, 300):
        s += metal(640, hy, 20, 8, BRASS, LIGHT, round_=True)
    # Small things on the floor, each with its shadow.
    for i in range(6):
        px, py = 90 + i * 110, 400 + (i % 2) * 30
        s += cast_shadow((px, py, 40, 26), LIGHT)
        s.append(poly([(px, py + 26), (px + 20, py), (px + 40, py + 26)],
                      fill=lit(px, py, 40, 26, ("#8a6a4a", "#5f656e", "#6a4a6a")[i % 3], LIGHT),
                      stroke=INK, width=1))
    s.append(line([(40, 330), (760, 330)], stroke=darker(WOOD, 0.5), width=3, shadow=shadow(0, 3, 3, "#00000060")))
    return s


def lamp():
    s = glow(0, 120, 200, "#ffe2a0", strength=0.35)
    s.append(line([(0, 0), (0, 40)], stroke=INK, width=2))
    s.append(poly([(-30, 70), (30, 70), (16, 40), (-16, 40)], fill=lit(-30, 40, 60, 30, BRASS, LIGHT),
                  stroke=INK, width=1.2, shadow=drop(LIGHT, 4, 6)))
    s.append(circ(0, 76, 8, fill=rad(0, 76, 8, (0, "#fffbe8"), (1, "#ffd27a")), blur=3))
    return s


def main(argv):
    syms = [sym("Lamp", arts=[art(None, lamp())]),
            sym("Root", arts=[art(None, room())], children=[place("Lamp", name="lamp", x=300, y=0)])]
    note = "Written by tools/make_bench_room.py: a room drawn with gradients, shadows and feathered edges, for the benchmark and the render tests."
    return write_or_check({OUT: render(note, syms)}, os.path.relpath(os.path.abspath(__file__), ROOT), "--check" in argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
