#include "raster.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

inline int div255(int v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}

inline int clampByte(double v) {
  int i = static_cast<int>(v + 0.5);
  return i < 0 ? 0 : i > 255 ? 255 : i;
}

// How much of the pixel span [p, p + 1) lies inside [lo, hi).
inline double overlap(int p, double lo, double hi) {
  double a = std::max<double>(p, lo), b = std::min<double>(p + 1, hi);
  return b > a ? b - a : 0;
}

}  // namespace

IRect IRect::intersected(const IRect& o) const {
  IRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  if (r.empty()) return {};
  return r;
}

static int clampInt(double v) {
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
    const rt::Point& q = c[(i + 1) % n];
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
  if ((a < 0) != hole) std::reverse(contour.begin(), contour.end());
  contours_.push_back(std::move(contour));
}

// ---------------------------------------------------------------- blending

void blendPixel(uint8_t* d, int r, int g, int b, int a) {
  if (a >= 255) {
    d[0] = uint8_t(r), d[1] = uint8_t(g), d[2] = uint8_t(b), d[3] = 255;
    return;
  }
  int k = 255 - a;
  d[0] = uint8_t(div255(r * a + d[0] * k));
  d[1] = uint8_t(div255(g * a + d[1] * k));
  d[2] = uint8_t(div255(b * a + d[2] * k));
  d[3] = uint8_t(a + div255(d[3] * k));
}

void blendRow(const Target& t, int y, int x0, int x1, const float* cover, const Paint& p) {
  uint8_t* d = t.at(x0, y);
  const float k = float(p.a * 255.0);
  for (int x = x0; x < x1; ++x, d += 4) {
    float c = cover[x - x0];
    if (c <= 0) continue;
    int a = static_cast<int>(std::min(c, 1.0f) * k + 0.5f);
    if (a > 0) blendPixel(d, p.r, p.g, p.b, a);
  }
}

void blendMask(const Target& t, const IRect& clip, int x, int y, int w, int h, const uint8_t* mask,
               int stride, const Paint& p) {
  IRect area = IRect{x, y, x + w, y + h}.intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const int k = std::clamp(int(p.a * 256 + 0.5), 0, 256);
  for (int yy = area.y0; yy < area.y1; ++yy) {
    const uint8_t* m = mask + size_t(yy - y) * stride + (area.x0 - x);
    uint8_t* d = t.at(area.x0, yy);
    for (int xx = area.x0; xx < area.x1; ++xx, ++m, d += 4) {
      if (!*m) continue;
      int a = (*m * k) >> 8;
      if (a > 0) blendPixel(d, p.r, p.g, p.b, a);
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

void Rasterizer::fill(const Path& path, const Target& t, const IRect& clip, const Paint& p) {
  if (p.a <= 0) return;
  edges_.clear();
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const auto& c : path.contours()) {
    for (size_t i = 0, n = c.size(); i < n; ++i) {
      rt::Point a = c[i], b = c[(i + 1) % n];
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
      minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
      if (a.y == b.y) continue;
      Edge e;
      e.dir = b.y > a.y ? 1 : -1;
      if (a.y > b.y) std::swap(a, b);
      e.x0 = a.x, e.y0 = a.y, e.x1 = b.x, e.y1 = b.y;
      e.dxdy = (b.x - a.x) / (b.y - a.y);
      edges_.push_back(e);
    }
  }
  if (edges_.empty()) return;
  IRect area = outerPixels({minX, minY, maxX - minX, maxY - minY}).intersected(clip).intersected(t.extent());
  if (area.empty()) return;

  order_.resize(edges_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  std::sort(order_.begin(), order_.end(), [&](int a, int b) { return edges_[a].y0 < edges_[b].y0; });
  active_.clear();

  const int W = area.x1 - area.x0;
  cover_.assign(W + 2, 0.f);
  diff_.assign(W + 2, 0.f);
  constexpr int kSub = 4;
  constexpr float kWeight = 1.0f / kSub;
  size_t next = 0;
  // Skip the edges that end above the area (clipped off).
  const double startY = area.y0;

  for (int y = area.y0; y < area.y1; ++y) {
    int lo = W, hi = -1;
    auto addSpan = [&](double xa, double xb) {
      xa = std::max(xa, double(area.x0)) - area.x0;
      xb = std::min(xb, double(area.x1)) - area.x0;
      if (xb <= xa) return;
      int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
      if (ia == ib) {
        cover_[ia] += float(xb - xa) * kWeight;
      } else {
        cover_[ia] += float(ia + 1 - xa) * kWeight;
        diff_[ia + 1] += kWeight;
        diff_[ib] -= kWeight;
        cover_[ib] += float(xb - ib) * kWeight;
      }
      lo = std::min(lo, ia);
      hi = std::max(hi, ib);
    };
    for (int s = 0; s < kSub; ++s) {
      double sy = y + (s + 0.5) / kSub;
      while (next < order_.size() && edges_[order_[next]].y0 <= sy) {
        int e = order_[next++];
        if (edges_[e].y1 > startY) active_.push_back(e);
      }
      crossings_.clear();
      for (size_t i = 0; i < active_.size();) {
        const Edge& e = edges_[active_[i]];
        if (e.y1 <= sy) {
          active_[i] = active_.back();
          active_.pop_back();
          continue;
        }
        crossings_.push_back({e.x0 + (sy - e.y0) * e.dxdy, e.dir});
        ++i;
      }
      if (crossings_.empty()) continue;
      std::sort(crossings_.begin(), crossings_.end(),
                [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return a.first < b.first; });
      int winding = 0;
      double xa = 0;
      for (const auto& c : crossings_) {
        int before = winding;
        winding += c.second;
        if (before == 0 && winding != 0) xa = c.first;
        else if (before != 0 && winding == 0) addSpan(xa, c.first);
      }
    }
    if (hi < 0) {
      if (active_.empty() && next >= order_.size()) break;
      continue;
    }
    hi = std::min(hi, W - 1);
    float acc = 0;
    for (int x = lo; x <= hi; ++x) {
      acc += diff_[x];
      cover_[x] += acc;
    }
    blendRow(t, y, area.x0 + lo, area.x0 + hi + 1, &cover_[lo], p);
    std::fill(cover_.begin() + lo, cover_.begin() + hi + 2, 0.f);
    std::fill(diff_.begin() + lo, diff_.begin() + std::min(W + 2, hi + 3), 0.f);
  }
}

void Rasterizer::fillRect(const rt::Rect& r, const Target& t, const IRect& clip, const Paint& p) {
  if (p.a <= 0 || r.empty()) return;
  IRect area = outerPixels(r).intersected(clip).intersected(t.extent());
  if (area.empty()) return;
  const int W = area.x1 - area.x0;
  cover_.resize(W);
  diff_.resize(W);
  for (int x = 0; x < W; ++x) diff_[x] = float(overlap(area.x0 + x, r.x, r.right()));
  for (int y = area.y0; y < area.y1; ++y) {
    float yc = float(overlap(y, r.y, r.bottom()));
    if (yc <= 0) continue;
    for (int x = 0; x < W; ++x) cover_[x] = diff_[x] * yc;
    blendRow(t, y, area.x0, area.x1, cover_.data(), p);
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
        int sum = 0;
        for (int x = 0; x < std::min(rx, w); ++x) sum += row[x];
        for (int x = 0; x < w; ++x) {
          if (x + rx < w) sum += row[x + rx];
          if (x - rx - 1 >= 0) sum -= row[x - rx - 1];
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
