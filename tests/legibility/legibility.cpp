#include "legibility/legibility.h"

#include <algorithm>
#include <cmath>

namespace legibility {

namespace {

double channel(int v) {
  double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int r8(uint32_t c) { return (c >> 16) & 0xFF; }
int g8(uint32_t c) { return (c >> 8) & 0xFF; }
int b8(uint32_t c) { return c & 0xFF; }

// One text found in the tree, with the one colour that the measuring changes.
struct Probe {
  const rt::Clip* clip = nullptr;
  rt::Argb* colour = nullptr;  // the shape's fill or the field's colour
  std::string text;
  rt::Rect box;  // stage space
  double size = 0;
  bool bold = false;
  double opacity = 1;  // its own, down the tree
};

double opacityOf(const rt::Clip& c) {
  double a = 1;
  for (const rt::Clip* p = &c; p; p = p->parent()) a *= p->alpha;
  return a;
}

void collect(const rt::Clip& c, std::vector<Probe>& out) {
  if (!c.visible || c.alpha <= 0) return;
  const rt::Transform tf = c.globalTransform();
  const double sizeScale = std::abs(tf.sy);
  if (const rt::Symbol* sym = c.symbol()) {
    const int f = c.currentFrame();
    for (const rt::FrameArt& art : sym->art) {
      if (f < art.first || f > art.last) continue;
      for (const rt::Shape& s : art.shapes) {
        if (s.kind != rt::Shape::Kind::Text || s.text.empty() || (s.fill >> 24) == 0 || s.alpha <= 0) continue;
        Probe p;
        p.clip = &c;
        // The measuring recolours the shape for a moment; the library is the game's own.
        p.colour = const_cast<rt::Argb*>(&s.fill);
        p.text = s.text;
        p.box = tf.apply(rt::Rect{s.x, s.y, s.w, s.h});
        p.size = s.fontSize * sizeScale;
        p.bold = s.bold;
        p.opacity = opacityOf(c) * s.alpha * ((s.fill >> 24) / 255.0);
        out.push_back(p);
      }
    }
  }
  if (auto* field = dynamic_cast<const rt::TextField*>(&c)) {
    if (!field->text.empty() && (field->style.color >> 24) != 0) {
      Probe p;
      p.clip = &c;
      p.colour = const_cast<rt::Argb*>(&field->style.color);
      p.text = field->text;
      p.box = tf.apply(rt::Rect{0, 0, field->style.w, field->style.h});
      p.size = field->style.fontSize * sizeScale;
      p.bold = field->style.bold;
      p.opacity = opacityOf(c) * ((field->style.color >> 24) / 255.0);
      out.push_back(p);
    }
  }
  for (const auto& ch : c.children())
    if (ch) collect(*ch, out);
}

// The stage drawn again inside `region`, from the picture `base`, with the probe's colour set.
render::Canvas drawWith(const rt::Stage& stage, render::Renderer& r, const render::Canvas& base,
                        const render::PixelRect& region, Probe& p, rt::Argb colour) {
  const rt::Argb kept = *p.colour;
  *p.colour = colour;
  render::Canvas c = base;
  r.forgetDrawn();
  r.forgetOutlines();
  r.draw(stage, c, region);
  *p.colour = kept;
  return c;
}

Reading read(const rt::Stage& stage, render::Renderer& r, const render::Canvas& seen, Probe& p) {
  Reading out;
  out.text = p.text;
  out.size = p.size;
  out.bold = p.bold;
  out.symbol = p.clip->className();

  // Glyphs may reach past the box a little (descenders, a wide line).
  const double grow = p.size * 0.6 + 3;
  const int x0 = std::max(0, int(std::floor(p.box.x - grow)));
  const int y0 = std::max(0, int(std::floor(p.box.y - grow)));
  const int x1 = std::min(seen.width, int(std::ceil(p.box.right() + grow)));
  const int y1 = std::min(seen.height, int(std::ceil(p.box.bottom() + grow)));
  if (x1 <= x0 || y1 <= y0) return out;
  const render::PixelRect region{x0, y0, x1 - x0, y1 - y0};

  const render::Canvas ground = drawWith(stage, r, seen, region, p, 0);
  const render::Canvas white = drawWith(stage, r, seen, region, p, 0xFFFFFFFF);
  const render::Canvas black = drawWith(stage, r, seen, region, p, 0xFF000000);

  const int w = region.w, h = region.h;
  std::vector<double> cover(size_t(w) * h);
  double most = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t a = white.pixel(x0 + x, y0 + y), b = black.pixel(x0 + x, y0 + y);
      double c = ((r8(a) - r8(b)) + (g8(a) - g8(b)) + (b8(a) - b8(b))) / (3 * 255.0);
      cover[size_t(y) * w + x] = std::max(0.0, c);
      most = std::max(most, c);
    }
  // Covered by what lies above it (a panel, a curtain), or not drawn at all: not on this screen.
  if (most <= 0 || most < 0.5 * p.opacity) return out;

  // The ink: what the screen shows in the glyphs' cores.
  double sr = 0, sg = 0, sb = 0;
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (cover[size_t(y) * w + x] >= 0.9 * most) {
        uint32_t c = seen.pixel(x0 + x, y0 + y);
        sr += r8(c), sg += g8(c), sb += b8(c), ++n;
      }
  out.ink = (uint32_t(std::lround(sr / n)) << 16) | (uint32_t(std::lround(sg / n)) << 8) | uint32_t(std::lround(sb / n));

  // The ground: under the glyphs and 2 px around them, as drawn without the text.
  constexpr int kAround = 2;
  std::vector<double> ratios;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool near = false;
      for (int dy = -kAround; dy <= kAround && !near; ++dy)
        for (int dx = -kAround; dx <= kAround && !near; ++dx) {
          int u = x + dx, v = y + dy;
          near = u >= 0 && v >= 0 && u < w && v < h && cover[size_t(v) * w + u] >= 0.05 * most;
        }
      if (near) ratios.push_back(contrast(out.ink, ground.pixel(x0 + x, y0 + y)));
    }
  std::sort(ratios.begin(), ratios.end());
  out.ratio = ratios[ratios.size() / 20];
  return out;
}

}  // namespace

double luminance(uint32_t rgb) {
  return 0.2126 * channel(r8(rgb)) + 0.7152 * channel(g8(rgb)) + 0.0722 * channel(b8(rgb));
}

double contrast(uint32_t a, uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

std::vector<Reading> measure(const rt::Stage& stage, render::Renderer& renderer,
                             const std::function<std::string(const rt::Clip&)>& pathOf) {
  std::vector<Probe> probes;
  if (stage.root()) collect(*stage.root(), probes);
  if (stage.overlay()) collect(*stage.overlay(), probes);
  render::Canvas seen;
  renderer.forgetDrawn();
  renderer.draw(stage, seen);
  std::vector<Reading> out;
  for (Probe& p : probes) {
    Reading r = read(stage, renderer, seen, p);
    if (r.ratio <= 0) continue;
    r.where = pathOf(*p.clip);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace legibility
