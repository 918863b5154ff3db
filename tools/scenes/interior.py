"""The pieces a room is built of, lit from the room's light: walls with the pool of light the
source throws on them, cornices, wainscots and skirtings, floorboards, windows with the night
outside, the cast shadow of a thing on the wall or the floor, and the lit and shaded faces of a
box. Scene scripts `from interior import *` after `from common import *`.

Colours are "#rrggbb" or "#rrggbbaa"; `mix` and `shade` (common.py) make the lit and shaded
steps of a material's colour."""
from common import *


def with_alpha(c, a):
    """c at opacity a (0..1), as "#rrggbbaa"."""
    return c[:7] + "%02x" % round(a * 255)


def vgrad(x, y, w, h, top, bottom):
    """A rectangle shaded from `top` at its top edge to `bottom` at its foot."""
    return [rect(x, y, w, h, fill=lin(0, y, 0, y + h, (0, top), (1, bottom)))]


def glow(cx, cy, r, colour, alpha):
    """The soft glow round a light or a bright thing: `colour` at opacity `alpha` at (cx, cy),
    fading to nothing at the radius r."""
    return [circ(cx, cy, r, fill=rad(cx, cy, r, (0, with_alpha(colour, alpha)), (1, with_alpha(colour, 0))))]


def lit_ground(colour, lit, at, r):
    """The fill of a wall or a floor lit by a source near `at`: `lit` there, falling off to
    `colour` at the distance r (a radial gradient)."""
    cx, cy = at
    return rad(cx, cy, r, (0, lit), (0.35, mix(lit, colour, 0.45)), (1, colour))


# ---------------------------------------------------------------- the shell of a room

def wall(top, colour, lit, at, r, bottom=340, x0=0, x1=800):
    """The wall from `top` to `bottom`: `lit` where the light falls most, round `at`, falling
    off to `colour` at the distance r and beyond."""
    return [rect(x0, top, x1 - x0, bottom - top, fill=lit_ground(colour, lit, at, r))]


def stripes(top, bottom, colour, alpha, step=36, width=14, x0=0, x1=800):
    """A wallpaper of upright stripes."""
    return [rect(x, top, width, bottom - top, fill=colour, alpha=alpha) for x in range(x0 + 8, x1, step)]


def cornice(y, colour, lit, dark, x0=0, x1=800):
    """The moulding where the wall meets the ceiling: a band lit along its lower lip, its shadow
    on the wall under it."""
    return [rect(x0, y, x1 - x0, 14, fill=colour),
            rect(x0, y, x1 - x0, 3, fill=dark),
            rect(x0, y + 9, x1 - x0, 2, fill=lit, alpha=0.6),
            rect(x0, y + 14, x1 - x0, 5, fill="#000000", alpha=0.22)]


def skirting(colour, lit, dark, y=340, h=20, x0=0, x1=800):
    """The skirting board at the foot of the wall, lit along its top."""
    return [rect(x0, y, x1 - x0, h, fill=colour),
            rect(x0, y, x1 - x0, 3, fill=lit, alpha=0.7),
            rect(x0, y + h - 3, x1 - x0, 3, fill=dark)]


def wainscot(top, colour, lit, dark, panels, bottom=340, x0=0, x1=800):
    """Wooden panelling on the lower wall: a rail along its top, sunk panels between the x
    ranges `panels`, each lit along the edge the light reaches and shaded along the other."""
    out = [rect(x0, top, x1 - x0, bottom - top, fill=colour),
           rect(x0, top - 6, x1 - x0, 8, fill=lit),
           rect(x0, top + 2, x1 - x0, 3, fill=dark)]
    for a, b in panels:
        py, ph = top + 14, bottom - top - 26
        out += [rect(a, py, b - a, ph, fill=dark, alpha=0.55),
                rect(a + 3, py + 3, b - a - 6, ph - 6, fill=colour),
                rect(a + 3, py + ph - 4, b - a - 6, 1.5, fill=lit, alpha=0.5)]
    return out


def boards(top, bottom, colour, dark, vanish=(452, 120), step=46, x0=0, x1=800, lit=None):
    """A floor of boards running away from the eye towards the point `vanish`, from the foot
    of the wall (`top`) to the front (`bottom`): the seams converge, and the front is darker.
    lit: (colour, (x, y), r), the floor brighter round (x, y) (lit_ground)."""
    out = [rect(x0, top, x1 - x0, bottom - top, fill=lit_ground(colour, lit[0], lit[1], lit[2]) if lit else colour)]
    vx, vy = vanish
    k = (bottom - vy) / (top - vy)
    for x in range(x0 - 400, x1 + 400, step):
        fx = vx + (x - vx) * k
        if max(x, fx) < x0 or min(x, fx) > x1:
            continue
        out.append(line([(x, top), (round(fx, 1), bottom)], stroke=dark, width=1.5, alpha=0.7))
    # the ends of boards, staggered
    for i, y in enumerate((top + 16, top + 38)):
        kk = (y - vy) / (top - vy)
        for x in range(x0 - 400 + (i * step // 2), x1 + 400, step * 3):
            ax = vx + (x - vx) * kk
            bx = vx + (x + step - vx) * kk
            if x0 <= ax <= x1:
                out.append(line([(round(ax, 1), y), (round(bx, 1), y)], stroke=dark, width=1, alpha=0.5))
    out += [rect(x0, top, x1 - x0, 6, fill="#000000", alpha=0.25)]
    return out


# ---------------------------------------------------------------- windows

def night_window(x, y, w, h, frame, frame_l, frame_d, moon=None, panes=(2, 2), sill=True):
    """A window onto the night: a deep wooden reveal, the sky from dark at the top to the glow
    over the hills, the moon (cx, cy, r) if given, the dark line of the hills, the glazing bars,
    the glass's reflection and a sill lit along its top."""
    ix, iy, iw, ih = x + 7, y + 7, w - 14, h - 14
    out = [rect(x - 4, y - 4, w + 8, h + 8, fill=frame_d),
           rect(x, y, w, h, fill=frame),
           rect(x, y, w, 3, fill=frame_l)]
    out += vgrad(ix, iy, iw, ih, "#101a2e", "#34507a")
    if moon:
        mx, my, mr = moon
        out += glow(mx, my, mr * 3.2, "#c9d6ee", 0.45)
        out += [circ(mx, my, mr, fill=rad(mx - mr * 0.3, my - mr * 0.3, mr * 1.3, (0, "#fffbe8"), (1, "#d8d0ac"))),
                circ(mx - mr * 0.3, my - mr * 0.2, mr * 0.25, fill="#d6cfae"),
                circ(mx + mr * 0.35, my + mr * 0.3, mr * 0.18, fill="#d6cfae")]
    for sx, sy in ((0.18, 0.16), (0.4, 0.3), (0.74, 0.12), (0.28, 0.52), (0.88, 0.42)):
        out.append(circ(round(ix + iw * sx, 1), round(iy + ih * sy, 1), 1, fill="#e8eefc", alpha=0.8))
    # the hills against the glow of the sky
    hy = iy + ih * 0.78
    out.append(poly([(ix, iy + ih), (ix, hy), (ix + iw * 0.22, hy - 10), (ix + iw * 0.45, hy - 2),
                     (ix + iw * 0.7, hy - 16), (ix + iw, hy - 4), (ix + iw, iy + ih)], fill="#101a28"))
    # the reflection on the glass
    out += [poly([(ix + iw * 0.1, iy + ih * 0.5), (ix + iw * 0.3, iy + ih * 0.1), (ix + iw * 0.34, iy + ih * 0.1),
                  (ix + iw * 0.14, iy + ih * 0.5)], fill="#ffffff", alpha=0.06)]
    cols, rows = panes
    for c in range(1, cols):
        bx = ix + iw * c / cols
        out += [rect(round(bx - 3, 1), iy, 6, ih, fill=frame), rect(round(bx - 3, 1), iy, 1.5, ih, fill=frame_l, alpha=0.7)]
    for r in range(1, rows):
        by = iy + ih * r / rows
        out += [rect(ix, round(by - 3, 1), iw, 6, fill=frame), rect(ix, round(by - 3, 1), iw, 1.5, fill=frame_l, alpha=0.7)]
    # the inner edge of the frame: shaded at the top, where the reveal hides the sky
    out.append(rect(ix, iy, iw, 4, fill="#000000", alpha=0.35))
    if sill:
        out += [rect(x - 10, y + h, w + 20, 8, fill=frame),
                rect(x - 10, y + h, w + 20, 2, fill=frame_l),
                rect(x - 6, y + h + 8, w + 12, 5, fill="#000000", alpha=0.3)]
    return out


def curtain(x, y, w, h, colour, dark, lit, left=True):
    """A curtain tied back beside a window: a heavy cloth narrowing to its tie and flaring
    below it, its folds in shade and the ridges lit."""
    tie = y + h * 0.62
    if left:
        pts = [(x, y), (x + w, y), (x + w * 0.55, tie), (x + w * 0.7, y + h), (x, y + h)]
    else:
        pts = [(x, y), (x + w, y), (x + w, y + h), (x + w * 0.3, y + h), (x + w * 0.45, tie)]
    out = [poly(pts, fill=colour)]
    for k in (0.25, 0.5, 0.75):
        fx = x + w * k
        out.append(line([(fx, y + 2), (fx + (w * 0.2 if left else -w * 0.2) * k, tie - 4)], stroke=dark, width=2, alpha=0.8))
        out.append(line([(fx + 3, y + 2), (fx + 3, tie - 10)], stroke=lit, width=1, alpha=0.35))
    out.append(rrect(x + w * (0.3 if left else 0.2), tie - 4, w * 0.5, 7, 3, fill=GOLD, alpha=0.8))
    return out


# ---------------------------------------------------------------- shadows

def cast(box, dx, dy, alpha=0.35, r=0, soft=4):
    """The shadow of a thing with the outline `box` thrown on the wall behind it, moved by
    (dx, dy) away from the light, its edges softened over `soft` units."""
    x, y, w, h = box
    if r:
        return [rrect(x + dx, y + dy, w, h, r, fill="#000000", alpha=alpha, blur=soft)]
    return [rect(x + dx, y + dy, w, h, fill="#000000", alpha=alpha, blur=soft)]


def foot_shadow(cx, y, rx, ry=6, dx=0, alpha=0.4, soft=4):
    """The shadow of a thing standing on the floor or a shelf at the height y, moved by dx away
    from the light."""
    return [oval(cx + dx, y, rx, ry, fill="#000000", alpha=alpha, blur=soft)]


# ---------------------------------------------------------------- furniture

def shelf(x, y, w, colour, lit, dark, brackets=True):
    """A wall shelf whose top is at y: the board lit along its front edge, its shadow on the wall
    under it, and two brackets."""
    out = [rect(x, y + 8, w, 7, fill="#000000", alpha=0.3),
           rect(x, y, w, 8, fill=colour),
           rect(x, y, w, 2, fill=lit),
           rect(x, y + 6, w, 2, fill=dark)]
    if brackets:
        for bx in (x + 14, x + w - 22):
            out.append(poly([(bx, y + 8), (bx + 8, y + 8), (bx + 8, y + 30)], fill=dark))
    return out


BOOKS = ["#7b3f3f", "#3f5f7b", "#5f7b3f", "#7b6a3f", "#5a3f7b", "#6b4a3a", "#44615c"]


def books(x0, x1, base, seed=0, lit_side=1, colours=BOOKS, tallest=42):
    """A row of books standing on a shelf at `base` from x0 to x1: each spine in its colour with
    a lit strip on the side `lit_side` (1 right, -1 left) and its top caught by the light, a band
    or two across it; now and then one leaning on its neighbour."""
    out = []
    x = x0
    k = seed
    while True:
        k += 1
        w = 10 + (k * 7) % 9
        h = tallest - (k * 11) % 14
        if x + w > x1:
            break
        c = colours[(k * 3 + seed) % len(colours)]
        out += [rect(x, base - h, w, h, fill=c),
                rect(x, base - h, w, 2, fill=shade(c, 0.35)),
                rect(x + (w - 3 if lit_side > 0 else 0), base - h + 2, 3, h - 2, fill=shade(c, 0.18)),
                rect(x + (0 if lit_side > 0 else w - 2), base - h, 2, h, fill=shade(c, -0.4))]
        if k % 3 == 0:
            out.append(rect(x, base - h + 6, w, 3, fill=GOLD, alpha=0.55))
        x += w + 1
    return out


def planks(top, bottom, colour, dark, lit, step=40, x0=0, x1=800, glow_at=None):
    """A wall of upright planks: seams in shade, each plank's edge lit on its left; glow_at:
    (colour, (x, y), r), the wall brighter round (x, y) (lit_ground)."""
    fill = lit_ground(colour, glow_at[0], glow_at[1], glow_at[2]) if glow_at else colour
    out = [rect(x0, top, x1 - x0, bottom - top, fill=fill)]
    for x in range(x0, x1, step):
        out += [rect(x, top, 2, bottom - top, fill=dark), rect(x + 2, top, 1.5, bottom - top, fill=lit, alpha=0.35)]
    return out


def tiles(x, y, w, h, size, colour, grout, lit=None):
    """A wall or floor of square tiles: the grout as lines over `colour`."""
    out = [rect(x, y, w, h, fill=colour)]
    for gx in range(0, int(w) + 1, size):
        out.append(rect(x + gx - 1, y, 2, h, fill=grout))
    for gy in range(0, int(h) + 1, size):
        out.append(rect(x, y + gy - 1, w, 2, fill=grout))
    return out


def checker(top, bottom, a, b, vanish=(452, 120), step=56, rows=3, x0=0, x1=800, lit=None):
    """A floor of square flags in two colours laid in perspective towards `vanish`; lit as for
    boards (the flags of the second colour drawn over it at some opacity, so the light shows
    through them)."""
    out = [rect(x0, top, x1 - x0, bottom - top, fill=lit_ground(a, lit[0], lit[1], lit[2]) if lit else a)]
    vx, vy = vanish
    ys = [top + (bottom - top) * (r / rows) ** 1.0 for r in range(rows + 1)]
    for r in range(rows):
        ya, yb = ys[r], ys[r + 1]
        ka, kb = (ya - vy) / (top - vy), (yb - vy) / (top - vy)
        for i, x in enumerate(range(x0 - 600, x1 + 600, step)):
            if (i + r) % 2:
                continue
            pts = [(vx + (x - vx) * ka, ya), (vx + (x + step - vx) * ka, ya),
                   (vx + (x + step - vx) * kb, yb), (vx + (x - vx) * kb, yb)]
            if max(p[0] for p in pts) < x0 or min(p[0] for p in pts) > x1:
                continue
            out.append(poly([(round(px, 1), round(py, 1)) for px, py in pts], fill=b, alpha=0.55 if lit else None))
    return out


# ---------------------------------------------------------------- materials of things

def _axis(x, y, w, h, light):
    """The gradient's line across the box (x, y, w, h) from the side the light comes from to the
    far side."""
    sx, sy = light_step(light)
    if not sx and not sy:
        sy = -1
    cx, cy = x + w / 2, y + h / 2
    return (round(cx + sx * w / 2, 1), round(cy + sy * h / 2, 1), round(cx - sx * w / 2, 1), round(cy - sy * h / 2, 1))


def _face(x, y, w, h, r, fill, stroke, width, shadow_=None):
    if r:
        return rrect(x, y, w, h, r, fill=fill, stroke=stroke, width=width, shadow=shadow_)
    return rect(x, y, w, h, fill=fill, stroke=stroke, width=width, shadow=shadow_)


def lit_face(x, y, w, h, base, light, r=0, stroke=INK, width=2, k=(0.16, -0.28), shadow_=None):
    """A face of a thing in `base`, paler on the side of the light and darker on the far side."""
    x0, y0, x1, y1 = _axis(x, y, w, h, light)
    return [_face(x, y, w, h, r, lin(x0, y0, x1, y1, (0, shade(base, k[0])), (1, shade(base, k[1]))),
                  stroke, width, shadow_)]


def wood_face(x, y, w, h, base, light, r=0, stroke=INK, width=2, grain=3, across=False, shadow_=None):
    """A face of wood: lit_face with a grain of thin darker lines along the boards (across=True:
    the grain runs up and down)."""
    out = lit_face(x, y, w, h, base, light, r, stroke, width, shadow_=shadow_)
    dark = shade(base, -0.35)
    for i in range(grain):
        t = (i + 0.6) / (grain + 0.2)
        if across:
            gx = round(x + w * t, 1)
            out.append(line([(gx, y + 4), (gx + 3, y + h * 0.5), (gx - 1, y + h - 4)], stroke=dark, width=1, alpha=0.45))
        else:
            gy = round(y + h * t, 1)
            out.append(line([(x + 6, gy), (x + w * 0.45, gy + 2), (x + w - 6, gy - 1)], stroke=dark, width=1, alpha=0.45))
    return out


def metal_face(x, y, w, h, base, light, r=0, stroke=INK, width=2, shadow_=None):
    """A face of metal: dark on the far side, a bright sheen near the lit side."""
    x0, y0, x1, y1 = _axis(x, y, w, h, light)
    fill = lin(x0, y0, x1, y1, (0, shade(base, 0.05)), (0.25, shade(base, 0.45)), (0.5, base),
               (1, shade(base, -0.35)))
    return [_face(x, y, w, h, r, fill, stroke, width, shadow_)]


def brass_knob(cx, cy, r, light, base=GOLD):
    """A round brass knob or boss: a bright spot towards the light, dark round its far rim."""
    sx, sy = light_step(light)
    return [circ(cx, cy, r, fill=rad(round(cx + sx * r * 0.4, 1), round(cy + sy * r * 0.4, 1), r * 1.4,
                                     (0, shade(base, 0.6)), (0.45, base), (1, shade(base, -0.45))),
                 stroke=INK, width=1.5 if r < 8 else 2)]


def under(cx, y, rx, light, ry=None, alpha=0.45):
    """The soft shadow of a thing standing at the height y, thrown away from the light."""
    sx, _ = light_step(light)
    ry = ry or max(4, rx * 0.09)
    return [oval(round(cx - sx * rx * 0.12, 1), y, rx, ry, fill="#000000", alpha=alpha, blur=max(3, round(ry * 0.8)))]


def drop(light, dist=6, blur=6, alpha=0.5):
    """A `shadow` key for a thing standing off its ground: moved away from the light."""
    sx, sy = light_step(light)
    return shadow(-sx * dist, -sy * dist if sy else dist * 0.5, blur, "#000000%02x" % round(alpha * 255))


def _bounds(s):
    if "box" in s:
        return s["box"]
    xs = [p[0] for p in s["points"]]
    ys = [p[1] for p in s["points"]]
    return [min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)]


def _grounds(shapes):
    """The ids of the shapes that lie right under a text among `shapes`: for each text, the
    smallest filled shape round its middle."""
    filled = [s for s in shapes if s["type"] in ("rect", "roundrect", "ellipse", "polygon") and s.get("fill")
              and "alpha" not in s and not (isinstance(s["fill"], str) and len(s["fill"]) == 9)]
    out = set()
    for t in shapes:
        if t["type"] != "text":
            continue
        tx, ty = t["box"][0] + t["box"][2] / 2, t["box"][1] + t["box"][3] / 2
        under_ = [f for f in filled if _bounds(f)[0] <= tx <= _bounds(f)[0] + _bounds(f)[2]
                  and _bounds(f)[1] <= ty <= _bounds(f)[1] + _bounds(f)[3]]
        if under_:
            out.add(id(min(under_, key=lambda f: _bounds(f)[2] * _bounds(f)[3])))
    return out


def lit_shapes(shapes, light, min_area=500, grounds=None):
    """The shapes of a thing given volume by the light: each flat, opaque fill of a rectangle,
    a round rectangle or a polygon of some size becomes a gradient from the lit side to the far
    side, and each such ellipse a dome lit off-centre towards the light; the body of a thing (a
    large face outlined in INK at full width) casts a soft shadow away from the light. Small
    marks, see-through fills and gradients drawn on purpose are left as they are."""
    sx, sy = light_step(light)
    # The ground right under words stays flat: the words keep their contrast all along.
    grounds = _grounds(shapes) if grounds is None else grounds
    out = []
    for s in shapes:
        fill = s.get("fill")
        if (s["type"] in ("rect", "roundrect", "ellipse", "polygon") and isinstance(fill, str)
                and len(fill) == 7 and "alpha" not in s and "blur" not in s):
            x, y, w, h = _bounds(s)
            if w * h >= min_area and id(s) not in grounds:
                s = dict(s)
                if s["type"] == "ellipse":
                    r = max(w, h) / 2
                    cx, cy = x + w / 2 + sx * w * 0.22, y + h / 2 + (sy or -1) * h * 0.22
                    s["fill"] = rad(round(cx, 1), round(cy, 1), round(r * 1.5, 1), (0, shade(fill, 0.22)),
                                    (0.55, fill), (1, shade(fill, -0.35)))
                else:
                    x0, y0, x1, y1 = _axis(x, y, w, h, light)
                    s["fill"] = lin(x0, y0, x1, y1, (0, shade(fill, 0.14)), (1, shade(fill, -0.26)))
                # The body of a thing in a close-up (outlined at full width) stands off its ground.
                if s.get("stroke") == INK and s.get("width", 0) >= 3 and w * h >= 6000 and "shadow" not in s:
                    s["shadow"] = drop(light, 7, 9, 0.45)
        out.append(s)
    return out


def lit_symbols(symbols, light, keep=()):
    """lit_shapes over the art of every symbol of a close-up (its thumbnail, the view and the
    clips in it), but the backing board and the symbols named in `keep`."""
    out = []
    for sym_ in symbols:
        if sym_["name"] in keep or "art" not in sym_:
            out.append(sym_)
            continue
        sym_ = dict(sym_)
        grounds = _grounds([sh for a in sym_["art"] for sh in a["shapes"]])
        sym_["art"] = [dict(a, shapes=lit_shapes(a["shapes"], light, grounds=grounds)) for a in sym_["art"]]
        out.append(sym_)
    return out


def lit_view(maker, light, keep=()):
    """A zoom view's maker whose symbols come out lit (lit_symbols)."""
    return lambda: lit_symbols(maker(), light, keep)


# ---------------------------------------------------------------- what a frame can afford

# A gradient or a soft edge costs the page per pixel it covers, many times a flat fill: on a
# phone's screen a wall in one gradient takes longer than a whole frame may. So a large one is
# drawn in flat steps (within_budget): the shape in its middle colour, with a band of the lit
# end's colour and one of the far end's on a rectangle, rings of light clipped to their ground
# for a radial one, and hard edges for its shadow or feather. Below these areas (in stage units
# squared) gradients and soft edges are kept as they are drawn.
GRADIENT_AREA = 3600
GLOW_AREA = 20000    # a see-through radial glow (a lamp's, the moon's) may be this large
SOFT_AREA = 12000
BANDED_AREA = 60000  # a larger face (a backing board) is drawn in its middle colour alone


def _stop_at(stops, t):
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        if a <= t <= b:
            k = 0 if b == a else (t - a) / (b - a)
            return _mix_rgba(ca, cb, k)
    return stops[0][1] if t < stops[0][0] else stops[-1][1]


def _mix_rgba(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    a = a + "ff" if len(a) == 6 else a
    b = b + "ff" if len(b) == 6 else b
    v = [round(int(a[i:i + 2], 16) + (int(b[i:i + 2], 16) - int(a[i:i + 2], 16)) * t) for i in (0, 2, 4, 6)]
    return "#" + "".join("%02x" % c for c in v[:3]) + ("" if v[3] == 255 else "%02x" % v[3])


def _clip_to_box(pts, box):
    """The convex polygon pts cut to the rectangle box (x, y, w, h)."""
    x0, y0, w, h = box
    # each side of the box: (axis, limit, keep the points below the limit)
    for axis, limit, below in ((0, x0, False), (0, x0 + w, True), (1, y0, False), (1, y0 + h, True)):
        def inside(p):
            return p[axis] <= limit if below else p[axis] >= limit
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if inside(p) != inside(q):
                t = (limit - q[axis]) / (p[axis] - q[axis])
                cut = [q[0] + (p[0] - q[0]) * t, q[1] + (p[1] - q[1]) * t]
                cut[axis] = limit
                out.append(tuple(cut))
            if inside(p):
                out.append(p)
        pts = out
        if not pts:
            return []
    return pts


def _rings(cx, cy, r, stops, box, rings=5):
    """A radial gradient as rings drawn over its outer colour: each a step nearer the middle's
    colour, clipped to box."""
    import math
    out = []
    for i in range(1, rings + 1):
        t = 1 - i / (rings + 1)
        rr = r * t
        colour = _stop_at(stops, t)
        pts = [(cx + rr * math.cos(2 * math.pi * k / 48), cy + rr * math.sin(2 * math.pi * k / 48)) for k in range(48)]
        pts = _clip_to_box(pts, box)
        if len(pts) >= 3:
            out.append(poly([(round(x, 1), round(y, 1)) for x, y in pts], fill=colour, alpha=0.45))
    return out


def _flat(s):
    """A shape whose gradient is too large for a frame, in flat steps (see GRADIENT_AREA)."""
    g = s["fill"]
    x, y, w, h = _bounds(s)
    base = dict(s)
    out = [base]
    stops = g["stops"]
    if "radial" in g:
        cx, cy, r = g["radial"]
        opaque = all(len(c.lstrip("#")) == 6 for _, c in stops)
        if opaque and s["type"] in ("rect", "roundrect"):
            base["fill"] = stops[-1][1]
            out += _rings(cx, cy, r, stops, (x, y, w, h))
        else:
            # a glow: rings of its colour fading out
            base["fill"] = _stop_at(stops, 0.8)
            for t in (0.55, 0.3):
                out.append(circ(cx, cy, round(r * t, 1), fill=_stop_at(stops, t)))
        return out
    x0, y0, x1, y1 = g["linear"]
    base["fill"] = _stop_at(stops, 0.5)
    if s["type"] in ("rect", "roundrect") and w * h < BANDED_AREA:
        lit, far = _stop_at(stops, 0), _stop_at(stops, 1)
        r = s.get("r", 0)
        # two steps of the lit end's colour on its side and two of the far end's on the other
        for k, (colour, alpha) in enumerate(((lit, 0.45), (lit, 0.25), (far, 0.45), (far, 0.25))):
            near = k < 2
            step = k % 2
            if abs(x1 - x0) >= abs(y1 - y0):    # the steps run left and right
                bw = w * 0.14
                left = (x1 >= x0) == near
                bx = x + step * bw if left else x + w - (step + 1) * bw
                out.append(_band(bx, y, bw, h, r, colour, alpha))
            else:                               # up and down
                bh = h * 0.14
                top = (y1 >= y0) == near
                by = y + step * bh if top else y + h - (step + 1) * bh
                out.append(_band(x, by, w, bh, r, colour, alpha))
        # the outline over the bands
        if "stroke" in base:
            out.append({k: v for k, v in base.items() if k not in ("fill", "shadow", "blur")})
            del base["stroke"]
            base.pop("width", None)
    return out


def _band(x, y, w, h, r, colour, alpha):
    x, y, w, h = (round(v, 1) for v in (x, y, w, h))
    if r:
        return rrect(x, y, w, h, round(min(r, w / 2, h / 2), 1), fill=colour, alpha=alpha)
    return rect(x, y, w, h, fill=colour, alpha=alpha)


def within_budget(symbols):
    """The symbols of a scene with what a frame cannot afford drawn cheaper: large gradients in
    flat steps, large soft shadows and feathers with hard edges (GRADIENT_AREA, SOFT_AREA)."""
    def fix(shapes):
        out = []
        for s in shapes:
            if s["type"] == "text":
                out.append(s)
                continue
            x, y, w, h = _bounds(s)
            area = w * h
            s = dict(s)
            if "blur" in s and area >= SOFT_AREA:
                del s["blur"]
            if "shadow" in s and s["shadow"].get("blur") and area >= SOFT_AREA:
                sh = s["shadow"]
                s["shadow"] = dict(sh, blur=0, dx=round(sh.get("dx", 0) * 0.6, 1), dy=round(sh.get("dy", 0) * 0.6, 1))
            glow_ = isinstance(s.get("fill"), dict) and "radial" in s["fill"] and any(
                len(c.lstrip("#")) == 8 for _, c in s["fill"]["stops"])
            if isinstance(s.get("fill"), dict) and area >= (GLOW_AREA if glow_ else GRADIENT_AREA):
                out += _flat(s)
            else:
                out.append(s)
        return out
    out = []
    for sym_ in symbols:
        if "art" in sym_:
            sym_ = dict(sym_, art=[dict(a, shapes=fix(a["shapes"])) for a in sym_["art"]])
        out.append(sym_)
    return out
