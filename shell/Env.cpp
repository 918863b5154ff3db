// The two globals of the game: the platform it was given and the running shell.
#include "shell/Ads.h"

namespace game {

namespace {
platform::Platform* g_platform = nullptr;
Ads* g_doc = nullptr;
}  // namespace

platform::Platform& plat() {
  // Without a platform every service is absent (all pointers null); operations then do nothing.
  static platform::Platform none;
  return g_platform ? *g_platform : none;
}
bool hasPlatform() { return g_platform != nullptr; }
void setPlatform(platform::Platform* p) { g_platform = p; }

Ads* doc() { return g_doc; }
void setDoc(Ads* a) { g_doc = a; }

}  // namespace game
