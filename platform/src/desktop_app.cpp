// The app lifecycle on the desktop: window focus and minimising, closing.
#include <sys/utsname.h>

#include <SDL.h>

#include "platform/desktop.h"

namespace platform {

// Turns SDL window and quit events into activate and deactivate signals and calls to quit(), and
// holds the machine's architecture name and the keep-awake switch. Events go through setActive,
// which passes on a change of state only.
std::string DesktopApp::architectureOf(const std::string& m) {
  if (m.rfind("arm", 0) == 0 || m.rfind("aarch64", 0) == 0) return "ARM";
  return m.empty() ? "unknown" : m;
}

DesktopApp::DesktopApp() {
  struct utsname u;
  arch_ = architectureOf(::uname(&u) == 0 ? u.machine : "");
}

void DesktopApp::setKeepAwake(bool on) {
  keepAwake_ = on;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void DesktopApp::setActive(bool on) {
  // Losing focus and then being minimised brings two events but one deactivate signal, as the
  // second finds the state unchanged.
  if (active_ == on) return;
  active_ = on;
  if (on) activate.emit();
  else deactivate.emit();
}

bool DesktopApp::handleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setActive(true);
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setActive(false);
          return true;
        case SDL_WINDOWEVENT_CLOSE:
          // Listeners get deactivate before quit() runs, unless the app was inactive already.
          setActive(false);
          quit();
          return true;
        default:
          return false;
      }
    case SDL_QUIT:
      setActive(false);
      quit();
      return true;
    default:
      return false;
  }
}

}  // namespace platform
