// Walks the display tree and draws it: each clip's art for its current frame beneath its
// children, in stacking order, with position and scale composed down the tree, opacity
// multiplied down the tree, masks as clip rectangles and the glow as a blurred, tinted copy of
// the clip's silhouette drawn beneath it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "paint.h"
#include "raster.h"
#include "render/renderer.h"
#include "stb_image.h"
#include "stb_image_write.h"
#include "text.h"

namespace render {

uint32_t Canvas::pixel(int x, int y) const {
  // Outside the canvas the answer is 0, which differs from a finished black pixel, 0xFF000000.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// Segments for a curve of this radius in stage pixels: enough that the chords stay within a
// fraction of a pixel of the curve.
int segmentsFor(double radiusPx, double turn) {
  // turn counts quarter turns: 1 for a corner, 4 for a whole ellipse. A radius of 16 gives 4 * 5 *
  // 1 = 20 segments a corner and 80 for the full curve.
  int n = static_cast<int>(std::ceil(std::sqrt(std::max(radiusPx, 0.0)) * 5 * turn));
  return std::clamp(n, 3, 160);
}

// Points of the unit circle, n to a turn, computed once per n.
const std::vector<rt::Point>& unitCircle(int n) {
  // The outer vector never grows after this, so a returned reference stays valid. Callers must
  // pass n within 3..160, because the slot is clamped but the loop below uses n as given.
  static std::vector<std::vector<rt::Point>> tables(161);
  std::vector<rt::Point>& t = tables[std::clamp(n, 3, 160)];
  if (t.empty()) {
    for (int i = 0; i < n; ++i) t.push_back({std::cos(2 * kPi * i / n), std::sin(2 * kPi * i / n)});
  }
  return t;
}

std::vector<rt::Point> ellipseContour(const rt::Rect& b, double stageR) {
  // stageR only decides how many points are used; the points themselves stay in the shape's own
  // coordinates and are transformed later.
  const auto& unit = unitCircle(segmentsFor(stageR, 4));
  std::vector<rt::Point> pts;
  pts.reserve(unit.size());
  double cx = b.x + b.w / 2, cy = b.y + b.h / 2, rx = b.w / 2, ry = b.h / 2;
  for (const rt::Point& u : unit) pts.push_back({cx + rx * u.x, cy + ry * u.y});
  return pts;
}

std::vector<rt::Point> roundRectContour(const rt::Rect& b, double r, double scale) {
  // At most half the shorter side, so that opposite corners cannot run into each other.
  r = std::min({r, b.w / 2, b.h / 2});
  std::vector<rt::Point> pts;
  if (r <= 0) {
    pts = {{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}};
    return pts;
  }
  // The cap of 40 keeps 4 * n within the 160 points that unitCircle can hold.
  const int n = std::clamp(segmentsFor(r * scale, 1), 3, 40);  // segments a corner
  const auto& unit = unitCircle(4 * n);
  // The order follows the unit circle from angle 0 with y pointing down: bottom right, bottom
  // left, top left, top right.
  const rt::Point centres[4] = {{b.right() - r, b.bottom() - r}, {b.x + r, b.bottom() - r}, {b.x + r, b.y + r},
                                {b.right() - r, b.y + r}};
  pts.reserve(4 * (n + 1));
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= n; ++i) {
      // Each corner includes both ends of its arc, and the straight sides arise between one
      // corner's last point and the next one's first. The modulo brings the very last point back
      // to index 0.
      const rt::Point& u = unit[(k * n + i) % (4 * n)];
      pts.push_back({centres[k].x + r * u.x, centres[k].y + r * u.y});
    }
  return pts;
}

rt::Rect grown(const rt::Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

std::vector<rt::Point> transformed(std::vector<rt::Point> pts, const rt::Transform& tf) {
  for (auto& p : pts) p = tf.apply(p);
  return pts;
}

// The larger of the two scales, without sign because a mirrored clip has a negative one. It sets
// the detail of curves, so the more stretched axis decides.
double stageScale(const rt::Transform& tf) { return std::max(std::abs(tf.sx), std::abs(tf.sy)); }

}  // namespace

struct Renderer::Impl {
  AssetReader reader;
  Font regular, bold;
  Rasterizer ras;
  Path path;
  std::map<std::string, Image> images;
  std::set<std::string> missing;

  Font& font(bool wantBold) { return wantBold && bold.loaded() ? bold : regular; }

  const Image* image(const std::string& src) {
    auto it = images.find(src);
    if (it != images.end()) return &it->second;
    if (missing.count(src)) return nullptr;
    std::vector<uint8_t> bytes;
    // The same checks as at start-up, at every decode: the file may have changed since.
    Picture pic;
    if (!reader || !reader(src, bytes) || bytes.empty() || !decodePicture(bytes.data(), bytes.size(), pic).empty()) {
      missing.insert(src);
      return nullptr;
    }
    Image img;
    img.w = pic.w, img.h = pic.h;
    img.px = std::move(pic.rgba);
    for (size_t i = 0; i < img.px.size(); i += 4) {
      int a = img.px[i + 3];
      for (int k = 0; k < 3; ++k) img.px[i + k] = uint8_t((img.px[i + k] * a + 127) / 255);
    }
    return &images.emplace(src, std::move(img)).first->second;
  }

  // ---- shapes

  // The outline of a polyline stroked `width` wide with round joins and caps, added to `path`.
  static void strokePolyline(const std::vector<rt::Point>& local, bool closed, double width,
                             const rt::Transform& tf, Path& path) {
    if (width <= 0 || local.size() < 2) return;
    const double h = width / 2;
    const size_t n = local.size();
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
      rt::Point a = local[i], b = local[(i + 1) % n];
      double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      if (len <= 0) continue;
      double nx = -dy / len * h, ny = dx / len * h;
      path.addOriented(transformed({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny},
                                    {a.x - nx, a.y - ny}},
                                   tf));
    }
    // Round joins and caps.
    double r = h * stageScale(tf);
    if (r >= 0.75) {
      for (const rt::Point& c : local)
        path.addOriented(transformed(ellipseContour({c.x - h, c.y - h, width, width}, r), tf));
    }
  }

  // ---- outlines kept from draw to draw
  // The outline of a shape (curves flattened, strokes widened, edges sorted) depends only on
  // the shape and the transform it is drawn with, so it is kept for the clip that draws it and
  // made again when the clip moves or scales or the shape is another. A clip that goes to
  // another frame draws other shapes; outlines are let go once no draw used them for
  // kOutlineAgeMs of the stage's clock, and the least recently used go first when all that is
  // kept takes more than kOutlineBytes. The coverage of its rows is kept only from the second
  // draw that fills it unchanged on: the first draw of a screen does not pay for keeping what
  // a moving clip never uses again. A new clip that draws the same art with the same transform
  // as one that did not draw since (a view closed and opened again) takes that one's outline
  // over, with its coverage, and the old one is let go.
  enum Part { kFill, kStroke, kShadowMask, kFillMask, kStrokeMask, kGradient };
  struct OutlineKey {
    const rt::Clip* clip;
    const rt::Shape* shape;
    int part;
    bool operator==(const OutlineKey& o) const { return clip == o.clip && shape == o.shape && part == o.part; }
    size_t hash() const {
      uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(clip)) * 0x9E3779B97F4A7C15ull;
      h ^= (uint64_t(reinterpret_cast<uintptr_t>(shape)) + uint64_t(part)) * 0xC2B2AE3D27D4EB4Full;
      return size_t(h ^ (h >> 29));
    }
  };
  // What an outline was made of, for finding it from another clip: the shape, the part and
  // the transform (a view opened again makes new clips of the same art in the same place).
  static uint64_t artHash(const rt::Shape* shape, int part, const rt::Transform& tf) {
    uint64_t h = (uint64_t(reinterpret_cast<uintptr_t>(shape)) + uint64_t(part)) * 0x9E3779B97F4A7C15ull;
    for (double d : {tf.sx, tf.sy, tf.tx, tf.ty}) {
      uint64_t u;
      std::memcpy(&u, &d, sizeof u);
      h = (h ^ u) * 0xC2B2AE3D27D4EB4Full;
      h ^= h >> 31;
    }
    return h | 1;  // 0 is for none
  }
  struct KeptOutline {
    OutlineKey key{};
    uint64_t art = 0;  // artHash() of what it was made of
    bool live = false;
    // What the outline was made from.
    rt::Transform tf;
    rt::Shape::Kind kind;
    double x, y, w, h, radius, strokeWidth;
    std::vector<rt::Point> points;
    Outline outline;
    // A shape's soft parts keep their mask here instead (see drawSoft), made over `maskArea`
    // with the parts `maskParts` blurred by `maskRadius` pixels; a gradient its colours. Apart,
    // so that the slots of plain outlines stay small.
    struct Soft {
      Mask mask;
      IRect maskArea;
      unsigned maskParts = 0;
      int maskRadius = 0;
      Shade shade;
      double shadeAlpha = -1;
      std::vector<rt::Gradient::Stop> shadeStops;  // what its colours were made from
    };
    std::unique_ptr<Soft> soft;
    Soft& softPart() {
      if (!soft) soft = std::make_unique<Soft>();
      return *soft;
    }
    uint64_t used = 0;  // the last draw that used it
    double usedAt = 0;  // and the stage's clock then
    size_t bytes = 0;   // the memory it holds, as last counted
    void makeFrom(const rt::Shape& s, const rt::Transform& t) {
      tf = t, kind = s.kind, x = s.x, y = s.y, w = s.w, h = s.h, radius = s.radius;
      strokeWidth = s.strokeWidth, points = s.points;
    }
    bool madeFrom(const rt::Shape& s, const rt::Transform& t) const {
      return t.sx == tf.sx && t.sy == tf.sy && t.tx == tf.tx && t.ty == tf.ty && s.kind == kind && s.x == x &&
             s.y == y && s.w == w && s.h == h && s.radius == radius && s.strokeWidth == strokeWidth &&
             samePoints(s.points, points);
    }
    static bool samePoints(const std::vector<rt::Point>& a, const std::vector<rt::Point>& b) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
      return true;
    }
  };
  // The outlines sit in slots found through an open-addressed table (slot + 1, 0 for none). A
  // slot that is let go keeps its memory for the next outline, so making outlines on the first
  // draw of a screen mostly allocates nothing.
  std::vector<KeptOutline> kept;
  std::vector<uint32_t> freeSlots;
  std::vector<uint32_t> slotOf;  // a power of two long, at most half full
  size_t slotTaken = 0;          // its entries
  // The slots by artHash() (slot + 1, 0 for none), a power of two long: an entry whose slot
  // holds another outline now is passed over, and the table is made anew from the live slots
  // once half of it has been taken.
  std::vector<uint32_t> slotOfArt;
  size_t artTaken = 0;
  size_t liveOutlines = 0;
  uint64_t draws = 0;                 // paint() calls so far
  double drawTime = 0;                // the stage's clock at this draw
  double sweptAt = 0;                 // and at the last look for outlines to let go
  size_t keptBytes = 0;               // the memory of every live outline
  const rt::Clip* drawing = nullptr;  // the clip whose shapes are being drawn
  static constexpr double kOutlineAgeMs = 30000;          // stage time an unused outline is kept
  static constexpr size_t kOutlineBytes = size_t(8) << 20;  // what all kept outlines may hold

  static size_t bytesOf(const KeptOutline& k) {
    size_t n = k.outline.edges.capacity() * sizeof(Outline::Edge) + k.outline.chains.capacity() * sizeof(Outline::Chain) +
               k.points.capacity() * sizeof(rt::Point) +
               (k.soft ? sizeof(KeptOutline::Soft) + k.soft->mask.a.capacity() +
                             k.soft->shadeStops.capacity() * sizeof(rt::Gradient::Stop)
                       : 0);
    for (const Outline::Rows& r : k.outline.rows)
      n += r.row.capacity() * sizeof(r.row[0]) + r.events.capacity() * sizeof(int) +
           (r.cover.capacity() + r.diff.capacity()) * sizeof(float);
    return n + sizeof(KeptOutline);
  }
  void recount(KeptOutline& k) {
    keptBytes -= k.bytes;
    k.bytes = bytesOf(k);
    keptBytes += k.bytes;
  }

  void index(uint32_t slot) {
    const size_t mask = slotOf.size() - 1;
    size_t i = kept[slot].key.hash() & mask;
    while (slotOf[i]) i = (i + 1) & mask;
    slotOf[i] = slot + 1;
    ++slotTaken;
  }
  void reindex(size_t size) {
    slotOf.assign(size, 0);
    slotTaken = 0;
    for (uint32_t j = 0; j < kept.size(); ++j)
      if (kept[j].live) index(j);
  }
  // The kept outline of the key, or a slot taken for it (`used` 0). An entry of the table whose
  // slot was let go (or holds another key now) is passed over.
  KeptOutline& keptOutline(const OutlineKey& key) {
    if (slotOf.empty()) slotOf.assign(256, 0);
    const size_t mask = slotOf.size() - 1;
    for (size_t i = key.hash() & mask; slotOf[i]; i = (i + 1) & mask)
      if (kept[slotOf[i] - 1].live && kept[slotOf[i] - 1].key == key) return kept[slotOf[i] - 1];
    uint32_t slot;
    if (!freeSlots.empty()) {
      slot = freeSlots.back();
      freeSlots.pop_back();
    } else {
      slot = uint32_t(kept.size());
      kept.emplace_back();
    }
    KeptOutline& k = kept[slot];
    k.key = key, k.live = true, k.used = 0;
    ++liveOutlines;
    if (2 * (slotTaken + 1) > slotOf.size()) reindex(4 * liveOutlines > slotOf.size() ? 2 * slotOf.size() : slotOf.size());
    else index(slot);
    return k;
  }
  void indexArt(uint32_t slot) {
    const size_t mask = slotOfArt.size() - 1;
    size_t i = kept[slot].art & mask;
    while (slotOfArt[i]) i = (i + 1) & mask;
    slotOfArt[i] = slot + 1;
    ++artTaken;
  }
  void reindexArt() {
    size_t size = 256;
    while (size < 4 * liveOutlines) size *= 2;
    slotOfArt.assign(size, 0);
    artTaken = 0;
    for (uint32_t j = 0; j < kept.size(); ++j)
      if (kept[j].live && kept[j].art) indexArt(j);
  }
  void setArt(uint32_t slot, uint64_t art) {
    kept[slot].art = art;
    if (slotOfArt.empty() || 2 * (artTaken + 1) > slotOfArt.size()) reindexArt();
    else indexArt(slot);
  }
  // A live outline of the same art made with the same transform that no draw used since the
  // last (its clip is gone, or not drawn now), or none.
  KeptOutline* artOutline(uint64_t art, const rt::Shape& s, int part, const rt::Transform& tf) {
    if (slotOfArt.empty()) return nullptr;
    const size_t mask = slotOfArt.size() - 1;
    for (size_t i = art & mask; slotOfArt[i]; i = (i + 1) & mask) {
      KeptOutline& d = kept[slotOfArt[i] - 1];
      if (d.live && d.art == art && d.key.shape == &s && d.key.part == part && d.used != 0 && d.used < draws &&
          d.madeFrom(s, tf))
        return &d;
    }
    return nullptr;
  }

  void letGo(uint32_t slot) {
    KeptOutline& k = kept[slot];
    k.live = false;
    k.art = 0;
    k.outline.rows.clear();
    // A very large outline does not hold on to its memory.
    if (k.outline.edges.capacity() > 4096) std::vector<Outline::Edge>().swap(k.outline.edges);
    if (k.outline.chains.capacity() > 4096) std::vector<Outline::Chain>().swap(k.outline.chains);
    if (k.points.capacity() > 4096) std::vector<rt::Point>().swap(k.points);
    if (k.soft) {
      if (k.soft->mask.a.capacity() > 16384) std::vector<uint8_t>().swap(k.soft->mask.a);
      k.soft->maskParts = 0;
      k.soft->shadeAlpha = -1;
    }
    keptBytes -= k.bytes;
    k.bytes = 0;
    freeSlots.push_back(slot);
    --liveOutlines;
  }
  // After a draw: the outlines unused for kOutlineAgeMs go (looked for once a second of the
  // stage's clock), then, while the rest hold more than kOutlineBytes, the least recently used
  // of those this draw did not use.
  void forgetUnusedOutlines() {
    const size_t before = liveOutlines;
    if (drawTime - sweptAt >= 1000 || drawTime < sweptAt) {
      sweptAt = drawTime;
      for (uint32_t j = 0; j < kept.size(); ++j)
        if (kept[j].live && kept[j].usedAt + kOutlineAgeMs < drawTime) letGo(j);
    }
    if (keptBytes > kOutlineBytes) {
      std::vector<uint32_t> old;
      for (uint32_t j = 0; j < kept.size(); ++j)
        if (kept[j].live && kept[j].used != draws) old.push_back(j);
      std::sort(old.begin(), old.end(), [&](uint32_t a, uint32_t b) { return kept[a].used < kept[b].used; });
      for (size_t i = 0; i < old.size() && keptBytes > kOutlineBytes; ++i) letGo(old[i]);
    }
    if (liveOutlines != before) reindex(slotOf.size());
  }
  void forgetOutlines() {
    for (uint32_t j = 0; j < kept.size(); ++j)
      if (kept[j].live) letGo(j);
    std::fill(slotOf.begin(), slotOf.end(), 0);
    std::fill(slotOfArt.begin(), slotOfArt.end(), 0);
    slotTaken = artTaken = 0;
    madeTables.clear();
    nextTable = 0;
  }

  // Fills the outline of part of the shape that `make` adds to a path, in the parts.
  template <class Make>
  void fillOutline(const rt::Shape& s, Part part, const rt::Transform& tf, const Target& t, const Paint& p,
                   Make&& make) {
    if (p.a <= 0) return;
    if (masking) {
      // A mask is made once and kept itself (see keptMask), often at another scale: its
      // outlines are not kept.
      path.clear();
      make(path);
      ras.fill(path, t, parts.data(), parts.size(), p);
      return;
    }
    KeptOutline& k = keptOutline({drawing, &s, part});
    if (k.used == 0 || !k.madeFrom(s, tf)) {
      const uint64_t art = artHash(&s, part, tf);
      KeptOutline* d = k.used == 0 ? artOutline(art, s, part, tf) : nullptr;
      if (d) {
        // Taken over, with the coverage it keeps, from a clip that drew the same art in the
        // same place.
        std::swap(k.outline, d->outline);
        std::swap(k.points, d->points);
        k.outline.keepRows = true;
        letGo(uint32_t(d - kept.data()));
      } else {
        path.clear();
        make(path);
        ras.makeOutline(path, k.outline);
        k.outline.keepRows = false;
      }
      k.makeFrom(s, tf);
      setArt(uint32_t(&k - kept.data()), art);
    } else if (k.used != draws) {
      k.outline.keepRows = true;
    }
    k.used = draws;
    k.usedAt = drawTime;
    ras.fill(k.outline, t, parts.data(), parts.size(), p);
    recount(k);
  }

  // A shape is drawn in the parts of the clip that the walk draws (see outsideCover()), which
  // do not overlap: each path is made once and filled in all of them.
  std::vector<IRect> parts;
  void drawShape(const rt::Shape& s, const rt::Transform& tf, double alpha, const Target& t, const IRect& clip) {
    const double a = alpha * s.alpha;
    if (a <= 0) return;
    // The parts that the shape's bounds miss are left out, and a shape that misses them all
    // before it is tessellated.
    const rt::Rect b = shapeBounds(s);
    const IRect inked = b.empty() ? IRect{} : pixelsOf(tf.apply(b));
    parts.clear();
    outsideCover(clip, [&](const IRect& part) {
      if (b.empty() || !inked.intersected(part).empty()) parts.push_back(part);
    });
    if (!parts.empty()) drawShapeIn(s, tf, a, t);
  }
  void drawShapeIn(const rt::Shape& s, const rt::Transform& tf, double a, const Target& t) {
    if (soft(s) && !softening) {
      softening = true;
      drawSoft(s, tf, a, t);
      softening = false;
      return;
    }
    const rt::Rect box{s.x, s.y, s.w, s.h};
    const double sc = stageScale(tf);
    const double hw = s.strokeWidth / 2;
    // Only the parts asked for (see drawSoft); in a mask, in the mask's white.
    const bool filledPart = (partsWanted & kFillBit) && s.filled();
    const bool stroked = s.stroke != 0 && s.strokeWidth > 0 && (partsWanted & kStrokeBit);
    const Paint fillPaint = masking ? maskPaint() : s.gradient ? gradientPaint(s, tf, a) : paintOf(s.fill, a);
    const Paint strokePaint = masking ? maskPaint() : paintOf(s.stroke, a);
    switch (s.kind) {
      case rt::Shape::Kind::RoundRect:
        if (s.radius > 0) {
          if (filledPart)
            fillOutline(s, kFill, tf, t, fillPaint,
                        [&](Path& path) { path.add(transformed(roundRectContour(box, s.radius, sc), tf)); });
          if (stroked)
            fillOutline(s, kStroke, tf, t, strokePaint, [&](Path& path) {
              path.addOriented(transformed(roundRectContour(grown(box, hw), s.radius + hw, sc), tf));
              rt::Rect inner = grown(box, -hw);
              if (!inner.empty())
                path.addOriented(transformed(roundRectContour(inner, std::max(0.0, s.radius - hw), sc), tf), true);
            });
          break;
        }
        [[fallthrough]];
      case rt::Shape::Kind::Rect:
        if (filledPart)
          for (const IRect& clip : parts) ras.fillRect(tf.apply(box), t, clip, fillPaint);
        if (stroked) {
          // Four bands that do not overlap, so a translucent stroke stays even at the corners.
          rt::Rect o = grown(box, hw), i = grown(box, -hw);
          const Paint& p = strokePaint;
          if (i.empty()) {
            for (const IRect& clip : parts) ras.fillRect(tf.apply(o), t, clip, p);
          } else {
            const rt::Rect bands[4] = {{o.x, o.y, o.w, i.y - o.y},
                                       {o.x, i.bottom(), o.w, o.bottom() - i.bottom()},
                                       {o.x, i.y, i.x - o.x, i.h},
                                       {i.right(), i.y, o.right() - i.right(), i.h}};
            for (const rt::Rect& band : bands)
              for (const IRect& clip : parts) ras.fillRect(tf.apply(band), t, clip, p);
          }
        }
        break;
      case rt::Shape::Kind::Ellipse: {
        double r = std::max(box.w, box.h) / 2 * sc;
        if (filledPart)
          fillOutline(s, kFill, tf, t, fillPaint,
                      [&](Path& path) { path.add(transformed(ellipseContour(box, r), tf)); });
        if (stroked)
          fillOutline(s, kStroke, tf, t, strokePaint, [&](Path& path) {
            path.addOriented(transformed(ellipseContour(grown(box, hw), r + hw * sc), tf));
            rt::Rect inner = grown(box, -hw);
            if (!inner.empty()) path.addOriented(transformed(ellipseContour(inner, r), tf), true);
          });
        break;
      }
      case rt::Shape::Kind::Line:
        if (stroked)
          fillOutline(s, kStroke, tf, t, strokePaint,
                      [&](Path& path) { strokePolyline(s.points, false, s.strokeWidth, tf, path); });
        break;
      case rt::Shape::Kind::Polygon:
        if (filledPart)
          fillOutline(s, kFill, tf, t, fillPaint, [&](Path& path) { path.add(transformed(s.points, tf)); });
        if (stroked)
          fillOutline(s, kStroke, tf, t, strokePaint,
                      [&](Path& path) { strokePolyline(s.points, true, s.strokeWidth, tf, path); });
        break;
      case rt::Shape::Kind::Text:
        for (const IRect& clip : parts)
          drawTextBox(font(s.bold), s.text, s.fontSize, s.align, box, true, tf, t, clip, paintOf(s.fill, a));
        break;
      case rt::Shape::Kind::Image:
        if (const Image* img = image(s.image)) {
          for (const IRect& clip : parts) drawImage(*img, tf.apply(box), t, clip, a);
        } else {
          // A picture that could not be read shows as a loud placeholder, never as nothing.
          rt::Rect r = tf.apply(box);
          for (const IRect& clip : parts) ras.fillRect(r, t, clip, paintOf(0xFFFF00FF, a * 0.6));
          path.clear();
          path.addOriented({{r.x, r.y}, {r.x + 2, r.y}, {r.right(), r.bottom() - 2}, {r.right(), r.bottom()},
                            {r.right() - 2, r.bottom()}, {r.x, r.y + 2}});
          ras.fill(path, t, parts.data(), parts.size(), paintOf(0xFF000000, a));
        }
        break;
    }
  }

  // ---- gradients, feathered edges and shadows (paint.h)
  // Such a shape's parts are made as coverage masks: the same outlines filled in white into a
  // picture of their own (only the parts `partsWanted` names), then softened and painted with the
  // shadow's colour, the fill's colour or gradient and the stroke's colour. A mask covers the
  // whole shape, whatever parts of it this draw paints, so a shape drawn in parts is the shape
  // drawn whole.
  static constexpr unsigned kFillBit = 1, kStrokeBit = 2;
  unsigned partsWanted = kFillBit | kStrokeBit;
  bool masking = false, softening = false;
  MaskPainter maskPainter;
  Mask mask;
  Shade shade;
  static bool soft(const rt::Shape& s) {
    return (s.shadow || s.blur > 0) && s.kind != rt::Shape::Kind::Text &&
           s.kind != rt::Shape::Kind::Image;
  }
  // The mask of the parts `which` of the shape over `area`, made in bands of rows so that the
  // picture it is filled into stays small.
  void makeMask(const rt::Shape& s, const rt::Transform& tf, unsigned which, const IRect& area, Mask& out) {
    out.reset(area);
    if (area.empty()) return;
    std::vector<IRect> drawnParts;
    drawnParts.swap(parts);
    partsWanted = which, masking = true;
    constexpr int kBand = 64;
    for (int y = area.y0; y < area.y1; y += kBand) {
      const IRect band{area.x0, y, area.x1, std::min(area.y1, y + kBand)};
      parts.assign(1, band);
      const Target mt = maskPainter.begin(band);
      drawShapeIn(s, tf, 1, mt);
      maskPainter.end(out);
    }
    partsWanted = kFillBit | kStrokeBit, masking = false;
    drawnParts.swap(parts);
  }
  // The mask of the parts `which` over `area`, blurred by `radius` pixels. A wide blur leaves
  // no detail finer than a few pixels of it: such a mask is made and blurred at a fraction of
  // the size (a pixel of it `f` pixels a side, the blur a quarter of the radius or so) and then
  // enlarged, which costs a small part of making it whole.
  Mask smallMask;
  void makeSoftMask(const rt::Shape& s, const rt::Transform& tf, unsigned which, const IRect& area, int radius,
                    Mask& out) {
    const int f = std::min(16, radius / 4);
    if (f < 2 || area.empty()) {
      makeMask(s, tf, which, area, out);
      blurMask(out, radius);
      return;
    }
    const int w = (area.x1 - area.x0 + f - 1) / f, h = (area.y1 - area.y0 + f - 1) / f;
    const rt::Transform small{tf.sx / f, tf.sy / f, (tf.tx - area.x0) / f, (tf.ty - area.y0) / f};
    makeMask(s, small, which, IRect{0, 0, w, h}, smallMask);
    blurMask(smallMask, (radius + f / 2) / f);
    out.reset(area);
    enlargeMask(smallMask, f, out);
  }
  // The kept mask of a part of the shape, made again when the shape, its transform, the area or
  // the blur is another.
  const Mask& keptMask(const rt::Shape& s, Part part, const rt::Transform& tf, unsigned which, const IRect& area,
                       int radius) {
    const unsigned present = (s.filled() ? kFillBit : 0) | (s.stroke != 0 && s.strokeWidth > 0 ? kStrokeBit : 0);
    KeptOutline* k = &keptOutline({drawing, &s, part});
    KeptOutline::Soft* soft = &k->softPart();
    auto madeAs = [&](const KeptOutline::Soft& m) {
      return sameArea(m.maskArea, area) && m.maskRadius == radius && m.maskParts == (which & present);
    };
    if (k->used == 0 || !k->madeFrom(s, tf) || !madeAs(*soft)) {
      const uint64_t art = artHash(&s, part, tf);
      KeptOutline* d = k->used == 0 ? artOutline(art, s, part, tf) : nullptr;
      if (d && d->soft && madeAs(*d->soft)) {
        // Taken over from a clip that drew the same art in the same place (a view opened
        // again): blurring it anew would make the same mask.
        k->soft = std::move(d->soft);
        soft = k->soft.get();
        letGo(uint32_t(d - kept.data()));
      } else {
        makeSoftMask(s, tf, which, area, radius, freshMask);
        k = &keptOutline({drawing, &s, part});  // making the mask may have moved the slots
        soft = &k->softPart();
        std::swap(soft->mask, freshMask);
        soft->maskArea = area, soft->maskRadius = radius, soft->maskParts = which & present;
      }
      k->makeFrom(s, tf);
      setArt(uint32_t(k - kept.data()), art);
    }
    k->used = draws;
    k->usedAt = drawTime;
    recount(*k);
    return soft->mask;
  }
  Mask freshMask;
  static bool sameStops(const std::vector<rt::Gradient::Stop>& a, const std::vector<rt::Gradient::Stop>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].offset != b[i].offset || a[i].colour != b[i].colour) return false;
    return true;
  }
  static bool sameArea(const IRect& a, const IRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
  }
  // The fill of a gradient: its colour table is kept with the shape's outlines (made again when
  // the shape's opacity is another), the way along it follows the transform.
  Paint gradientPaint(const rt::Shape& s, const rt::Transform& tf, double a) {
    KeptOutline& k = keptOutline({drawing, &s, kGradient});
    KeptOutline::Soft& soft = k.softPart();
    if (k.used == 0 || soft.shadeAlpha != a || !sameStops(soft.shadeStops, s.gradient->stops)) {
      madeColours(*s.gradient, a, soft.shade);
      soft.shadeAlpha = a;
      soft.shadeStops = s.gradient->stops;
    }
    soft.shade.place(*s.gradient, tf);
    k.used = draws;
    k.usedAt = drawTime;
    recount(k);
    Paint p;
    p.a = a;
    p.shade = &soft.shade;
    return p;
  }
  // The colour tables made last, by their stops and opacity: many shapes share a material's
  // gradient, and a table of one is the table of all. Forgotten with the outlines.
  struct MadeColours {
    std::vector<rt::Gradient::Stop> stops;
    double alpha;
    Shade shade;
  };
  std::vector<MadeColours> madeTables;
  size_t nextTable = 0;
  static constexpr size_t kTables = 16;
  void madeColours(const rt::Gradient& g, double a, Shade& out) {
    for (const MadeColours& m : madeTables)
      if (m.alpha == a && sameStops(m.stops, g.stops)) {
        out.coloursOf(m.shade);
        return;
      }
    out.colours(g, a);
    if (madeTables.size() < kTables) madeTables.emplace_back();
    MadeColours& m = madeTables[nextTable];
    nextTable = (nextTable + 1) % kTables;
    m.stops = g.stops, m.alpha = a;
    m.shade.coloursOf(out);
  }
  void drawSoft(const rt::Shape& s, const rt::Transform& tf, double a, const Target& t) {
    const double sc = stageScale(tf);
    const IRect own = pixelsOf(tf.apply(outlineBounds(s)));
    if (own.empty()) return;
    const bool stroked = s.stroke != 0 && s.strokeWidth > 0;
    if (s.shadow && (s.filled() || stroked)) {
      const rt::Shadow& sh = *s.shadow;
      const int r = int(std::lround(sh.blur * sc));
      const int dx = int(std::clamp(std::lround(sh.dx * tf.sx), -1000000L, 1000000L));
      const int dy = int(std::clamp(std::lround(sh.dy * tf.sy), -1000000L, 1000000L));
      const IRect reach = t.extent().grown(r + 1);
      const IRect area = own.grown(r + 1).intersected({reach.x0 - dx, reach.y0 - dy, reach.x1 - dx, reach.y1 - dy});
      const Mask& m = keptMask(s, kShadowMask, tf, kFillBit | kStrokeBit, area, r);
      shade.solid(sh.colour, a);
      for (const IRect& part : parts) paintMask(m, dx, dy, shade, t, part);
    }
    const int feather = int(std::lround(s.blur / 2 * sc));
    if (feather <= 0) {
      // Hard edges: drawn as any shape is, straight into the target (a gradient through its paint).
      drawShapeIn(s, tf, a, t);
      return;
    }
    const IRect area = own.grown(feather + 1).intersected(t.extent().grown(feather + 1));
    if (s.filled()) {
      const Paint fp = s.gradient ? gradientPaint(s, tf, a) : Paint{};
      const Shade* fill = fp.shade;
      if (!fill) {
        shade.solid(s.fill, a);
        fill = &shade;
      }
      const Mask& m = keptMask(s, kFillMask, tf, kFillBit, area, feather);
      for (const IRect& part : parts) paintMask(m, 0, 0, *fill, t, part);
    }
    if (stroked) {
      shade.solid(s.stroke, a);
      const Mask& m = keptMask(s, kStrokeMask, tf, kStrokeBit, area, feather);
      for (const IRect& part : parts) paintMask(m, 0, 0, shade, t, part);
    }
  }

  // ---- bounds (stage space) of what a clip draws, for sizing a glow's layer

  // Local bounds of what a shape inks: its outline's, and its feathered edge and its shadow.
  rt::Rect shapeBounds(const rt::Shape& s) {
    const rt::Rect b = outlineBounds(s);
    if (!soft(s) || b.empty()) return b;
    rt::Rect r = grown(b, s.blur / 2);
    if (s.shadow) {
      const rt::Rect sh = grown(b, s.shadow->blur);
      r = r.united({sh.x + s.shadow->dx, sh.y + s.shadow->dy, sh.w, sh.h});
    }
    return r;
  }
  // Local bounds of a shape's outline (boxes given the wrong way round are turned the right way).
  rt::Rect outlineBounds(const rt::Shape& s) {
    double hw = s.stroke && s.strokeWidth > 0 ? s.strokeWidth / 2 : 0;
    if (s.kind == rt::Shape::Kind::Line || s.kind == rt::Shape::Kind::Polygon) {
      if (s.points.empty()) return {};
      double l = s.points[0].x, r = l, tp = s.points[0].y, b = tp;
      for (const auto& p : s.points) l = std::min(l, p.x), r = std::max(r, p.x), tp = std::min(tp, p.y), b = std::max(b, p.y);
      return grown({l, tp, std::max(r - l, 1e-6), std::max(b - tp, 1e-6)}, hw);
    }
    const rt::Rect box{std::min(s.x, s.x + s.w), std::min(s.y, s.y + s.h), std::abs(s.w), std::abs(s.h)};
    if (s.kind == rt::Shape::Kind::Text) {
      // Laid out once per shape: the content does not change while it is drawn.
      TextBoundsKey key{&s, s.text, s.fontSize, s.align, s.bold, s.x, s.y, s.w, s.h};
      auto it = textBoundsCache.find(&s);
      if (it != textBoundsCache.end() && it->second.first == key) return it->second.second;
      rt::Rect r = textBounds(font(s.bold), s.text, s.fontSize, s.align, {s.x, s.y, s.w, s.h}, true).united(box);
      if (textBoundsCache.size() > 20000) textBoundsCache.clear();
      textBoundsCache[&s] = {std::move(key), r};
      return r;
    }
    return grown(box, hw);
  }
  struct TextBoundsKey {
    const rt::Shape* shape;
    std::string text;
    double size;
    int align;
    bool bold;
    double x, y, w, h;
    bool operator==(const TextBoundsKey& o) const {
      return shape == o.shape && text == o.text && size == o.size && align == o.align && bold == o.bold &&
             x == o.x && y == o.y && w == o.w && h == o.h;
    }
  };
  std::unordered_map<const rt::Shape*, std::pair<TextBoundsKey, rt::Rect>> textBoundsCache;

  // The pixels a stage rectangle may ink, with a margin for anti-aliased edges and glyphs.
  static IRect pixelsOf(const rt::Rect& r) { return r.empty() ? IRect{} : outerPixels(r).grown(2); }

  rt::Rect clipBounds(const rt::Clip& c, const rt::Transform& tf) {
    rt::Rect r;
    // Follows the choices drawContent makes, so the two must change together: art of the current
    // frame, the text field, then visible children. tf already includes this clip's own transform.
    const rt::Symbol* sym = c.symbol();
    if (sym) {
      for (const auto& a : sym->art)
        if (a.first <= c.currentFrame() && c.currentFrame() <= a.last)
          for (const auto& s : a.shapes) r = r.united(tf.apply(shapeBounds(s)));
    }
    if (auto* tfld = dynamic_cast<const rt::TextField*>(&c))
      r = r.united(tf.apply(rt::Rect{0, 0, tfld->style.w, tfld->style.h}));
    for (const auto& ch : c.children()) {
      if (!ch || !ch->visible || ch->alpha <= 0) continue;
      r = r.united(clipBounds(*ch, tf.then(ch->localTransform())));
    }
    // Cut last, because the mask limits the children as well as the clip's own art.
    if (sym && sym->mask) r = r.intersected(tf.apply(*sym->mask));
    return r;
  }

  // ---- the tree

  void drawClip(const rt::Clip& c, const rt::Transform& parent, double alpha, const Target& t, const IRect& clip) {
    if (!c.visible) return;
    double a = std::min(1.0, alpha * c.alpha);
    if (!(a > 0)) return;  // also NaN
    rt::Transform tf = parent.then(c.localTransform());
    if (!std::isfinite(tf.sx) || !std::isfinite(tf.sy) || !std::isfinite(tf.tx) || !std::isfinite(tf.ty)) return;
    if (c.glow && c.glow->alpha > 0 && c.glow->strength > 0) {
      if (reach(reinterpret_cast<uintptr_t>(&c) * 2))
        outsideCover(clip, [&](const IRect& part) { drawGlowing(c, tf, a, t, part); });
      return;
    }
    drawContent(c, tf, a, t, clip);
  }

  void drawContent(const rt::Clip& c, const rt::Transform& tf, double a, const Target& t, const IRect& clipIn) {
    IRect clip = clipIn;
    const rt::Symbol* sym = c.symbol();
    if (sym && sym->mask) {
      clip = clip.intersected(centrePixels(tf.apply(*sym->mask)));
      if (clip.empty()) return;
    }
    if (sym && reach(reinterpret_cast<uintptr_t>(&c) * 2)) {
      const int f = c.currentFrame();
      // The clip's own boards hide its shapes before them.
      const std::vector<const Cover*>* own = nullptr;
      if (!ownBoards.empty()) {
        auto it = ownBoards.find(reinterpret_cast<uintptr_t>(&c) * 2);
        if (it != ownBoards.end()) own = &it->second;
      }
      size_t next = 0;
      const Hiding outer = hiding;
      for (const auto& art : sym->art)
        if (art.first <= f && f <= art.last)
          for (const auto& s : art.shapes) {
            if (own) {
              while (next < own->size() && (*own)[next]->shape == &s) ++next;
              hiding = outer;
              for (size_t i = next; i < own->size(); ++i) hiding.add((*own)[i]->inside.intersected(clip));
            }
            drawing = &c;
            drawShape(s, tf, a, t, clip);
          }
      hiding = outer;
    }
    auto* field = dynamic_cast<const rt::TextField*>(&c);
    if (field && reach(reinterpret_cast<uintptr_t>(&c) * 2 + 1)) {
      const rt::TextStyle& st = field->style;
      rt::Rect box{0, 0, st.w, st.h};
      IRect inner = clip.intersected(centrePixels(tf.apply(box)));
      if (!inner.empty())
        outsideCover(inner, [&](const IRect& part) {
          drawTextBox(font(st.bold), field->text, st.fontSize, st.align, box, true, tf, t, part, paintOf(st.color, a));
        });
    }
    for (const auto& ch : c.children())
      if (ch) drawClip(*ch, tf, a, t, clip);
  }

  int pixelScale = 1;

  // Blur radii of a glow in canvas pixels, and how far its halo reaches past the clip.
  void glowRadii(const rt::GlowFilter& g, int& rx, int& ry, int& margin) const {
    const int passes = std::clamp(g.quality, 1, 3);
    rx = std::clamp(int(std::lround(g.blurX / 2 * pixelScale)), 0, 64 * pixelScale);
    ry = std::clamp(int(std::lround(g.blurY / 2 * pixelScale)), 0, 64 * pixelScale);
    margin = std::max(rx, ry) * passes + 1;
  }

  // ---- what was drawn last, for drawing only what changed
  // One entry per clip that draws art or text (a glowing clip is one entry for all it holds),
  // in drawing order: which clip, a hash of everything its pixels depend on, and its pixels.
  struct Item {
    uintptr_t key;
    uint64_t hash;
    IRect box;
  };
  std::vector<Item> drawn;
  const Canvas* drawnCanvas = nullptr;
  int drawnW = -1, drawnH = -1;
  IRect canvasRect;

  static uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdULL;
    return h ^ (h >> 33);
  }
  static uint64_t bitsOf(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
  }
  static uint64_t mixTransform(uint64_t h, const rt::Transform& tf, double a, const IRect& clip) {
    for (double d : {tf.sx, tf.sy, tf.tx, tf.ty, a}) h = mix(h, bitsOf(d));
    for (int v : {clip.x0, clip.y0, clip.x1, clip.y1}) h = mix(h, uint64_t(uint32_t(v)));
    return h;
  }

  void listClip(const rt::Clip& c, const rt::Transform& parent, double alpha, const IRect& clip,
                std::vector<Item>& out) {
    if (!c.visible) return;
    double a = std::min(1.0, alpha * c.alpha);
    if (!(a > 0)) return;
    rt::Transform tf = parent.then(c.localTransform());
    if (!std::isfinite(tf.sx) || !std::isfinite(tf.sy) || !std::isfinite(tf.tx) || !std::isfinite(tf.ty)) return;
    if (c.glow && c.glow->alpha > 0 && c.glow->strength > 0) {
      const rt::GlowFilter& g = *c.glow;
      int rx, ry, margin;
      glowRadii(g, rx, ry, margin);
      const rt::Rect bounds = clipBounds(c, tf);
      if (bounds.empty()) return;
      IRect region = outerPixels(bounds).grown(margin).intersected(clip.grown(margin));
      IRect box = region.intersected(clip).intersected(canvasRect);
      if (region.empty() || box.empty()) return;
      std::vector<Item> inner;
      const bool wasGlow = listingGlow;
      listingGlow = true;
      listContent(c, tf, 1.0, region, inner);
      listingGlow = wasGlow;
      uint64_t h = mixTransform(0x676c6f77, tf, a, region);
      for (double d : {double(g.color), g.alpha, g.blurX, g.blurY, g.strength, double(g.quality)}) h = mix(h, bitsOf(d));
      for (const Item& it : inner) {
        h = mix(mix(h, it.key), it.hash);
        for (int v : {it.box.x0, it.box.y0, it.box.x1, it.box.y1}) h = mix(h, uint64_t(uint32_t(v)));
      }
      out.push_back({reinterpret_cast<uintptr_t>(&c) * 2, h, box});
      return;
    }
    listContent(c, tf, a, clip, out);
  }

  void listContent(const rt::Clip& c, const rt::Transform& tf, double a, const IRect& clipIn, std::vector<Item>& out) {
    IRect clip = clipIn;
    const rt::Symbol* sym = c.symbol();
    if (sym && sym->mask) {
      clip = clip.intersected(centrePixels(tf.apply(*sym->mask)));
      if (clip.empty()) return;
    }
    if (sym) {
      const int f = c.currentFrame();
      rt::Rect r;
      uint64_t h = mixTransform(reinterpret_cast<uintptr_t>(sym), tf, a, clip);
      bool any = false;
      for (const auto& art : sym->art)
        if (art.first <= f && f <= art.last) {
          any = true;
          h = mix(h, reinterpret_cast<uintptr_t>(&art));
          for (const auto& s : art.shapes)
            if (s.alpha * a > 0) r = r.united(tf.apply(shapeBounds(s)));
        }
      IRect box = pixelsOf(r).intersected(clip).intersected(canvasRect);
      if (any && !box.empty()) {
        if (!listingGlow) findCover(*sym, f, tf, a, clip, out.size());
        out.push_back({reinterpret_cast<uintptr_t>(&c) * 2, h, box});
      }
    }
    if (auto* field = dynamic_cast<const rt::TextField*>(&c)) {
      const rt::TextStyle& st = field->style;
      IRect box = clip.intersected(centrePixels(tf.apply(rt::Rect{0, 0, st.w, st.h}))).intersected(canvasRect);
      if (!box.empty() && !field->text.empty()) {
        uint64_t h = mixTransform(std::hash<std::string>()(field->text), tf, a, clip);
        for (double d : {st.w, st.h, st.fontSize, double(st.color), double(st.align), double(st.bold)}) h = mix(h, bitsOf(d));
        out.push_back({reinterpret_cast<uintptr_t>(&c) * 2 + 1, h, box});
      }
    }
    for (const auto& ch : c.children())
      if (ch) listClip(*ch, tf, a, clip, out);
  }

  // ---- what an opaque board hides
  // A rectangle or round rectangle filled with an opaque colour (or a gradient of opaque
  // colours) at full opacity paints every pixel it covers wholly with exactly that colour,
  // whatever lies beneath. What is drawn
  // before it in those pixels cannot show, so it is drawn only in the bands around them (the
  // inspection panel's board over the close-up and the room). Pixels are the same: the
  // rasteriser works in stage pixels, so a shape drawn in parts is the shape drawn whole.
  struct Cover {
    size_t index;            // the entry of the clip that draws the board
    const rt::Shape* shape;  // the board among the clip's shapes
    IRect inside;            // the pixels it paints wholly
  };
  // The boards that hide what is being drawn: those of later entries, then those of the
  // clip's own shapes still to come.
  struct Hiding {
    static constexpr int kMax = 4;
    IRect r[kMax];
    int n = 0;
    void add(const IRect& x) {
      if (n < kMax && !x.empty()) r[n++] = x;
    }
  };
  std::vector<Cover> covers;  // found by the last list()
  bool listingGlow = false;   // a glowing clip's content is drawn as one picture: no cover there
  bool hidingOn = true;
  Hiding hiding;              // what the walk draws now is drawn only outside these
  std::unordered_map<uintptr_t, Hiding> hiddenBy;  // entries drawn only outside boards after them
  std::unordered_map<uintptr_t, std::vector<const Cover*>> ownBoards;  // an entry's own boards

  // A fill that paints the pixels it covers wholly with an opaque colour: one colour, or a
  // gradient all of whose stops are opaque (its colour at each pixel is opaque too).
  static bool paintsOpaque(const rt::Shape& s) {
    if (!s.gradient) return ((s.fill >> 24) & 0xFF) == 0xFF;
    for (const rt::Gradient::Stop& st : s.gradient->stops)
      if (((st.colour >> 24) & 0xFF) != 0xFF) return false;
    return !s.gradient->stops.empty();
  }

  void findCover(const rt::Symbol& sym, int f, const rt::Transform& tf, double a, const IRect& clip, size_t index) {
    if (!(tf.sx > 0) || !(tf.sy > 0)) return;
    for (const auto& art : sym.art) {
      if (art.first > f || f > art.last) continue;
      for (const auto& s : art.shapes) {
        if (s.kind != rt::Shape::Kind::Rect && s.kind != rt::Shape::Kind::RoundRect) continue;
        if (!paintsOpaque(s) || s.blur > 0 || a * s.alpha != 1.0 || !(s.w > 0) || !(s.h > 0)) continue;
        const rt::Rect b = tf.apply(rt::Rect{s.x, s.y, s.w, s.h});
        // A rectangle paints the pixels inside its edges wholly; a round rectangle its middle
        // band (between the round corners, top to bottom), kept a little off the corners' points.
        IRect in{int(std::ceil(b.x)), int(std::ceil(b.y)), int(std::floor(b.right())), int(std::floor(b.bottom()))};
        if (s.kind == rt::Shape::Kind::RoundRect && s.radius > 0) {
          const double r = std::min({s.radius, s.w / 2, s.h / 2}) * tf.sx + 0.01;
          in = {int(std::ceil(b.x + r)), int(std::ceil(b.y + 0.01)), int(std::floor(b.right() - r)),
                int(std::floor(b.bottom() - 0.01))};
        }
        in = in.intersected(clip).intersected(canvasRect);
        if (size_t(in.x1 - in.x0) * size_t(in.y1 - in.y0) >= 4096) covers.push_back({index, &s, in});
      }
    }
  }

  static size_t areaOf(const IRect& r) { return r.empty() ? 0 : size_t(r.x1 - r.x0) * size_t(r.y1 - r.y0); }

  // Gives each entry the walk draws (from `from` on: those before are in the still picture or
  // go into a new one) the board after it that hides the most of it, when that is worth
  // drawing the entry in bands.
  void chooseCover(const std::vector<Item>& now, size_t from, const IRect& area) {
    hiding.n = 0;
    hiddenBy.clear();
    ownBoards.clear();
    if (covers.empty() || !hidingOn) return;
    for (const Cover& cv : covers)
      if (cv.index >= from && cv.index < now.size()) ownBoards[now[cv.index].key].push_back(&cv);
    for (size_t i = from; i < now.size(); ++i) {
      // The two boards that hide the most of it.
      const IRect* by[2] = {nullptr, nullptr};
      size_t most[2] = {1024, 1024};
      for (const Cover& cv : covers) {
        if (cv.index <= i || cv.index >= now.size()) continue;
        const size_t hidden = areaOf(now[i].box.intersected(cv.inside).intersected(area));
        if (hidden > most[0]) {
          by[1] = by[0], most[1] = most[0];
          by[0] = &cv.inside, most[0] = hidden;
        } else if (hidden > most[1]) {
          by[1] = &cv.inside, most[1] = hidden;
        }
      }
      if (by[0]) {
        Hiding& h = hiddenBy[now[i].key];
        for (const IRect* r : by)
          if (r) h.add(r->intersected(area));
      }
    }
  }
  // Calls `draw` with the parts of `clip` the walk draws: all of it, or the bands around the
  // boards that hide what is drawn now.
  template <class F>
  void outsideCover(const IRect& clip, F&& draw, int from = 0) {
    for (int i = from; i < hiding.n; ++i) {
      const IRect& b = hiding.r[i];
      if (clip.intersected(b).empty()) continue;
      outsideBoard(clip, b, [&](const IRect& part) { outsideCover(part, draw, i + 1); });
      return;
    }
    draw(clip);
  }
  // Calls `draw` with the bands of `c` around `b` (top, bottom, left, right), or with all of
  // `c` when `b` misses it.
  template <class F>
  static void outsideBoard(const IRect& c, const IRect& b, F&& draw) {
    if (c.intersected(b).empty()) {
      draw(c);
      return;
    }
    const IRect bands[4] = {{c.x0, c.y0, c.x1, std::min(c.y1, b.y0)},
                            {c.x0, std::max(c.y0, b.y1), c.x1, c.y1},
                            {c.x0, std::max(c.y0, b.y0), std::min(c.x1, b.x0), std::min(c.y1, b.y1)},
                            {std::max(c.x0, b.x1), std::max(c.y0, b.y0), c.x1, std::min(c.y1, b.y1)}};
    for (const IRect& part : bands)
      if (!part.empty()) draw(part);
  }

  // ---- texts prepared ahead (Renderer::prepareText)
  struct TextToPrepare {
    const rt::Shape* shape;
    rt::Transform tf;
  };
  std::vector<TextToPrepare> textsToPrepare;
  size_t textsNext = 0;
  std::unordered_set<uint64_t> textsPrepared;  // artHash() of a text shape and its transform
  // The text shapes of every clip's frames but the one it shows (drawn already), hidden clips
  // too, at the clip's transform.
  void findTexts(const rt::Clip& c, const rt::Transform& parent) {
    const rt::Transform tf = parent.then(c.localTransform());
    if (!std::isfinite(tf.sx) || !std::isfinite(tf.sy) || !std::isfinite(tf.tx) || !std::isfinite(tf.ty)) return;
    if (const rt::Symbol* sym = c.symbol()) {
      const int f = c.currentFrame();
      for (const auto& art : sym->art) {
        if (art.first <= f && f <= art.last) continue;
        for (const auto& s : art.shapes)
          if (s.kind == rt::Shape::Kind::Text && textsPrepared.insert(artHash(&s, kFill, tf)).second)
            textsToPrepare.push_back({&s, tf});
      }
    }
    for (const auto& ch : c.children())
      if (ch) findTexts(*ch, tf);
  }

  // ---- the still layer
  // A picture of the first entries of the list drawn over black, kept while those entries stay
  // as they are (the same clips in the same order with the same hashes and pixels): a draw
  // starts from it and draws only the entries after them. It covers the part of the list that
  // did not change since the previous draw (the room under an open close-up, say, while
  // something in the close-up moves): a whole draw takes it on the way, at the end of that
  // part; a region draw copies that part into it over the region from the canvas, where the
  // canvas holds it, or draws it there once the part has stood for two draws, and later regions
  // grow it (`valid`). It is dropped when one of its entries changes where it holds pixels, goes,
  // or has another come before it.
  struct Still {
    std::vector<Item> items;
    Pixels px;
    int w = 0, h = 0;
    IRect valid;  // the pixels that hold those entries: all of them when a whole draw kept it
  } still;
  std::unordered_set<uintptr_t> stillKeys;  // the keys of its entries
  std::vector<Item> lastSeen;               // the list of the previous draw
  size_t lastSame = 0;                      // how many of its first entries stood then
  // During a walk: the entries in the still picture are skipped (`skipping`); the canvas is
  // kept as the still picture just before the entry `snapKey` is drawn (`snapping`), and the
  // walk stops drawing there when it only makes the still picture (`halting`).
  bool skipping = false, snapping = false, halting = false, halted = false;
  uintptr_t snapKey = 0;
  size_t snapCount = 0;
  const std::vector<Item>* walkList = nullptr;
  const Pixels* walkPixels = nullptr;

  static bool sameItem(const Item& a, const Item& b) {
    return a.key == b.key && a.hash == b.hash && a.box.x0 == b.box.x0 && a.box.y0 == b.box.y0 &&
           a.box.x1 == b.box.x1 && a.box.y1 == b.box.y1;
  }
  void keepStill(int w, int h) {
    still.items.assign(walkList->begin(), walkList->begin() + long(snapCount));
    if (walkPixels != &still.px) {
      still.px = *walkPixels;
      still.valid = {0, 0, w, h};
    }
    still.w = w, still.h = h;
    stillKeys.clear();
    for (const Item& it : still.items) stillKeys.insert(it.key);
    snapping = false;
    if (halting) halted = true;
  }
  // The picture's memory is kept for the next one (a canvas's worth, which it costs anyway).
  void dropStill() {
    still.items.clear();
    still.w = still.h = 0;
    still.valid = {};
    stillKeys.clear();
  }
  // The walk reaches the place of an entry of the list (or of something that draws nothing,
  // which is not in the list); false when it is not to be drawn. Keys are looked up rather
  // than entries counted because a region's walk leaves out masked clips outside the region.
  bool reach(uintptr_t key) {
    if (halted) return false;
    if (skipping && stillKeys.count(key)) return false;
    if (snapping && key == snapKey) {
      keepStill(walkW, walkH);
      if (halted) return false;
    }
    // Making the still picture over a part that the entry after it may miss (a masked clip
    // outside it): what comes after is not drawn into it either.
    if (halting && !stillKeys.count(key)) return false;
    if (!hiddenBy.empty()) {
      auto it = hiddenBy.find(key);
      if (it != hiddenBy.end()) hiding = it->second;
      else hiding.n = 0;
    }
    return true;
  }
  int walkW = 0, walkH = 0;

  void walk(const rt::Stage& stage, Pixels& px, int w, int h, const IRect& area) {
    Target t{px.data(), w, h, 0, 0};
    walkPixels = &px;
    walkW = w, walkH = h;
    rt::Transform id{double(pixelScale), double(pixelScale), 0, 0};
    if (const rt::Clip* r = stage.root()) drawClip(*r, id, 1, t, area);
    if (const rt::Clip* o = stage.overlay()) drawClip(*o, id, 1, t, area);
    if (snapping && snapCount == walkList->size()) keepStill(w, h);
    skipping = snapping = halting = halted = false;
    hiding.n = 0;
    hiddenBy.clear();
    ownBoards.clear();
    walkPixels = nullptr;
  }

  // Opaque black in `area`, sixteen bytes a store; rows that lie end to end are one run.
  static void fillBlack(Pixels& px, int w, const IRect& area) {
    const uint32_t black = 0xFF000000u;  // R, G, B 0 and A 255 in memory order
    const size_t width = size_t(area.x1 - area.x0);
    if (width == size_t(w)) {
      fillWords(px.data() + size_t(area.y0) * w * 4, width * size_t(area.y1 - area.y0), black);
      return;
    }
    for (int y = area.y0; y < area.y1; ++y) fillWords(px.data() + (size_t(y) * w + area.x0) * 4, width, black);
  }

  // Makes the still picture the first `n` entries of `now` over `want` where it does not hold
  // them yet (outside `has`, a part of `want` it holds already): copied from the canvas `from`
  // when it holds them there, but for the boxes `stale` (see canvasHolds()), and drawn from
  // black in those boxes or without a canvas.
  void keepBeneath(const rt::Stage& stage, const std::vector<Item>& now, size_t n, const IRect& want,
                   const IRect& has, const Canvas* from = nullptr, const std::vector<IRect>* stale = nullptr) {
    const int w = canvasRect.x1, h = canvasRect.y1;
    still.px.resize(size_t(w) * h * 4);
    still.items.assign(now.begin(), now.begin() + long(n));
    still.w = w, still.h = h;
    stillKeys.clear();
    for (const Item& it : still.items) stillKeys.insert(it.key);
    skipping = false;
    snapCount = n;
    snapKey = now[n].key;
    const auto drawPart = [&](const IRect& part) {
      fillBlack(still.px, w, part);
      snapping = halting = true;
      walk(stage, still.px, w, h, part);
    };
    outsideBoard(want, has, [&](const IRect& part) {
      if (!from) {
        drawPart(part);
        return;
      }
      copyRows(still.px, from->rgba, w, part);
      for (const IRect& box : *stale)
        if (!box.intersected(part).empty()) drawPart(box.intersected(part));
    });
    if (still.items.size() == n) still.valid = want;
    else dropStill();
  }
  static void copyRows(Pixels& to, const Pixels& from, int w, const IRect& part) {
    for (int y = part.y0; y < part.y1; ++y) {
      const size_t at = (size_t(y) * w + part.x0) * 4;
      std::memcpy(to.data() + at, from.data() + at, size_t(part.x1 - part.x0) * 4);
    }
  }

  // How many of the first entries of `now` the canvas holds, when the last drawChanged() drew
  // it with the entries `shown`: those found in `shown` as they are, in the same order
  // (`shownAt` gets where). Wherever no other entry of `shown` inks, the canvas is a picture of
  // those entries alone, as the still picture is.
  static size_t canvasHolds(const std::vector<Item>& now, const std::vector<Item>& shown,
                            std::vector<uint32_t>& shownAt) {
    shownAt.clear();
    size_t j = 0;
    for (const Item& it : now) {
      while (j < shown.size() && shown[j].key != it.key) ++j;
      if (j == shown.size() || !sameItem(shown[j], it)) break;
      shownAt.push_back(uint32_t(j++));
    }
    return shownAt.size();
  }
  // The boxes within `within` where the canvas does not hold the first `n` of those entries:
  // those of the other entries of `shown`, put together where that draws hardly more.
  static void staleBoxes(const std::vector<Item>& shown, const std::vector<uint32_t>& shownAt, size_t n,
                         const IRect& within, std::vector<IRect>& out) {
    out.clear();
    for (size_t j = 0, i = 0; j < shown.size(); ++j) {
      if (i < n && shownAt[i] == j) {
        ++i;
        continue;
      }
      const IRect b = shown[j].box.intersected(within);
      if (!b.empty()) out.push_back(b);
    }
    putTogether(out, 0, false, 6);
  }
  // Puts boxes together into the rectangle round two of them where that is at most `slack`
  // pixels more than the two, and where they overlap when `apart` is asked for; more than
  // `most` boxes become the one round them all (each box costs a walk of the tree).
  static void putTogether(std::vector<IRect>& boxes, size_t slack, bool apart, size_t most) {
    const auto round = [](const IRect& a, const IRect& b) {
      return IRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    const auto together = [&](const IRect& a, const IRect& b) {
      return areaOf(round(a, b)) <= areaOf(a) + areaOf(b) + slack || (apart && !a.intersected(b).empty());
    };
    for (bool again = boxes.size() <= 4 * most; again;) {
      again = false;
      for (size_t i = 0; i < boxes.size() && !again; ++i)
        for (size_t j = i + 1; j < boxes.size() && !again; ++j)
          if (together(boxes[i], boxes[j])) {
            boxes[i] = round(boxes[i], boxes[j]);
            boxes.erase(boxes.begin() + long(j));
            again = true;
          }
    }
    if (boxes.size() > most) {
      for (size_t i = 1; i < boxes.size(); ++i) boxes[0] = round(boxes[0], boxes[i]);
      boxes.resize(1);
    }
  }
  static size_t areaOfAll(const std::vector<IRect>& boxes) {
    size_t a = 0;
    for (const IRect& b : boxes) a += areaOf(b);
    return a;
  }

  // How many entries of the still picture `now` begins with. An entry of it that changed
  // without touching its pixels (a clock ticking beside the region it covers), before and after,
  // is taken as it is now.
  size_t stillHeld(const std::vector<Item>& now, int w, int h) {
    if (still.w != w || still.h != h || still.items.empty() || still.items.size() > now.size()) return 0;
    for (size_t i = 0; i < still.items.size(); ++i) {
      Item& was = still.items[i];
      if (sameItem(was, now[i])) continue;
      if (was.key != now[i].key || !was.box.intersected(still.valid).empty() ||
          !now[i].box.intersected(still.valid).empty())
        return 0;
      was = now[i];
    }
    return still.items.size();
  }

  // Draws the stage into the `areas` of `out`, which do not overlap (see paint()), the largest
  // first: its draw keeps the still picture, the others only use it.
  void paint(const rt::Stage& stage, Canvas& out, std::vector<IRect> areas, const std::vector<Item>& now,
             const std::vector<Item>* shown = nullptr) {
    ++draws;
    drawTime = stage.now();
    std::sort(areas.begin(), areas.end(), [](const IRect& a, const IRect& b) { return areaOf(a) > areaOf(b); });
    for (size_t i = 0; i < areas.size(); ++i) {
      if (i == 0) paintWalk(stage, out, areas[i], now, shown);
      else paintAlso(stage, out, areas[i], now);
    }
    forgetUnusedOutlines();
  }
  // Another region of the same draw, from the still picture when it holds all of it.
  void paintAlso(const rt::Stage& stage, Canvas& out, const IRect& area, const std::vector<Item>& now) {
    size_t held = stillHeld(now, out.width, out.height);
    if (!within(area, still.valid)) held = 0;
    walkList = &now;
    drawAbove(stage, out, area, now, held, false, 0);
  }
  static bool within(const IRect& a, const IRect& b) {
    return a.x0 >= b.x0 && a.y0 >= b.y0 && a.x1 <= b.x1 && a.y1 <= b.y1;
  }
  std::vector<uint32_t> shownAt;
  std::vector<IRect> stale;
  // Draws the stage into `area` of `out` (a canvas of the stage's size), whose list of entries
  // is `now`: from the still picture where it holds, else over black.
  void paintWalk(const rt::Stage& stage, Canvas& out, const IRect& area, const std::vector<Item>& now,
                 const std::vector<Item>* shown) {
    const int w = out.width, h = out.height;
    size_t held = stillHeld(now, w, h);  // entries in the still picture
    if (held == 0 && still.w) dropStill();
    size_t same = 0;  // entries as they were in the previous draw
    while (same < now.size() && same < lastSeen.size() && sameItem(now[same], lastSeen[same])) ++same;
    const bool stood = same > held && same == lastSame && same < now.size();
    lastSeen = now;
    lastSame = same;
    walkList = &now;
    const bool whole = area.x0 == 0 && area.y0 == 0 && area.x1 == w && area.y1 == h;
    // A region of the canvas that holds the part beneath (but for a few boxes, where entries
    // went, changed or lie above it): the still picture of that part is copied from the canvas
    // and drawn in those boxes alone. A thing that comes over the room (a pickup flaring up)
    // then costs what it draws and a copy, from its first draw on.
    const size_t holds = !whole && shown ? canvasHolds(now, *shown, shownAt) : 0;
    bool copied = false;  // the canvas holds the still picture over the region, outside `stale`
    if (holds > held && holds < now.size()) {
      staleBoxes(*shown, shownAt, holds, area, stale);
      if (4 * areaOfAll(stale) <= 3 * areaOf(area)) {
        keepBeneath(stage, now, holds, area, IRect{}, &out, &stale);
        held = still.items.size() == holds ? holds : 0;
        copied = held > 0;
      }
    }
    // The canvas as the source of the part beneath, for the first `n` entries (see keepBeneath).
    const auto source = [&](size_t n) -> const Canvas* { return n <= holds && n > 0 ? &out : nullptr; };
    if (held > 0 && !within(area, still.valid)) {
      if (!whole && held == same && same < now.size()) {
        // The region reaches past what the picture holds: the same entries are drawn into it
        // where it lacks them, over the rectangle round both when that is not much more than
        // the region, else over the region alone.
        const IRect round{std::min(area.x0, still.valid.x0), std::min(area.y0, still.valid.y0),
                          std::max(area.x1, still.valid.x1), std::max(area.y1, still.valid.y1)};
        const bool grow = areaOf(round) <= areaOf(still.valid) + 2 * areaOf(area);
        const Canvas* from = source(held);
        if (from) staleBoxes(*shown, shownAt, held, grow ? round : area, stale);
        if (grow) keepBeneath(stage, now, held, round, still.valid, from, &stale);
        else keepBeneath(stage, now, held, area, IRect{}, from, &stale);
        held = still.items.size() == same ? same : 0;
      } else if (!(!whole && stood)) {
        held = 0;  // not of use to this draw, kept for the next
      }
    }
    if (!whole && stood && held < same) {
      // The part that stood for two draws goes into the still picture over the region, which
      // this draw would draw anyway: a region the next draws redraw (a thing flying over the
      // room, say) then costs a copy of it and what lies above.
      const Canvas* from = source(same);
      if (from) staleBoxes(*shown, shownAt, same, area, stale);
      keepBeneath(stage, now, same, area, IRect{}, from, &stale);
      held = still.items.size() == same ? same : 0;
    }
    drawAbove(stage, out, area, now, held, copied, whole ? same : 0);
  }
  // Draws `area` of `out` from the still picture's first `held` entries (when `copied`, the
  // canvas holds them already but for the boxes `stale`), or from black, and the entries after
  // them; a whole draw keeps the still picture on the way at its first `snapAt` entries.
  void drawAbove(const rt::Stage& stage, Canvas& out, const IRect& area, const std::vector<Item>& now,
                 size_t held, bool copied, size_t snapAt) {
    const int w = out.width, h = out.height;
    const size_t same = snapAt;
    // The still picture, or black, goes only around the board drawn after it that paints the
    // most of the area wholly: its pixels come out the board's whatever lies beneath. When
    // this draw keeps a still picture on the way, only a board within that picture will do.
    const size_t before = same > held ? same : now.size();
    IRect board;
    if (hidingOn)
      for (const Cover& cv : covers)
        if (cv.index >= held && cv.index < before && areaOf(cv.inside.intersected(area)) > areaOf(board))
          board = cv.inside.intersected(area);
    if (copied) {
      for (const IRect& box : stale)
        outsideBoard(box, board, [&](const IRect& part) { copyRows(out.rgba, still.px, w, part); });
    } else if (held > 0) {
      outsideBoard(area, board, [&](const IRect& part) { copyRows(out.rgba, still.px, w, part); });
    } else {
      outsideBoard(area, board, [&](const IRect& part) { fillBlack(out.rgba, w, part); });
    }
    if (held == now.size() && held > 0) return;  // all of it is in the still picture
    skipping = held > 0;
    snapping = same > held;
    snapCount = same;
    snapKey = snapping && same < now.size() ? now[same].key : 0;
    chooseCover(now, snapping ? same : held, area);
    walk(stage, out.rgba, w, h, area);
    walkList = nullptr;
  }

  std::vector<Item> list(const rt::Stage& stage) {
    std::vector<Item> out;
    out.reserve(drawn.size() + 16);
    covers.clear();
    rt::Transform id{double(pixelScale), double(pixelScale), 0, 0};
    if (const rt::Clip* r = stage.root()) listClip(*r, id, 1, canvasRect, out);
    if (const rt::Clip* o = stage.overlay()) listClip(*o, id, 1, canvasRect, out);
    return out;
  }

  // The clip is drawn into a layer of its own; the layer's alpha, blurred and tinted, is drawn
  // first, then the layer on top. The clip's opacity applies to both, as one picture.
  void drawGlowing(const rt::Clip& c, const rt::Transform& tf, double a, const Target& t, const IRect& clip) {
    const rt::GlowFilter& g = *c.glow;
    const int passes = std::clamp(g.quality, 1, 3);
    int rx, ry, margin;
    glowRadii(g, rx, ry, margin);
    const rt::Rect bounds = clipBounds(c, tf);
    if (bounds.empty()) return;  // draws nothing, so no halo either
    IRect region = outerPixels(bounds).grown(margin).intersected(clip.grown(margin));
    if (region.empty()) return;
    const int w = region.x1 - region.x0, h = region.y1 - region.y0;
    std::vector<uint8_t> layerPx(size_t(w) * h * 4, 0);
    Target layer{layerPx.data(), w, h, region.x0, region.y0};
    const Hiding was = hiding;
    std::unordered_map<uintptr_t, Hiding> hides;
    hides.swap(hiddenBy);  // the layer is a picture of its own: all of it is drawn
    hiding.n = 0;
    drawContent(c, tf, 1.0, layer, region);
    hides.swap(hiddenBy);
    hiding = was;

    std::vector<uint8_t> halo(size_t(w) * h);
    for (size_t i = 0; i < halo.size(); ++i) halo[i] = layerPx[i * 4 + 3];
    boxBlur(halo, w, h, rx, ry, passes);
    // The halo goes beneath the clip inside the layer, then the layer is drawn as one picture.
    const Paint gp = paintOf(g.color, std::min(1.0, g.alpha));
    const double strength = std::max(0.0, g.strength);
    for (size_t i = 0; i < halo.size(); ++i) {
      uint8_t* d = &layerPx[i * 4];
      int ga = int(std::min(255.0, halo[i] * strength) * gp.a + 0.5);
      if (ga <= 0 || d[3] == 255) continue;
      int inv = 255 - d[3];
      int under = (ga * inv + 127) / 255;  // the halo's share beneath the clip's own pixels
      d[0] = uint8_t(std::min(255, d[0] + (gp.r * under + 127) / 255));
      d[1] = uint8_t(std::min(255, d[1] + (gp.g * under + 127) / 255));
      d[2] = uint8_t(std::min(255, d[2] + (gp.b * under + 127) / 255));
      d[3] = uint8_t(std::min(255, d[3] + under));
    }
    compositeLayer(t, clip, layer, a);
  }
};

Renderer::Renderer(AssetReader reader, const std::string& fontPath) : impl_(std::make_unique<Impl>()) {
  impl_->reader = std::move(reader);
  std::vector<uint8_t> bytes;
  // A font that cannot be read is not an error here; fontLoaded() tells the caller.
  if (impl_->reader && impl_->reader(fontPath, bytes)) impl_->regular.load(std::move(bytes));
  std::string boldPath = fontPath;
  auto dot = boldPath.rfind(".ttf");
  if (dot != std::string::npos) {
    // The bold face is looked for beside the regular one: fonts/DejaVuSans.ttf leads to
    // fonts/DejaVuSans-Bold.ttf. If it does not load, font() falls back to the regular face.
    boldPath.insert(dot, "-Bold");
    std::vector<uint8_t> b;
    if (impl_->reader(boldPath, b)) impl_->bold.load(std::move(b));
  }
}

Renderer::~Renderer() = default;

bool Renderer::fontLoaded() const { return impl_->regular.loaded(); }

namespace {
IRect unitedPixels(const IRect& a, const IRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
bool samePixels(const IRect& a, const IRect& b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
PixelRect toPixelRect(const IRect& r) {
  if (r.empty()) return {};
  return {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
}
// Positions (into `seq`) of one longest strictly increasing subsequence.
std::vector<char> longestIncreasing(const std::vector<int>& seq) {
  std::vector<int> tails, tailAt, prev(seq.size(), -1);
  for (size_t i = 0; i < seq.size(); ++i) {
    size_t k = std::lower_bound(tails.begin(), tails.end(), seq[i]) - tails.begin();
    if (k == tails.size()) tails.push_back(seq[i]), tailAt.push_back(int(i));
    else tails[k] = seq[i], tailAt[k] = int(i);
    prev[i] = k > 0 ? tailAt[k - 1] : -1;
  }
  std::vector<char> in(seq.size(), 0);
  for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = prev[i]) in[i] = 1;
  return in;
}
}  // namespace

void Renderer::setPixelScale(int k) {
  k = std::clamp(k, 1, 4);
  if (k != impl_->pixelScale) impl_->drawnCanvas = nullptr;
  impl_->pixelScale = k;
}
int Renderer::pixelScale() const { return impl_->pixelScale; }

void Renderer::draw(const rt::Stage& stage, Canvas& out) {
  const int k = impl_->pixelScale;
  const int w = std::max(1, int(std::lround(stage.width() * k)));
  const int h = std::max(1, int(std::lround(stage.height() * k)));
  if (out.width != w || out.height != h || out.rgba.size() != size_t(w) * h * 4) out.resize(w, h);
  draw(stage, out, PixelRect{0, 0, w, h});
}

void Renderer::draw(const rt::Stage& stage, Canvas& out, const PixelRect& region) {
  const int k = impl_->pixelScale;
  const int w = std::max(1, int(std::lround(stage.width() * k)));
  const int h = std::max(1, int(std::lround(stage.height() * k)));
  if (out.width != w || out.height != h || out.rgba.size() != size_t(w) * h * 4) {
    draw(stage, out);
    return;
  }
  IRect all{0, 0, w, h};
  IRect area = IRect{region.x, region.y, region.x + region.w, region.y + region.h}.intersected(all);
  if (area.empty()) return;
  impl_->canvasRect = all;
  impl_->paint(stage, out, {area}, impl_->list(stage));
}

void Renderer::setHiding(bool on) { impl_->hidingOn = on; }

void Renderer::forgetDrawn() {
  impl_->drawnCanvas = nullptr;
  impl_->lastSeen.clear();
  impl_->lastSame = 0;
  impl_->dropStill();
}

void Renderer::forgetOutlines() { impl_->forgetOutlines(); }

void Renderer::prepareText(const rt::Stage& stage) {
  Impl& m = *impl_;
  m.textsToPrepare.clear();
  m.textsNext = 0;
  if (m.textsPrepared.size() > 20000) m.textsPrepared.clear();
  rt::Transform id{double(m.pixelScale), double(m.pixelScale), 0, 0};
  if (const rt::Clip* r = stage.root()) m.findTexts(*r, id);
  if (const rt::Clip* o = stage.overlay()) m.findTexts(*o, id);
}

size_t Renderer::keptGlyphs() const { return impl_->regular.glyphsKept() + impl_->bold.glyphsKept(); }

bool Renderer::prepareSomeText(int texts) {
  Impl& m = *impl_;
  for (int i = 0; i < texts && m.textsNext < m.textsToPrepare.size(); ++i) {
    const Impl::TextToPrepare& t = m.textsToPrepare[m.textsNext++];
    Font& f = m.font(t.shape->bold);
    // Glyphs made ahead must not fill the cache so far that it is let go, with those in use.
    if (f.glyphsKept() > Font::kMostGlyphs / 2) continue;
    const rt::Shape& s = *t.shape;
    prepareTextBox(f, s.text, s.fontSize, s.align, {s.x, s.y, s.w, s.h}, true, t.tf);
  }
  return m.textsNext < m.textsToPrepare.size();
}

size_t Renderer::keptOutlineBytes() const { return impl_->keptBytes; }

PixelRect Renderer::drawChanged(const rt::Stage& stage, Canvas& out) {
  Impl& m = *impl_;
  const int k = m.pixelScale;
  const int w = std::max(1, int(std::lround(stage.width() * k)));
  const int h = std::max(1, int(std::lround(stage.height() * k)));
  m.canvasRect = {0, 0, w, h};
  std::vector<Impl::Item> now = m.list(stage);
  const bool fresh = m.drawnCanvas != &out || m.drawnW != w || m.drawnH != h || out.width != w ||
                     out.height != h || out.rgba.size() != size_t(w) * h * 4;
  // The pixels to draw anew, as boxes that do not overlap: a clock ticking in a corner while
  // something moves across the room is drawn as two regions, not as the rectangle round both.
  std::vector<IRect> boxes;
  const auto add = [&](const IRect& b) {
    if (!b.intersected(m.canvasRect).empty()) boxes.push_back(b.intersected(m.canvasRect));
  };
  if (fresh) {
    boxes.push_back(m.canvasRect);
  } else {
    // The old and new pixels of every entry that came, went or changed; entries that kept
    // their look but changed their stacking relative to the others count as changed too.
    std::unordered_map<uintptr_t, int> before;
    before.reserve(m.drawn.size() * 2);
    for (size_t i = 0; i < m.drawn.size(); ++i) before.emplace(m.drawn[i].key, int(i));
    std::vector<char> kept(m.drawn.size(), 0);
    std::vector<int> oldIndex, newIndex;
    for (size_t j = 0; j < now.size(); ++j) {
      auto it = before.find(now[j].key);
      if (it == before.end()) {
        add(now[j].box);
        continue;
      }
      const Impl::Item& was = m.drawn[it->second];
      kept[it->second] = 1;
      if (was.hash != now[j].hash || !samePixels(was.box, now[j].box)) {
        add(was.box);
        add(now[j].box);
      } else {
        oldIndex.push_back(it->second);
        newIndex.push_back(int(j));
      }
    }
    for (size_t i = 0; i < m.drawn.size(); ++i)
      if (!kept[i]) add(m.drawn[i].box);
    std::vector<char> inOrder = longestIncreasing(oldIndex);
    for (size_t q = 0; q < oldIndex.size(); ++q)
      if (!inOrder[q]) add(now[newIndex[q]].box);
  }
  std::vector<Impl::Item> shown = std::move(m.drawn);  // what the canvas holds
  m.drawn = std::move(now);
  m.drawnCanvas = &out;
  m.drawnW = w, m.drawnH = h;
  if (boxes.empty()) return {};
  Impl::putTogether(boxes, size_t(128 * 128), true, 4);
  IRect dirty;
  for (const IRect& b : boxes) dirty = unitedPixels(dirty, b);
  if (fresh && (out.width != w || out.height != h || out.rgba.size() != size_t(w) * h * 4)) out.resize(w, h);
  m.paint(stage, out, std::move(boxes), m.drawn, fresh ? nullptr : &shown);
  return toPixelRect(dirty);
}

double Renderer::textWidth(const std::string& text, double size, bool bold) const {
  const Font& f = impl_->font(bold);
  double w = 0;
  // For text of several lines the widest one counts; no lines give 0.
  for (const auto& line : layoutText(f, text, size, 0).lines) w = std::max(w, line.width);
  return w;
}

std::vector<std::string> Renderer::missingAssets() const {
  // Copied from a set, so the paths come sorted and without repeats.
  return {impl_->missing.begin(), impl_->missing.end()};
}

std::vector<uint8_t> encodePng(const Canvas& c) {
  std::vector<uint8_t> out;
  // A canvas whose buffer does not match its size yields an empty result, since the encoder would
  // read past the end.
  if (c.width <= 0 || c.height <= 0 || c.rgba.size() != size_t(c.width) * c.height * 4) return out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        auto* p = static_cast<uint8_t*>(data);
        // Appending lets the encoder deliver its output in any number of pieces.
        v->insert(v->end(), p, p + size);
      },
      &out, c.width, c.height, 4, c.rgba.data(), c.width * 4);
  return out;
}

}  // namespace render
