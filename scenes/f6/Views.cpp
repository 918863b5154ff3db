// Scene "f6": the close-ups of hotspots 2 to 8.
#include "hotspots/Blocks.h"
#include "scenes/Scenes.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// ---------------------------------------------------------------- hotspot 2: the dark alcove

// A clue view: the lantern (47) lights the alcove and shows the numbers 3, 7, 1 painted on its
// back wall, the combination of the Workshop's lock, which retires this hotspot.
//   1        Stop. If dark_hitted, show "s1". Otherwise mc (the alcove) is the use spot of 47.
//   2        Input lock on (2 to 4: the light grows).
//   4        Input lock off.
//   5 "s1"   Stop. The numbers; nothing to take.
class rrSymbol13_902 : public OneStepView {
 public:
  rrSymbol13_902()
      : OneStepView(OneStepRule::use(47, MyVar::dark_hitted)
                        .sequence(2, 4)
                        .end(5, "s1")) {}
};

// ---------------------------------------------------------------- hotspot 3: the loose bricks

// The hammer (item 5, shared with the panel page of item 12) breaks the patch of loose bricks;
// the bow (6) and the small arrow (7) were walled up behind it, taken in either order.
//   1        Stop. If hammer1_hitted, show "end". Otherwise mc is the shared-use spot of 5.
//   2        Input lock on (2 to 6: the hammer swings, the bricks fall).
//   6        Input lock off; md5 opaque again.
//   7 "end"  Stop. pt1 item 6 (vill_taken), pt2 item 7 (mini_taken); the tap that leaves both
//            taken retires hotspot 3.
class rrSymbol5_877 : public OneStepView {
 public:
  rrSymbol5_877()
      : OneStepView(OneStepRule::sharedUse(5, MyVar::hammer1_hitted)
                        .sequence(2, 6)
                        .end(7)
                        .pickup("pt1", 6, MyVar::vill_taken)
                        .pickup("pt2", 7, MyVar::mini_taken)
                        .retires(3)) {}
};

// ---------------------------------------------------------------- hotspot 4: the vase

// The old photo (53) tucked in the neck of the vase.
//   1  pt1 item 53 (pats1_taken), retires hotspot 4.
class rrSymbol11_897 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;

  rrSymbol11_897() {
    bind("pt1", pt1, 1);
    frameScripts(this, {{1, &rrSymbol11_897::frame1}});
  }
  void frame1() {
    stop();
    pickupSpot(this, pt1, 53, MyVar::pats1_taken).retires(4);
  }
};

// ---------------------------------------------------------------- hotspot 5: the stuck drawer

// The top drawer of the chest, pulled open by a tap on its handle; the mortar (32) lies in it.
//   1        Stop. If open10, show "s1". Otherwise mc (the drawer) is an opening spot.
//   2        Input lock on (2 to 3: the drawer comes out).
//   3        Input lock off.
//   4 "s1"   Stop. pt1 item 32 (vethic_taken), retires hotspot 5.
class rrSymbol9_891 : public OneStepView {
 public:
  rrSymbol9_891()
      : OneStepView(OneStepRule::opening(MyVar::open10)
                        .sequence(2, 3)
                        .end(4, "s1")
                        .pickup("pt1", 32, MyVar::vethic_taken)
                        .retires(5)) {}
};

// ---------------------------------------------------------------- hotspot 6: the wall clock

// A clue view: the mended watch (60) goes into the empty socket of the wall clock, and its three
// small hands run round and stop at 9, 6 and 10, the combination of the Library's strongbox,
// which retires this hotspot.
//   1         Stop. If clock_hitted, show "end". Otherwise mc (the socket) is the use spot of 60.
//   2         Input lock on (2 to 12: the hands run).
//   12        Input lock off.
//   13 "end"  Stop. The hands on 9, 6, 10; nothing to take.
class rrSymbol15_905 : public OneStepView {
 public:
  rrSymbol15_905()
      : OneStepView(OneStepRule::use(60, MyVar::clock_hitted)
                        .sequence(2, 12)
                        .end(13)) {}
};

// ---------------------------------------------------------------- hotspot 7: the crate

// The crate's loose lid lifts at a tap; a piece of tile (8) lies inside.
//   1        Stop. If open2, show "end". Otherwise mc (the lid) is an opening spot.
//   2        Input lock on (2 to 3: the lid lifts).
//   3        Input lock off.
//   4 "end"  Stop. pt1 item 8 (piece1_taken), retires hotspot 7.
class rrSymbol17_908 : public OneStepView {
 public:
  rrSymbol17_908()
      : OneStepView(OneStepRule::opening(MyVar::open2)
                        .sequence(2, 3)
                        .end(4)
                        .pickup("pt1", 8, MyVar::piece1_taken)
                        .retires(7)) {}
};

// ---------------------------------------------------------------- hotspot 8: the nailed box

// The crowbar (item 14, shared with scene "f3") prises the nailed lid off the box on the shelf;
// a small ball (50) lies inside.
//   1        Stop. If crow1_hitted, show "end". Otherwise mc (the lid) is the shared-use spot of 14.
//   2        Input lock on (2 to 8: the crowbar works the nails out, the lid comes off).
//   8        Input lock off; md14 opaque again.
//   9 "end"  Stop. pt1 item 50 (boll2_taken), retires hotspot 8.
class rrSymbol7_886 : public OneStepView {
 public:
  rrSymbol7_886()
      : OneStepView(OneStepRule::sharedUse(14, MyVar::crow1_hitted)
                        .sequence(2, 8)
                        .end(9)
                        .pickup("pt1", 50, MyVar::boll2_taken)
                        .retires(8)) {}
};

}  // namespace

void registerF6Views(rt::ClassRegistry& reg) {
  ESCAPE_CLIP(reg, rrSymbol13_902);
  ESCAPE_CLIP(reg, rrSymbol5_877);
  ESCAPE_CLIP(reg, rrSymbol11_897);
  ESCAPE_CLIP(reg, rrSymbol9_891);
  ESCAPE_CLIP(reg, rrSymbol15_905);
  ESCAPE_CLIP(reg, rrSymbol17_908);
  ESCAPE_CLIP(reg, rrSymbol7_886);
}
}  // namespace game
