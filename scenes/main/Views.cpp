// Scene "main", the Hall: the close-ups of the hotspot manager Symbol9_91 and the ladder spot
// standing in the manager.
//
//   hotspot  zoom view (thumbnail)  close-up          needs                   gives
//   1        wqSymbol6_111          wqSymbol14_112    item 3 (glass3_hitted)  the clue of the
//                                                                             dial lock in "f5"
//   2        wqSymbol7_140          wqSymbol17_141    a tap (open9)           items 29 and 30
//   3        wqSymbol5_107          wqSymbol16_108    a tap (open16)          item 44
//   4        wqSymbol3_99           wqSymbol15_101    a tap (open17)          item 48
//   5        wqSymbol2_92           wqSymbol13_94     a tap (open18)          item 51
//   6        wqSymbol1_117          wqSymbol9_118     nine taps, tin_hitted   item 59
//                                                     (scenes/main/SequenceLock.cpp)
//   7        wqZoom_m7 (no script)  wqSymbol18_114    item 3 (glass2_hitted)  item 20
//   -        wqSymbol4_105, the ladder spot in the room: item 19 while open1 is set adds
//            hotspot 7
//
// Each close-up sits on frame 2 of its zoom view as `view`; the thumbnails
// (scenes/main/Thumbnails.cpp) show the closed look in the room before the decisive step on
// frame 1 and the look after it on frame 3. Drawn content: assets/content/scenes/main.json.
#include "hotspots/Blocks.h"
#include "hotspots/Manager.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 1: the picture

// The painting over the table. Its fine print can be read only through the magnifying glass
// (item 3, shared with hotspot 7 and scene "f4"); what it reads is the clue of the dial lock of
// scene "f5", which retires this hotspot once solved.
//   1        Stop. If glass3_hitted, show "end". Otherwise mc is the shared-use spot of item 3.
//   2        Input lock on (2 to 8: the glass passes over the painting).
//   8        Input lock off; md3 opaque again.
//   9 "end"  Stop. The clue stays readable.
class wqSymbol14_112 : public OneStepView {
 public:
  wqSymbol14_112()
      : OneStepView(OneStepRule::sharedUse(3, MyVar::glass3_hitted)
                        .sequence(2, 8)
                        .end(9)) {}
};

// ---------------------------------------------------------------- hotspot 2: the chest

// The chest on the floor: a tap lifts its lid; inside lie the bucket (29) and the pestle (30).
//   1         Stop. If open9, show "s1". Otherwise mc (the lid) is an opening spot.
//   2         Input lock on (2 to 16: the lid lifts).
//   16        Input lock off.
//   17 "s1"   Stop. pt1 item 29 (vaali_taken), pt2 item 30 (kal_taken); the tap that leaves
//             both taken retires hotspot 2.
class wqSymbol17_141 : public OneStepView {
 public:
  wqSymbol17_141()
      : OneStepView(OneStepRule::opening(MyVar::open9)
                        .sequence(2, 16)
                        .end(17, "s1")
                        .pickup("pt1", 29, MyVar::vaali_taken)
                        .pickup("pt2", 30, MyVar::kal_taken)
                        .retires(2)) {}
};

// ---------------------------------------------------------------- hotspots 3 and 5

// The table's drawer: a tap pulls it out; the gear wheel (44) lies inside.
//   1        Stop. If open16, show "end". Otherwise mc (the handle) is an opening spot.
//   2        Input lock on (2 to 3: the drawer slides out).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 44 (eqipe_taken), retires hotspot 3.
class wqSymbol16_108 : public OneStepView {
 public:
  wqSymbol16_108()
      : OneStepView(OneStepRule::opening(MyVar::open16)
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 44, MyVar::eqipe_taken)
                        .retires(3)) {}
};

// The cupboard by the window: a tap swings its door open; the glue (51) stands inside.
//   1        Stop. If open18, show "end". Otherwise mc (the door) is an opening spot.
//   2        Input lock on (2 to 3: the door swings).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 51 (paste_taken), retires hotspot 5.
class wqSymbol13_94 : public OneStepView {
 public:
  wqSymbol13_94()
      : OneStepView(OneStepRule::opening(MyVar::open18)
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 51, MyVar::paste_taken)
                        .retires(5)) {}
};

// ---------------------------------------------------------------- hotspot 4: the box

// The little box on the table, opened at once by a tap on its clasp; the button board (48) lies
// inside.
//   1        Stop. If open17, show "s1". Otherwise mc (the clasp) is an opening spot.
//   2 "s1"   Stop. pt1 item 48 (button3_taken), retires hotspot 4.
class wqSymbol15_101 : public OneStepView {
 public:
  wqSymbol15_101()
      : OneStepView(OneStepRule::opening(MyVar::open17)
                        .end(2, "s1")
                        .pickup("pt1", 48, MyVar::button3_taken)
                        .retires(4)) {}
};

// ---------------------------------------------------------------- hotspot 7: the beehive

// The beehive on the high shelf, reached once the ladder stands below it. The magnifying glass
// (item 3, shared) gathers the sunlight onto it; the bees leave and the honey jar (20) is left.
//   1         Stop. If glass2_hitted, show "s1". Otherwise mc is the shared-use spot of item 3.
//   2         Input lock on (2 to 11: the beam warms the hive, the bees fly off).
//   11        Input lock off; md3 opaque again.
//   12 "s1"   Stop. pt1 item 20 (honey_taken), retires hotspot 7.
class wqSymbol18_114 : public OneStepView {
 public:
  wqSymbol18_114()
      : OneStepView(OneStepRule::sharedUse(3, MyVar::glass2_hitted)
                        .sequence(2, 11)
                        .end(12, "s1")
                        .pickup("pt1", 20, MyVar::honey_taken)
                        .retires(7)) {}
};

// ---------------------------------------------------------------- the ladder spot

// A use spot standing in the room itself (a child of Symbol9_91, rebuilt at every entry of the
// scene): the chalk outline under the high shelf. Item 19 placed there while open1 is set stands
// the ladder up and adds hotspot 7 to the scene, tappable at once.
//   1        Stop. If lader_hitted, show "end". Otherwise mc is the use spot of item 19, with
//            open1 needed too; the tap also adds hotspot 7 (addObjFun) after the item leaves.
//   2        Input lock on (2 to 3: the ladder swings up against the wall).
//   3        Input lock off.
//   4 "end"  Stop. The ladder stands.
class wqSymbol4_105 : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  wqSymbol4_105() {
    bind("mc", mc, 1);
    requireLabel("end");
    requireFrame(2);
    frameScripts(this, {{1, &wqSymbol4_105::frame1}, {2, &wqSymbol4_105::frame2},
                        {3, &wqSymbol4_105::frame3}, {4, &wqSymbol4_105::frame4}});
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::lader_hitted, "end")) return;
    // The ladder's parent is the scene's manager: hotspot 7 joins the list there.
    useSpot(this, mc, 19, MyVar::lader_hitted, playFrom(2))
        .needs(MyVar::open1)
        .also([this] {
          if (HotspotManager* m = managerOf(this)) m->addObjFun(7);
        });
  }
  void frame2() { lockOn(); }
  void frame3() { lockOff(); }
  void frame4() { stop(); }
};

}  // namespace

void registerMainViews(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, wqSymbol14_112);
  ESCAPE_CLIP(reg, wqSymbol17_141);
  ESCAPE_CLIP(reg, wqSymbol16_108);
  ESCAPE_CLIP(reg, wqSymbol13_94);
  ESCAPE_CLIP(reg, wqSymbol15_101);
  ESCAPE_CLIP(reg, wqSymbol18_114);
  ESCAPE_CLIP(reg, wqSymbol4_105);
}

}  // namespace game
