// Placeholder close-ups: every zoom view of the seven scenes opens one of these until the scene's
// own views replace it. Each is a box with a lid: tapping the lid plays a short opening sequence
// and the box stays open at "end". They give no item, set nothing of the saved record and retire
// no hotspot; whether a box was opened is remembered for the run only.
//
//   frame 1       Stop. If opened, show "end". Otherwise arm `mc` (the lid) as an opening spot:
//                 plays from frame 2.
//   frame 2       Input lock on (frames 2 to 5 are the opening sequence: the lid lifts).
//   frame 5       Input lock off.
//   frame 6 "end" Stop.
//
// One symbol, PlaceholderLook (hotspots.json), placed on frame 2 of every placeholder zoom view
// (Zoom_<scene>_m<n> in assets/content/scenes/*.json), whose own art draws the close-up's panel
// around it.
#include <map>
#include <string>

#include "hotspots/Blocks.h"
#include "rt/clip.h"
#include "shell/Registry.h"

namespace game {

using namespace blocks;

namespace {

// Opened lids of this run, by the zoom view's symbol.
bool& openedLid(const rt::Clip* look) {
  static std::map<std::string, bool> lids;
  return lids[look->parent() ? look->parent()->className() : look->className()];
}

class PlaceholderLook : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;

  PlaceholderLook() {
    bind("mc", mc, 1, 1);
    requireLabel("end");
    requireFrame(2);
    addFrameScript(1, &PlaceholderLook::frame1);
    addFrameScript(2, &PlaceholderLook::frame2);
    addFrameScript(5, &PlaceholderLook::frame5);
    addFrameScript(6, &PlaceholderLook::frame6);
  }

  void frame1() {
    stop();
    bool& opened = openedLid(this);
    if (chainTo(this, opened, "end")) return;
    openingSpot(this, mc, opened, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame5() { lockOff(); }
  void frame6() { stop(); }
};

}  // namespace

void registerPlaceholderViews(rt::ClassRegistry& reg) { reg.add<PlaceholderLook>("PlaceholderLook"); }

}  // namespace game
