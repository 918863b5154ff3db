// Hit tests and bounds of drawn shapes, in the owning clip's local units.
#include "art.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Width and height may come in negative, for a shape drawn leftwards or upwards. Here x = 50, w =
// -30 becomes x = 20, w = 30, so later code can rely on sizes of zero or more.
Rect normalised(double x, double y, double w, double h) {
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  return {x, y, w, h};
}

Rect grown(const Rect& r, double d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

// All four edges count as inside.
bool inBox(const Rect& r, Point p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.right() && p.y <= r.bottom();
}

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // A segment of no length would divide by zero; t = 0 makes the result the distance to a, which
  // polylineDistance relies on for a single point.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  // Keeps the nearest point between the ends. From (0,0) to (10,0) with p = (13,4), t = 1.3
  // becomes 1 and the distance is 5.
  t = std::clamp(t, 0.0, 1.0);
  double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

// Distance from p to the outline of a box (inside or outside).
double boxOutlineDistance(const Rect& r, Point p) {
  if (inBox(r, p)) {
    // Inside, the nearest of the four sides decides.
    return std::min({p.x - r.x, r.right() - p.x, p.y - r.y, r.bottom() - p.y});
  }
  // An axis on which p lies within the box adds 0, so beside a side the distance is straight and
  // past a corner it is diagonal.
  double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
  double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
  return std::sqrt(dx * dx + dy * dy);
}

bool inRoundRect(const Rect& r, double radius, Point p) {
  if (!inBox(r, p)) return false;
  // A radius above half the shorter side would make the corner circles overlap; in a 100 by 40
  // box, 30 becomes 20.
  double rad = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (rad <= 0) return true;
  // Only the four corner squares can miss.
  double cx = std::clamp(p.x, r.x + rad, r.right() - rad);
  // (cx, cy) is the nearest point of the box shrunk by rad. Away from the corners at least one
  // difference is 0 and the test passes; in a corner it is the circle's centre.
  double cy = std::clamp(p.y, r.y + rad, r.bottom() - rad);
  double dx = p.x - cx, dy = p.y - cy;
  return dx * dx + dy * dy <= rad * rad;
}

// Normalised radial coordinate: 1 on the ellipse's outline.
double ellipseRadius(const Rect& r, Point p) {
  double rx = r.w / 2, ry = r.h / 2;
  // A flat ellipse has no radial scale; infinity fails both comparisons in shapeHit.
  if (rx <= 0 || ry <= 0) return INFINITY;
  double dx = (p.x - (r.x + rx)) / rx, dy = (p.y - (r.y + ry)) / ry;
  return std::sqrt(dx * dx + dy * dy);
}

// Non-zero winding rule, as the renderer fills polygons.
bool inPolygon(const std::vector<Point>& pts, Point p) {
  int winding = 0;
  size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % n];
    // The sign tells on which side of the edge a to b the point lies.
    double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    // One end counts when level with p and the other does not, so a vertex shared by two edges is
    // not counted twice and horizontal edges are skipped.
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0) ++winding;
    } else if (b.y <= p.y && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

double polylineDistance(const std::vector<Point>& pts, Point p, bool closed) {
  double best = INFINITY;
  if (pts.size() == 1) return segmentDistance(p, pts[0], pts[0]);
  for (size_t i = 0; i + 1 < pts.size(); ++i) best = std::min(best, segmentDistance(p, pts[i], pts[i + 1]));
  // With two points the closing edge would repeat the first one.
  if (closed && pts.size() > 2) best = std::min(best, segmentDistance(p, pts.back(), pts.front()));
  return best;
}

}  // namespace

bool shapeHit(const Shape& s, Point p) {
  const double band = s.strokeWidth / 2 + 2;  // how near an outline or a line counts as on it
  // A filled closed shape takes touches inside, an outline alone only near its line, and a shape
  // with neither draws nothing and takes nothing.
  const bool interior = s.filled();
  // Text and images pass without fill or stroke because their box alone decides.
  if (!interior && s.stroke == 0 && s.kind != Shape::Kind::Text && s.kind != Shape::Kind::Image) return false;
  const double half = s.stroke != 0 ? s.strokeWidth / 2 : 0;
  Rect box = normalised(s.x, s.y, s.w, s.h);
  switch (s.kind) {
    case Shape::Kind::Rect:
      if (interior) return inBox(grown(box, half), p);
      return boxOutlineDistance(box, p) <= band;
    case Shape::Kind::RoundRect:
      // The radius grows with the box, so the corner follows the outer edge of the stroke.
      if (interior) return inRoundRect(grown(box, half), s.radius + half, p);
      return boxOutlineDistance(box, p) <= band;
    case Shape::Kind::Ellipse: {
      double r = ellipseRadius(box, p);
      if (interior) return ellipseRadius(grown(box, half), p) <= 1;
      // Turns the radial difference into units by the shorter half-axis: in a 200 by 100 box, r =
      // 1.05 gives 0.05 * 50 = 2.5, a hit for a band of 3.
      return std::abs(r - 1) * std::min(box.w, box.h) / 2 <= band;
    }
    case Shape::Kind::Polygon:
      if (s.points.size() < 2) return false;
      if (interior && s.points.size() >= 3 && inPolygon(s.points, p)) return true;
      // Reached by a filled polygon when p is outside its fill, where the outer half of the stroke
      // still counts.
      if (s.stroke != 0) return polylineDistance(s.points, p, true) <= (interior ? half : band);
      return false;
    case Shape::Kind::Line:
      if (s.points.empty()) return false;
      return polylineDistance(s.points, p, false) <= band;
    case Shape::Kind::Text:
    case Shape::Kind::Image:
      return inBox(box, p);
  }
  return false;
}

Rect shapeBounds(const Shape& s) {
  const double half = s.stroke != 0 ? s.strokeWidth / 2 : 0;
  switch (s.kind) {
    case Shape::Kind::Rect:
    case Shape::Kind::RoundRect:
    case Shape::Kind::Ellipse: {
      Rect b = normalised(s.x, s.y, s.w, s.h);
      return b.empty() ? Rect{} : grown(b, half);
    }
    case Shape::Kind::Text:
    case Shape::Kind::Image:
      return normalised(s.x, s.y, s.w, s.h);
    case Shape::Kind::Line:
    case Shape::Kind::Polygon: {
      if (s.points.empty()) return {};
      double l = s.points[0].x, t = s.points[0].y, r = l, b = t;
      for (const Point& q : s.points) {
        l = std::min(l, q.x);
        r = std::max(r, q.x);
        t = std::min(t, q.y);
        b = std::max(b, q.y);
      }
      // A level or upright line has no extent on one axis, so it gets at least 0.5 on each side:
      // (0,0) to (50,0) with a thin stroke gives a box 51 by 1.
      double g = s.kind == Shape::Kind::Line ? std::max(half, 0.5) : half;
      return {l - g, t - g, r - l + 2 * g, b - t + 2 * g};
    }
  }
  return {};
}

}  // namespace rt
