// Paint beyond one flat colour: gradient fills, coverage masks that can be softened (a shape's
// feathered edges, its shadow) and the painting of a mask with a colour or a gradient.
#pragma once
#include <array>
#include <cstdint>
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
  // A gradient whose points are in the units of `tf` (a clip's local units to stage pixels).
  void gradient(const rt::Gradient& g, const rt::Transform& tf, double alpha);
  bool isGradient() const { return gradient_; }

  // The colours of `n` pixels of row y from x on: opaque colour words (R in the low byte) and
  // their opacities 0..256.
  void row(int x, int y, int n, uint32_t* words, uint16_t* opacity) const;

  // The colour and opacity (0..256) where the gradient's parameter t (0..1 along it) is
  // `index` / (kTable - 1).
  static constexpr int kTable = 256;

 private:
  bool gradient_ = false;
  bool radial_ = false;
  uint32_t word_ = 0;
  uint16_t opacity_ = 0;
  // Stage pixel centre (x + 0.5, y + 0.5) to the gradient's parameter: linear,
  // t = t0 + x·tx + y·ty; radial, (u, v) = (u0 + x·ux, v0 + y·vy) and t = |(u, v)|.
  double t0_ = 0, tx_ = 0, ty_ = 0;
  double u0_ = 0, ux_ = 0, v0_ = 0, vy_ = 0;
  std::array<uint32_t, kTable> words_{};
  std::array<uint16_t, kTable> opacities_{};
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
  // The coverage of what was filled into it since begin().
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

// Paints the mask, moved by (dx, dy) pixels, with `shade` into the target, inside `clip`.
void paintMask(const Mask& m, int dx, int dy, const Shade& shade, const Target& t, const IRect& clip);

}  // namespace render
