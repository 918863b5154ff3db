// One frame step, the same in every frontend: the clock moves on, then input is handed to the
// stage, then the canvas is redrawn where the stage changed, and the frontend is told what to
// present (the drawn region, the focus ring, the cursor). Between steps the frontend sleeps until input comes or until untilDue() has
// passed, so that nothing runs while nothing changes: the window in its event wait, the page
// with no animation-frame callback asked for.
//
//   frontend::FrameStep step(stage, painter, input.focus());
//   step.advance(elapsedMs, sleptMs);
//   handInput();                       // lands at the time it came
//   auto f = step.run(canvas);
//   if (!f.drawn.empty()) present(canvas, f.drawn);
//   if (f.ringMoved) drawRing(step.ring());
//   sleepAtMost(step.untilDue());     // infinity: until input
#pragma once
#include <cstdint>
#include <optional>

#include "frontend/focus.h"
#include "frontend/startup.h"
#include "render/renderer.h"
#include "rt/stage.h"

namespace frontend {

class FrameStep {
 public:
  // After a stall (a hidden page, a stopped process, a slow frame) the game moves on by at most
  // this much more than the frontend chose to sleep.
  static constexpr double kMaxStepMs = 250;

  FrameStep(rt::Stage& stage, Painter& painter, const FocusRing& focus)
      : stage_(stage), painter_(painter), focus_(focus) {}

  struct Result {
    render::PixelRect drawn;   // canvas pixels drawn anew, to present; empty when none changed
    bool ringMoved = false;    // the focus ring came, went or moved: draw it again at ring()
    bool handChanged = false;  // the cursor over the pointer is to change to hand()
  };
  // The game's clock moved on by `elapsedMs` since the last step, of which the frontend chose to
  // sleep `sleptMs` (waiting for untilDue()), which counts whole. A frontend calls it before it
  // hands input to the stage, so a touch lands at the time it came: after a long sleep, what the
  // touch starts (a fade, a flight) starts then, and is not run through by the step after it.
  void advance(double elapsedMs, double sleptMs);
  // Draws only when something that shows may have changed (the stage's revision moved on); an
  // idle step costs a comparison.
  Result run(render::Canvas& canvas);

  // Game milliseconds from now to the next thing due: a timer, a tween's step or end, a frame of
  // a clip that plays. Infinity when nothing is pending: only input can change what shows then.
  double untilDue() const;

  const std::optional<rt::Rect>& ring() const { return ring_.at; }
  bool hand() const { return hand_; }

 private:
  rt::Stage& stage_;
  Painter& painter_;
  const FocusRing& focus_;
  uint64_t drawnRevision_ = ~uint64_t(0);
  RingShown ring_;
  bool hand_ = false;
};

}  // namespace frontend
