// Scene "f3": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end"): the look after it, without the pictures of the items already taken.
//   trSymbol5_707  hotspot 2  open15         pt2 pees2_taken
//   trSymbol1_679  hotspot 4  puzzlesolved3  nothing
//   trSymbol4_691  hotspot 6  puzzlesolved2  pt1 icon1_taken, pt2 pees1_taken
#include "hotspots/Blocks.h"
#include "scenes/f3/F3Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Hotspot 2: the jar, its lid off.
class trSymbol5_707 : public rt::Clip {
 public:
  rt::Clip* pt2 = nullptr;
  trSymbol5_707() {
    bind("pt2", pt2, 3);
    addFrameScript(1, &trSymbol5_707::frame1);
    addFrameScript(3, &trSymbol5_707::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::open15, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt2, MyVar::pees2_taken}});
  }
};

// Hotspot 4: the safe, open.
class trSymbol1_679 : public rt::Clip {
 public:
  trSymbol1_679() {
    addFrameScript(1, &trSymbol1_679::frame1);
    addFrameScript(3, &trSymbol1_679::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::puzzlesolved3, "end");
  }
  void frame3() { stop(); }
};

// Hotspot 6: the tile picture swung up, the niche below it.
class trSymbol4_691 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  trSymbol4_691() {
    bind("pt1", pt1, 3);
    bind("pt2", pt2, 3);
    addFrameScript(1, &trSymbol4_691::frame1);
    addFrameScript(3, &trSymbol4_691::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::puzzlesolved2, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::icon1_taken}, {pt2, MyVar::pees1_taken}});
  }
};

}  // namespace

namespace f3 {
void registerThumbnails(rt::ClassRegistry& reg) {
  reg.add<trSymbol5_707>("trSymbol5_707");
  reg.add<trSymbol1_679>("trSymbol1_679");
  reg.add<trSymbol4_691>("trSymbol4_691");
}
}  // namespace f3

}  // namespace game
