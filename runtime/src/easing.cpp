// Easing curves of property tweens (Penner's equations).
#include <algorithm>
#include <cmath>

#include "rt/stage.h"

namespace rt {

// Progress outside 0 to 1 is pinned to the ends, so each curve finishes on exactly 1.
double ease(Easing e, double p) {
  if (!(p > 0)) return 0;  // also catches NaN
  if (p >= 1) return 1;
  switch (e) {
    case Easing::Linear:
      return p;
    case Easing::SineIn:
      return 1 - std::cos(p * M_PI / 2);
    // Four parabolas that meet at 1: at p = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the
    // second starts there.
    case Easing::BounceOut: {
      const double k = 7.5625, d = 2.75;
      if (p < 1 / d) return k * p * p;
      if (p < 2 / d) {
        p -= 1.5 / d;
        return k * p * p + 0.75;
      }
      if (p < 2.5 / d) {
        p -= 2.25 / d;
        return k * p * p + 0.9375;
      }
      p -= 2.625 / d;
      return k * p * p + 0.984375;
    }
    // Overshoots before settling: p = 0.5 gives about 1.088.
    case Easing::BackOut: {
      const double s = 1.70158;
      double q = p - 1;
      return q * q * ((s + 1) * q + s) + 1;
    }
    case Easing::Default:
      return p * (2 - p);  // quadratic ease-out
  }
  return p;
}

}  // namespace rt
