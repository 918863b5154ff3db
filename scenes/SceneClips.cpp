// The clip classes of the scene views, the loose pickups and the panel pages: one registration
// function per area or file, called here.
#include "scenes/Scenes.h"
#include "scenes/f3/Symbol7_147.h"
#include "shell/Registry.h"

namespace game {

void registerSceneClasses(rt::ClassRegistry& reg) {
  registerPanelPages(reg);     // scenes/panel: the pages of the inspection panel
  registerLoosePickups(reg);   // scenes/loose: the twelve loose pickups
  registerThreeStepView(reg);  // scenes/f3: hotspot 7's three-step view and its companion
  // scene "main"
  registerMainViews(reg);
  registerSequenceLock(reg);
  registerMainThumbnails(reg);
  // scene "f1"
  registerF1Views(reg);
  registerF1DialLock(reg);
  registerF1Thumbnails(reg);
  // scene "f2"
  registerF2Views(reg);
  // scene "f3"
  registerF3Views(reg);
  registerF3DialLock(reg);
  registerF3SwapPuzzle(reg);
  registerF3Thumbnails(reg);
  // scene "f4"
  registerF4Views(reg);
  registerF4Thumbnails(reg);
  // scene "f5"
  registerF5Views(reg);
  registerF5DialLock(reg);
  registerF5Thumbnails(reg);
  // scene "f6"
  registerF6Gate(reg);
  registerF6Views(reg);
  registerF6Safe(reg);
  registerF6Thumbnails(reg);
}

}  // namespace game
