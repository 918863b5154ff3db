#include "render/stretch.h"

#include <algorithm>
#include <cmath>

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
  for (int y = 0; y < winH; ++y) {
    double v = std::clamp((y + 0.5) * sy - 0.5, 0.0, double(src.height - 1));
    int y0 = int(v), y1 = std::min(y0 + 1, src.height - 1);
    int fy = int((v - y0) * 256);
    const uint8_t* r0 = &src.rgba[size_t(y0) * src.width * 4];
    const uint8_t* r1 = &src.rgba[size_t(y1) * src.width * 4];
    uint8_t* d = &out.rgba[size_t(y) * winW * 4];
    for (int x = 0; x < winW; ++x, d += 4) {
      const uint8_t *a = r0 + x0[x] * 4, *b = r0 + x1[x] * 4, *c = r1 + x0[x] * 4, *e = r1 + x1[x] * 4;
      for (int k = 0; k < 4; ++k) {
        int top = a[k] * (256 - fx[x]) + b[k] * fx[x];
        int bot = c[k] * (256 - fx[x]) + e[k] * fx[x];
        d[k] = uint8_t((top * (256 - fy) + bot * fy + (1 << 15)) >> 16);
      }
    }
  }
  return out;
}

}  // namespace render
