#include "render/stretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {

Canvas stretchCanvas(const Canvas& src, int winW, int winH) {
  if (winW <= 0 || winH <= 0 || src.width <= 0 || src.height <= 0) return Canvas(std::max(0, winW), std::max(0, winH));
  if (winW == src.width && winH == src.height) return src;
  Canvas out(winW, winH);
  const double sx = double(src.width) / winW, sy = double(src.height) / winH;
  // Pixel centres of the window sample the canvas at the matching stage point.
  std::vector<int> x0(winW), x1(winW);
  std::vector<int> fx(winW);
  for (int x = 0; x < winW; ++x) {
    double u = std::clamp((x + 0.5) * sx - 0.5, 0.0, double(src.width - 1));
    x0[x] = int(u);
    x1[x] = std::min(x0[x] + 1, src.width - 1);
    fx[x] = int((u - x0[x]) * 256);
  }
  // Bilinear weights of 0..256 per axis; the four products of a pixel are summed two channels
  // at a time in 16-bit lanes (the weights of a pixel add up to 256 × 256, shifted down by 8
  // before the second axis so that nothing overflows).
  auto lerp = [](uint32_t p, uint32_t q, uint32_t f) {
    uint32_t rb = (((p & 0x00FF00FFu) * (256 - f) + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((((p >> 8) & 0x00FF00FFu) * (256 - f) + ((q >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
  };
  auto word = [](const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  };
  for (int y = 0; y < winH; ++y) {
    double v = std::clamp((y + 0.5) * sy - 0.5, 0.0, double(src.height - 1));
    int y0 = int(v), y1 = std::min(y0 + 1, src.height - 1);
    uint32_t fy = uint32_t((v - y0) * 256);
    const uint8_t* r0 = &src.rgba[size_t(y0) * src.width * 4];
    const uint8_t* r1 = &src.rgba[size_t(y1) * src.width * 4];
    uint8_t* d = &out.rgba[size_t(y) * winW * 4];
    for (int x = 0; x < winW; ++x, d += 4) {
      uint32_t top = lerp(word(r0 + x0[x] * 4), word(r0 + x1[x] * 4), uint32_t(fx[x]));
      uint32_t bot = lerp(word(r1 + x0[x] * 4), word(r1 + x1[x] * 4), uint32_t(fx[x]));
      uint32_t px = lerp(top, bot, fy);
      std::memcpy(d, &px, 4);
    }
  }
  return out;
}

}  // namespace render
