#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#elif defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace render {

namespace {

// An opaque colour word over a premultiplied pixel at opacity a / 256, as the rasteriser
// blends: d - d·a + c·a, two channels at a time in 16-bit lanes.
inline uint32_t scaled(uint32_t x, uint32_t m) {
  return ((((x & 0x00FF00FFu) * m) >> 8) & 0x00FF00FFu) | ((((x >> 8) & 0x00FF00FFu) * m) & 0xFF00FF00u);
}
inline Words4 scaled(Words4 x, uint32_t m) { return scale4(x, m); }
// One pixel (a uint32_t) or four side by side (Words4, each as it would be alone).
template <class Word>
inline void blendOver(uint8_t* p, Word c, uint32_t a) {
  if (a >= 256) {
    std::memcpy(p, &c, sizeof c);
    return;
  }
  Word d;
  std::memcpy(&d, p, sizeof d);
  d = d - scaled(d, a) + scaled(c, a);
  std::memcpy(p, &d, sizeof d);
}

// A few pixels one by one, more as a run (blendWords gives each the same as blendOver).
inline void blendSpan(uint8_t* p, int n, uint32_t c, uint32_t a) {
  if (n < 4) {
    for (int i = 0; i < n; ++i) blendOver(p + i * 4, c, a);
  } else {
    blendWords(p, n, c, a);
  }
}

inline uint32_t opaqueWordOf(rt::Argb c) {
  return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16) | 0xFF000000u;
}

inline uint16_t opacityOf(double a) { return uint16_t(std::clamp(int(a * 256 + 0.5), 0, 256)); }

}  // namespace

// ---------------------------------------------------------------- shades

void Shade::solid(rt::Argb colour, double alpha) {
  gradient_ = false;
  cached_ = false;
  words_[0] = opaqueWordOf(colour);
  opacities_[0] = opacityOf(((colour >> 24) & 0xFF) / 255.0 * alpha);
}

void Shade::colours(const rt::Gradient& g, double alpha) {
  gradient_ = true;
  cached_ = false;
  // The colour table: each entry the stops' colours mixed in straight RGBA at its t. The stops'
  // offsets do not decrease, so the stop at or before t only moves on as t grows.
  const auto& stops = g.stops;
  if (stops.empty()) {  // content always gives two or more; none paints nothing
    words_.fill(0xFF000000u);
    opacities_.fill(0);
    same_.fill(0);
    return;
  }
  size_t j = 0;  // the last stop at or before t
  int lastOpacity = -1;
  uint16_t opacity = 0;
  for (int i = 0; i < kTable; ++i) {
    const double t = double(i) / (kTable - 1);
    while (j + 1 < stops.size() && stops[j + 1].offset <= t) ++j;
    rt::Argb a = stops[j].colour, b = a;
    double f = 0;
    if (t > stops[j].offset && j + 1 < stops.size()) {
      b = stops[j + 1].colour;
      f = (t - stops[j].offset) / (stops[j + 1].offset - stops[j].offset);
    } else if (t < stops[0].offset) {
      a = b = stops[0].colour;
    }
    // Each channel rounded to the nearest: ca + (cb - ca)·f lies between ca and cb (f is in
    // 0..1), so the sum with a half is positive and cutting it off is its floor. A channel the
    // two colours share is that channel.
    int ch[4];
    for (int k = 0; k < 4; ++k) {
      const int ca = int((a >> (8 * k)) & 0xFF), cb = int((b >> (8 * k)) & 0xFF);
      ch[k] = ca == cb ? ca : int(ca + (cb - ca) * f + 0.5);
    }
    // ch[0] blue, ch[1] green, ch[2] red, ch[3] opacity (worked out again only when it changes).
    words_[size_t(i)] = uint32_t(ch[2]) | (uint32_t(ch[1]) << 8) | (uint32_t(ch[0]) << 16) | 0xFF000000u;
    if (ch[3] != lastOpacity) lastOpacity = ch[3], opacity = opacityOf(ch[3] / 255.0 * alpha);
    opacities_[size_t(i)] = opacity;
  }
  // Entries side by side that paint alike are one: a subtle gradient has long runs of them.
  same_[0] = 0;
  for (size_t i = 1; i < size_t(kTable); ++i)
    same_[i] = words_[i] == words_[i - 1] && opacities_[i] == opacities_[i - 1] ? same_[i - 1] : uint8_t(i);
}

void Shade::coloursOf(const Shade& o) {
  gradient_ = true;
  cached_ = false;
  words_ = o.words_;
  opacities_ = o.opacities_;
  same_ = o.same_;
}

void Shade::place(const rt::Gradient& g, const rt::Transform& tf) {
  radial_ = g.radial;
  cached_ = false;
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

namespace {
// Four lanes at a time where the compiler has vectors; each lane's sums are those of one pixel
// worked out alone, so the results do not depend on the width of the vectors.
typedef float Floats4 __attribute__((vector_size(16)));
typedef int32_t Ints4 __attribute__((vector_size(16)));
inline Floats4 sqrt4(Floats4 v) {
#if defined(__wasm_simd128__)
  return (Floats4)wasm_f32x4_sqrt((v128_t)v);
#elif defined(__SSE__)
  return (Floats4)_mm_sqrt_ps((__m128)v);
#else
  return Floats4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}
constexpr float kTopF = Shade::kTable - 1;
// t clamped to 0..1, to the nearest entry of the table.
inline Ints4 entries4(Floats4 t) {
  const Floats4 zero = {0, 0, 0, 0}, one = {1, 1, 1, 1};
  const Floats4 top = {kTopF, kTopF, kTopF, kTopF}, half = {0.5f, 0.5f, 0.5f, 0.5f};
  t = t < zero ? zero : t;
  t = t > one ? one : t;
  return __builtin_convertvector(t * top + half, Ints4);
}
inline uint8_t entry1(float t) { return uint8_t(std::min(std::max(t, 0.0f), 1.0f) * kTopF + 0.5f); }
}  // namespace

Shade::Runs::Runs(const Shade& s, int x, int y, int n) : n_(n) {
  if (!s.gradient_) return;
  if (!s.radial_ && s.tx_ == 0) {
    only_ = s.same_[entry1(float(s.t0_ + y * s.ty_))];
    return;  // one colour all along the row
  }
  float rowValue;
  if (s.radial_) {
    const float v = float(s.v0_ + y * s.vy_);
    rowValue = v * v;
  } else {
    rowValue = float(s.t0_ + y * s.ty_);
  }
  if (s.cached_ && rowValue == s.cachedRow_ && x >= s.cachedX_ && x + n <= s.cachedX_ + s.cachedN_) {
    k_ = s.entries_.data() + (x - s.cachedX_);
    return;
  }
  if (s.entries_.size() < size_t(n)) s.entries_.resize(size_t(n));
  uint8_t* k = s.entries_.data();
  const uint8_t* same = s.same_.data();
  s.cached_ = true, s.cachedRow_ = rowValue, s.cachedX_ = x, s.cachedN_ = n;
  int i = 0;
  if (s.radial_) {
    const float v2 = rowValue;
    const float u0 = float(s.u0_), ux = float(s.ux_);
    const Floats4 u0s = {u0, u0, u0, u0}, uxs = {ux, ux, ux, ux}, v2s = {v2, v2, v2, v2};
    const Floats4 four = {4, 4, 4, 4};
    Floats4 xs = {float(x), float(x + 1), float(x + 2), float(x + 3)};  // whole numbers: exact
    for (; i + 4 <= n; i += 4, xs += four) {
      const Floats4 u = u0s + xs * uxs;
      const Ints4 e = entries4(sqrt4(u * u + v2s));
      k[i] = same[e[0]], k[i + 1] = same[e[1]], k[i + 2] = same[e[2]], k[i + 3] = same[e[3]];
    }
    for (; i < n; ++i) {
      const float u = u0 + float(x + i) * ux;
      k[i] = same[entry1(std::sqrt(u * u + v2))];
    }
  } else {
    const float row = rowValue, tx = float(s.tx_);
    const Floats4 rows = {row, row, row, row}, txs = {tx, tx, tx, tx};
    const Floats4 four = {4, 4, 4, 4};
    Floats4 xs = {float(x), float(x + 1), float(x + 2), float(x + 3)};
    for (; i + 4 <= n; i += 4, xs += four) {
      const Ints4 e = entries4(rows + xs * txs);
      k[i] = same[e[0]], k[i + 1] = same[e[1]], k[i + 2] = same[e[2]], k[i + 3] = same[e[3]];
    }
    for (; i < n; ++i) k[i] = same[entry1(row + float(x + i) * tx)];
  }
  k_ = k;
}

bool Shade::rowColour(int y, uint32_t& word, float& opacity) const {
  if (gradient_ && (radial_ || tx_ != 0)) return false;
  uint8_t k = 0;
  Runs(*this, 0, y, 1).end(0, k);
  word = words_[k];
  opacity = opacities_[k];
  return true;
}

// The rasteriser's opacity of a coverage at one opacity k (0..256).
static inline uint32_t opacityAt(float cover, float k) {
  if (cover >= 1) cover = 1;
  return cover <= 0 ? 0 : uint32_t(cover * k + 0.5f);
}

void Shade::blendRow(const Target& t, int y, int x, int n, const float* cover, float scale, int in0, int in1) const {
  uint8_t* d = t.at(x, y);
  if (in0 >= in1) in0 = in1 = n;
  // The edge columns pixel by pixel, the columns between (wholly covered across) as a run.
  auto edge = [&](int from, int to) {
    if (from >= to) return;
    const Runs runs(*this, x + from, y, to - from);
    uint8_t k = 0;
    for (int i = from; i < to; ++i) {
      runs.end(i - from, k);
      if (uint32_t a = opacityAt(cover[i] * scale, opacities_[k])) blendOver(d + i * 4, words_[k], a);
    }
  };
  edge(0, in0);
  if (in0 < in1) blendRun(d + in0 * 4, x + in0, y, in1 - in0, scale);
  edge(in1, n);
}

void Shade::blendRun(uint8_t* d, int x, int y, int n, float cover) const {
  blendRuns(d, Runs(*this, x, y, n), 0, n, cover);
}

void Shade::blendRuns(uint8_t* d, const Runs& runs, int from, int to, float cover) const {
  if (const uint8_t* ks = runs.entries()) {
    blendEntries(d, ks, from, to, cover);
    return;
  }
  uint8_t k = 0;
  // The entries of a gradient mostly share one opacity: it is worked out again only when it
  // changes.
  uint32_t op = 0x10000, a = 0;
  for (int i = from; i < to;) {
    const int end = runs.end(i, k, to);
    if (opacities_[k] != op) op = opacities_[k], a = opacityAt(cover, float(op));
    if (a) blendSpan(d + (i - from) * 4, end - i, words_[k], a);
    i = end;
  }
}

void Shade::blendEntries(uint8_t* d, const uint8_t* ks, int from, int to, float cover) const {
  // Pixel by pixel, each with its entry's colour: four at a time (each lane as blendOver
  // works it out) where the four share an opacity, as they mostly do.
  uint32_t op = 0x10000, a = 0;
  auto pixel = [&](uint8_t* p, uint8_t k) {
    if (opacities_[k] != op) op = opacities_[k], a = opacityAt(cover, float(op));
    if (a) blendOver(p, words_[k], a);
  };
  int i = from;
  for (; i + 4 <= to; i += 4, d += 16) {
    const uint8_t k0 = ks[i], k1 = ks[i + 1], k2 = ks[i + 2], k3 = ks[i + 3];
    const uint16_t o = opacities_[k0];
    if (opacities_[k1] != o || opacities_[k2] != o || opacities_[k3] != o) {
      pixel(d, k0), pixel(d + 4, k1), pixel(d + 8, k2), pixel(d + 12, k3);
      continue;
    }
    if (o != op) op = o, a = opacityAt(cover, float(op));
    if (!a) continue;
    blendOver(d, Words4{words_[k0], words_[k1], words_[k2], words_[k3]}, a);
  }
  for (; i < to; ++i, d += 4) pixel(d, ks[i]);
}

void Rasterizer::shadeRect(const rt::Rect& r, const Target& t, const IRect& area, int in0, int in1) {
  const int W = area.x1 - area.x0;
  for (int y = area.y0; y < area.y1; ++y) {
    // How much of the row lies inside the rectangle.
    const float yc = float(std::max(0.0, std::min<double>(y + 1, r.bottom()) - std::max<double>(y, r.y)));
    if (yc <= 0) continue;
    uint32_t word = 0;
    float opacity = 0;
    if (!shade_->rowColour(y, word, opacity)) {
      shade_->blendRow(t, y, area.x0, W, rectCover_.data(), yc, in0, in1);
      continue;
    }
    // A row of one colour.
    uint8_t* row = t.at(area.x0, y);
    const float k = opacity * yc;
    for (int x = 0; x < W; ++x) {
      if (x == in0 && in0 < in1) {
        if (uint32_t a = opacityAt(1, k)) blendWords(row + x * 4, in1 - in0, word, a);
        x = in1 - 1;
        continue;
      }
      if (uint32_t a = opacityAt(rectCover_[size_t(x)], k)) blendOver(row + x * 4, word, a);
    }
  }
}

// The rasteriser's row of coverage changes (see Rasterizer::paintRow), painted with a gradient.
void Rasterizer::shadeRow(const Target& t, int y, int x0, int W, const int* events, const float* cover,
                          const float* diff, size_t n) {
  // The colour entries of the row from its first change on, worked out once for all its
  // pixels and runs.
  if (!n || events[0] >= W) return;
  const int e0 = events[0];
  // ... up to its last change, or on to the end where coverage stays after it.
  int e1 = e0 + 1;
  float acc = 0;
  for (size_t i = 0; i < n && events[i] < W; ++i) acc += diff[i], e1 = events[i] + 1;
  if (acc > 0) e1 = W;
  uint8_t* row = t.at(x0, y);
  const Shade::Runs runs(*shade_, x0 + e0, y, e1 - e0);
  eachCoverage(
      W, events, cover, diff, n,
      [&](int e, float c) { shade_->blendRuns(row + e * 4, runs, e - e0, e - e0 + 1, c); },
      [&](int from, int to, float c) { shade_->blendRuns(row + from * 4, runs, from - e0, to - e0, c); });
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
  const IRect r = area_.intersected(out.area);
  if (r.empty()) return;
  const int w = area_.x1 - area_.x0, n = r.x1 - r.x0;
  for (int y = r.y0; y < r.y1; ++y) {
    const uint8_t* s = px_.data() + (size_t(y - area_.y0) * size_t(w) + size_t(r.x0 - area_.x0)) * 4 + 3;
    uint8_t* d = out.row(y) + (r.x0 - out.area.x0);
    for (int i = 0; i < n; ++i) d[i] = s[size_t(i) * 4];
  }
}

Paint maskPaint() { return Paint{255, 255, 255, 1.0}; }

namespace {
// One box blur of radius r along each row of a plane w wide and h high, then down each column
// (the columns a row at a time, with a running sum for each, so that memory is read in order).
// Values beyond the plane count as 0; each result is rounded to the nearest.
// The window's mean, (sum + win / 2) / win, as a multiply and a shift: with m = ceil(2^23 / win)
// the product is off from the quotient by less than (sum + win / 2) / 2^23, under 1 / win while
// the sum stays below 2^23 / win (it is at most 255·win + win / 2, so windows up to 180 wide),
// and so rounds down to the same whole number; the product fits in 32 bits. Wider windows divide.
struct Mean {
  explicit Mean(int win) : win(uint32_t(win)), m(win < 181 ? ((1u << 23) + uint32_t(win) - 1) / uint32_t(win) : 0) {}
  uint32_t operator()(uint32_t sum) const { return m ? ((sum + win / 2) * m) >> 23 : (sum + win / 2) / win; }
  uint32_t win, m;
};

void boxBlur2(uint8_t* a, int w, int h, int r, std::vector<uint8_t>& tmp, std::vector<int>& sums) {
  const int win = 2 * r + 1;
  const Mean mean(win);
  tmp.resize(size_t(std::max(w, h)));
  for (int y = 0; y < h; ++y) {
    uint8_t* p = a + size_t(y) * size_t(w);
    int sum = 0;
    for (int i = 0; i < std::min(r, w); ++i) sum += p[i];
    for (int i = 0; i < w; ++i) {
      if (i + r < w) sum += p[i + r];
      if (i - r - 1 >= 0) sum -= p[i - r - 1];
      tmp[size_t(i)] = uint8_t(mean(uint32_t(sum)));
    }
    std::copy(tmp.begin(), tmp.begin() + w, p);
  }
  // Down the columns: the rows entering and leaving the window are read before the row they
  // leave is written, so the plane is blurred in place with a copy of the last 2r + 1 rows.
  const size_t W = size_t(w);
  std::vector<uint8_t> ring(W * size_t(win));
  sums.assign(W, 0);
  auto rowAt = [&](int y) { return a + size_t(y) * W; };
  auto enter = [&](int y) {
    const uint8_t* p = rowAt(y);
    std::copy(p, p + W, ring.begin() + long(size_t(y % win) * W));
    for (size_t x = 0; x < W; ++x) sums[x] += p[x];
  };
  for (int y = 0; y < std::min(r, h); ++y) enter(y);
  for (int y = 0; y < h; ++y) {
    // Row y - r - 1 leaves the window before row y + r takes its place in the ring.
    if (y - r - 1 >= 0) {
      const uint8_t* p = ring.data() + size_t((y - r - 1) % win) * W;
      for (size_t x = 0; x < W; ++x) sums[x] -= p[x];
    }
    if (y + r < h) enter(y + r);
    uint8_t* out = rowAt(y);
    if (mean.m) {
      const uint32_t m = mean.m, half = uint32_t(win / 2);
      for (size_t x = 0; x < W; ++x) out[x] = uint8_t(((uint32_t(sums[x]) + half) * m) >> 23);
    } else {
      for (size_t x = 0; x < W; ++x) out[x] = uint8_t(mean(uint32_t(sums[x])));
    }
  }
}
}  // namespace

void blurMask(Mask& m, int radius) {
  const int w = m.width(), h = m.area.y1 - m.area.y0;
  if (radius <= 0 || w <= 0 || h <= 0) return;
  std::vector<uint8_t> tmp;
  std::vector<int> sums;
  for (int pass = 0; pass < 3; ++pass) {
    const int r = radius / 3 + (pass < radius % 3 ? 1 : 0);
    if (r > 0) boxBlur2(m.a.data(), w, h, r, tmp, sums);
  }
}

void enlargeMask(const Mask& small, int f, Mask& out) {
  const int sw = small.width(), sh = small.area.y1 - small.area.y0;
  const int W = out.width(), H = out.area.y1 - out.area.y0;
  if (sw <= 0 || sh <= 0 || W <= 0 || H <= 0) return;
  // Where a pixel's centre falls among the small pixels' centres: the first of the two it lies
  // between and the weight of the second (0..256).
  auto place = [f](int i, int n, int& at, uint32_t& w) {
    const int num = 2 * i + 1 - f;  // (i + 0.5) / f - 0.5, times 2f
    if (num <= 0) {
      at = 0, w = 0;
      return;
    }
    at = num / (2 * f);
    w = uint32_t((num - at * 2 * f) * 256 / (2 * f));
    if (at >= n - 1) at = n - 1, w = 0;
  };
  std::vector<int> col(static_cast<size_t>(W));
  std::vector<uint32_t> colW(static_cast<size_t>(W));
  for (int x = 0; x < W; ++x) place(x, sw, col[size_t(x)], colW[size_t(x)]);
  // Each small row mixed across once (into a row W wide, times 256), for the f or so rows that
  // lie between it and the next; then each row is those two rows mixed down.
  std::vector<uint32_t> across[2] = {std::vector<uint32_t>(size_t(W)), std::vector<uint32_t>(size_t(W))};
  int made[2] = {-1, -1};  // the small row each holds
  auto acrossRow = [&](int r) -> const uint32_t* {
    const int slot = r & 1;
    uint32_t* o = across[slot].data();
    if (made[slot] != r) {
      const uint8_t* a = small.a.data() + size_t(r) * size_t(sw);
      for (int x = 0; x < W; ++x) {
        const int c0 = col[size_t(x)], c1 = c0 + 1 < sw ? c0 + 1 : c0;
        const uint32_t wu = colW[size_t(x)];
        o[x] = a[c0] * (256 - wu) + a[c1] * wu;
      }
      made[slot] = r;
    }
    return o;
  };
  for (int y = 0; y < H; ++y) {
    int r0;
    uint32_t wv;
    place(y, sh, r0, wv);
    const uint32_t* top = acrossRow(r0);
    const uint32_t* bottom = r0 + 1 < sh ? acrossRow(r0 + 1) : top;
    uint8_t* d = out.row(out.area.y0 + y);
    for (int x = 0; x < W; ++x) d[x] = uint8_t((top[x] * (256 - wv) + bottom[x] * wv + 32768) >> 16);
  }
}

void paintMask(const Mask& m, int dx, int dy, const Shade& shade, const Target& t, const IRect& clip) {
  const IRect placed{m.area.x0 + dx, m.area.y0 + dy, m.area.x1 + dx, m.area.y1 + dy};
  const IRect area = placed.intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const int n = area.x1 - area.x0;
  for (int y = area.y0; y < area.y1; ++y) {
    const uint8_t* cov = m.row(y - dy) + (area.x0 - placed.x0);
    uint8_t* d = t.at(area.x0, y);
    // Pixels of one coverage and one colour entry go as one run; none where nothing is covered.
    // The colour entries are worked out only from the first covered pixel to the last.
    int i = 0, last = n;
    while (i < n && !cov[i]) ++i;
    if (i == n) continue;
    while (!cov[last - 1]) --last;
    const int first = i;
    const Shade::Runs runs(shade, area.x0 + first, y, last - first);
    const uint8_t* ks = runs.entries();
    uint8_t only = 0;
    if (!ks) runs.end(0, only);
    auto entryAt = [&](int x) { return ks ? ks[x - first] : only; };
    auto alphaAt = [&](int x, uint8_t k) { return (uint32_t(cov[x]) * shade.opacity(k) + 127) / 255; };
    while (i < last) {
      // Four pixels of coverages that differ (a soft edge), each at its own opacity: a lane
      // at opacity 0 keeps its pixel, one at 256 takes the colour, as one by one.
      if (i + 4 <= last && !(cov[i] == cov[i + 1] && cov[i] == cov[i + 2] && cov[i] == cov[i + 3])) {
        const uint8_t k0 = entryAt(i), k1 = entryAt(i + 1), k2 = entryAt(i + 2), k3 = entryAt(i + 3);
        const uint16_t a0 = uint16_t(alphaAt(i, k0)), a1 = uint16_t(alphaAt(i + 1, k1)),
                       a2 = uint16_t(alphaAt(i + 2, k2)), a3 = uint16_t(alphaAt(i + 3, k3));
        if (a0 | a1 | a2 | a3) {
          const Halves8 mm = {a0, a0, a1, a1, a2, a2, a3, a3};
          const Words4 c = {shade.word(k0), shade.word(k1), shade.word(k2), shade.word(k3)};
          Words4 px;
          std::memcpy(&px, d + i * 4, 16);
          px = px - scale4(px, mm) + scale4(c, mm);
          std::memcpy(d + i * 4, &px, 16);
        }
        i += 4;
        continue;
      }
      // A stretch of one coverage and one colour entry.
      const uint8_t k = entryAt(i);
      int j = i + 1;
      while (j < last && cov[j] == cov[i] && entryAt(j) == k) ++j;
      if (const uint32_t a = cov[i] ? alphaAt(i, k) : 0) blendSpan(d + i * 4, j - i, shade.word(k), a);
      i = j;
    }
  }
}

}  // namespace render
