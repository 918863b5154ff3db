// Scene "f4": the thumbnails, the zoom views whose closed look in the cellar follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// (its label): the look after it, without the pictures of the items already taken.
//   uySymbol3_760   hotspot 1  "s1"  open3          pt1..pt3 sti1_taken..sti3_taken
//   uySymbol1_754   hotspot 2  "end" open6          nothing
//   uySymbol19_803  hotspot 6  "end" Allicon        pt1 watch_taken
//   uySymbol15_794  hotspot 7  "s1"  glass1_hitted  pt1 roap_taken
//   uySymbol5_768   hotspot 9  "s1"  key_hitted     nothing
#include "hotspots/Blocks.h"
#include "rt/clip.h"
#include "scenes/f4/F4Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Hotspot 1: the crate, its lid off, and the sticks not yet taken.
class uySymbol3_760 : public rt::Clip {
 public:
  uySymbol3_760() {
    bind("pt1", pt1, 3);
    bind("pt2", pt2, 3);
    bind("pt3", pt3, 3);
    addFrameScript(1, &uySymbol3_760::frame1);
    addFrameScript(3, &uySymbol3_760::frame3);
  }
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  rt::Clip* pt3 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::open3, "s1");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::sti1_taken}, {pt2, MyVar::sti2_taken}, {pt3, MyVar::sti3_taken}});
  }
};

// Hotspot 2: the honey jar without its lid.
class uySymbol1_754 : public rt::Clip {
 public:
  uySymbol1_754() {
    addFrameScript(1, &uySymbol1_754::frame1);
    addFrameScript(3, &uySymbol1_754::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::open6, "end");
  }
  void frame3() { stop(); }
};

// Hotspot 6: the box of icons, open on the watch.
class uySymbol19_803 : public rt::Clip {
 public:
  uySymbol19_803() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &uySymbol19_803::frame1);
    addFrameScript(3, &uySymbol19_803::frame3);
  }
  rt::Clip* pt1 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::Allicon, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::watch_taken}});
  }
};

// Hotspot 7: the basket, its seal melted, the rope inside.
class uySymbol15_794 : public rt::Clip {
 public:
  uySymbol15_794() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &uySymbol15_794::frame1);
    addFrameScript(3, &uySymbol15_794::frame3);
  }
  rt::Clip* pt1 = nullptr;
  void frame1() {
    stop();
    chainTo(this, MyVar::glass1_hitted, "s1");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::roap_taken}});
  }
};

// Hotspot 9: the cupboard, its doors open.
class uySymbol5_768 : public rt::Clip {
 public:
  uySymbol5_768() {
    addFrameScript(1, &uySymbol5_768::frame1);
    addFrameScript(3, &uySymbol5_768::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::key_hitted, "s1");
  }
  void frame3() { stop(); }
};

}  // namespace

void registerF4Thumbnails(rt::ClassRegistry& reg) {
  reg.add<uySymbol3_760>("uySymbol3_760");
  reg.add<uySymbol1_754>("uySymbol1_754");
  reg.add<uySymbol19_803>("uySymbol19_803");
  reg.add<uySymbol15_794>("uySymbol15_794");
  reg.add<uySymbol5_768>("uySymbol5_768");
}

}  // namespace game
