"""Light and shade from one light, for the rooms of the Cellar, the Attic and the Gate room: the
room's own backdrop (wall, floor and the light itself, drawn as the first child of its hotspot
manager, taking no touch), shadows cast away from the light, glows, and bodies with a lit and a
shaded face.

A room's light is a point on the stage, (lx, ly). A thing's lit side is the side that faces it,
and the shadow it casts on the floor or a wall falls on the other side."""
import math

from materials import faded, lighter, darker
from common import *

SHADOW = "#000000"


def away(x, lx, reach):
    """How far a shadow at x is pushed away from a light at lx: `reach` units at most, less when
    the thing stands almost under the light."""
    d = x - lx
    return max(-reach, min(reach, d * 0.08))


def floor_shadow(x, y, w, lx, h=10, reach=14, alpha=0.5):
    """The shadow a thing of foot x..x+w standing on a floor at y casts away from the light at lx:
    a flat ellipse a little wider than its foot, pushed away from the light, with a fainter rim
    round it for its soft edge."""
    dx = away(x + w / 2, lx, reach)
    cx, rx = round(x + w / 2 + dx, 1), w * 0.56 + abs(dx)
    return [oval(cx, y, rx + 4, h / 2 + 2, fill=SHADOW, alpha=alpha * 0.4),
            oval(cx, y, rx - 2, h / 2 - 1, fill=SHADOW, alpha=alpha * 0.75)]


def wall_shadow(shape, lx, ly, reach=6, alpha=0.4):
    """The shadow of a thing hung on a wall: its own outline, moved away from the light, filled
    with black at low opacity, its edge soft (drawn before the thing)."""
    cx, cy = _centre(shape)
    return cast(shape, away(cx, lx, reach), max(2, away(cy, ly, reach)), alpha)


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


def ring_glow(cx, cy, r, colour, alpha=0.3, rings=3):
    """A soft pool of light round a light's source: rings of the light's colour, each smaller one
    over the last, strongest at the centre and gone at radius r (flat shapes, which a phone draws
    far faster than a gradient or a feathered edge)."""
    return [circ(cx, cy, round(r * (rings - k) / rings, 1), fill=colour, alpha=round(alpha / rings, 3))
            for k in range(rings)]


def ring_pool(cx, cy, rx, ry, colour, alpha=0.2, rings=3):
    """A pool of light on a floor or a wall seen at a slant: rings of the light's colour, each
    smaller one over the last, strongest in the middle (flat shapes: a pool this large costs too
    much drawn with a gradient)."""
    return [oval(cx, cy, round(rx * (rings - k) / rings, 1), round(ry * (rings - k) / rings, 1), fill=colour,
                 alpha=round(alpha / rings, 3)) for k in range(rings)]


def block(x, y, w, h, fill, lit, dark, side, stroke=INK, width=2, r=None):
    """A body seen from the front, lit from `side` ("l" or "r"): its face in `fill`, a band of
    `lit` down the side towards the light, a band of `dark` down the far side and a bright line
    along its top, outlined in ink. Flat bands: a gradient on every thing in a room costs more
    than a phone's frame allows."""
    e = max(3, round(min(w, h) * 0.14))
    near = x if side == "l" else x + w - e
    far = x + w - e * 1.6 if side == "l" else x
    body = rrect(x, y, w, h, r, fill=fill) if r else rect(x, y, w, h, fill=fill)
    inset = (width or 0) / 2 + 1
    outline = rrect(x, y, w, h, r, stroke=stroke, width=width) if r else rect(x, y, w, h, stroke=stroke, width=width)
    return [body, rect(round(far, 1), y, round(e * 1.6, 1), h, fill=dark, alpha=0.7),
            rect(near, y, e, h, fill=lit, alpha=0.45), outline,
            line([(x + inset + (r or 0) / 2, y + inset), (x + w - inset - (r or 0) / 2, y + inset)], stroke=lit,
                 width=1.5, alpha=0.7)]


def bevel(x, y, w, h, lit, dark, side, width=3):
    """The edges of a raised face, just inside its outline: lit along the top and down the side
    towards the light (`side` "l" or "r"), dark along the bottom and up the far side."""
    i = width / 2 + 1
    left, right, top, bottom = x + i, x + w - i, y + i, y + h - i
    near, far = (left, right) if side == "l" else (right, left)
    return [line([(near, bottom), (near, top), (far, top)], stroke=lit, width=width, alpha=0.8),
            line([(far, top), (far, bottom), (near, bottom)], stroke=dark, width=width, alpha=0.8)]


def cast(shape, dx, dy, alpha=0.4, soft=0):
    """The shadow a shape casts on the surface just behind it: its silhouette moved by (dx, dy),
    in black at low opacity, its edge feathered over `soft` units (drawn before the shape)."""
    s = {k: v for k, v in shape.items() if k not in ("stroke", "width", "shadow")}
    s["fill"] = SHADOW
    s["alpha"] = alpha
    if soft:
        s["blur"] = soft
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


def lit_by(base, x, y, light, colour, reach, dark=0.45, warm=0.3):
    """The colour of a surface of colour `base` at (x, y) in a room lit by `colour` from the point
    `light`: near the light tinged with its colour, far from it darkened by up to `dark`. `reach`
    is the distance at which the light has fallen to half. Surfaces drawn in these colours, piece
    by piece (stones, boards, strips of plaster), carry the room's light without a shape laid
    over them."""
    d = math.hypot(x - light[0], y - light[1])
    k = 1 / (1 + (d / reach) ** 2)
    return mix(mix(base, "#000000", dark * (1 - k)), colour, warm * k)


def lit_strips(x0, x1, y0, y1, n, base, light, colour, reach, dark=0.55, warm=0.3):
    """A surface from x0 to x1 and y0 to y1 in `n` upright strips, each in the light it gets at its
    middle (lit_by): the light's fall across a wall or a floor in a few flat shapes."""
    w = (x1 - x0) / n
    return [rect(round(x0 + k * w, 1), y0, round(w + 0.5, 1), y1 - y0,
                 fill=lit_by(base, x0 + (k + 0.5) * w, (y0 + y1) / 2, light, colour, reach, dark, warm))
            for k in range(n)]


def floor(x0, x1, rows, n, vx, spread, base, light, colour, reach, joint, dark=0.55, warm=0.3, vary=None):
    """A floor of boards or slabs running away from the eye, seen at a slant: `n` of them across
    from x0 to x1 at the back edge (rows[0]), fanning out from the middle vx by `spread` at the
    front (rows[-1]), cut across at each y of `rows`; each piece in the light it gets (lit, taken
    a little behind it, where the light falls), with a thin gap of `joint` between them (the
    ground drawn once beneath: no stroked outline, which costs more to draw). `vary(i, j)` may
    give a piece a colour of its own."""
    y0, y1 = rows[0], rows[-1]
    w = (x1 - x0) / n

    def at(bx, y):
        return round(vx + (bx - vx) * (1 + (spread - 1) * (y - y0) / (y1 - y0)), 1)
    s = [rect(0, y0, 800, y1 - y0, fill=joint)]
    for j in range(len(rows) - 1):
        ya, yb = rows[j] + 1, rows[j + 1] - 1
        for k in range(n):
            a, b = x0 + k * w + 1, x0 + (k + 1) * w - 1
            fill = (vary and vary(k, j)) or base
            cx = (at(a, ya) + at(b, yb)) / 2
            s.append(poly([(at(a, ya), ya), (at(b, ya), ya), (at(b, yb), yb), (at(a, yb), yb)],
                          fill=lit_by(fill, cx, (ya + yb) / 2 - 60, light, colour, reach, dark, warm)))
    return s


def top_lit(x, y, w, h, base, light=0.18, shade=0.3):
    """The fill of a large face lit from above: lighter at its top, darker at its foot. A gradient
    straight down is painted as fast as a flat colour, so the big faces of a close-up take it."""
    return lin(x, y, x, y + h, (0, lighter(base, light)), (1, darker(base, shade)))
