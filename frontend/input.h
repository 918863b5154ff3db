// The input rules every frontend plays by. A frontend turns its own events into these calls once
// (window pixels or CSS pixels mapped to stage points, its own key codes to a Key) and the rules
// are the same everywhere:
//   - one finger plays at a time: a second finger is ignored until the first is lifted, and the
//     mouse is that finger while no touch is down;
//   - a touch hides the keyboard's focus ring;
//   - the keyboard: Tab / Shift+Tab walk the focus ring through the places a touch can reach,
//     Enter or Space taps the focused one, the left and right arrow keys tap the shell's arrows;
//   - Escape is offered to the game first (rt::Stage::backControl): on a screen with a Back of
//     its own (a close-up, a page of the inspection panel) it taps that Back; elsewhere it is the
//     app's back key where the frontend can be left by it (the window; a page is not). A
//     platform's own back key (Android's) is always the app's back key;
//   - a key tap goes through the same touch path as a finger, and never while a finger is down;
//   - the app hears every key first, once per press (the game saves on a key press).
// Every touch reaches the stage through one path, which a session recorder may watch.
#pragma once
#include <cstdint>
#include <optional>

#include "frontend/focus.h"
#include "frontend/recorder.h"
#include "platform/platform.h"
#include "rt/stage.h"

namespace frontend {

// A key press as the frontend saw it. `code` is the frontend's own code for the key (an SDL key
// code, a browser key code): what the app is told, and what a recording holds.
struct Key {
  enum Name { Tab, Enter, Space, Left, Right, Escape, Back, Other };
  Name name = Other;
  int code = 0;
  bool shift = false;
  bool repeat = false;  // held down: only Tab walks on; the app hears a key once per press
};

class Input {
 public:
  struct Options {
    // Where the game has no Back of its own, Escape is the app's back key: the app hears
    // kBackKey, then is left (App::pressBack). Else Escape is then a key like any other.
    bool escapeIsBack = true;
  };
  Input(rt::Stage& stage, platform::App& app, Options options);

  // Touch points, by the frontend's id of the finger.
  void fingerDown(int64_t id, rt::Point at);
  void fingerMove(int64_t id, rt::Point at);
  void fingerUp(int64_t id, rt::Point at);
  // The system took the touch away (a gesture, an alert): it ends off the stage, tapping nothing.
  void fingerCancel(int64_t id);
  // The mouse's left button and its moves.
  void mouseDown(rt::Point at);
  void mouseMove(rt::Point at);
  void mouseUp(rt::Point at);
  // True when the key is one of the game's play keys (Tab, Enter, Space, the arrows, Escape as
  // a screen's Back), which the frontend then keeps from doing anything else (a browser moving
  // its focus).
  bool key(const Key& k);

  // Assistive technology pressed the control of this clip (a click on its button in the page):
  // the ring comes to it and it is tapped where a finger would reach it. False when a touch
  // cannot reach it now, or a finger is down.
  bool activate(rt::Clip* clip);
  // The page's focus came to the control of this clip: the ring follows.
  void focusOn(rt::Clip* clip) {
    focus_.focusOn(clip);
    stage_.markChanged();
  }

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
  bool fingerOn() const { return fingerDown_ || mouseDown_; }

  rt::Stage& stage_;
  platform::App& app_;
  Options options_;
  SessionRecorder* recorder_ = nullptr;
  FocusRing focus_;
  int64_t finger_ = 0;
  bool fingerDown_ = false, mouseDown_ = false;
};

}  // namespace frontend
