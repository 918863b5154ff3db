// Scene "f1": the close-ups of hotspots 1 to 8.
#include "hotspots/Blocks.h"
#include "hotspots/Manager.h"
#include "scenes/f1/F1Views.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

// ---------------------------------------------------------------- hotspot 1: the trinket box

uiSymbol13_583::uiSymbol13_583() {
  // The last argument of bind is the frame the child stands on; the scripts use mc on frame 1 and
  // pt1 on frame 4.
  bind("mc", mc, 1);
  bind("pt1", pt1, 4);
  addFrameScript(1, &uiSymbol13_583::frame1);
  addFrameScript(2, &uiSymbol13_583::frame2);
  addFrameScript(3, &uiSymbol13_583::frame3);
  addFrameScript(4, &uiSymbol13_583::frame4);
}

void uiSymbol13_583::frame1() {
  stop();
  // On a later visit open5 is already set: the jump to "end" skips the animation, and returning
  // keeps the opening spot from being armed again.
  if (chainTo(this, MyVar::open5, "end")) return;
  openingSpot(this, mc, MyVar::open5, playFrom(2));
}
// The lock spans the opening animation: frame 2 locks and frame 3 unlocks before the stop on frame
// 4. The jump to "end" passes over both, so the pair stays balanced.
void uiSymbol13_583::frame2() { lockOn(); }
void uiSymbol13_583::frame3() { lockOff(); }
void uiSymbol13_583::frame4() {
  stop();
  pickupSpot(this, pt1, 16, MyVar::on2_taken).retires(1);
}

// ---------------------------------------------------------------- hotspot 2: the egg place

uiSymbol17_592::uiSymbol17_592() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 6);
  bind("pt2", pt2, 6);
  bind("pt3", pt3, 6);
  addFrameScript(1, &uiSymbol17_592::frame1);
  addFrameScript(2, &uiSymbol17_592::frame2);
  addFrameScript(5, &uiSymbol17_592::frame5);
  addFrameScript(6, &uiSymbol17_592::frame6);
}

void uiSymbol17_592::frame1() {
  stop();
  if (chainTo(this, MyVar::green1_hitted, "end")) return;
  useSpot(this, mc, 37, MyVar::green1_hitted, playFrom(2));
}
void uiSymbol17_592::frame2() { lockOn(); }
void uiSymbol17_592::frame5() { lockOff(); }
void uiSymbol17_592::frame6() {
  stop();
  // The spots share eggCount but keep a taken flag each, and each carries the whole set because
  // any egg may be the last one taken. With egg1 and egg3 gone, hotspot 2 stays; taking egg2
  // completes the set and retires it. A plain retires(2) would give up the hotspot with eggs left.
  Flags eggs{MyVar::egg1_taken, MyVar::egg2_taken, MyVar::egg3_taken};
  stackedPickupSpot(this, pt1, 38, MyVar::eggCount, MyVar::egg1_taken).retiresWhen(2, eggs);
  stackedPickupSpot(this, pt2, 38, MyVar::eggCount, MyVar::egg2_taken).retiresWhen(2, eggs);
  stackedPickupSpot(this, pt3, 38, MyVar::eggCount, MyVar::egg3_taken).retiresWhen(2, eggs);
}

// ---------------------------------------------------------------- hotspot 3: the glass case

uiSymbol10_563::uiSymbol10_563() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 8);
  addFrameScript(1, &uiSymbol10_563::frame1);
  addFrameScript(2, &uiSymbol10_563::frame2);
  addFrameScript(7, &uiSymbol10_563::frame7);
  addFrameScript(8, &uiSymbol10_563::frame8);
}

void uiSymbol10_563::frame1() {
  stop();
  if (chainTo(this, MyVar::stone2_hitted, "end")) return;
  // The list names this spot's own flag and the other flag that goes with item 2. Frame 7 passes
  // the same item number to opaque, so the two must change together.
  sharedUseSpot(this, mc, 2, MyVar::stone2_hitted, {MyVar::stone1_hitted, MyVar::stone2_hitted},
                playFrom(2));
}
void uiSymbol10_563::frame2() { lockOn(); }
// These calls sit on the last frame of the animation and not on frame 8, because frame 8 also runs
// when a later visit jumps to "end", with no lock to release.
void uiSymbol10_563::frame7() {
  lockOff();
  opaque(2);
}
void uiSymbol10_563::frame8() {
  stop();
  pickupSpot(this, pt1, 3, MyVar::glass_taken).retires(3);
}

// ---------------------------------------------------------------- hotspot 4: the tall cabinet

uiSymbol15_604::uiSymbol15_604() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 2);
  addFrameScript(1, &uiSymbol15_604::frame1);
  addFrameScript(2, &uiSymbol15_604::frame2);
}

void uiSymbol15_604::frame1() {
  stop();
  if (chainTo(this, MyVar::open4, "end")) return;
  // show(2) goes straight to the open look with no animation, so this view has no lock frames.
  openingSpot(this, mc, MyVar::open4, show(2));
}
void uiSymbol15_604::frame2() {
  stop();
  pickupSpot(this, pt1, 14, MyVar::crow_taken).retires(4);
}

// ---------------------------------------------------------------- hotspot 5: the trapdoor

uiSymbol12_578::uiSymbol12_578() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 2);
  addFrameScript(1, &uiSymbol12_578::frame1);
  addFrameScript(2, &uiSymbol12_578::frame2);
}

void uiSymbol12_578::frame1() {
  stop();
  if (chainTo(this, MyVar::open19, "end")) return;
  openingSpot(this, mc, MyVar::open19, show(2));
}
void uiSymbol12_578::frame2() {
  stop();
  pickupSpot(this, pt1, 55, MyVar::liver_taken).retires(5);
}

// ---------------------------------------------------------------- hotspot 6: the music box

uiSymbol11_599::uiSymbol11_599() {
  bind("mc", mc, 1);
  bind("mc2", mc2, 22);
  bind("mc3", mc3, 23);
  bind("pt1", pt1, 32);
  addFrameScript(1, &uiSymbol11_599::frame1);
  addFrameScript(2, &uiSymbol11_599::frame2);
  addFrameScript(21, &uiSymbol11_599::frame21);
  addFrameScript(22, &uiSymbol11_599::frame22);
  addFrameScript(23, &uiSymbol11_599::frame23);
  addFrameScript(24, &uiSymbol11_599::frame24);
  addFrameScript(31, &uiSymbol11_599::frame31);
  addFrameScript(32, &uiSymbol11_599::frame32);
}

// The box has three steps, each with its own flag and resting frame, and each resting script tests
// its flag afresh. A visit with tool_hitted set but not zzz_hitted jumps to "s1" and waits there
// for item 46; with all three flags set it passes through "s1" and "s2" to "end".
void uiSymbol11_599::frame1() {
  stop();
  if (chainTo(this, MyVar::tool_hitted, "s1")) return;
  useSpot(this, mc, 45, MyVar::tool_hitted, playFrom(2));
}
void uiSymbol11_599::frame2() { lockOn(); }
void uiSymbol11_599::frame21() { lockOff(); }
void uiSymbol11_599::frame22() {
  stop();
  if (chainTo(this, MyVar::zzz_hitted, "s2")) return;
  useSpot(this, mc2, 46, MyVar::zzz_hitted, show("s2"));
}
void uiSymbol11_599::frame23() {
  stop();
  if (chainTo(this, MyVar::cot3_hitted, "end")) return;
  sharedUseSpot(this, mc3, 27, MyVar::cot3_hitted, {MyVar::cot1_hitted, MyVar::cot3_hitted},
                playFrom("dd"));
}
void uiSymbol11_599::frame24() { lockOn(); }
void uiSymbol11_599::frame31() {
  lockOff();
  opaque(27);
}
void uiSymbol11_599::frame32() {
  stop();
  pickupSpot(this, pt1, 47, MyVar::fun_taken).retires(6);
}

// ---------------------------------------------------------------- hotspot 7: the lamp

uiSymbol14_588::uiSymbol14_588() {
  bind("mc", mc, 1);
  addFrameScript(1, &uiSymbol14_588::frame1);
  addFrameScript(2, &uiSymbol14_588::frame2);
  addFrameScript(11, &uiSymbol14_588::frame11);
  addFrameScript(12, &uiSymbol14_588::frame12);
}

void uiSymbol14_588::frame1() {
  stop();
  if (chainTo(this, MyVar::hook2_hitted, "end")) return;
  sharedUseSpot(this, mc, 24, MyVar::hook2_hitted, {MyVar::hook1_hitted, MyVar::hook2_hitted},
                playFrom(2));
}
void uiSymbol14_588::frame2() { lockOn(); }
void uiSymbol14_588::frame11() {
  // The unlock must come before selfClose: once the view is gone, it can no longer release its
  // lock.
  lockOff();
  opaque(24);
  selfClose(this, 7);  // discards this view: nothing of it may be touched after
}
// Playing from frame 2 ends with the close on frame 11, so this frame is reached by the jump from
// frame 1, with hook2_hitted already set. No pickup here retires hotspot 7; the note is taken in
// the thumbnail.
void uiSymbol14_588::frame12() {
  stop();
  // The throw was cut short by a save: finish what frame 11 would have done but the close.
  if (HotspotManager* m = managerOf(this)) m->arrSpliceFun(7);
}

// ---------------------------------------------------------------- hotspot 8: the crank box

uiSymbol19_609::uiSymbol19_609() {
  bind("mc", mc, 1);
  bind("pt1", pt1, 5);
  bind("pt2", pt2, 5);
  addFrameScript(1, &uiSymbol19_609::frame1);
  addFrameScript(2, &uiSymbol19_609::frame2);
  addFrameScript(4, &uiSymbol19_609::frame4);
  addFrameScript(5, &uiSymbol19_609::frame5);
}

void uiSymbol19_609::frame1() {
  stop();
  if (chainTo(this, MyVar::rumbam1_hitted, "end")) return;
  sharedUseSpot(this, mc, 11, MyVar::rumbam1_hitted,
                {MyVar::rumbam1_hitted, MyVar::rumbam2_hitted}, playFrom(2));
}
void uiSymbol19_609::frame2() { lockOn(); }
void uiSymbol19_609::frame4() {
  lockOff();
  opaque(11);
}
void uiSymbol19_609::frame5() {
  stop();
  // Two different items lie behind one hotspot, so retiring waits for both flags: with only pipe1
  // taken, hotspot 8 stays and pipe2 can still be fetched.
  Flags both{MyVar::pipe1_taken, MyVar::pipe2_taken};
  pickupSpot(this, pt1, 12, MyVar::pipe1_taken).retiresWhen(8, both);
  pickupSpot(this, pt2, 13, MyVar::pipe2_taken).retiresWhen(8, both);
}

}  // namespace game
