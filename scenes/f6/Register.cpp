// Scene "f6": its clip classes, registered under their symbols' names.
#include "scenes/f6/F6Views.h"

namespace game {

void registerF6Views(rt::ClassRegistry& reg) {
  f6::registerGate(reg);
  f6::registerCloseUps(reg);
  f6::registerSafe(reg);
  f6::registerThumbnails(reg);
}

}  // namespace game
