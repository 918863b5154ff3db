// Scene "f6": the thumbnails, the zoom views whose closed look in the room follows their
// close-up. Frame 1: the look before the decisive step; frame 2 holds the close-up; frame 3
// ("end", or "s1"): the look after it, without the pictures of the items already taken. The
// ending clip of hotspot 1 is in Gate.cpp.
//
//   rrSymbol12_900  hotspot 2  dark_hitted     nothing
//   rrSymbol4_875   hotspot 3  hammer1_hitted  pt1 vill_taken, pt2 mini_taken
//   rrSymbol8_889   hotspot 5  open10 ("s1")   pt1 vethic_taken
//   rrSymbol6_884   hotspot 8  crow1_hitted    nothing
//   rrSymbol1_863   hotspot 9  puzzlesolved1   pt1 button1_taken
#include "hotspots/Blocks.h"
#include "scenes/f6/F6Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// Hotspot 2: the alcove, lit, its numbers small on the wall.
class rrSymbol12_900 : public rt::Clip {
 public:
  rrSymbol12_900() {
    addFrameScript(1, &rrSymbol12_900::frame1);
    addFrameScript(3, &rrSymbol12_900::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::dark_hitted, "end");
  }
  void frame3() { stop(); }
};

// Hotspot 3: the broken brick patch, the bow and the arrow in the hole.
class rrSymbol4_875 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  rrSymbol4_875() {
    bind("pt1", pt1, 3);
    bind("pt2", pt2, 3);
    addFrameScript(1, &rrSymbol4_875::frame1);
    addFrameScript(3, &rrSymbol4_875::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::hammer1_hitted, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::vill_taken}, {pt2, MyVar::mini_taken}});
  }
};

// Hotspot 5: the chest with its top drawer out, the mortar in it.
class rrSymbol8_889 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  rrSymbol8_889() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &rrSymbol8_889::frame1);
    addFrameScript(3, &rrSymbol8_889::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::open10, "s1");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::vethic_taken}});
  }
};

// Hotspot 8: the box on the shelf, its lid off.
class rrSymbol6_884 : public rt::Clip {
 public:
  rrSymbol6_884() {
    addFrameScript(1, &rrSymbol6_884::frame1);
    addFrameScript(3, &rrSymbol6_884::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::crow1_hitted, "end");
  }
  void frame3() { stop(); }
};

// Hotspot 9: the safe, open, the red button inside.
class rrSymbol1_863 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  rrSymbol1_863() {
    bind("pt1", pt1, 3);
    addFrameScript(1, &rrSymbol1_863::frame1);
    addFrameScript(3, &rrSymbol1_863::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::puzzlesolved1, "end");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::button1_taken}});
  }
};

}  // namespace

namespace f6 {

void registerThumbnails(rt::ClassRegistry& reg) {
  reg.add<rrSymbol12_900>("rrSymbol12_900");
  reg.add<rrSymbol4_875>("rrSymbol4_875");
  reg.add<rrSymbol8_889>("rrSymbol8_889");
  reg.add<rrSymbol6_884>("rrSymbol6_884");
  reg.add<rrSymbol1_863>("rrSymbol1_863");
}

}  // namespace f6
}  // namespace game
