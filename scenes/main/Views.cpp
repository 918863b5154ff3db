// Scene "main": the close-ups of hotspots 1 to 5 and 7, and the ladder spot in the room.
#include "hotspots/Blocks.h"
#include "hotspots/Manager.h"
#include "scenes/main/MainViews.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

// ---------------------------------------------------------------- hotspot 1: the picture

wqSymbol14_112::wqSymbol14_112() {
  // The number passed to bind matches the frame whose script uses the clip: mc is armed in frame1,
  // so it is bound for frame 1.
  bind("mc", mc, 1);
  addFrameScript(1, &wqSymbol14_112::frame1);
  addFrameScript(2, &wqSymbol14_112::frame2);
  addFrameScript(8, &wqSymbol14_112::frame8);
  addFrameScript(9, &wqSymbol14_112::frame9);
}

void wqSymbol14_112::frame1() {
  stop();
  // Once the flag is set the jump to "end" replaces the whole setup, so a solved close-up never
  // arms its spot again.
  if (chainTo(this, MyVar::glass3_hitted, "end")) return;
  // Item 3 serves three places, so the list names all three flags and the item leaves the bar only
  // when the last is set. With glass1_hitted and glass3_hitted set but glass2_hitted not, it stays
  // for the beehive.
  sharedUseSpot(this, mc, 3, MyVar::glass3_hitted,
                {MyVar::glass1_hitted, MyVar::glass2_hitted, MyVar::glass3_hitted}, playFrom(2));
}
// Frames 3 to 7 carry no script, so the lock taken here holds until frame8 releases it; moving
// either script means moving its partner.
void wqSymbol14_112::frame2() { lockOn(); }
void wqSymbol14_112::frame8() {
  lockOff();
  // The argument is the item's number, the same 3 that frame1 passes to sharedUseSpot, not a
  // frame.
  opaque(3);
}
void wqSymbol14_112::frame9() { stop(); }

// ---------------------------------------------------------------- hotspot 2: the chest

wqSymbol17_141::wqSymbol17_141() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 17);
  bind("pt2", pt2, 17);
  addFrameScript(1, &wqSymbol17_141::frame1);
  addFrameScript(2, &wqSymbol17_141::frame2);
  addFrameScript(16, &wqSymbol17_141::frame16);
  addFrameScript(17, &wqSymbol17_141::frame17);
}

void wqSymbol17_141::frame1() {
  stop();
  if (chainTo(this, MyVar::open9, "s1")) return;
  openingSpot(this, mc, MyVar::open9, playFrom(2));
}
void wqSymbol17_141::frame2() { lockOn(); }
void wqSymbol17_141::frame16() { lockOff(); }
void wqSymbol17_141::frame17() {
  stop();
  // Both pickups watch the same pair of flags, so the order of taking does not matter. Take item
  // 29 first and kal_taken is still false, so hotspot 2 stays; taking item 30 then completes the
  // pair and retires it.
  Flags both{MyVar::vaali_taken, MyVar::kal_taken};
  pickupSpot(this, pt1, 29, MyVar::vaali_taken).retiresWhen(2, both);
  pickupSpot(this, pt2, 30, MyVar::kal_taken).retiresWhen(2, both);
}

// ---------------------------------------------------------------- hotspot 3: the drawer

wqSymbol16_108::wqSymbol16_108() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 4);
  addFrameScript(1, &wqSymbol16_108::frame1);
  addFrameScript(2, &wqSymbol16_108::frame2);
  addFrameScript(3, &wqSymbol16_108::frame3);
  addFrameScript(4, &wqSymbol16_108::frame4);
}

void wqSymbol16_108::frame1() {
  stop();
  if (chainTo(this, MyVar::open16, "end")) return;
  // The tap plays 2, 3, 4: lock, unlock, then the stop in frame4. A later visit goes from frame 1
  // straight to "end" and never touches the lock.
  openingSpot(this, mc, MyVar::open16, playFrom(2));
}
void wqSymbol16_108::frame2() { lockOn(); }
void wqSymbol16_108::frame3() { lockOff(); }
void wqSymbol16_108::frame4() {
  stop();
  // The drawer holds a single item, so its pickup alone retires the hotspot, with no flag pair as
  // in the chest.
  pickupSpot(this, pt1, 44, MyVar::eqipe_taken).retires(3);
}

// ---------------------------------------------------------------- hotspot 5: the cupboard

wqSymbol13_94::wqSymbol13_94() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 4);
  addFrameScript(1, &wqSymbol13_94::frame1);
  addFrameScript(2, &wqSymbol13_94::frame2);
  addFrameScript(3, &wqSymbol13_94::frame3);
  addFrameScript(4, &wqSymbol13_94::frame4);
}

void wqSymbol13_94::frame1() {
  stop();
  if (chainTo(this, MyVar::open18, "end")) return;
  // Same course as the drawer, but with its own flag, open18; the thumbnail wqSymbol2_92 reads
  // that flag too, so both must change together.
  openingSpot(this, mc, MyVar::open18, playFrom(2));
}
void wqSymbol13_94::frame2() { lockOn(); }
void wqSymbol13_94::frame3() { lockOff(); }
void wqSymbol13_94::frame4() {
  stop();
  pickupSpot(this, pt1, 51, MyVar::paste_taken).retires(5);
}

// ---------------------------------------------------------------- hotspot 4: the box

wqSymbol15_101::wqSymbol15_101() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 2);
  addFrameScript(1, &wqSymbol15_101::frame1);
  addFrameScript(2, &wqSymbol15_101::frame2);
}

void wqSymbol15_101::frame1() {
  stop();
  if (chainTo(this, MyVar::open17, "s1")) return;
  // show(2) instead of playFrom(2): there is no opening animation, hence no lock and unlock
  // scripts. Frame 2 is also "s1", so the first tap and later visits end in the same script.
  openingSpot(this, mc, MyVar::open17, show(2));
}
void wqSymbol15_101::frame2() {
  stop();
  pickupSpot(this, pt1, 48, MyVar::button3_taken).retires(4);
}

// ---------------------------------------------------------------- hotspot 7: the beehive

wqSymbol18_114::wqSymbol18_114() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 12);
  addFrameScript(1, &wqSymbol18_114::frame1);
  addFrameScript(2, &wqSymbol18_114::frame2);
  addFrameScript(11, &wqSymbol18_114::frame11);
  addFrameScript(12, &wqSymbol18_114::frame12);
}

void wqSymbol18_114::frame1() {
  stop();
  if (chainTo(this, MyVar::glass2_hitted, "s1")) return;
  // Same three flags as in the painting, but this spot sets glass2_hitted; the two close-ups can
  // be solved in either order.
  sharedUseSpot(this, mc, 3, MyVar::glass2_hitted,
                {MyVar::glass1_hitted, MyVar::glass2_hitted, MyVar::glass3_hitted}, playFrom(2));
}
void wqSymbol18_114::frame2() { lockOn(); }
void wqSymbol18_114::frame11() {
  lockOff();
  opaque(3);
}
void wqSymbol18_114::frame12() {
  stop();
  pickupSpot(this, pt1, 20, MyVar::honey_taken).retires(7);
}

// ---------------------------------------------------------------- the ladder spot

wqSymbol4_105::wqSymbol4_105() {
  bind("mc", mc, 1);
  addFrameScript(1, &wqSymbol4_105::frame1);
  addFrameScript(2, &wqSymbol4_105::frame2);
  addFrameScript(3, &wqSymbol4_105::frame3);
  addFrameScript(4, &wqSymbol4_105::frame4);
}

void wqSymbol4_105::frame1() {
  stop();
  // The spot is rebuilt at every entry of the scene; with the flag set it goes straight to the
  // standing ladder, and the hotspot is not added a second time from here.
  if (chainTo(this, MyVar::lader_hitted, "end")) return;
  // The ladder's parent is the scene's manager: hotspot 7 joins the list there.
  useSpot(this, mc, 19, MyVar::lader_hitted, playFrom(2))
      .needs(MyVar::open1)
      .also([this] {
        // Runs only with the tap that places the ladder; frame4 does not repeat it.
        if (HotspotManager* m = managerOf(this)) m->addObjFun(7);
      });
}
void wqSymbol4_105::frame2() { lockOn(); }
void wqSymbol4_105::frame3() { lockOff(); }
void wqSymbol4_105::frame4() { stop(); }

}  // namespace game
