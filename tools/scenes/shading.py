"""Light and shade from one light, for the rooms of the Cellar, the Attic and the Gate room: the
room's own backdrop (wall, floor and the light itself, drawn as the first child of its hotspot
manager, taking no touch), shadows cast away from the light, glows, and bodies with a lit and a
shaded face.

A room's light is a point on the stage, (lx, ly). A thing's lit side is the side that faces it,
and the shadow it casts on the floor or a wall falls on the other side."""
import math

from common import *

SHADOW = "#000000"


def away(x, lx, reach):
    """How far a shadow at x is pushed away from a light at lx: `reach` units at most, less when
    the thing stands almost under the light."""
    d = x - lx
    return max(-reach, min(reach, d * 0.08))


def floor_shadow(x, y, w, lx, h=10, reach=14, alpha=0.45):
    """The shadow a thing of foot x..x+w standing on a floor at y casts away from the light at lx:
    a flat ellipse a little wider than its foot, pushed away from the light."""
    dx = away(x + w / 2, lx, reach)
    return [oval(round(x + w / 2 + dx, 1), y, w * 0.56 + abs(dx), h / 2, fill=SHADOW, alpha=alpha)]


def wall_shadow(shape, lx, ly, reach=6, alpha=0.35):
    """The shadow of a thing hung on a wall: its own outline, moved away from the light and
    filled with black at low opacity (drawn before the thing)."""
    s = dict(shape)
    cx, cy = _centre(s)
    dx, dy = away(cx, lx, reach), max(2, away(cy, ly, reach))
    s.pop("stroke", None)
    s.pop("width", None)
    s["fill"] = SHADOW
    s["alpha"] = alpha
    return _moved(s, dx, dy)


def _centre(s):
    if "box" in s:
        x, y, w, h = s["box"]
        return x + w / 2, y + h / 2
    xs = [p[0] for p in s["points"]]
    ys = [p[1] for p in s["points"]]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2


def _moved(s, dx, dy):
    s = dict(s)
    if "box" in s:
        x, y, w, h = s["box"]
        s["box"] = [round(x + dx, 1), round(y + dy, 1), w, h]
    if "points" in s:
        s["points"] = [[round(px + dx, 1), round(py + dy, 1)] for px, py in s["points"]]
    return s


def moved(shapes, dx, dy):
    """The shapes moved by (dx, dy)."""
    return [_moved(s, dx, dy) for s in shapes]


def glow(cx, cy, r, colour, alpha=0.08, rings=4):
    """A soft pool of light: rings of the light's colour, each smaller one over the last, so the
    light is strongest at the centre and fades to nothing at radius r."""
    return [circ(cx, cy, round(r * (rings - k) / rings, 1), fill=colour, alpha=alpha) for k in range(rings)]


def oval_glow(cx, cy, rx, ry, colour, alpha=0.08, rings=4):
    """A pool of light on a floor or a wall, seen at a slant: as glow, in an ellipse."""
    return [oval(cx, cy, round(rx * (rings - k) / rings, 1), round(ry * (rings - k) / rings, 1), fill=colour,
                 alpha=alpha) for k in range(rings)]


def block(x, y, w, h, fill, lit, dark, side, edge=None, stroke=INK, width=2, r=None):
    """A body seen from the front, lit from `side` ("l" or "r"): its face in `fill`, a band of
    `lit` down the side towards the light and along the top, a band of `dark` down the far side,
    outlined in ink."""
    e = edge or max(3, round(min(w, h) * 0.12))
    body = rrect(x, y, w, h, r, fill=fill) if r else rect(x, y, w, h, fill=fill)
    near = x if side == "l" else x + w - e
    far = x + w - e * 1.4 if side == "l" else x
    s = [body,
         rect(round(far, 1), y, round(e * 1.4, 1), h, fill=dark, alpha=0.85),
         rect(near, y, e, h, fill=lit, alpha=0.55),
         rect(x, y, w, min(e * 0.6, h / 4), fill=lit, alpha=0.45)]
    outline = rrect(x, y, w, h, r, stroke=stroke, width=width) if r else rect(x, y, w, h, stroke=stroke, width=width)
    return s + [outline]


def shade_away(x0, y0, x1, y1, side, alpha=0.32, steps=4):
    """The dark that gathers in the part of a room far from its light: bands of black over the
    region x0..x1, y0..y1, deepest at the far edge (`side` "l": the left edge is far)."""
    out = []
    w = (x1 - x0) / steps
    for k in range(steps):
        bw = w * (steps - k)
        bx = x0 if side == "l" else x1 - bw
        out.append(rect(round(bx, 1), y0, round(bw, 1), y1 - y0, fill=SHADOW, alpha=round(alpha / steps, 3)))
    return out


def room_look(name, shapes):
    """The room's own backdrop as a symbol (placed beneath everything else of its manager)."""
    return sym(name, arts=[art(None, shapes)])


def scene_with_room(rel, note, manager, prefix, views, hotspots, room, glint_left=(), argv=None):
    """scene_main, with the room's backdrop `room` (a symbol from room_look) placed as the first
    child of the manager, named "room", taking no touch."""
    argv = sys.argv[1:] if argv is None else argv
    symbols, _ = build_manager(manager, prefix, views, hotspots, glint_left)
    top = dict(symbols[0])
    top["children"] = [place(room["name"], name="room", mouse=False, mouseChildren=False)] + top["children"]
    symbols = [top] + symbols[1:] + [room]
    path = os.path.join(ROOT, "assets", "content", rel)
    script = os.path.relpath(os.path.abspath(sys.argv[0]), ROOT)
    return write_or_check({path: scene_text(note, symbols, manager)}, script, "--check" in argv)


def bevel(x, y, w, h, lit, dark, side, width=3):
    """The edges of a raised face, just inside its outline: lit along the top and down the side
    towards the light (`side` "l" or "r"), dark along the bottom and up the far side."""
    i = width / 2 + 1
    left, right, top, bottom = x + i, x + w - i, y + i, y + h - i
    near, far = (left, right) if side == "l" else (right, left)
    return [line([(near, bottom), (near, top), (far, top)], stroke=lit, width=width, alpha=0.8),
            line([(far, top), (far, bottom), (near, bottom)], stroke=dark, width=width, alpha=0.8)]


def cast(shape, dx, dy, alpha=0.4):
    """The shadow a shape casts on the surface just behind it: its silhouette moved by (dx, dy),
    in black at low opacity (drawn before the shape)."""
    s = dict(shape)
    s.pop("stroke", None)
    s.pop("width", None)
    s["fill"] = SHADOW
    s["alpha"] = alpha
    return _moved(s, dx, dy)


def ring_light(cx, cy, r, lit, dark, side, width=3):
    """The rim of a round raised thing (a dial's bezel, a knob): the half turned to the light (the
    top left, or the top right for `side` "r") in `lit`, the other half in `dark`."""
    towards = 3 * math.pi / 4 if side == "l" else math.pi / 4

    def half(a0):
        return [(round(cx + r * math.cos(a0 + math.pi * t / 12), 1), round(cy - r * math.sin(a0 + math.pi * t / 12), 1))
                for t in range(13)]
    return [line(half(towards + math.pi / 2), stroke=dark, width=width, alpha=0.85),
            line(half(towards - math.pi / 2), stroke=lit, width=width, alpha=0.85)]
