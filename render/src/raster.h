// The rasteriser's building blocks: a premultiplied RGBA target, filled paths with anti-aliased
// edges (coverage sampled on sub-scanlines, exact across each sub-scanline), an axis-aligned
// rectangle fast path, coverage masks (glyphs) and stretched images.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "rt/geom.h"

namespace render {

// Integer pixel rectangle in stage pixels: x0 <= x < x1, y0 <= y < y1.
struct IRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  IRect intersected(const IRect& o) const;
  IRect grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};
// The pixels a stage rectangle touches (outward rounding).
IRect outerPixels(const rt::Rect& r);
// The pixels whose centres lie inside a stage rectangle (used for masks: a mask edge is sharp).
IRect centrePixels(const rt::Rect& r);

// Premultiplied RGBA pixels covering stage pixels origin.x .. origin.x + w (a layer may sit
// anywhere on the stage).
struct Target {
  uint8_t* px = nullptr;
  int w = 0, h = 0;
  int ox = 0, oy = 0;
  IRect extent() const { return {ox, oy, ox + w, oy + h}; }
  uint8_t* at(int x, int y) const { return px + (size_t(y - oy) * w + size_t(x - ox)) * 4; }
};

class Shade;  // paint.h

// A colour to paint with: straight RGB 0..255 and an opacity 0..1 (the colour's own alpha times
// every multiplier down the tree).
struct Paint {
  int r = 0, g = 0, b = 0;
  double a = 1;
  // A gradient's colours in place of r, g, b (the opacities its own, `a` only the multiplier
  // they were made with); none for one colour.
  const Shade* shade = nullptr;
};
Paint paintOf(rt::Argb c, double alpha);

// A set of closed contours in stage coordinates, filled by the non-zero rule.
class Path {
 public:
  void clear() { contours_.clear(); }
  void add(std::vector<rt::Point> contour);  // closed implicitly
  // Adds a contour with a positive (or, when `hole`, negative) orientation so that overlapping
  // solid parts add up and holes cut out.
  void addOriented(std::vector<rt::Point> contour, bool hole = false);
  bool empty() const { return contours_.empty(); }
  const std::vector<std::vector<rt::Point>>& contours() const { return contours_; }

 private:
  std::vector<std::vector<rt::Point>> contours_;
};

// A path made ready to fill: its edges, top end first, in chains that run down the rows (the
// chains in the order they start, those that start together in the path's order), and the
// bounds of its points. A caller that fills the
// same path again keeps it instead of the path; when it says so (`keepRows`), the outline also
// keeps the coverage of the rows of the last few areas it was filled in, which depends only on
// the edges and the area, and a fill in one of those areas paints from it.
struct Outline {
  struct Edge {  // from (x0, y0) down to the row y1
    double x0, y0, y1;
    double dxdy;
  };
  std::vector<Edge> edges;
  // The edges in chains that run down the rows, each edge starting where the one before it
  // ends: chain i is edges[chains[i].first .. chains[i + 1].first), the chains in the order
  // they start (and one more at the end). `dir` is 1 where the path goes down, -1 up.
  struct Chain {
    uint32_t first;
    int dir;
  };
  std::vector<Chain> chains;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty() const { return edges.empty(); }

  bool keepRows = false;
  struct Rows {
    IRect area;
    std::vector<std::pair<uint32_t, uint32_t>> row;  // each row's changes: first, how many
    std::vector<int> events;                         // where coverage changes (row by row)
    std::vector<float> cover, diff;                  // the coverage and its change there
  };
  std::vector<Rows> rows;
  size_t nextRows = 0;  // the one to make again when a new area comes and all are taken
};

class Rasterizer {
 public:
  // Fills a path clipped to each of `n` rectangles that do not overlap: the same pixels as a
  // fill in each, with the edges made once.
  void fill(const Path& path, const Target& t, const IRect* clips, size_t n, const Paint& p);
  // Makes the outline of a path (what `out` held before is replaced).
  void makeOutline(const Path& path, Outline& out);
  // Fills a path's outline made already.
  void fill(Outline& outline, const Target& t, const IRect* clips, size_t n, const Paint& p);
  // Fills an axis-aligned rectangle (stage coordinates) with exact edge coverage.
  void fillRect(const rt::Rect& r, const Target& t, const IRect& clip, const Paint& p);

 private:
  using Edge = Outline::Edge;
  Outline outline_;  // of the path being filled
  std::vector<Edge> made_;
  struct MadeChain {  // made_[first .. end)
    uint32_t first, end;
    int dir;
  };
  std::vector<MadeChain> chainsMade_;
  std::vector<std::pair<double, int>> byStart_;
  // The chains that cross the rows being filled, in the order of their last crossings, and the
  // edge each is at.
  std::vector<uint32_t> active_, at_, nextActive_, nextAt_;
  struct Crossing {
    double x;
    int dir;
    uint32_t slot;  // of its chain in active_
  };
  std::vector<Crossing> crossings_;
  // A row's coverage and its changes, pixel by pixel; all zero outside fill().
  std::vector<float> cover_, diff_;
  // The pixels of a row where coverage changes, marked (a bit a pixel; all zero outside
  // fill()), and in order with the coverage and its change there.
  std::vector<uint64_t> marks_;
  std::vector<int> events_;
  std::vector<float> rowCover_, rowDiff_;
  // The last row's, for a row that takes it over.
  std::vector<int> keptEvents_;
  std::vector<float> keptCover_, keptDiff_;
  std::vector<float> rectCover_;  // fillRect's coverage of each column
  void fillArea(Outline& o, const Target& t, const IRect& area, const Paint& p);
  void paintRow(const Target& t, int y, int x0, int W, uint32_t colour, float k, const int* events,
                const float* cover, const float* diff, size_t n);
  // Gradient fills (paint.cpp): the gradient of the fill under way, and a row painted with it
  // pixel by pixel where its colour changes along the row.
  const Shade* shade_ = nullptr;
  void shadeRow(const Target& t, int y, int x0, int W, const int* events, const float* cover, const float* diff,
                size_t n);
  // fillRect's rows with a gradient, its columns' coverage made (whole from in0 to in1).
  void shadeRect(const rt::Rect& r, const Target& t, const IRect& area, int in0, int in1);
};

// Walks a row's coverage changes, as a fill keeps them: `n` pixels where coverage changes (in
// order, below `W`), with the coverage and the change of coverage there; between two of them it
// is constant. Calls `pixel(e, coverage)` for each such pixel and `run(from, to, coverage)` for
// the stretch of one coverage after it, where something is covered.
template <class Pixel, class Run>
__attribute__((always_inline)) inline void eachCoverage(int W, const int* events, const float* cover, const float* diff, size_t n, Pixel&& pixel,
                         Run&& run) {
  float acc = 0;
  for (size_t i = 0; i < n; ++i) {
    const int e = events[i];
    if (e >= W) break;
    acc += diff[i];
    pixel(e, cover[i] + acc);
    const int end = i + 1 < n ? std::min(events[i + 1], W) : W;
    if (end > e + 1 && acc > 0) run(e + 1, end, acc);
  }
}

// Four colour words at once where the compiler has vectors. Every channel times m / 256 (m
// 0..256), rounded down, as scalar blending does: the channel products are made in 16-bit
// lanes (each channel times m fits in 16 bits), which every SIMD level has a multiply for.
typedef uint32_t Words4 __attribute__((vector_size(16)));
typedef uint16_t Halves8 __attribute__((vector_size(16)));
// Each word by its own m: mm holds word i's twice, in lanes 2i and 2i + 1.
inline Words4 scale4(Words4 x, Halves8 mm) {
  const Words4 lanes = {0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu};
  const Words4 high = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u};
  Halves8 rb = (Halves8)(x & lanes) * mm;
  Halves8 ga = (Halves8)((x >> 8) & lanes) * mm;
  return (((Words4)(rb >> 8)) & lanes) | (((Words4)ga) & high);
}
inline Words4 scale4(Words4 x, uint32_t m) {
  const uint16_t m16 = uint16_t(m);
  return scale4(x, Halves8{m16, m16, m16, m16, m16, m16, m16, m16});
}

// Sets `n` pixels from `p` on to one colour word (R in the low byte).
void fillWords(uint8_t* p, size_t n, uint32_t word);
// Blends `n` pixels from `p` on with one opaque colour word at opacity a / 256 (a run of a fill).
void blendWords(uint8_t* p, int n, uint32_t word, uint32_t a);
// Blends one pixel: premultiplied source colour (r, g, b times a) at opacity a (0..255).
void blendPixel(uint8_t* d, int r, int g, int b, int a);
// Paints a run of pixels of a row with coverage values 0..1.
void blendRow(const Target& t, int y, int x0, int x1, const float* cover, const Paint& p);
// Paints an 8-bit coverage bitmap whose top-left pixel lies at stage pixel (x, y).
void blendMask(const Target& t, const IRect& clip, int x, int y, int w, int h, const uint8_t* mask,
               int stride, const Paint& p);
// Composites a premultiplied layer over the target at opacity `alpha`.
void compositeLayer(const Target& dst, const IRect& clip, const Target& layer, double alpha);

// A decoded picture, premultiplied RGBA.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
};
// Draws an image stretched into a stage rectangle (bilinear sampling, edge coverage).
void drawImage(const Image& img, const rt::Rect& r, const Target& t, const IRect& clip, double alpha);

// Blurs an 8-bit alpha plane with `passes` box blurs of the given radii (pixels).
void boxBlur(std::vector<uint8_t>& a, int w, int h, int rx, int ry, int passes);

}  // namespace render
