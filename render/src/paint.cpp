#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

namespace {

// An opaque colour word over a premultiplied pixel at opacity a / 256, as the rasteriser
// blends: d - d·a + c·a, two channels at a time in 16-bit lanes.
inline uint32_t scaled(uint32_t x, uint32_t m) {
  return ((((x & 0x00FF00FFu) * m) >> 8) & 0x00FF00FFu) | ((((x >> 8) & 0x00FF00FFu) * m) & 0xFF00FF00u);
}
inline void blendOver(uint8_t* p, uint32_t c, uint32_t a) {
  if (a >= 256) {
    std::memcpy(p, &c, 4);
    return;
  }
  uint32_t d;
  std::memcpy(&d, p, 4);
  d = d - scaled(d, a) + scaled(c, a);
  std::memcpy(p, &d, 4);
}

inline uint32_t opaqueWordOf(rt::Argb c) {
  return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16) | 0xFF000000u;
}

inline uint16_t opacityOf(double a) { return uint16_t(std::clamp(int(a * 256 + 0.5), 0, 256)); }

}  // namespace

// ---------------------------------------------------------------- shades

void Shade::solid(rt::Argb colour, double alpha) {
  gradient_ = false;
  word_ = opaqueWordOf(colour);
  opacity_ = opacityOf(((colour >> 24) & 0xFF) / 255.0 * alpha);
}

void Shade::gradient(const rt::Gradient& g, const rt::Transform& tf, double alpha) {
  gradient_ = true;
  radial_ = g.radial;
  // The colour table: each entry the stops' colours mixed in straight RGBA at its t.
  const auto& stops = g.stops;
  for (int i = 0; i < kTable; ++i) {
    const double t = double(i) / (kTable - 1);
    size_t j = 0;  // the last stop at or before t
    while (j + 1 < stops.size() && stops[j + 1].offset <= t) ++j;
    rt::Argb a = stops[j].colour, b = a;
    double f = 0;
    if (t > stops[j].offset && j + 1 < stops.size()) {
      b = stops[j + 1].colour;
      f = (t - stops[j].offset) / (stops[j + 1].offset - stops[j].offset);
    } else if (t < stops[0].offset) {
      a = b = stops[0].colour;
    }
    int ch[4];
    for (int k = 0; k < 4; ++k) {
      const int ca = int((a >> (8 * k)) & 0xFF), cb = int((b >> (8 * k)) & 0xFF);
      ch[k] = int(std::floor(ca + (cb - ca) * f + 0.5));
    }
    // ch[0] blue, ch[1] green, ch[2] red, ch[3] opacity.
    words_[size_t(i)] = uint32_t(ch[2]) | (uint32_t(ch[1]) << 8) | (uint32_t(ch[0]) << 16) | 0xFF000000u;
    opacities_[size_t(i)] = opacityOf(ch[3] / 255.0 * alpha);
  }
  // Stage pixel centre to local units: ((x + 0.5 - tx) / sx, (y + 0.5 - ty) / sy).
  const double isx = tf.sx != 0 ? 1 / tf.sx : 0, isy = tf.sy != 0 ? 1 / tf.sy : 0;
  const double lx0 = (0.5 - tf.tx) * isx, ly0 = (0.5 - tf.ty) * isy;
  if (g.radial) {
    const double ir = 1 / g.r;
    u0_ = (lx0 - g.x0) * ir, ux_ = isx * ir;
    v0_ = (ly0 - g.y0) * ir, vy_ = isy * ir;
  } else {
    const double dx = g.x1 - g.x0, dy = g.y1 - g.y0, len2 = dx * dx + dy * dy;
    const double ax = dx / len2, ay = dy / len2;
    t0_ = (lx0 - g.x0) * ax + (ly0 - g.y0) * ay;
    tx_ = isx * ax, ty_ = isy * ay;
  }
}

void Shade::row(int x, int y, int n, uint32_t* words, uint16_t* opacity) const {
  if (!gradient_) {
    for (int i = 0; i < n; ++i) words[i] = word_, opacity[i] = opacity_;
    return;
  }
  constexpr double kTop = kTable - 1;
  auto at = [&](int i, double t) {
    const int k = t <= 0 ? 0 : t >= 1 ? kTable - 1 : int(t * kTop + 0.5);
    words[i] = words_[size_t(k)];
    opacity[i] = opacities_[size_t(k)];
  };
  if (radial_) {
    // Each pixel's place worked out from its own column, not summed along the row, so that a
    // row begun at any column (a region drawn alone) gives the same pixels as a whole draw.
    const double v = v0_ + y * vy_, v2 = v * v;
    for (int i = 0; i < n; ++i) {
      const double u = u0_ + (x + i) * ux_;
      at(i, std::sqrt(u * u + v2));
    }
  } else {
    const double ty = t0_ + y * ty_;
    for (int i = 0; i < n; ++i) at(i, ty + (x + i) * tx_);
  }
}

// ---------------------------------------------------------------- masks

void Mask::reset(const IRect& r) {
  area = r.empty() ? IRect{} : r;
  a.assign(size_t(std::max(0, area.x1 - area.x0)) * size_t(std::max(0, area.y1 - area.y0)), 0);
}

Target MaskPainter::begin(const IRect& area) {
  area_ = area.empty() ? IRect{} : area;
  const size_t n = size_t(area_.x1 - area_.x0) * size_t(area_.y1 - area_.y0) * 4;
  px_.assign(n, 0);
  return Target{px_.data(), area_.x1 - area_.x0, area_.y1 - area_.y0, area_.x0, area_.y0};
}

void MaskPainter::end(Mask& out) {
  out.area = area_;
  out.a.resize(px_.size() / 4);
  for (size_t i = 0, n = out.a.size(); i < n; ++i) out.a[i] = px_[i * 4 + 3];
}

Paint maskPaint() { return Paint{255, 255, 255, 1.0}; }

namespace {
// One box blur of radius r along a line of n values `step` apart, through `tmp`.
void boxLine(uint8_t* p, size_t step, int n, int r, uint8_t* tmp) {
  const int w = 2 * r + 1;
  int sum = 0;
  for (int i = 0; i < std::min(r, n); ++i) sum += p[size_t(i) * step];
  for (int i = 0; i < n; ++i) {
    if (i + r < n) sum += p[size_t(i + r) * step];
    if (i - r - 1 >= 0) sum -= p[size_t(i - r - 1) * step];
    tmp[i] = uint8_t((sum + w / 2) / w);
  }
  for (int i = 0; i < n; ++i) p[size_t(i) * step] = tmp[i];
}
}  // namespace

void blurMask(Mask& m, int radius) {
  const int w = m.width(), h = m.area.y1 - m.area.y0;
  if (radius <= 0 || w <= 0 || h <= 0) return;
  std::vector<uint8_t> tmp(size_t(std::max(w, h)));
  for (int pass = 0; pass < 3; ++pass) {
    const int r = radius / 3 + (pass < radius % 3 ? 1 : 0);
    if (r <= 0) continue;
    for (int y = 0; y < h; ++y) boxLine(m.a.data() + size_t(y) * w, 1, w, r, tmp.data());
    for (int x = 0; x < w; ++x) boxLine(m.a.data() + x, size_t(w), h, r, tmp.data());
  }
}

void paintMask(const Mask& m, int dx, int dy, const Shade& shade, const Target& t, const IRect& clip) {
  const IRect placed{m.area.x0 + dx, m.area.y0 + dy, m.area.x1 + dx, m.area.y1 + dy};
  const IRect area = placed.intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const int n = area.x1 - area.x0;
  std::vector<uint32_t> words(static_cast<size_t>(n));
  std::vector<uint16_t> opacity(static_cast<size_t>(n));
  for (int y = area.y0; y < area.y1; ++y) {
    const uint8_t* cov = m.row(y - dy) + (area.x0 - placed.x0);
    shade.row(area.x0, y, n, words.data(), opacity.data());
    uint8_t* d = t.at(area.x0, y);
    for (int i = 0; i < n; ++i, d += 4) {
      if (!cov[i]) continue;
      const uint32_t a = (uint32_t(cov[i]) * opacity[i] + 127) / 255;
      if (a) blendOver(d, words[i], a);
    }
  }
}

}  // namespace render
