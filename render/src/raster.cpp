#include "raster.h"

#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

namespace {

// Divides by 255 with rounding, using shifts, for products of two bytes. For 255 * 128 = 32640,
// adding 128 gives 32768, then (32768 + 128) >> 8 = 128.
inline int div255(int v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

inline int clampByte(double v) {
  int i = static_cast<int>(v + 0.5);
  return i < 0 ? 0 : i > 255 ? 255 : i;
}

// Pixels as 32-bit words (R in the low byte). Two channels are worked on at once, each in a
// 16-bit lane: R and B, then G and A.
inline uint32_t load(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
// Every channel times m / 256 (m 0..256), rounded down.
inline uint32_t scale(uint32_t x, uint32_t m) {
  return ((((x & 0x00FF00FFu) * m) >> 8) & 0x00FF00FFu) | ((((x >> 8) & 0x00FF00FFu) * m) & 0xFF00FF00u);
}
inline uint32_t opaqueWord(const Paint& p) {
  return uint32_t(p.r) | (uint32_t(p.g) << 8) | (uint32_t(p.b) << 16) | 0xFF000000u;
}
// An opaque colour word over the pixel at opacity a / 256. Written as d - d·a + c·a, so an
// opaque pixel stays exactly opaque and no channel can overflow into its neighbour.
inline void over(uint8_t* p, uint32_t c, uint32_t a) {
  if (a >= 256) {
    store(p, c);
    return;
  }
  uint32_t d = load(p);
  store(p, d - scale(d, a) + scale(c, a));
}
// A run of pixels at one opacity, four pixels at a time where the compiler has vectors. The
// channel products are made in 16-bit lanes (each channel times m fits in 16 bits), which
// every SIMD level has a multiply for; the results are the same as scale()'s.
inline void overRun(uint8_t* p, int n, uint32_t c, uint32_t a) {
  int i = 0;
  if (a >= 256) {
    fillWords(p, size_t(n), c);
    return;
  }
  const uint32_t ca = scale(c, a);
  const Words4 ca4 = {ca, ca, ca, ca};
  for (; i + 4 <= n; i += 4, p += 16) {
    Words4 d;
    std::memcpy(&d, p, 16);
    d = d - scale4(d, a) + ca4;
    std::memcpy(p, &d, 16);
  }
  for (; i < n; ++i, p += 4) {
    uint32_t d = load(p);
    store(p, d - scale(d, a) + ca);
  }
}
}  // namespace

void blendWords(uint8_t* p, int n, uint32_t word, uint32_t a) { overRun(p, n, word, a); }

void fillWords(uint8_t* p, size_t n, uint32_t word) {
  const Words4 w4 = {word, word, word, word};
  size_t i = 0;
  for (; i + 16 <= n; i += 16, p += 64) {
    std::memcpy(p, &w4, 16);
    std::memcpy(p + 16, &w4, 16);
    std::memcpy(p + 32, &w4, 16);
    std::memcpy(p + 48, &w4, 16);
  }
  for (; i + 4 <= n; i += 4, p += 16) std::memcpy(p, &w4, 16);
  for (; i < n; ++i, p += 4) store(p, word);
}

namespace {

inline uint32_t opacity(float cover, float k) {
  if (cover >= 1) cover = 1;
  return cover <= 0 ? 0 : uint32_t(cover * k + 0.5f);
}

// How much of the pixel span [p, p + 1) lies inside [lo, hi).
inline double overlap(int p, double lo, double hi) {
  double a = std::max<double>(p, lo), b = std::min<double>(p + 1, hi);
  return b > a ? b - a : 0;
}

}  // namespace

IRect IRect::intersected(const IRect& o) const {
  IRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  // Rectangles that do not meet would give inverted corners; they all become the zero rectangle
  // instead.
  if (r.empty()) return {};
  return r;
}

static int clampInt(double v) {
  // Converting NaN or a value beyond int's range is undefined in C++, so both are caught first.
  // The limit also leaves room for later sums such as grown().
  if (std::isnan(v)) return 0;
  if (v < -1e6) return -1000000;
  if (v > 1e6) return 1000000;
  return static_cast<int>(v);
}

IRect outerPixels(const rt::Rect& r) {
  if (r.empty()) return {};
  return {clampInt(std::floor(r.x)), clampInt(std::floor(r.y)), clampInt(std::ceil(r.right())),
          clampInt(std::ceil(r.bottom()))};
}

IRect centrePixels(const rt::Rect& r) {
  if (r.empty()) return {};
  // Pixel p has its centre at p + 0.5. A rectangle from 2.5 to 5.5 takes pixels 2, 3 and 4: centre
  // 2.5 is in, centre 5.5 is out. Two masks that share an edge therefore neither overlap nor leave
  // a gap.
  IRect o{clampInt(std::ceil(r.x - 0.5)), clampInt(std::ceil(r.y - 0.5)),
          clampInt(std::ceil(r.right() - 0.5)), clampInt(std::ceil(r.bottom() - 0.5))};
  if (o.empty()) return {};
  return o;
}

Paint paintOf(rt::Argb c, double alpha) {
  Paint p;
  p.r = (c >> 16) & 0xFF;
  p.g = (c >> 8) & 0xFF;
  p.b = c & 0xFF;
  p.a = ((c >> 24) & 0xFF) / 255.0 * alpha;
  return p;
}

// ---------------------------------------------------------------- paths

static double signedArea(const std::vector<rt::Point>& c) {
  double a = 0;
  for (size_t i = 0, n = c.size(); i < n; ++i) {
    const rt::Point& p = c[i];
    const rt::Point& q = c[i + 1 < n ? i + 1 : 0];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

void Path::add(std::vector<rt::Point> contour) {
  if (contour.size() >= 3) contours_.push_back(std::move(contour));
}

void Path::addOriented(std::vector<rt::Point> contour, bool hole) {
  if (contour.size() < 3) return;
  double a = signedArea(contour);
  // Solids end up with positive area and holes with negative, whatever order the points came in.
  // Inside a hole the windings then add to 1 - 1 = 0, which fill leaves unpainted.
  if ((a < 0) != hole) std::reverse(contour.begin(), contour.end());
  contours_.push_back(std::move(contour));
}

// ---------------------------------------------------------------- blending

void blendPixel(uint8_t* d, int r, int g, int b, int a) {
  Paint p;
  p.r = r, p.g = g, p.b = b;
  over(d, opaqueWord(p), uint32_t(a + (a >> 7)));
}

void blendRow(const Target& t, int y, int x0, int x1, const float* cover, const Paint& p) {
  // Nothing is clipped here: the row and the whole run must lie inside the target, and cover[0]
  // belongs to x0.
  uint8_t* d = t.at(x0, y);
  const uint32_t c = opaqueWord(p);
  const float k = float(p.a * 256.0);
  for (int x = x0; x < x1; ++x, d += 4) {
    uint32_t a = opacity(cover[x - x0], k);
    if (a) over(d, c, a);
  }
}

void blendMask(const Target& t, const IRect& clip, int x, int y, int w, int h, const uint8_t* mask,
               int stride, const Paint& p) {
  IRect area = IRect{x, y, x + w, y + h}.intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const uint32_t c = opaqueWord(p);
  const uint32_t k = uint32_t(std::clamp(int(p.a * 256 + 0.5), 0, 256));
  if (!k) return;
  const Words4 c4 = {c, c, c, c};
  const int n = area.x1 - area.x0;
  for (int yy = area.y0; yy < area.y1; ++yy) {
    const uint8_t* m = mask + size_t(yy - y) * stride + (area.x0 - x);
    uint8_t* d = t.at(area.x0, yy);
    int i = 0;
    // Four pixels at a time, each at its own opacity (a lane at 0 keeps its pixel, one at 256
    // takes the colour, as one by one); none where the mask is clear.
    for (; i + 4 <= n; i += 4) {
      uint32_t four;
      std::memcpy(&four, m + i, 4);
      if (!four) continue;
      const uint16_t a0 = uint16_t(((m[i] + (m[i] >> 7)) * k) >> 8), a1 = uint16_t(((m[i + 1] + (m[i + 1] >> 7)) * k) >> 8),
                     a2 = uint16_t(((m[i + 2] + (m[i + 2] >> 7)) * k) >> 8), a3 = uint16_t(((m[i + 3] + (m[i + 3] >> 7)) * k) >> 8);
      const Halves8 mm = {a0, a0, a1, a1, a2, a2, a3, a3};
      Words4 px;
      std::memcpy(&px, d + i * 4, 16);
      px = px - scale4(px, mm) + scale4(c4, mm);
      std::memcpy(d + i * 4, &px, 16);
    }
    for (; i < n; ++i) {
      if (!m[i]) continue;
      uint32_t a = ((m[i] + (m[i] >> 7)) * k) >> 8;
      if (a) over(d + i * 4, c, a);
    }
  }
}

void compositeLayer(const Target& dst, const IRect& clip, const Target& layer, double alpha) {
  IRect area = layer.extent().intersected(clip).intersected(dst.extent());
  if (area.empty()) return;
  const int k = std::clamp(int(alpha * 256 + 0.5), 0, 256);
  for (int y = area.y0; y < area.y1; ++y) {
    const uint8_t* s = layer.at(area.x0, y);
    uint8_t* d = dst.at(area.x0, y);
    for (int x = area.x0; x < area.x1; ++x, s += 4, d += 4) {
      if (!s[3]) continue;
      // The layer is premultiplied, so its colours are scaled by the same k as its alpha and added
      // without another multiplication; the target keeps the share 255 - sa. Rounding can push a
      // sum past 255, hence the min.
      int sr = (s[0] * k) >> 8, sg = (s[1] * k) >> 8, sb = (s[2] * k) >> 8, sa = (s[3] * k) >> 8;
      int inv = 255 - sa;
      d[0] = uint8_t(std::min(255, sr + div255(d[0] * inv)));
      d[1] = uint8_t(std::min(255, sg + div255(d[1] * inv)));
      d[2] = uint8_t(std::min(255, sb + div255(d[2] * inv)));
      d[3] = uint8_t(std::min(255, sa + div255(d[3] * inv)));
    }
  }
}

// ---------------------------------------------------------------- filling

void Rasterizer::makeOutline(const Path& path, Outline& out) {
  // The edges are written in place (made_ only grows): an edge made whole and then copied in
  // costs more than its fields. They go in chains: runs of a contour's edges that go the same
  // way, each starting where the one before it ends (a horizontal edge between two is no
  // break); a run that goes up the rows is turned round, so that every chain runs down them.
  size_t most = 0;
  for (const auto& c : path.contours()) most += c.size();
  if (made_.size() < most) made_.resize(most);
  Edge* const made = made_.data();
  size_t ne = 0;
  chainsMade_.clear();
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  auto endRun = [&](size_t from, int dir) {
    if (ne == from) return;
    if (dir < 0) std::reverse(made + from, made + ne);
    chainsMade_.push_back({uint32_t(from), uint32_t(ne), dir});
  };
  for (const auto& c : path.contours()) {
    const size_t n = c.size();
    size_t run = ne;  // where the chain being made starts
    int runDir = 0;
    double runEnd = 0;  // the y where its last edge ends, in the path's order
    for (size_t i = 0; i < n; ++i) {
      const rt::Point& p = c[i];
      const rt::Point& q = c[i + 1 < n ? i + 1 : 0];
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) {
        endRun(run, runDir);
        run = ne, runDir = 0;
        continue;
      }
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      if (p.y == q.y) continue;
      const int dir = q.y > p.y ? 1 : -1;
      if (dir != runDir || p.y != runEnd) {
        endRun(run, runDir);
        run = ne, runDir = dir;
      }
      runEnd = q.y;
      Edge& e = made[ne++];
      const rt::Point& a = dir > 0 ? p : q;
      const rt::Point& b = dir > 0 ? q : p;
      e.x0 = a.x, e.y0 = a.y, e.y1 = b.y;
      e.dxdy = (b.x - a.x) / (b.y - a.y);
    }
    endRun(run, runDir);
  }
  out.minX = x0, out.minY = y0, out.maxX = x1, out.maxY = y1;
  out.rows.clear();
  out.nextRows = 0;
  // The chains by where they start, then by their place in the path: the order does not
  // depend on how the sort goes.
  const size_t nch = chainsMade_.size();
  byStart_.resize(nch);
  for (size_t j = 0; j < nch; ++j) byStart_[j] = {made[chainsMade_[j].first].y0, int(j)};
  std::sort(byStart_.begin(), byStart_.end());
  out.edges.resize(ne);
  out.chains.resize(nch + 1);
  Edge* const edges = out.edges.data();
  uint32_t k = 0;
  for (size_t j = 0; j < nch; ++j) {
    const MadeChain& ch = chainsMade_[size_t(byStart_[j].second)];
    out.chains[j] = {k, ch.dir};
    std::memcpy(edges + k, made + ch.first, (ch.end - ch.first) * sizeof(Edge));
    k += ch.end - ch.first;
  }
  out.chains[nch] = {k, 0};
}

void Rasterizer::fill(const Path& path, const Target& t, const IRect* clips, size_t nclips, const Paint& p) {
  if (p.a <= 0 || nclips == 0) return;
  makeOutline(path, outline_);
  fill(outline_, t, clips, nclips, p);
}

void Rasterizer::fill(Outline& o, const Target& t, const IRect* clips, size_t nclips, const Paint& p) {
  if (p.a <= 0 || nclips == 0 || o.empty()) return;
  const IRect bounds = outerPixels({o.minX, o.minY, o.maxX - o.minX, o.maxY - o.minY}).intersected(t.extent());
  for (size_t i = 0; i < nclips; ++i) {
    IRect area = bounds.intersected(clips[i]);
    if (!area.empty()) fillArea(o, t, area, p);
  }
}

// Fills the outline in `area`, which lies inside the target.
void Rasterizer::fillArea(Outline& o, const Target& t, const IRect& area, const Paint& p) {
  shade_ = p.shade;
  const int W = area.x1 - area.x0;
  const uint32_t colour = opaqueWord(p);
  const float k = float(p.a * 256.0);
  // Painted from the kept rows of this area, or kept as they are worked out.
  Outline::Rows* keep = nullptr;
  if (o.keepRows) {
    constexpr size_t kAreas = 6;
    for (const Outline::Rows& r : o.rows)
      if (r.area.x0 == area.x0 && r.area.y0 == area.y0 && r.area.x1 == area.x1 && r.area.y1 == area.y1) {
        for (int y = area.y0; y < area.y1; ++y) {
          const auto [first, n] = r.row[size_t(y - area.y0)];
          if (n) paintRow(t, y, area.x0, W, colour, k, &r.events[first], &r.cover[first], &r.diff[first], n);
        }
        return;
      }
    if (o.rows.size() < kAreas) {
      keep = &o.rows.emplace_back();
    } else {
      keep = &o.rows[o.nextRows];
      o.nextRows = (o.nextRows + 1) % kAreas;
    }
    keep->area = area;
    keep->row.assign(size_t(area.y1 - area.y0), {0, 0});
    keep->events.clear(), keep->cover.clear(), keep->diff.clear();
  }
  std::pair<uint32_t, uint32_t> keptRow{0, 0};  // where the kept row's changes went in `keep`

  active_.clear(), at_.clear();
  // The coverage buffers are all zero between rows (each row clears what it used), so they
  // only grow here.
  if (cover_.size() < size_t(W) + 2) {
    cover_.resize(size_t(W) + 2, 0.f);
    diff_.resize(size_t(W) + 2, 0.f);
  }
  const Edge* const edges = o.edges.data();
  const Outline::Chain* const chains = o.chains.data();
  const size_t nch = o.chains.size() - 1;
  const size_t words = (size_t(W) + 2 + 63) / 64;
  if (marks_.size() < words) marks_.resize(words, 0);
  float* const cover = cover_.data();
  float* const diff = diff_.data();
  uint64_t* const marks = marks_.data();
  constexpr int kSub = 4;
  constexpr float kWeight = 1.0f / kSub;
  size_t next = 0;  // the first chain not yet taken in
  // Skip the chains that end above the area (clipped off).
  const double startY = area.y0;

  // A row has at most a change a pixel (and one past the end): the lists of changes are sized
  // for that once, and filled by index.
  const size_t most = size_t(W) + 2;
  for (auto* v : {&events_, &keptEvents_})
    if (v->size() < most) v->resize(most);
  for (auto* v : {&rowCover_, &rowDiff_, &keptCover_, &keptDiff_})
    if (v->size() < most) v->resize(most);
  size_t keptN = 0;  // the changes of the row kept for those that take it over
  // A row whose crossing edges are all vertical and stay the same through it and the row
  // before (the straight sides of a box, a round rectangle or a stroke) has the same crossings
  // on every sub-scanline as that row, so it gets the same coverage: it is taken over instead
  // of being worked out again.
  bool steady = false;  // the last row's coverage is kept and may be taken over
  double minEnd = 0;    // where the first of the last row's edges ends
  for (int y = area.y0; y < area.y1; ++y) {
    int lo = W + 2, hi = -1;
    const double lastSub = y + (kSub - 0.5) / kSub;
    if (steady && minEnd > lastSub && (next >= nch || edges[chains[next].first].y0 > lastSub)) {
      paintRow(t, y, area.x0, W, colour, k, keptEvents_.data(), keptCover_.data(), keptDiff_.data(), keptN);
      if (keep) keep->row[size_t(y - area.y0)] = keptRow;
      continue;
    }
    bool changed = false, vertical = true;
    minEnd = 1e300;
    // The pixels where coverage changes are marked in a bit for each pixel of the row, and
    // taken out in order at the end of the row.
    auto mark = [marks](int e) { marks[e >> 6] |= uint64_t(1) << (e & 63); };
    auto addSpan = [&](double xa, double xb) __attribute__((always_inline)) {
      xa = std::max(xa, double(area.x0)) - area.x0;
      xb = std::min(xb, double(area.x1)) - area.x0;
      if (xb <= xa) return;
      const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
      lo = std::min(lo, ia), hi = std::max(hi, ib);
      mark(ia);
      if (ia == ib) {
        cover[ia] += float(xb - xa) * kWeight;
      } else {
        cover[ia] += float(ia + 1 - xa) * kWeight;
        diff[ia + 1] += kWeight;
        diff[ib] -= kWeight;
        cover[ib] += float(xb - ib) * kWeight;
        mark(ia + 1);
        mark(ib);
      }
    };
    // The chains that start by the row's last sub-scanline join the active ones. Each active
    // chain's crossings of the row's sub-scanlines are made in one go, into a list for each
    // sub-scanline: on each, the chain's edge is the one that reaches below it (the edges of a
    // chain follow one another without a gap, so once the chain has begun that edge begins
    // above the sub-scanline).
    double sy[kSub];
    for (int s = 0; s < kSub; ++s) sy[s] = y + (s + 0.5) / kSub;
    for (; next < nch && edges[chains[next].first].y0 <= lastSub; ++next)
      if (edges[chains[next + 1].first - 1].y1 > startY) {
        active_.push_back(uint32_t(next)), at_.push_back(chains[next].first);
        changed = true;
      }
    const size_t na = active_.size();
    // Two chains that cross all the row's sub-scanlines (the sides of a disc, a round
    // rectangle or a band): a span on each sub-scanline between the two crossings, as below
    // without the lists.
    bool done = false;
    if (na == 2) {
      const Edge* ea = edges + at_[0];
      const Edge* eb = edges + at_[1];
      const Edge* const lastA = edges + chains[active_[0] + 1].first - 1;
      const Edge* const lastB = edges + chains[active_[1] + 1].first - 1;
      if (ea->y0 <= sy[0] && eb->y0 <= sy[0] && lastA->y1 > sy[kSub - 1] && lastB->y1 > sy[kSub - 1]) {
        done = true;
        const bool spans = chains[active_[0]].dir != chains[active_[1]].dir;
        bool turned = false;
        for (int s = 0; s < kSub; ++s) {
          while (ea->y1 <= sy[s]) ++ea;
          while (eb->y1 <= sy[s]) ++eb;
          vertical &= ea->dxdy == 0 && eb->dxdy == 0;
          minEnd = std::min(minEnd, std::min(ea->y1, eb->y1));
          if (spans) {
            const double xa = ea->x0 + (sy[s] - ea->y0) * ea->dxdy;
            const double xb = eb->x0 + (sy[s] - eb->y0) * eb->dxdy;
            turned = xb < xa;
            if (turned) addSpan(xb, xa);
            else addSpan(xa, xb);
          }
        }
        const uint32_t nowA = uint32_t(ea - edges), nowB = uint32_t(eb - edges);
        if (nowA != at_[0] || nowB != at_[1]) changed = true;
        at_[0] = nowA, at_[1] = nowB;
        // In the order of the last sub-scanline's crossings.
        if (turned) std::swap(active_[0], active_[1]), std::swap(at_[0], at_[1]);
      }
    }
    if (!done) {
      if (crossings_.size() < kSub * na) crossings_.resize(kSub * na);
      Crossing* const crossings = crossings_.data();
      size_t count[kSub] = {};
      uint32_t* const at = at_.data();
      for (size_t i = 0; i < na; ++i) {
        const Edge* e = edges + at[i];
        const Edge* const end = edges + chains[active_[i] + 1].first;
        const int dir = chains[active_[i]].dir;
        if (e->y0 <= sy[0] && e->y1 > sy[kSub - 1]) {
          // Most often one edge crosses all the row's sub-scanlines.
          vertical &= e->dxdy == 0;
          minEnd = std::min(minEnd, e->y1);
          for (int s = 0; s < kSub; ++s) {
            Crossing& c = crossings[s * na + count[s]++];
            c.x = e->x0 + (sy[s] - e->y0) * e->dxdy;
            c.dir = dir;
            c.slot = uint32_t(i);
          }
          continue;
        }
        int s = 0;
        while (s < kSub && e->y0 > sy[s]) ++s;
        for (; s < kSub; ++s) {
          while (e->y1 <= sy[s])
            if (++e == end) goto ended;
          vertical &= e->dxdy == 0;
          minEnd = std::min(minEnd, e->y1);
          {
            Crossing& c = crossings[s * na + count[s]++];
            c.x = e->x0 + (sy[s] - e->y0) * e->dxdy;
            c.dir = dir;
            c.slot = uint32_t(i);
          }
        }
      ended:
        const uint32_t now = uint32_t(e - edges);
        if (now != at[i]) changed = true;
        at[i] = now;
      }
      for (int s = 0; s < kSub; ++s) {
        const size_t nc = count[s];
        Crossing* const row = crossings + s * na;
        if (nc == 2) {
          // One span when they go opposite ways (the same way, they never close one).
          if (row[0].dir != row[1].dir) {
            if (row[1].x < row[0].x) std::swap(row[0], row[1]);
            addSpan(row[0].x, row[1].x);
          }
          continue;
        }
        if (nc == 0) continue;
        // The active chains are in the order of the last row's crossings: from one sub-scanline
        // to the next only edges that cross each other (and new chains) move, so the insertion
        // sort is near linear. When the order changed a lot (a polygon whose edges cross
        // everywhere) it gives up for a full sort.
        size_t moves = 0;
        const size_t budget = 8 * nc + 64;
        for (size_t i = 1; i < nc && moves <= budget; ++i) {
          Crossing c = row[i];
          size_t j = i;
          for (; j > 0 && row[j - 1].x > c.x; --j) row[j] = row[j - 1];
          moves += i - j;
          row[j] = c;
        }
        if (moves > budget) std::sort(row, row + nc, [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int winding = 0;
        double xa = 0;
        for (size_t i = 0; i < nc; ++i) {
          int before = winding;
          winding += row[i].dir;
          if (before == 0 && winding != 0) xa = row[i].x;
          else if (before != 0 && winding == 0) addSpan(xa, row[i].x);
        }
      }
      // The chains that go on below the row, in the order of the last sub-scanline's crossings
      // (which every chain still going crosses).
      {
        const Crossing* last = crossings + (kSub - 1) * na;
        const size_t nl = count[kSub - 1];
        nextActive_.resize(nl), nextAt_.resize(nl);
        size_t left = 0;
        for (size_t i = 0; i < nl; ++i) {
          const uint32_t slot = last[i].slot;
          nextActive_[left] = active_[slot], nextAt_[left] = at[slot];
          ++left;
        }
        // A chain that ended in this row (or crosses no sub-scanline of it) is left out.
        if (left != na) changed = true;
        active_.swap(nextActive_), at_.swap(nextAt_);
      }
    }
    steady = false;
    if (hi < 0) {
      if (active_.empty() && next >= nch) break;
      continue;
    }
    // The row's coverage where it changes, taken out of the buffers (which are left zero).
    size_t n = 0;
    {
      int* const ev = events_.data();
      float* const rc = rowCover_.data();
      float* const rd = rowDiff_.data();
      for (int w = lo >> 6, wend = hi >> 6; w <= wend; ++w) {
        for (uint64_t bits = marks[w]; bits; bits &= bits - 1) {
          const int e = w * 64 + __builtin_ctzll(bits);
          ev[n] = e, rc[n] = cover[e], rd[n] = diff[e];
          ++n;
          cover[e] = diff[e] = 0;
        }
        marks[w] = 0;
      }
    }
    if (keep) {
      keptRow = {uint32_t(keep->events.size()), uint32_t(n)};
      keep->row[size_t(y - area.y0)] = keptRow;
      keep->events.insert(keep->events.end(), events_.begin(), events_.begin() + long(n));
      keep->cover.insert(keep->cover.end(), rowCover_.begin(), rowCover_.begin() + long(n));
      keep->diff.insert(keep->diff.end(), rowDiff_.begin(), rowDiff_.begin() + long(n));
    }
    if (!changed && vertical) {
      // Kept for the rows that take it over.
      steady = true;
      keptEvents_.swap(events_);
      keptCover_.swap(rowCover_);
      keptDiff_.swap(rowDiff_);
      keptN = n;
      paintRow(t, y, area.x0, W, colour, k, keptEvents_.data(), keptCover_.data(), keptDiff_.data(), n);
    } else {
      paintRow(t, y, area.x0, W, colour, k, events_.data(), rowCover_.data(), rowDiff_.data(), n);
    }
  }
}

// Coverage changes only at the pixels where a span starts or ends (`n` of them, in order, with
// the coverage and the change of coverage there); between two such pixels it is constant, so
// each stretch is painted as one run (or skipped when empty).
void Rasterizer::paintRow(const Target& t, int y, int x0, int W, uint32_t colour, float k, const int* events,
                          const float* cover, const float* diff, size_t n) {
  // A gradient: a row of one colour (across a gradient that runs up or down) is painted as a
  // fill of that colour, any other pixel by pixel.
  if (shade_ && !shade_->rowColour(y, colour, k)) {
    shadeRow(t, y, x0, W, events, cover, diff, n);
    return;
  }
  uint8_t* row = t.at(x0, y);
  eachCoverage(
      W, events, cover, diff, n,
      [&](int e, float c) {
        if (uint32_t a = opacity(c, k)) over(row + e * 4, colour, a);
      },
      [&](int from, int to, float c) {
        if (uint32_t a = opacity(c, k)) overRun(row + from * 4, to - from, colour, a);
      });
}

void Rasterizer::fillRect(const rt::Rect& r, const Target& t, const IRect& clip, const Paint& p) {
  if (p.a <= 0 || r.empty()) return;
  IRect area = outerPixels(r).intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const int W = area.x1 - area.x0;
  const uint32_t colour = opaqueWord(p);
  const float k = float(p.a * 256.0);
  // Columns fully inside the rectangle share one opacity per row; only the edge columns differ.
  rectCover_.resize(W);
  int in0 = W, in1 = 0;
  for (int x = 0; x < W; ++x) {
    rectCover_[x] = float(overlap(area.x0 + x, r.x, r.right()));
    if (rectCover_[x] >= 1) in0 = std::min(in0, x), in1 = x + 1;
  }
  // A gradient (paint.cpp).
  if (p.shade) {
    shade_ = p.shade;
    shadeRect(r, t, area, in0, in1);
    return;
  }
  for (int y = area.y0; y < area.y1; ++y) {
    float yc = float(overlap(y, r.y, r.bottom()));
    if (yc <= 0) continue;
    const float ky = k * yc;
    uint8_t* row = t.at(area.x0, y);
    if (in0 < in1) {
      for (int x = 0; x < in0; ++x)
        if (uint32_t a = opacity(rectCover_[x], ky)) over(row + x * 4, colour, a);
      if (uint32_t a = opacity(1, ky)) overRun(row + in0 * 4, in1 - in0, colour, a);
      for (int x = in1; x < W; ++x)
        if (uint32_t a = opacity(rectCover_[x], ky)) over(row + x * 4, colour, a);
    } else {
      for (int x = 0; x < W; ++x)
        if (uint32_t a = opacity(rectCover_[x], ky)) over(row + x * 4, colour, a);
    }
  }
}

// ---------------------------------------------------------------- images

void drawImage(const Image& img, const rt::Rect& r, const Target& t, const IRect& clip, double alpha) {
  if (img.w <= 0 || img.h <= 0 || r.empty() || alpha <= 0) return;
  IRect area = outerPixels(r).intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const double su = img.w / r.w, sv = img.h / r.h;
  for (int y = area.y0; y < area.y1; ++y) {
    double yc = overlap(y, r.y, r.bottom());
    // Maps the pixel's centre to a position between source pixel centres. Two source pixels
    // stretched over four put stage pixel 1 at 1.5 * 0.5 - 0.5 = 0.25, so it takes 75% of the
    // first and 25% of the second. The clamp repeats the border pixels outwards.
    double v = (y + 0.5 - r.y) * sv - 0.5;
    v = std::clamp(v, 0.0, double(img.h - 1));
    int v0 = static_cast<int>(v), v1 = std::min(v0 + 1, img.h - 1);
    double fv = v - v0;
    uint8_t* d = t.at(area.x0, y);
    for (int x = area.x0; x < area.x1; ++x, d += 4) {
      double c = overlap(x, r.x, r.right()) * yc * alpha;
      if (c <= 0) continue;
      double u = (x + 0.5 - r.x) * su - 0.5;
      u = std::clamp(u, 0.0, double(img.w - 1));
      int u0 = static_cast<int>(u), u1 = std::min(u0 + 1, img.w - 1);
      double fu = u - u0;
      const uint8_t* p00 = &img.px[(size_t(v0) * img.w + u0) * 4];
      const uint8_t* p01 = &img.px[(size_t(v0) * img.w + u1) * 4];
      const uint8_t* p10 = &img.px[(size_t(v1) * img.w + u0) * 4];
      const uint8_t* p11 = &img.px[(size_t(v1) * img.w + u1) * 4];
      double s[4];
      for (int i = 0; i < 4; ++i) {
        double top = p00[i] + (p01[i] - p00[i]) * fu;
        double bot = p10[i] + (p11[i] - p10[i]) * fu;
        // Coverage and opacity scale all four channels alike, which keeps the sample
        // premultiplied.
        s[i] = (top + (bot - top) * fv) * c;
      }
      int sa = clampByte(s[3]);
      if (sa == 0) continue;
      int inv = 255 - sa;
      d[0] = uint8_t(std::min(255, clampByte(s[0]) + div255(d[0] * inv)));
      d[1] = uint8_t(std::min(255, clampByte(s[1]) + div255(d[1] * inv)));
      d[2] = uint8_t(std::min(255, clampByte(s[2]) + div255(d[2] * inv)));
      d[3] = uint8_t(std::min(255, sa + div255(d[3] * inv)));
    }
  }
}

// ---------------------------------------------------------------- blur

void boxBlur(std::vector<uint8_t>& a, int w, int h, int rx, int ry, int passes) {
  if (w <= 0 || h <= 0) return;
  std::vector<uint8_t> tmp(std::max(w, h));
  for (int pass = 0; pass < passes; ++pass) {
    if (rx > 0) {
      const int n = 2 * rx + 1;
      for (int y = 0; y < h; ++y) {
        uint8_t* row = &a[size_t(y) * w];
        // A running sum makes the cost independent of the radius: each step adds the value
        // entering the window and drops the one leaving. Dividing by n even at the borders counts
        // pixels outside as zero. With rx 1, the row 0 0 90 0 0 becomes 0 30 30 30 0.
        int sum = 0;
        for (int x = 0; x < std::min(rx, w); ++x) sum += row[x];
        for (int x = 0; x < w; ++x) {
          if (x + rx < w) sum += row[x + rx];
          if (x - rx - 1 >= 0) sum -= row[x - rx - 1];
          // Results wait in tmp because the sum still has to subtract original values to the left.
          tmp[x] = uint8_t((sum + n / 2) / n);
        }
        std::copy(tmp.begin(), tmp.begin() + w, row);
      }
    }
    if (ry > 0) {
      const int n = 2 * ry + 1;
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = 0; y < std::min(ry, h); ++y) sum += a[size_t(y) * w + x];
        for (int y = 0; y < h; ++y) {
          if (y + ry < h) sum += a[size_t(y + ry) * w + x];
          if (y - ry - 1 >= 0) sum -= a[size_t(y - ry - 1) * w + x];
          tmp[y] = uint8_t((sum + n / 2) / n);
        }
        for (int y = 0; y < h; ++y) a[size_t(y) * w + x] = tmp[y];
      }
    }
  }
}

}  // namespace render
