// The one clock: easing curves, tweens, timers, the order of events within a tick, and the
// independence of results from how the clock is advanced.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>
#include <cmath>
#include <sstream>

#include "fixture.h"

using namespace rtt;
using rt::Clip;
using rt::Easing;
using rt::TweenTo;

namespace {

constexpr double kFrameMs = 1000.0 / rt::kFps;

TEST(Easing, EndValuesAndReferenceValues) {
  for (Easing e : {Easing::Linear, Easing::SineIn, Easing::BounceOut, Easing::BackOut, Easing::Default}) {
    EXPECT_DOUBLE_EQ(rt::ease(e, 0), 0);
    EXPECT_NEAR(rt::ease(e, 1), 1, 1e-12);
    EXPECT_EQ(rt::ease(e, -0.5), 0);  // out of range clamps
    EXPECT_EQ(rt::ease(e, 1.5), 1);
  }
  struct Ref {
    Easing e;
    double at[3];
  };
  const Ref refs[] = {
      {Easing::SineIn, {0.076120, 0.292893, 0.617317}},
      {Easing::BackOut, {0.817410, 1.087697, 1.064137}},
      {Easing::BounceOut, {0.472656, 0.765625, 0.972656}},
      {Easing::Default, {0.4375, 0.75, 0.9375}},  // quadratic ease-out
      {Easing::Linear, {0.25, 0.5, 0.75}},
  };
  for (const auto& r : refs)
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rt::ease(r.e, 0.25 * (i + 1)), r.at[i], 1e-6) << int(r.e) << " " << i;
}

class Clock : public ::testing::Test {
 protected:
  World w;
  Clip* root = nullptr;
  Clip* a = nullptr;
  Clip* b = nullptr;
  void SetUp() override {
    w.add(symbol("Box", 1, {}, {rect(0, 0, 10, 10)}));
    w.add(symbol("Root", 1, {place("a", "Box"), place("b", "Box")}));
    root = w.start("Root");
    a = root->child("a");
    b = root->child("b");
  }
  rt::Stage& st() { return w.st(); }
};

TEST_F(Clock, TweenReachesEndValuesAndCallsBackAtItsExactEndTime) {
  double doneAt = -1;
  double xAtDone = 0;
  st().tween(a, TweenTo().setXY(100, 50).setAlpha(0), 200, Easing::Linear, [&] {
    doneAt = st().now();
    xAtDone = a->x;
  });
  EXPECT_EQ(st().runningTweens(), 1);
  st().advance(100);  // frame 3 lies exactly at 100 ms: halfway
  EXPECT_DOUBLE_EQ(a->x, 50);
  EXPECT_DOUBLE_EQ(a->alpha, 0.5);
  st().advance(95);
  EXPECT_LT(a->x, 100);
  EXPECT_EQ(doneAt, -1);
  st().advance(10);
  EXPECT_DOUBLE_EQ(doneAt, 200);
  EXPECT_DOUBLE_EQ(xAtDone, 100);
  EXPECT_DOUBLE_EQ(a->y, 50);
  EXPECT_DOUBLE_EQ(a->alpha, 0);
  EXPECT_EQ(st().runningTweens(), 0);
}

TEST_F(Clock, NewTweenOfAPropertyReplacesTheRunningOne) {
  int firstDone = 0, secondDone = 0, alphaDone = 0;
  st().tween(a, TweenTo().setX(100), 300, Easing::Linear, [&] { ++firstDone; });
  st().tween(a, TweenTo().setX(-50).setAlpha(0.5), 300, Easing::Linear, [&] { ++secondDone; });
  EXPECT_EQ(st().runningTweens(), 1);  // the first animates nothing any more: dropped
  // Partly replaced: the old tween keeps its other property and its callback.
  st().tween(b, TweenTo().setXY(100, 100), 300, Easing::Linear, [&] { ++alphaDone; });
  st().tween(b, TweenTo().setY(0), 150, Easing::Linear);
  st().advance(1000);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_DOUBLE_EQ(a->x, -50);
  EXPECT_EQ(alphaDone, 1);
  EXPECT_DOUBLE_EQ(b->x, 100);
  EXPECT_DOUBLE_EQ(b->y, 0);
  // Another target is never affected; a tween of a destroyed clip is dropped unfinished.
  int gone = 0;
  st().tween(b, TweenTo().setScale(2), 300, Easing::Default, [&] { ++gone; });
  root->removeChild(b);
  EXPECT_EQ(st().runningTweens(), 0);
  st().advance(1000);
  EXPECT_EQ(gone, 0);
}

TEST_F(Clock, MoveThroughAPointPassesItMidway) {
  // From (0,0) to (200,0) through (100,80): at half time the clip stands on that point.
  st().tween(a, TweenTo().setX(200).setY(0).setThrough({100, 80}), 200, Easing::Linear);
  st().advance(100);
  EXPECT_NEAR(a->x, 100, 1e-9);
  EXPECT_NEAR(a->y, 80, 1e-9);
  st().advance(100);
  EXPECT_DOUBLE_EQ(a->x, 200);
  EXPECT_DOUBLE_EQ(a->y, 0);
}

TEST_F(Clock, EasedTweenSamplesTheCurveOnFrameTicks) {
  st().tween(a, TweenTo().setScale(0), 400, Easing::BounceOut);
  st().advance(100);  // p = 0.25
  EXPECT_NEAR(a->scaleX, 1 - 0.472656, 1e-6);
  st().advance(10);  // no frame boundary between 100 and 110 ms: values hold
  EXPECT_NEAR(a->scaleY, 1 - 0.472656, 1e-6);
  st().advance(kFrameMs - 10);  // the frame at 133.3 ms: p = 1/3
  EXPECT_NEAR(a->scaleX, 1 - rt::ease(Easing::BounceOut, 1.0 / 3), 1e-9);
}

TEST_F(Clock, TimersFireInTimeThenCreationOrderAndCancel) {
  std::vector<std::string> log;
  auto& s = st();
  s.setTimeout(300, [&] { log.push_back("c300"); });
  s.setTimeout(100, [&] { log.push_back("a100"); });
  s.setTimeout(100, [&] { log.push_back("b100"); });
  rt::TimerId gone = s.setTimeout(200, [&] { log.push_back("never"); });
  s.setTimeout(150, [&] {
    log.push_back("d150");
    s.setTimeout(0, [&] { log.push_back("e150+0"); });  // due now: runs before anything later
  });
  EXPECT_EQ(s.pendingTimeouts(), 5);
  s.clearTimer(gone);
  EXPECT_FALSE(s.timerActive(gone));
  s.advance(299);
  EXPECT_EQ(log, (std::vector<std::string>{"a100", "b100", "d150", "e150+0"}));
  s.advance(1);
  EXPECT_EQ(log.back(), "c300");
  EXPECT_EQ(s.pendingTimeouts(), 0);
}

TEST_F(Clock, RepeatingTimerKeepsItsPeriodWithoutDriftAndStopsWhenCleared) {
  std::vector<double> at;
  auto& s = st();
  rt::TimerId tick = s.setInterval(1000, [&] { at.push_back(s.now()); });
  EXPECT_EQ(s.pendingTimeouts(), 0);
  s.advance(480000.5);  // a 480-second break in simulated time
  ASSERT_EQ(at.size(), 480u);
  for (size_t i = 0; i < at.size(); ++i) ASSERT_DOUBLE_EQ(at[i], 1000.0 * (i + 1));
  EXPECT_TRUE(s.timerActive(tick));
  s.clearTimer(tick);
  s.advance(5000);
  EXPECT_EQ(at.size(), 480u);

  // Cleared from inside its own callback: it fires no more.
  int n = 0;
  rt::TimerId self = 0;
  self = s.setInterval(100, [&] {
    if (++n == 3) s.clearTimer(self);
  });
  s.advance(1000);
  EXPECT_EQ(n, 3);
}

TEST_F(Clock, TimerOfADestroyedOwnerIsDropped) {
  int fired = 0;
  st().setTimeout(100, [&] { ++fired; }, a);
  st().setInterval(100, [&] { ++fired; }, a);
  st().setTimeout(100, [&] { ++fired; }, b);
  root->removeChild(a);
  st().advance(150);
  EXPECT_EQ(fired, 1);
}

// Clips let go of without ever being destroyed on stage: one made and never added, one inside a
// made parent, and one moved off the stage into that parent. Their tweens and owned timers go
// with them (no callback, no touching freed memory); a clip still held keeps its own.
TEST_F(Clock, TweensAndTimersOfAClipLetGoAreDropped) {
  int fired = 0, done = 0, keptFired = 0;
  std::shared_ptr<Clip> loose = st().create("Box");
  std::shared_ptr<Clip> holder = st().create("Root");
  holder->addChild(a->shared_from_this());  // moved, not destroyed
  std::shared_ptr<Clip> kept = st().create("Box");
  for (Clip* c : {loose.get(), holder->child("b"), a}) {
    ASSERT_NE(st().tween(c, TweenTo().setX(100).setAlpha(0), 200, Easing::Linear, [&] { ++done; }), 0);
    ASSERT_NE(st().setTimeout(100, [&] { ++fired; }, c), 0);
    ASSERT_NE(st().setInterval(50, [&] { ++fired; }, c), 0);
  }
  st().setTimeout(100, [&] { ++keptFired; }, kept.get());
  st().tween(kept.get(), TweenTo().setX(40), 200, Easing::Linear);
  EXPECT_EQ(st().runningTweens(), 4);
  loose.reset();
  holder.reset();
  EXPECT_EQ(st().runningTweens(), 1);
  EXPECT_EQ(st().pendingTimeouts(), 1);
  st().advance(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(keptFired, 1);
  EXPECT_DOUBLE_EQ(kept->x, 40);
  EXPECT_EQ(st().runningTweens(), 0);

  // A child kept after its made parent is let go has no parent any more, not a freed one.
  std::shared_ptr<Clip> box = st().create("Root");
  std::shared_ptr<Clip> child = box->child("a")->shared_from_this();
  box.reset();
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_DOUBLE_EQ(child->localToGlobal({1, 2}).x, child->x + 1);
}

// At one instant: timers, then tween completions, then the frame tick (tweens, then clips).
class Counter : public Clip {
 public:
  std::vector<std::string>* log = nullptr;
  Counter() {
    for (int f = 1; f <= 9; ++f)
      addFrameScript(f, [this, f] {
        if (log) log->push_back("frame" + std::to_string(f));
      });
  }
};

TEST(ClockOrder, TimersThenTweenCompletionsThenFrameTickAtTheSameTime) {
  World w;
  w.reg.add<Counter>("Counter");
  rt::Symbol c = symbol("Counter", 9, {place("a", "Box", 1, 9)});
  c.autoplay = true;
  w.add(c);
  w.add(symbol("Box", 1));
  auto* root = static_cast<Counter*>(w.start("Counter"));
  std::vector<std::string> log;
  root->log = &log;
  auto& s = w.st();
  double frame3 = 3 * kFrameMs;  // 100 ms
  s.tween(root->child("a"), TweenTo().setX(10), frame3, Easing::Linear, [&] { log.push_back("tween"); });
  s.setTimeout(frame3, [&] { log.push_back("timer frame " + std::to_string(root->currentFrame())); });
  s.advance(frame3);
  EXPECT_EQ(log, (std::vector<std::string>{"frame2", "frame3", "timer frame 3", "tween", "frame4"}));
  EXPECT_EQ(s.frameCount(), 3);
}

// The same calls in any chunking give the same run.
class Busy : public Clip {
 public:
  std::ostringstream* out = nullptr;
  Busy() {
    addFrameScript(4, [this] {
      if (!out) return;
      *out << "f4@" << stage()->now() << ";";
      stage()->setTimeout(70, [this] { *out << "t@" << stage()->now() << " x=" << x << ";"; });
      stage()->tween(this, TweenTo().setX(x + 33).setAlpha(0.3), 150, Easing::BackOut,
                     [this] { *out << "tw@" << stage()->now() << ";"; });
    });
  }
};

std::string runBusy(const std::vector<double>& chunks) {
  World w;
  w.reg.add<Busy>("Busy");
  rt::Symbol b = symbol("Busy", 7);
  b.autoplay = true;
  w.add(b);
  w.add(symbol("Root", 1, {place("b1", "Busy"), place("b2", "Busy")}));
  Clip* r = w.start("Root");
  std::ostringstream out;
  out.precision(17);
  for (auto& k : r->children()) static_cast<Busy*>(k.get())->out = &out;
  w.st().setInterval(45, [&] { out << "i" << w.st().now() << " b1x=" << r->child("b1")->x << ";"; });
  for (double c : chunks) {
    w.st().advance(c);
    out << "|";  // chunk borders are not part of the comparison: stripped below
  }
  Clip* b1 = r->child("b1");
  out << "end f=" << b1->currentFrame() << " x=" << b1->x << " a=" << b1->alpha << " n=" << w.st().frameCount();
  std::string s = out.str();
  s.erase(std::remove(s.begin(), s.end(), '|'), s.end());
  return s;
}

TEST(ClockChunks, AdvanceGivesTheSameRunInAnyChunking) {
  std::string whole = runBusy({2000});
  std::vector<double> frames60(120, 1000.0 / 60);  // a 60 Hz display
  std::vector<double> odd;
  double left = 2000;
  for (int i = 0; left > 0; ++i) {
    double c = std::min(left, 0.37 + (i * 7919 % 97));
    odd.push_back(c);
    left -= c;
  }
  EXPECT_EQ(runBusy(frames60), whole);
  EXPECT_EQ(runBusy(odd), whole);
  EXPECT_NE(whole.find("tw@"), std::string::npos);
}

}  // namespace

namespace {

// What a frontend that draws only on change relies on: the stage's revision stands while
// nothing runs, moves on with everything that may change what shows, and nextDue() names the
// next time anything is due (infinity when nothing is).
TEST_F(Clock, RevisionMovesOnlyWhenSomethingRanAndNextDueNamesTheNextEvent) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(st().nextDue(), inf);
  uint64_t rev = st().revision();
  st().advance(1000);  // thirty empty frame ticks
  EXPECT_EQ(st().revision(), rev);
  EXPECT_EQ(st().nextDue(), inf);

  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"a timer fires", [&] { st().setTimeout(50, [] {}); st().advance(60); }},
      {"a tween steps", [&] { st().tween(a, TweenTo().setX(40), 100, Easing::Linear); st().advance(kFrameMs); }},
      {"a tween ends", [&] { st().advance(200); }},
      {"a child is restacked", [&] { root->bringToTop(a); }},
      {"a child is removed", [&] { root->removeChild(b); }},
      {"a touch comes", [&] { st().touchDown({5, 5}); }},
      {"a frontend marks a change", [&] { st().markChanged(); }},
  };
  for (const Step& s : steps) {
    rev = st().revision();
    s.act();
    EXPECT_GT(st().revision(), rev) << s.what;
  }

  // Due times: a timer's, then a running tween's next frame tick, then nothing. A timer alone
  // wants no frame tick (nextFrameDue stays infinite: a page need ask for no display frame
  // until it fires); a tween wants every one until it ends.
  st().touchUp({5, 5});
  EXPECT_EQ(st().nextDue(), inf);
  st().setTimeout(500, [] {});
  st().setInterval(1000, [] {});
  EXPECT_DOUBLE_EQ(st().nextDue(), st().now() + 500);
  EXPECT_EQ(st().nextFrameDue(), inf);
  st().tween(a, TweenTo().setY(10), 1000);
  const double nextTick = std::ceil((st().now() + 1e-9) / kFrameMs) * kFrameMs;
  EXPECT_NEAR(st().nextDue(), nextTick, 1e-6);
  EXPECT_NEAR(st().nextFrameDue(), nextTick, 1e-6);
  st().advance(2000);
  EXPECT_EQ(st().nextFrameDue(), inf);
  EXPECT_LT(st().nextDue(), inf);  // the interval goes on
}

// A clip that plays more than one frame keeps the clock due every frame, and each frame it shows
// moves the revision on; one that plays a single frame shows nothing new, so it does not.
TEST_F(Clock, OnlyClipsThatPlaySeveralFramesKeepTheClockDue) {
  World w2;
  w2.add(symbol("Still", 1, {}, {rect(0, 0, 5, 5)}));
  w2.add(symbol("Spin", 4, {}, {rect(0, 0, 5, 5)}));
  w2.add(symbol("Root", 1, {place("s", "Still"), place("p", "Spin")}));
  Clip* r = w2.start("Root");
  const double inf = std::numeric_limits<double>::infinity();
  r->child("s")->play();
  EXPECT_EQ(w2.st().nextDue(), inf);
  EXPECT_EQ(w2.st().nextFrameDue(), inf);
  r->child("p")->play();
  EXPECT_LT(w2.st().nextDue(), inf);
  EXPECT_EQ(w2.st().nextFrameDue(), w2.st().nextDue());
  const uint64_t rev = w2.st().revision();
  w2.st().advance(kFrameMs);
  EXPECT_GT(w2.st().revision(), rev);
  EXPECT_EQ(r->child("p")->currentFrame(), 2);
  r->child("p")->stop();
  EXPECT_EQ(w2.st().nextDue(), inf);
  EXPECT_EQ(w2.st().nextFrameDue(), inf);
}

}  // namespace
