// Scene "main", hotspot 6: the sequence lock on the wall panel (puzzlesolved6).
#include "hotspots/Blocks.h"
#include "rt/stage.h"
#include "scenes/main/MainViews.h"
#include "shell/Ads.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {
constexpr double kPressMs = 200;    // each of the two scale animations of a tapped button
constexpr double kPressedScale = 0.9;
constexpr double kReleasedScale = 1.1;
}  // namespace

wqSymbol9_118::wqSymbol9_118() {
  bind("mc", mc, 1);
  bind("d1", d1, 2);
  bind("d2", d2, 2);
  bind("Down_btn", Down_btn, 2);
  bind("pt1", pt1, 5);
  for (int i = 1; i <= kLamps; ++i) bind("lamp" + std::to_string(i), lamps[i], 2);
  addFrameScript(1, &wqSymbol9_118::frame1);
  addFrameScript(2, &wqSymbol9_118::frame2);
  addFrameScript(3, &wqSymbol9_118::frame3);
  addFrameScript(4, &wqSymbol9_118::frame4);
  addFrameScript(5, &wqSymbol9_118::frame5);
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

void wqSymbol9_118::frame3() { nestedSequenceStart(this); }
void wqSymbol9_118::frame4() { lockOff(); }
void wqSymbol9_118::frame5() {
  stop();
  pickupSpot(this, pt1, 59, MyVar::needle_taken).retires(6);
}

}  // namespace game
