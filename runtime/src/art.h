// Internal helpers of the runtime: hit tests and bounds of single shapes.
#pragma once
#include "rt/content.h"

namespace rt {

// Whether a shape covers a point (local units): closed shapes by their exact outline (a filled
// shape inside, polygons by the non-zero winding rule; an outline-only shape near its line),
// lines within half their width plus 2, text and images by their box. A shape with neither fill
// nor stroke draws nothing and takes nothing.
bool shapeHit(const Shape& s, Point p);
// The box a shape covers, its stroke included; empty when it covers nothing.
Rect shapeBounds(const Shape& s);

}  // namespace rt
