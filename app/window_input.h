// The window's events in the frontend kit's terms (frontend/input.h holds the rules): the mouse
// and touch as stage points through the stretch of the stage over the window, SDL's keys as
// frontend::Key. Events that are not input (window focus, minimising, closing) go on to
// `others`.
#pragma once
#include <functional>

#include "frontend/input.h"

union SDL_Event;
struct SDL_Keysym;

namespace app {

class WindowInput {
 public:
  // Window pixels (of the window's logical size) to stage coordinates.
  using ToStage = std::function<rt::Point(double x, double y)>;
  WindowInput(rt::Stage& stage, platform::App& app, ToStage toStage, std::function<void(const SDL_Event&)> others);

  void handle(const SDL_Event& e);
  void record(frontend::SessionRecorder* recorder) { input_.record(recorder); }
  const frontend::FocusRing& focus() const { return input_.focus(); }

  // An SDL key as the kit's key: Escape is Escape (a screen's Back, else the back key) and
  // Android's back key the back key.
  static frontend::Key keyOf(const SDL_Keysym& k, bool repeat);

 private:
  rt::Stage& stage_;
  frontend::Input input_;
  ToStage toStage_;
  std::function<void(const SDL_Event&)> others_;
};

}  // namespace app
