// The page as a screen reader gets it: every place the focus ring can reach is also a real
// button in the page, named as the game names it (frontend/accessible.h), in the ring's order,
// laid over the canvas where the place is, and an aria-live region says politely what the game
// says. The buttons let fingers through to the canvas (pointer-events: none); assistive
// technology presses one with a click event, which taps its place through the kit's input rules
// as a finger would. The page's focus and the focus ring move together: focusing a button moves
// the ring to its place, and the ring moved by Tab brings the page's focus to its button.
// The buttons change only when the places, their names or their bounds change, and the live
// region only when something was said: a still screen costs nothing.
#pragma once
#include <functional>

#include "frontend/accessible.h"
#include "frontend/input.h"
#include "rt/stage.h"

namespace web {

class AccessibilityLayer {
 public:
  // `playable`: whether input may reach the game now; `wake`: asks the page for a frame, after a
  // press or a focus from the page changed the game.
  AccessibilityLayer(rt::Stage& stage, frontend::Input& input, std::function<bool()> playable,
                     std::function<void()> wake);
  ~AccessibilityLayer();

  // After each frame step: the buttons and the live region follow the game; `ringMoved` (the
  // step's) brings the page's focus to the button of the place the ring stands on.
  void afterStep(bool ringMoved);

  // From the page's buttons.
  void press(int id);
  void focused(int id);

 private:
  void showPlaces();
  rt::Stage& stage_;
  frontend::Input& input_;
  std::function<bool()> playable_;
  std::function<void()> wake_;
  frontend::AccessibleLayer layer_;
};

}  // namespace web
