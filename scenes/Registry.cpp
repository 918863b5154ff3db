// The clip classes of the scene views, the loose pickups and the panel pages: one registration
// function per area, called here.
#include "scenes/f1/F1Views.h"
#include "scenes/f3/Symbol7_147.h"
#include "scenes/f6/F6Views.h"
#include "scenes/loose/LoosePickups.h"
#include "scenes/main/MainViews.h"
#include "scenes/panel/Pages.h"
#include "shell/Registry.h"

namespace game {

void registerSceneClasses(rt::ClassRegistry& reg) {
  registerPanelPages(reg);     // scenes/panel: the pages of the inspection panel
  registerLoosePickups(reg);   // scenes/loose: the twelve loose pickups
  registerThreeStepView(reg);  // scenes/f3: hotspot 7's three-step view and its companion
  registerMainViews(reg);      // scenes/main: the views of scene "main"
  registerF1Views(reg);        // scenes/f1: the views of scene "f1"
  registerF6Views(reg);        // scenes/f6: the views of scene "f6" and the escape
}

}  // namespace game
