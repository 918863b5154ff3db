#include "window_input.h"

#include <SDL.h>

namespace app {

WindowInput::WindowInput(rt::Stage& stage, ToStage toStage, std::function<void(const SDL_Event&)> others)
    : stage_(stage), toStage_(std::move(toStage)), others_(std::move(others)), focus_(stage) {}

void WindowInput::down(rt::Point p) {
  if (recorder_) recorder_->touch(SessionRecorder::Touch::Down, p);
  stage_.touchDown(p);
}

void WindowInput::up(rt::Point p) {
  if (recorder_) recorder_->touch(SessionRecorder::Touch::Up, p);
  stage_.touchUp(p);
}

void WindowInput::tapAt(rt::Point p) {
  if (fingerDown_ || mouseDown_) return;  // a finger is on the glass: it plays, not the keys
  stage_.touchMove(p);
  down(p);
  up(p);
}

void WindowInput::key(const SDL_Event& e) {
  SDL_Keycode k = e.key.keysym.sym;
  bool repeat = e.key.repeat != 0;
  switch (k) {
    case SDLK_TAB:
      if (e.key.keysym.mod & KMOD_SHIFT) focus_.previous();
      else focus_.next();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      if (repeat) break;
      if (auto p = focus_.activate()) tapAt(*p);
      break;
    case SDLK_LEFT:
    case SDLK_RIGHT:
      if (repeat) break;
      if (auto p = focus_.named(k == SDLK_LEFT ? kLeftArrow : kRightArrow)) tapAt(*p);
      break;
    default:
      break;
  }
}

void WindowInput::handle(const SDL_Event& e) {
  auto fingerToStage = [&](float nx, float ny) { return rt::Point{nx * stage_.width(), ny * stage_.height()}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      mouseDown_ = true;
      focus_.hide();
      down(toStage_(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      up(toStage_(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      stage_.touchMove(toStage_(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) break;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      focus_.hide();
      down(fingerToStage(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) stage_.touchMove(fingerToStage(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      up(fingerToStage(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
      // The app hears every key first (the game saves on a key press; Escape is the back key).
      if (others_) others_(e);
      key(e);
      break;
    default:
      // Focus, minimise, close.
      if (others_) others_(e);
      break;
  }
}

}  // namespace app
