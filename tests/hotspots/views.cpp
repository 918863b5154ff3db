// Small views for the hotspot tests, one per building block, written the way a scene's views are
// (content: tests/hotspots/content/test_scenes.json). Item ids are real ones so that the real
// inventory bar takes them; the flags are real record fields so that a save keeps them.
#include "hotspots/hot_rig.h"

#include "hotspots/Blocks.h"
#include "state/MyVar.h"

namespace hottest {

using namespace game::blocks;
using game::MyVar;

namespace {

// Hotspot 1 of "main": one pickup that retires the hotspot.
class TPickupView : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  TPickupView() {
    bind("pt1", pt1, 1, 1);
    addFrameScript(1, &TPickupView::frame1);
  }
  void frame1() {
    stop();
    pickupSpot(this, pt1, 44, MyVar::eqipe_taken).retires(1);
  }
};

// Hotspot 2: a use spot (item 37) whose sequence ends on two pickups (items 29 and 30); the tap
// that leaves both taken retires the hotspot.
//   1     Stop. If green1_hitted, show "s1". Otherwise arm mc as the use spot of item 37.
//   2     Input lock on (2 to 4: the opening sequence).   4  Input lock off.
//   5 s1  Stop. pt1 (29, vaali_taken), pt2 (30, kal_taken).
class TUseView : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  TUseView() {
    bind("mc", mc, 1, 1);
    bind("pt1", pt1, 5, 5);
    bind("pt2", pt2, 5, 5);
    addFrameScript(1, &TUseView::frame1);
    addFrameScript(2, &TUseView::frame2);
    addFrameScript(4, &TUseView::frame4);
    addFrameScript(5, &TUseView::frame5);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::green1_hitted, "s1")) return;
    useSpot(this, mc, 37, MyVar::green1_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame4() { lockOff(); }
  void frame5() {
    stop();
    Flags both{MyVar::vaali_taken, MyVar::kal_taken};
    pickupSpot(this, pt1, 29, MyVar::vaali_taken).retiresWhen(2, both);
    pickupSpot(this, pt2, 30, MyVar::kal_taken).retiresWhen(2, both);
  }
};

// Its thumbnail: frame 1 shows "s1" once the item was used; frame 3 hides the taken pictures.
class TThumb2 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  TThumb2() {
    bind("pt1", pt1, 3, 3);
    bind("pt2", pt2, 3, 3);
    addFrameScript(1, &TThumb2::frame1);
    addFrameScript(3, &TThumb2::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::green1_hitted, "s1");
  }
  void frame3() {
    stop();
    hideTaken({{pt1, MyVar::vaali_taken}, {pt2, MyVar::kal_taken}});
  }
};

// Item 3 at two places: hotspot 3 of "main" (glass2_hitted) and hotspot 1 of "f1"
// (glass3_hitted); it leaves the bar at the second of the two.
//   1      Stop. If used, show "end". Otherwise arm mc as the shared-use spot of item 3.
//   2      Input lock on.   4  Input lock off; md3 opaque again.   5 end  Stop.
template <bool& Used>
class SharedView : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  SharedView() {
    bind("mc", mc, 1, 1);
    addFrameScript(1, &SharedView::frame1);
    addFrameScript(2, &SharedView::frame2);
    addFrameScript(4, &SharedView::frame4);
    addFrameScript(5, &SharedView::frame5);
  }
  void frame1() {
    stop();
    if (chainTo(this, Used, "end")) return;
    sharedUseSpot(this, mc, 3, Used, {MyVar::glass2_hitted, MyVar::glass3_hitted}, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame4() {
    lockOff();
    opaque(3);
  }
  void frame5() { stop(); }
};
using TShareView = SharedView<MyVar::glass2_hitted>;
using TShareView2 = SharedView<MyVar::glass3_hitted>;

// Hotspot 4: a nested close-up with two dials (targets 3 and 2, and clock_hitted); the solution
// retires hotspot 3 of "f1" and ends on a pickup (item 61) that retires hotspot 4.
//   1      Stop. If puzzlesolved7, show "end". Otherwise arm mc (the closer look).
//   2      Stop. If puzzlesolved7, show "end"; otherwise arm the dials. Arm the own Down_btn.
//   3      Input lock on; the scene's back button again.   4  Input lock off.
//   5 end  Stop. pt1: item 61, roll_taken, retires hotspot 4.
class TDialView : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;
  TDialView() {
    bind("mc", mc, 1, 1);
    bind("d1", d1, 2, 2);
    bind("d2", d2, 2, 2);
    bind("Down_btn", Down_btn, 2, 2);
    bind("pt1", pt1, 5, 5);
    addFrameScript(1, &TDialView::frame1);
    addFrameScript(2, &TDialView::frame2);
    addFrameScript(3, &TDialView::frame3);
    addFrameScript(4, &TDialView::frame4);
    addFrameScript(5, &TDialView::frame5);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved7, "end")) return;
    nestedSpot(this, mc);
  }
  void frame2() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved7, "end")) return;
    dials({d1, d2}, [this] { test(); });
    ownBackButton(this, Down_btn);
  }
  void test() {
    if (dialsShow({d1, d2}, {3, 2}) && MyVar::clock_hitted)
      solvePuzzle(this, MyVar::puzzlesolved7, {d1, d2}, {}, {2, 3});
  }
  void frame3() { nestedSequenceStart(this); }
  void frame4() { lockOff(); }
  void frame5() {
    stop();
    pickupSpot(this, pt1, 61, MyVar::roll_taken).retires(4);
  }
};

// Hotspot 5: a collection spot of three slots for stacked item 38.
//   1      Stop. If Allegg, show "end". Otherwise the collection spot mc with s1..s3.
//   2 end  Stop.
class TCollectView : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* s1 = nullptr;
  rt::Clip* s2 = nullptr;
  rt::Clip* s3 = nullptr;
  TCollectView() {
    bind("mc", mc, 1, 1);
    bind("s1", s1);
    bind("s2", s2);
    bind("s3", s3);
    addFrameScript(1, &TCollectView::frame1);
    addFrameScript(2, &TCollectView::frame2);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::Allegg, "end")) return;
    collectionSpot(this, mc, 38, MyVar::eggCount, {MyVar::egg1_hitted, MyVar::egg2_hitted, MyVar::egg3_hitted},
                   {s1, s2, s3}, MyVar::Allegg, show("end"));
  }
  void frame2() { stop(); }
};

// Hotspot 6: three stacked pickups of item 38; the last one taken retires the hotspot.
class TStackView : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;
  rt::Clip* pt3 = nullptr;
  TStackView() {
    bind("pt1", pt1, 1, 1);
    bind("pt2", pt2, 1, 1);
    bind("pt3", pt3, 1, 1);
    addFrameScript(1, &TStackView::frame1);
  }
  void frame1() {
    stop();
    Flags all{MyVar::egg1_taken, MyVar::egg2_taken, MyVar::egg3_taken};
    stackedPickupSpot(this, pt1, 38, MyVar::eggCount, MyVar::egg1_taken).retiresWhen(6, all);
    stackedPickupSpot(this, pt2, 38, MyVar::eggCount, MyVar::egg2_taken).retiresWhen(6, all);
    stackedPickupSpot(this, pt3, 38, MyVar::eggCount, MyVar::egg3_taken).retiresWhen(6, all);
  }
};

// Hotspot 7 (added during play): a self-closing view; its thumbnail then offers item 41 in the
// scene.
//   1      Stop. If hook2_hitted, show "end". Otherwise arm mc as an opening spot.
//   2      Input lock on.   4  Input lock off; retire hotspot 7; close the view.   5 end  Stop.
class TSelfCloseView : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  TSelfCloseView() {
    bind("mc", mc, 1, 1);
    addFrameScript(1, &TSelfCloseView::frame1);
    addFrameScript(2, &TSelfCloseView::frame2);
    addFrameScript(4, &TSelfCloseView::frame4);
    addFrameScript(5, &TSelfCloseView::frame5);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::hook2_hitted, "end")) return;
    openingSpot(this, mc, MyVar::hook2_hitted, playFrom(2));
  }
  void frame2() { lockOn(); }
  void frame4() {
    lockOff();
    selfClose(this, 7);
  }
  void frame5() { stop(); }
};

class TThumb7 : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  TThumb7() {
    bind("pt1", pt1, 3, 3);
    addFrameScript(1, &TThumb7::frame1);
    addFrameScript(3, &TThumb7::frame3);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::hook2_hitted, "end");
  }
  void frame3() {
    stop();
    pickupSpot(this, pt1, 41, MyVar::paper_taken);
  }
};

// A pickup standing directly in the manager, under hotspot 7 (item 45).
class TLoose : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  TLoose() {
    bind("pt1", pt1);
    addFrameScript(1, &TLoose::frame1);
  }
  void frame1() {
    stop();
    pickupSpot(this, pt1, 45, MyVar::tool_taken);
  }
};

// Hotspot 1 of "f2": a multi-item socket for items 22, 56 and 21, in any order.
class TSocketView : public rt::Clip {
 public:
  rt::Clip* mc = nullptr;
  rt::Clip* s1 = nullptr;
  rt::Clip* s2 = nullptr;
  rt::Clip* s3 = nullptr;
  TSocketView() {
    bind("mc", mc, 1, 1);
    bind("s1", s1);
    bind("s2", s2);
    bind("s3", s3);
    addFrameScript(1, &TSocketView::frame1);
    addFrameScript(2, &TSocketView::frame2);
  }
  void frame1() {
    stop();
    if (chainTo(this, MyVar::Allbut, "end")) return;
    multiSocket(this, mc, {{22, MyVar::but1_hitted, s1}, {56, MyVar::but2_hitted, s2}, {21, MyVar::but3_hitted, s3}},
                MyVar::Allbut, show("end"));
  }
  void frame2() { stop(); }
};

// Hotspot 2 of "f2": a page pickup as the inspection panel's pages have it (item 5 for the
// inspected item 1).
class TPageView : public rt::Clip {
 public:
  rt::Clip* pt1 = nullptr;
  TPageView() {
    bind("pt1", pt1, 1, 1);
    addFrameScript(1, &TPageView::frame1);
  }
  void frame1() {
    stop();
    panelPagePickup(this, pt1, 5, MyVar::hammer_taken, 1);
  }
};

// Hotspot 3 of "f2": a view waiting on a sub-animation clip, which needs open21, plays, and has
// its parent show "end".
class TSubAnim : public rt::Clip {
 public:
  rt::Clip* mc2 = nullptr;
  TSubAnim() {
    bind("mc2", mc2, 1, 1);
    addFrameScript(1, &TSubAnim::frame1);
    addFrameScript(2, &TSubAnim::frame2);
    addFrameScript(3, &TSubAnim::frame3);
    addFrameScript(4, &TSubAnim::frame4);
  }
  void frame1() {
    stop();
    openingSpot(this, mc2, MyVar::open12, playFrom(2)).needs(MyVar::open21);
  }
  void frame2() { lockOn(); }
  void frame3() { lockOff(); }
  void frame4() {
    stop();
    parentShows(this, "end");
  }
};

class TSubAnimView : public rt::Clip {
 public:
  TSubAnimView() {
    addFrameScript(1, &TSubAnimView::frame1);
    addFrameScript(2, &TSubAnimView::frame2);
  }
  void frame1() {
    stop();
    chainTo(this, MyVar::open12, "end");
  }
  void frame2() { stop(); }
};

}  // namespace

void registerTestViews(rt::ClassRegistry& reg) {
  reg.add<TPickupView>("TPickupView");
  reg.add<TUseView>("TUseView");
  reg.add<TThumb2>("TThumb2");
  reg.add<TShareView>("TShareView");
  reg.add<TShareView2>("TShareView2");
  reg.add<TDialView>("TDialView");
  reg.add<TCollectView>("TCollectView");
  reg.add<TStackView>("TStackView");
  reg.add<TSelfCloseView>("TSelfCloseView");
  reg.add<TThumb7>("TThumb7");
  reg.add<TLoose>("TLoose");
  reg.add<TSocketView>("TSocketView");
  reg.add<TPageView>("TPageView");
  reg.add<TSubAnim>("TSubAnim");
  reg.add<TSubAnimView>("TSubAnimView");
}

}  // namespace hottest
