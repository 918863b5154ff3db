// Scene "main", hotspot 6: the sequence lock on the wall panel (puzzlesolved6).
#include <string>

#include "hotspots/Blocks.h"
#include "rt/stage.h"
#include "scenes/Scenes.h"
#include "shell/Accessibility.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

constexpr double kPressMs = 200;    // each of the two scale animations of a tapped button
constexpr double kPressedScale = 0.9;
constexpr double kReleasedScale = 1.1;

// The wall panel with a red button (d1) and a blue one (d2), a nested close-up. Every tap adds
// the button's name to the entered sequence; the lock opens on exactly seven taps of d1 then two
// of d2, and only once the tin clue of scene "f4" is revealed (tin_hitted). The entered sequence
// only grows: after a wrong tap the panel must be left by its own back button and entered again.
// The lamps lamp1..lamp9 above the buttons light up, one per tap, in the tapped button's colour
// (frame 1 off, 2 red, 3 blue): they show that a tap was taken, not whether it was right.
//   1        Stop. If puzzlesolved6, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. The entered sequence empty, the target "d1d1d1d1d1d1d1d2d2". If
//            puzzlesolved6, show "end"; otherwise arm d1 and d2. Down_btn: the scene's back
//            button again, frame 1.
//   3        Input lock on; the scene's back button shown (3 to 4: the panel swings open).
//   4        Input lock off.
//   5 "end"  Stop. pt1 item 59 (needle_taken), retires hotspot 6.
// A button tap: the name is appended and "click" plays; the button shrinks to 0.9 in 0.2 s with
// the input lock on, then grows to 1.1 in 0.2 s with the lock off from the start of that second
// animation; when it ends the lock is tested. Solved: puzzlesolved6, newloops, hotspot 8 of "f4"
// retired (MarrSpliceFun5), both buttons disarmed, 200 ms later frame 3 plays.
class wqSymbol9_118 : public rt::Clip {
 public:
  static constexpr int kLamps = 9;

  rt::Clip* mc = nullptr;
  rt::Clip* d1 = nullptr;
  rt::Clip* d2 = nullptr;
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* lamps[kLamps + 1] = {};  // lamp1..lamp9 (index 0 unused)

  std::string entered;  // the taps of this visit of frame 2
  std::string target;

  wqSymbol9_118();
  void frame1();
  void frame2();
  void frame3() { nestedSequenceStart(this); }
  void frame4() { lockOff(); }
  void frame5();
  void buttonTap(rt::Clip* button);
  void testLock();

 private:
  void lightLamp(const std::string& button);
};

wqSymbol9_118::wqSymbol9_118() {
  bind("mc", mc, 1);
  bind("d1", d1, 2);
  bind("d2", d2, 2);
  bind("Down_btn", Down_btn, 2);
  bind("pt1", pt1, 5);
  for (int i = 1; i <= kLamps; ++i) bind("lamp" + std::to_string(i), lamps[i], 2);
  requireLabel("end");
  requireFrame(2);
  requireFrame(3);
  frameScripts(this, {{1, &wqSymbol9_118::frame1}, {2, &wqSymbol9_118::frame2},
                      {3, &wqSymbol9_118::frame3}, {4, &wqSymbol9_118::frame4},
                      {5, &wqSymbol9_118::frame5}});
}

void wqSymbol9_118::frame1() {
  stop();
  if (chainTo(this, MyVar::puzzlesolved6, "end")) return;
  nestedSpot(this, mc);
}

void wqSymbol9_118::frame2() {
  stop();
  entered.clear();
  target = "d1d1d1d1d1d1d1d2d2";
  if (chainTo(this, MyVar::puzzlesolved6, "end")) return;
  onTap(d1, [this] { buttonTap(d1); });
  onTap(d2, [this] { buttonTap(d2); });
  // As the panel's line names them.
  access::namePuzzlePart(d1, "Red button", false);
  access::namePuzzlePart(d2, "Blue button", false);
  ownBackButton(this, Down_btn);
}

void wqSymbol9_118::buttonTap(rt::Clip* button) {
  if (!button || !stage()) return;
  entered += button->name();
  if (Ads* a = shell()) a->playSound("click");
  lightLamp(button->name());

  // Pressed in with the input lock on, then out again with the lock off; the lock is tested when
  // the button is fully out. A button tapped again while it grows starts over, and only the last
  // tap's animation tests.
  rt::Ref<rt::Clip> view(this), btn(button);
  lockOn();
  rt::Stage* st = stage();
  st->tween(button, rt::TweenTo().setScale(kPressedScale), kPressMs, rt::Easing::Default,
            [st, view, btn] {
              rt::Clip* b = btn.get();
              if (!b) {
                lockOff();
                return;
              }
              st->tween(b, rt::TweenTo().setScale(kReleasedScale), kPressMs, rt::Easing::Default,
                        [view] {
                          if (auto* v = static_cast<wqSymbol9_118*>(view.get())) v->testLock();
                        });
              lockOff();
            });
}

void wqSymbol9_118::testLock() {
  if (MyVar::puzzlesolved6) return;
  if (entered == target && MyVar::tin_hitted)
    solvePuzzle(this, MyVar::puzzlesolved6, {d1, d2}, {}, OtherHotspot{5, 8});
}

void wqSymbol9_118::lightLamp(const std::string& button) {
  int n = static_cast<int>(entered.size() / 2);  // this tap's place: each name is two letters
  if (n < 1 || n > kLamps || !lamps[n]) return;
  lamps[n]->gotoAndStop(button == "d1" ? 2 : 3);
}

void wqSymbol9_118::frame5() {
  stop();
  pickupSpot(this, pt1, 59, MyVar::needle_taken).retires(6);
}

}  // namespace

void registerSequenceLock(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, wqSymbol9_118); }

}  // namespace game
