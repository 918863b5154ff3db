/*
 * Moves the stage's clock by a bounded amount, then redraws only on a new revision; run() also
 * stores the cursor and ring state that hand() and ring() give out afterwards.
 */
#include "frontend/frame.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void FrameStep::advance(double elapsedMs, double sleptMs) {
  // With 40 ms slept and 1000 ms elapsed, the stage moves on 290.
  const double ms = std::min(elapsedMs, sleptMs + kMaxStepMs);
  if (ms > 0) stage_.advance(ms);
}

FrameStep::Result FrameStep::run(render::Canvas& canvas) {
  Result out;
  const bool hand = stage_.handCursorAt(stage_.pointer());
  out.handChanged = hand != hand_;
  hand_ = hand;

  if (stage_.revision() != drawnRevision_) {
    drawnRevision_ = stage_.revision();
    out.drawn = painter_.drawChanged(stage_, canvas);
  }
  // The ring follows its place, which may move or go away.
  out.ringMoved = ring_.update(focus_.ring());
  return out;
}

double FrameStep::untilDue() const {
  const double due = stage_.nextDue();
  if (std::isinf(due)) return due;
  return std::max(0.0, due - stage_.now());
}

}  // namespace frontend
