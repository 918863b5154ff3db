// Scene "f3": its clip classes, registered under their symbols' names.
#include "scenes/f3/F3Views.h"

namespace game {

void registerF3Views(rt::ClassRegistry& reg) {
  f3::registerViews(reg);
  f3::registerDialLock(reg);
  f3::registerSwapPuzzle(reg);
  f3::registerThumbnails(reg);
}

}  // namespace game
