// The window's input: the mouse and touch as one finger through the stretch of the stage over
// the window, and keyboard play (Tab / Shift+Tab walk a focus ring through the places that can
// be tapped, Enter or Space taps the focused one, the left and right arrow keys tap the shell's
// arrows). Every touch, from a finger, the mouse or a key, reaches the stage through one path,
// which a session recorder may watch. Events it does not take (window focus, closing, and every
// key, since the game saves on a key press) go on to `others`.
#pragma once
#include <functional>

#include "focus.h"
#include "recorder.h"
#include "rt/stage.h"

union SDL_Event;

namespace app {

class WindowInput {
 public:
  // Window pixels (of the window's logical size) to stage coordinates.
  using ToStage = std::function<rt::Point(double x, double y)>;
  WindowInput(rt::Stage& stage, ToStage toStage, std::function<void(const SDL_Event&)> others);

  void handle(const SDL_Event& e);
  void record(SessionRecorder* recorder) { recorder_ = recorder; }
  // Where the ring stands (focus().ring()): the frontend draws it over the stage's picture.
  const FocusRing& focus() const { return focus_; }

  // The shell's arrows, which the left and right arrow keys tap.
  static constexpr const char* kLeftArrow = "Left_btn";
  static constexpr const char* kRightArrow = "Right_btn";

 private:
  void down(rt::Point p);
  void up(rt::Point p);
  void tapAt(rt::Point p);
  void key(const SDL_Event& e);

  rt::Stage& stage_;
  ToStage toStage_;
  std::function<void(const SDL_Event&)> others_;
  SessionRecorder* recorder_ = nullptr;
  FocusRing focus_;
  // Only one finger plays at a time; the mouse is that finger when no touch is down.
  int64_t finger_ = 0;
  bool fingerDown_ = false, mouseDown_ = false;
};

}  // namespace app
