// Paint beyond one flat colour: gradient fills, coverage masks that can be softened (a shape's
// feathered edges, its shadow) and the painting of a mask with a colour or a gradient.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "raster.h"
#include "rt/content.h"

namespace render {

// What a shape's pixels are painted with: one colour, or a gradient's colour at each pixel,
// at an opacity that multiplies the colours' own (the shape's and its clips' alpha).
class Shade {
 public:
  // One colour at opacity `alpha`.
  void solid(rt::Argb colour, double alpha);
  // A gradient whose points are in the units of `tf` (a clip's local units to stage pixels):
  // its colours at opacity `alpha`, then where it lies.
  void gradient(const rt::Gradient& g, const rt::Transform& tf, double alpha) {
    colours(g, alpha);
    place(g, tf);
  }
  void colours(const rt::Gradient& g, double alpha);
  // The colours of another gradient's shade (made by colours() from the same stops and alpha).
  void coloursOf(const Shade& other);
  void place(const rt::Gradient& g, const rt::Transform& tf);
  bool isGradient() const { return gradient_; }

  // Whether row y has one colour all along (one colour, or a gradient that runs straight up or
  // down); if so its colour word and its opacity 0..256.
  bool rowColour(int y, uint32_t& word, float& opacity) const;
  // Blends `n` pixels of row y from x on at coverage cover[i] × scale (0..1), which is whole
  // from pixel in0 to in1.
  void blendRow(const Target& t, int y, int x, int n, const float* cover, float scale, int in0, int in1) const;
  // Blends `n` pixels of row y from x on, all at one coverage (0..1), into `d` (pixel x).
  void blendRun(uint8_t* d, int x, int y, int n, float cover) const;
  // The runs of a row: pixels side by side that take one entry of the colour table (see
  // kTable). Each pixel's entry is worked out from its own place alone, so a pixel has the same
  // colour whether the row is painted whole or in parts.
  class Runs {
   public:
    Runs(const Shade& s, int x, int y, int n);
    // Each pixel's entry; none when one entry holds all along (end() gives it).
    const uint8_t* entries() const { return k_; }
    // Where the run of pixel i (0..n) ends, and its entry.
    int end(int i, uint8_t& k) const { return end(i, k, n_); }
    // The same, looking no further than pixel `limit` (i < limit <= n).
    int end(int i, uint8_t& k, int limit) const {
      if (!k_) {
        k = only_;
        return limit;
      }
      k = k_[i];
      int j = i + 1;
      // Eight entries at a time: the first that differs is the lowest byte of the difference.
      const uint64_t all = 0x0101010101010101ull * k;
      for (; j + 8 <= limit; j += 8) {
        uint64_t w;
        std::memcpy(&w, k_ + j, 8);
        if (const uint64_t diff = w ^ all) return j + (__builtin_ctzll(diff) >> 3);
      }
      while (j < limit && k_[j] == k) ++j;
      return j;
    }

   private:
    const uint8_t* k_ = nullptr;  // each pixel's entry; none for one entry all along, `only_`
    int n_;
    uint8_t only_ = 0;
  };
  // Blends pixels from .. to of the runs of a row, all at one coverage, into `d` (pixel from).
  void blendRuns(uint8_t* d, const Runs& runs, int from, int to, float cover) const;
  uint32_t word(uint8_t k) const { return words_[k]; }
  uint16_t opacity(uint8_t k) const { return opacities_[k]; }

  // The colour and opacity (0..256) where the gradient's parameter t (0..1 along it) is
  // `index` / (kTable - 1).
  static constexpr int kTable = 256;

 private:
  bool gradient_ = false;  // one colour: the table's first entry
  bool radial_ = false;
  // Stage pixel centre (x + 0.5, y + 0.5) to the gradient's parameter: linear,
  // t = t0 + x·tx + y·ty; radial, (u, v) = (u0 + x·ux, v0 + y·vy) and t = |(u, v)|.
  double t0_ = 0, tx_ = 0, ty_ = 0;
  double u0_ = 0, ux_ = 0, v0_ = 0, vy_ = 0;
  std::array<uint32_t, kTable> words_{};
  std::array<uint16_t, kTable> opacities_{};
  std::array<uint8_t, kTable> same_{};    // the first of the entries that paint as each does
  // blendRuns's pixels from .. to of a row whose entries are ks, into `d` (pixel from).
  void blendEntries(uint8_t* d, const uint8_t* ks, int from, int to, float cover) const;
  mutable std::vector<uint8_t> entries_;  // a row's, while it is painted
  // What entries_ holds: the entries of pixels cachedX_ .. cachedX_ + cachedN_ of a row whose
  // value along the gradient (linear: t at x = 0; radial: v²) is cachedRow_. A later row with
  // the same value (a gradient that runs across, or a row painted in parts) takes them over.
  mutable bool cached_ = false;
  mutable float cachedRow_ = 0;
  mutable int cachedX_ = 0, cachedN_ = 0;
};

// An 8-bit coverage plane over a rectangle of stage pixels.
struct Mask {
  IRect area;
  std::vector<uint8_t> a;  // (area.x1 - area.x0) × (area.y1 - area.y0), row by row
  int width() const { return area.x1 - area.x0; }
  uint8_t* row(int y) { return a.data() + size_t(y - area.y0) * size_t(width()); }
  const uint8_t* row(int y) const { return a.data() + size_t(y - area.y0) * size_t(width()); }
  // Sized to `area` and cleared.
  void reset(const IRect& area);
};

// The pixels of a mask made with the rasteriser: a premultiplied scratch picture of the mask's
// area, filled white where the shape lies, whose opacity is taken as the coverage.
class MaskPainter {
 public:
  // A cleared picture of `area` to fill into.
  Target begin(const IRect& area);
  // The coverage of what was filled into it since begin(), into those pixels of `out`.
  void end(Mask& out);

 private:
  std::vector<uint8_t> px_;
  IRect area_;
};

// The paint the mask is filled with in a MaskPainter's picture: opaque white.
Paint maskPaint();

// Softens a mask by a blur of about `radius` pixels each way (three box blurs of a third of it
// each: close to a Gaussian, and nothing reaches further than `radius` from where it was).
void blurMask(Mask& m, int radius);

// Fills `out` (its area set) from a mask `f` times smaller whose pixel (0, 0) covers the f × f
// pixels at out's top left: each pixel of `out` takes the small mask's coverage at its centre,
// mixed from the four nearest (bilinear).
void enlargeMask(const Mask& small, int f, Mask& out);

// Paints the mask, moved by (dx, dy) pixels, with `shade` into the target, inside `clip`.
void paintMask(const Mask& m, int dx, int dy, const Shade& shade, const Target& t, const IRect& clip);

}  // namespace render
