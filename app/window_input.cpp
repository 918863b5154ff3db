/*
 * Each SDL event given to handle() becomes one call on input_, is dropped, or goes to the others_
 * callback. Mouse positions pass through toStage_, while finger positions are scaled by the
 * stage's own size. Keys are translated by keyOf() first.
 */
#include "window_input.h"

#include <SDL.h>

namespace app {

// The stage is held by reference and must outlive this object. toStage is called unchecked on
// mouse events, so it must not be empty; others may be.
WindowInput::WindowInput(rt::Stage& stage, platform::App& app, ToStage toStage,
                         std::function<void(const SDL_Event&)> others)
    : stage_(stage), input_(stage, app, {/*escapeIsBack=*/true}), toStage_(std::move(toStage)),
      others_(std::move(others)) {}

frontend::Key WindowInput::keyOf(const SDL_Keysym& k, bool repeat) {
  using K = frontend::Key;
  K key;
  // The SDL keycode is kept for named keys too, and it ignores modifiers: A gives 97 with or
  // without Shift.
  key.code = int(k.sym);
  key.shift = (k.mod & KMOD_SHIFT) != 0;
  key.repeat = repeat;
  switch (k.sym) {
    case SDLK_TAB: key.name = K::Tab; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key.name = K::Enter; break;
    case SDLK_SPACE: key.name = K::Space; break;
    case SDLK_LEFT: key.name = K::Left; break;
    case SDLK_RIGHT: key.name = K::Right; break;
    case SDLK_ESCAPE: key.name = K::Escape; break;
    case SDLK_AC_BACK: key.name = K::Back; break;
    default: key.name = K::Other; break;
  }
  return key;
}

void WindowInput::handle(const SDL_Event& e) {
  // SDL gives touch points in parts of the window (0 to 1), which the stage fills.
  auto fingerAt = [&](float nx, float ny) { return rt::Point{nx * stage_.width(), ny * stage_.height()}; };
  // The copies SDL makes of touches as mouse events are left out: touch comes once, as touch.
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input_.mouseDown(toStage_(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input_.mouseUp(toStage_(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion is passed on whether or not a button is held.
      if (e.motion.which != SDL_TOUCH_MOUSEID) input_.mouseMove(toStage_(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      // On a stage 800 wide, a finger at x 0.25 lands at 200. The id tells simultaneous fingers
      // apart.
      input_.fingerDown(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input_.fingerMove(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      input_.fingerUp(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
      input_.key(keyOf(e.key.keysym, e.key.repeat != 0));
      break;
    // Releases stop here; without this case they would fall to the default and reach others_.
    case SDL_KEYUP:
      break;
    default:
      // Focus, minimise, close.
      if (others_) others_(e);
      break;
  }
}

}  // namespace app
