"""Materials for the content scripts, lit by the room's one light: wood, metal, glass, brick,
paper and cloth, the shadow a thing casts and the pool of a lamp, built from the shapes of
common.py with gradient fills, shadows and feathered edges (docs/content-format.md).

Scene scripts `from materials import *` (it brings common's kit along). Every helper takes
`light_from`, where the room's light comes from as seen on the screen: "top", "bottom", "left",
"right", "top-left", "top-right", "bottom-left" or "bottom-right" (docs/art-direction.md names
each room's). The side of a thing that faces the light is lit, the far side falls into shade,
and shadows fall away from the light. Each helper returns a list of shapes, to be added to an
art entry's shapes in drawing order (a shadow first, then the thing).

Colours are "#rrggbb"; lighter() and darker() make a material's light and dark shades from its
base colour, so a helper needs only the base."""
import math

from common import *

LIGHTS = {
    "top": (0.0, -1.0), "bottom": (0.0, 1.0), "left": (-1.0, 0.0), "right": (1.0, 0.0),
    "top-left": (-0.7071, -0.7071), "top-right": (0.7071, -0.7071),
    "bottom-left": (-0.7071, 0.7071), "bottom-right": (0.7071, 0.7071),
}


def toward_light(light_from):
    """The unit step (dx, dy) on the screen from a thing towards the room's light."""
    try:
        return LIGHTS[light_from]
    except KeyError:
        raise ValueError("light_from must be one of %s, not %r" % (", ".join(sorted(LIGHTS)), light_from))


BROAD = 20000  # units²: a surface this large is lit by the up-and-down part of a slanted light


def broad(light_from, w, h):
    """The light for a surface w × h: a large one (a wall, a floor) takes the up-and-down part of a
    slanted light ("top-right" lights it from the "top"), whose gradient paints as fast as a flat
    colour; a slanted gradient across a whole wall costs a great deal, and the things on it show
    the slant."""
    if w * h >= BROAD and "-" in light_from:
        return light_from.split("-")[0]
    return light_from


def _n(v):
    """A coordinate as written: to a tenth of a unit, whole numbers without a point."""
    v = round(v, 1)
    return int(v) if v == int(v) else v


def opaque(colour):
    """The colour without its opacity, as "#rrggbb"."""
    return "#" + rgb_digits(colour)[:6]


def lighter(colour, k=0.25):
    return mix(opaque(colour), "#ffffff", k)


def darker(colour, k=0.3):
    return mix(opaque(colour), "#000000", k)


def faded(colour, a):
    """The colour at opacity `a` (0..1) as "#rrggbbaa"."""
    return opaque(colour) + "%02x" % int(round(a * 255))


def across(x, y, w, h, light_from, *stops):
    """A linear gradient over the box from its side facing the light (offset 0) to the side away
    from it (offset 1)."""
    lx, ly = toward_light(light_from)
    cx, cy = x + w / 2, y + h / 2
    half = abs(lx) * w / 2 + abs(ly) * h / 2
    return lin(_n(cx + lx * half), _n(cy + ly * half), _n(cx - lx * half), _n(cy - ly * half), *stops)


def lit(x, y, w, h, base, light_from, light=0.22, shade=0.3, *mid):
    """The fill of a thing of colour `base` in the box: lighter by `light` on the side facing
    the light, darker by `shade` on the far side; `mid` are further (offset, colour) stops."""
    return across(x, y, w, h, light_from, (0, lighter(base, light)), *mid, (1, darker(base, shade)))


def drop(light_from, depth=4, blur=6, color="#00000066"):
    """A shape's `shadow` falling `depth` units away from the light, softened over `blur`."""
    lx, ly = toward_light(light_from)
    return shadow(_n(-lx * depth), _n(-ly * depth), blur, color)


def cast_shadow(shape_box, light_from, on="floor", strength=0.45, blur=None):
    """The shadow a thing standing in `shape_box` casts away from the light: on the floor (or a
    shelf, `on="floor"`) a flat blurred ellipse at its foot, pushed to the far side; on a wall
    (`on="wall"`) a blurred copy of its box moved away from the light. Draw it before the thing."""
    x, y, w, h = shape_box
    lx, ly = toward_light(light_from)
    colour = faded("#000000", strength)
    if on == "floor":
        rx, ry = w * 0.55, max(3.0, min(h * 0.12, w * 0.14))
        cx, cy = x + w / 2 - lx * w * 0.25, y + h - ry * 0.3
        b = blur if blur is not None else max(2, round(ry * 1.2))
        return [oval(_n(cx), _n(cy), _n(rx), _n(ry), fill=colour, blur=b)]
    if on == "wall":
        d = max(3.0, min(w, h) * 0.06)
        b = blur if blur is not None else max(2, round(d * 1.5))
        return [rect(_n(x - lx * d), _n(y - ly * d), w, h, fill=colour, blur=b)]
    raise ValueError("on must be \"floor\" or \"wall\", not %r" % (on,))


def glow(cx, cy, r, colour, strength=0.5):
    """A pool of light (a lamp's, a candle's, daylight on a floor): a round radial fade from
    `colour` at `strength` in its middle to nothing at radius r. It reaches nothing at its rim, so
    it needs no feathered edge (which costs far more); for a pool flattened on a floor, place it
    in a clip scaled down in height."""
    return [circ(_n(cx), _n(cy), r,
                 fill=rad(_n(cx), _n(cy), r, (0, faded(colour, strength)), (0.55, faded(colour, strength * 0.4)),
                          (1, faded(colour, 0))))]


def _grain(x0, x1, y, wobble, seed):
    """The points of one grain line from x0 to x1 about height y."""
    pts, n = [], 6
    for i in range(n + 1):
        t = i / n
        pts.append((_n(x0 + (x1 - x0) * t), _n(y + wobble * math.sin(seed * 1.7 + t * 5.1))))
    return pts


def wood(x, y, w, h, base, light_from, planks=None, vertical=False, stroke=INK, r=0):
    """Boards of wood filling the box: `planks` of them (about one per 24 units unless given)
    side by side, across (or, `vertical`, up), each lit from the light with a grain of two thin
    darker lines along it and a seam between them; the whole outlined in `stroke`. Large boards are
    lit as broad() says."""
    long_, short = (h, w) if vertical else (w, h)
    n = planks or max(1, round(short / 24))
    size = short / n
    out = [rrect(x, y, w, h, r, fill=darker(base, 0.45))] if r else [rect(x, y, w, h, fill=darker(base, 0.45))]
    for i in range(n):
        if vertical:
            bx, by, bw, bh = x + i * size, y, size, h
        else:
            bx, by, bw, bh = x, y + i * size, w, size
        tone = mix(opaque(base), darker(base, 0.25), ((i * 7) % 5) / 8)  # boards differ a little
        out.append(rect(_n(bx + (0.5 if vertical else 0)), _n(by + (0 if vertical else 0.5)),
                        _n(bw - (1 if vertical else 0)), _n(bh - (0 if vertical else 1)),
                        fill=lit(bx, by, bw, bh, tone, broad(light_from, bw, bh), 0.18, 0.22)))
        for g in (0.3, 0.68):
            if vertical:
                pts = [(py, px) for px, py in _grain(by + 2, by + bh - 2, bx + bw * g, bw * 0.06, i + g)]
            else:
                pts = _grain(bx + 2, bx + bw - 2, by + bh * g, bh * 0.06, i + g)
            out.append(line(pts, stroke=darker(base, 0.4), width=0.8, alpha=0.45))
    if stroke:
        if r:
            out.append(rrect(x, y, w, h, r, stroke=stroke, width=1.5))
        else:
            out.append(rect(x, y, w, h, stroke=stroke, width=1.5))
    return out


def metal(x, y, w, h, base, light_from, r=0, stroke=INK, round_=False):
    """A metal body (iron, steel, brass) with a sheen: dark at the side away from the light, a
    bright band a third of the way in from the lit side. `round_` makes it an ellipse (a knob, a
    pipe end), `r` rounds a box's corners."""
    fill = lit(x, y, w, h, base, light_from, 0.1, 0.4, (0.3, lighter(base, 0.45)), (0.55, base))
    if round_:
        return [ell(x, y, w, h, fill=fill, stroke=stroke, width=1.2 if stroke else None)]
    if r:
        return [rrect(x, y, w, h, r, fill=fill, stroke=stroke, width=1.2 if stroke else None)]
    return [rect(x, y, w, h, fill=fill, stroke=stroke, width=1.2 if stroke else None)]


def glass(x, y, w, h, light_from, tint="#a8c8e0", frame=None, r=0):
    """A pane of glass: a pale see-through tint, clearer away from the light, a soft reflection
    streak on the lit side and, when `frame` is a colour, a frame round it."""
    lx, ly = toward_light(light_from)
    fill = across(x, y, w, h, light_from, (0, faded(lighter(tint, 0.3), 0.45)), (1, faded(tint, 0.18)))
    out = [rrect(x, y, w, h, r, fill=fill) if r else rect(x, y, w, h, fill=fill)]
    # The streak: a slanted band a quarter of the way in from the lit side.
    sx = x + w * (0.25 if lx <= 0 else 0.6)
    band = max(2.0, w * 0.12)
    out.append(poly([(_n(sx), _n(y + h * 0.1)), (_n(sx + band), _n(y + h * 0.1)),
                     (_n(sx + band - w * 0.15), _n(y + h * 0.9)), (_n(sx - w * 0.15), _n(y + h * 0.9))],
                    fill="#ffffff", alpha=0.18, blur=_n(band * 0.5)))
    if frame:
        out.append(rrect(x, y, w, h, r, stroke=frame, width=3) if r else rect(x, y, w, h, stroke=frame, width=3))
    return out


def brick_wall(x, y, w, h, base, light_from, brick=(40, 16), mortar=None):
    """A wall of bricks: rows of `brick` (w, h) bricks, every other row shifted by half a brick,
    over mortar (`base` darkened unless given), the bricks' tones varying a little, and the whole
    wall lit across from the light by one translucent gradient (see broad())."""
    bw, bh = brick
    out = [rect(x, y, w, h, fill=mortar or darker(base, 0.45))]
    rows = int(math.ceil(h / bh))
    for j in range(rows):
        shift = (bw / 2) if j % 2 else 0
        k = -1 if shift else 0
        while x + k * bw + shift < x + w:
            bx0 = max(x, x + k * bw + shift + 1)
            bx1 = min(x + w, x + (k + 1) * bw + shift - 1)
            by0, by1 = y + j * bh + 1, min(y + h, y + (j + 1) * bh - 1)
            if bx1 > bx0 and by1 > by0:
                tone = mix(opaque(base), darker(base, 0.2), ((j * 5 + k * 3) % 7) / 7)
                out.append(rect(_n(bx0), _n(by0), _n(bx1 - bx0), _n(by1 - by0), fill=tone))
            k += 1
    out.append(rect(x, y, w, h, fill=across(x, y, w, h, broad(light_from, w, h), (0, "#ffffff1c"), (0.5, "#00000000"),
                                            (1, "#00000059"))))
    return out


def paper(x, y, w, h, light_from, base="#efe6cf", lines=0, ink="#6b5a40", r=3):
    """A sheet of paper lying on a surface: cream with a faint fall of light across it, a soft
    shadow under its edge away from the light and, when `lines` is more than 0, that many rows of
    writing as thin lines in `ink`."""
    out = [rrect(x, y, w, h, r, fill=lit(x, y, w, h, base, light_from, 0.08, 0.12),
                 shadow=drop(light_from, 2, 3, "#00000050"))]
    for i in range(lines):
        ly = y + h * (i + 1) / (lines + 1)
        out.append(line([(_n(x + w * 0.12), _n(ly)), (_n(x + w * (0.88 if i % 3 != 2 else 0.6)), _n(ly))],
                        stroke=ink, width=1, alpha=0.7))
    return out


def cloth(x, y, w, h, base, light_from, folds=3):
    """A piece of cloth (a cover, a rag, a curtain): a soft rounded shape lit from the light, its
    folds as a few feathered darker bands down it."""
    out = [rrect(x, y, w, h, min(w, h) * 0.25, fill=lit(x, y, w, h, base, light_from, 0.15, 0.3), blur=1.5)]
    for i in range(folds):
        fx = x + w * (i + 1) / (folds + 1)
        out.append(poly([(_n(fx - 2), _n(y + h * 0.12)), (_n(fx + 2), _n(y + h * 0.12)),
                         (_n(fx + 4 + w * 0.03), _n(y + h * 0.9)), (_n(fx - 1 + w * 0.03), _n(y + h * 0.9))],
                        fill=darker(base, 0.35), alpha=0.5, blur=3))
    return out
