// Timelines: frame scripts and jumps, children per frame span, the order of first scripts,
// bindings, playing and wrap-around.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace rtt;
using rt::Clip;
using rt::Ref;

namespace {
std::vector<std::string> g_log;
void note(const std::string& s) { g_log.push_back(s); }

// Frame 1 jumps to 2, which jumps to 3; frame 3 stops there. Frame 4 is never reached by jumps.
class Jumper : public Clip {
 public:
  Jumper() {
    addFrameScript(1, [this] {
      note("1");
      gotoAndStop(2);
      note("1 after");
    });
    addFrameScript(2, [this] {
      note("2");
      gotoAndStop("three");
      note("2 after");
    });
    addFrameScript(3, [] { note("3"); });
    addFrameScript(4, [] { note("4"); });
  }
};

// Logs its frame-1 script with its own instance number so a rebuild shows as a new number.
class Kid : public Clip {
 public:
  static int made;
  int serial = ++made;
  Kid() {
    addFrameScript(1, [this] { note(name() + "1#" + std::to_string(serial)); });
    addFrameScript(2, [this] { note(name() + "2#" + std::to_string(serial)); });
  }
};
int Kid::made = 0;

// Frame 1 holds a and b; frame 2 holds a and c; frame 3 holds c only.
class Parent : public Clip {
 public:
  Kid* a = nullptr;
  Kid* b = nullptr;
  Kid* c = nullptr;
  Parent() {
    bind("a", a);
    bind("b", b);
    bind("c", c);
    for (int f = 1; f <= 3; ++f)
      addFrameScript(f, [this, f] {
        note("P" + std::to_string(f) + (a ? " a" : "") + (b ? " b" : "") + (c ? " c" : ""));
      });
  }
};

class Timeline : public ::testing::Test {
 protected:
  World w;
  void SetUp() override {
    g_log.clear();
    Kid::made = 0;
    w.reg.add<Jumper>("Jumper");
    w.reg.add<Kid>("Kid");
    w.reg.add<Kid>("Sub");
    w.reg.add<Parent>("Parent");
    rt::Symbol j = symbol("Jumper", 4);
    j.labels = {{"three", 3}, {"four", 4}};
    w.add(j);
    w.add(symbol("Kid", 2, {place("sub", "Sub", 1, 2)}));
    w.add(symbol("Sub", 2));
    w.add(symbol("Leaf", 1));
    w.add(symbol("Parent", 3, {place("a", "Kid", 1, 2), place("b", "Kid", 1, 1), place("c", "Kid", 2, 3)}));
  }
};

TEST_F(Timeline, JumpInsideScriptRunsTargetOnceAndChainLandsOnLast) {
  Clip* r = w.start("Jumper");
  EXPECT_EQ(g_log, (std::vector<std::string>{"1", "2", "3", "2 after", "1 after"}));
  EXPECT_EQ(r->currentFrame(), 3);
  EXPECT_EQ(r->currentLabel(), "three");

  g_log.clear();
  r->gotoAndStop(3);  // already there: nothing runs
  r->gotoAndStop("no such label");
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(r->currentFrame(), 3);
  r->gotoAndStop("four");
  EXPECT_EQ(g_log, std::vector<std::string>{"4"});
  EXPECT_EQ(r->frameOfLabel("Four"), 0);  // labels match by exact text
  r->gotoAndStop(99);                      // clamped to the last frame, where it already is
  EXPECT_EQ(g_log, std::vector<std::string>{"4"});
}

TEST_F(Timeline, ParentScriptSeesEveryChildAndRunsBeforeChildrenDepthFirst) {
  w.start("Parent");
  // Parent first (all frame-1 children bound), then children in stacking order, each before
  // its own children.
  EXPECT_EQ(g_log, (std::vector<std::string>{"P1 a b", "a1#1", "sub1#2", "b1#3", "sub1#4"}));
}

TEST_F(Timeline, ChildLivesOnWithinItsSpanAndIsRebuiltOnReentry) {
  auto* p = static_cast<Parent*>(w.start("Parent"));
  Ref<Kid> firstA = p->a;
  Ref<Kid> firstB = p->b;
  g_log.clear();

  p->gotoAndStop(2);  // a stays, b leaves, c enters
  EXPECT_EQ(g_log, (std::vector<std::string>{"P2 a c", "c1#5", "sub1#6"}));
  EXPECT_EQ(p->a, firstA.get());
  EXPECT_FALSE(firstB);
  EXPECT_EQ(p->b, nullptr);
  EXPECT_EQ(p->child("b"), nullptr);

  g_log.clear();
  p->gotoAndStop(3);
  p->gotoAndStop(1);  // a comes back: a new instance whose frame-1 script runs again
  EXPECT_FALSE(firstA);
  ASSERT_NE(p->a, nullptr);
  EXPECT_NE(p->a->serial, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"P3 c", "P1 a b", "a1#7", "sub1#8", "b1#9", "sub1#10"}));
  // Stacking follows the placements: a below b.
  EXPECT_LT(p->getChildIndex(p->a), p->getChildIndex(p->b));
}

TEST_F(Timeline, TimelineChildRemovedByCodeStaysAwayUntilItsSpanIsLeft) {
  auto* p = static_cast<Parent*>(w.start("Parent"));
  Kid* a = p->a;
  p->removeChild(a);
  EXPECT_EQ(p->a, nullptr);
  p->gotoAndStop(2);  // still within a's span: not rebuilt
  EXPECT_EQ(p->child("a"), nullptr);
  p->gotoAndStop(3);
  p->gotoAndStop(2);
  EXPECT_NE(p->a, nullptr);
  EXPECT_EQ(p->a->path(), "a");
  EXPECT_EQ(p->findDescendant("sub"), p->a->child("sub"));
  EXPECT_EQ(p->findDescendant("sub")->path(), "a/sub");
}

// A parent script that sends a new child to another frame: the child runs that frame's script
// and not its frame-1 script; its own kept child still gets its first script.
class Sender : public Clip {
 public:
  Kid* a = nullptr;
  Sender() {
    bind("a", a);
    addFrameScript(1, [this] {
      note("S1");
      a->gotoAndStop(2);
    });
  }
};

TEST_F(Timeline, ChildSentElsewhereByParentScriptSkipsItsFrameOneScript) {
  w.reg.add<Sender>("Sender");
  w.add(symbol("Sender", 1, {place("a", "Kid")}));
  w.start("Sender");
  EXPECT_EQ(g_log, (std::vector<std::string>{"S1", "a2#1", "sub1#2"}));
}

class Looper : public Clip {
 public:
  Looper() {
    for (int f = 1; f <= 3; ++f) addFrameScript(f, [f] { note("L" + std::to_string(f)); });
  }
};

TEST_F(Timeline, PlayingClipAdvancesOneFramePerTickAndWraps) {
  w.reg.add<Looper>("Looper");
  rt::Symbol s = symbol("Looper", 3);
  s.autoplay = true;
  w.add(s);
  Clip* r = w.start("Looper");
  auto& st = w.st();
  EXPECT_TRUE(r->isPlaying());
  EXPECT_EQ(st.playingClips(), 1);
  st.advanceFrame();
  st.advanceFrame();
  EXPECT_EQ(r->currentFrame(), 3);
  EXPECT_FALSE(r->hasWrapped());
  st.advanceFrame();
  EXPECT_EQ(r->currentFrame(), 1);
  EXPECT_TRUE(r->hasWrapped());
  EXPECT_EQ(st.playingClips(), 0);  // plays on, but counts as settled
  st.advanceFrame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"L1", "L2", "L3", "L1", "L2"}));
  r->stop();
  st.advance(1000);
  EXPECT_EQ(r->currentFrame(), 2);
  r->gotoAndPlay(3);
  EXPECT_FALSE(r->hasWrapped());
  st.advanceFrame();
  EXPECT_EQ(r->currentFrame(), 1);
  // One frame per tick at 30 fps: a second moves a playing clip on by 30 frames.
  EXPECT_EQ(st.frameCount(), 35);
  EXPECT_NEAR(st.now(), 35 * 1000.0 / rt::kFps, 1e-9);
}

// A fade that keeps playing while its parent changes frame under it, as long as it stays in
// its span.
class Host : public Clip {
 public:
  Host() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { stop(); });
  }
};
class Fade : public Clip {
 public:
  Fade() {
    addFrameScript(3, [this] { parent()->gotoAndStop(2); });
    addFrameScript(5, [this] { stop(); });
  }
};

TEST_F(Timeline, PlayingChildSurvivesParentFrameChangeWithinSpan) {
  w.reg.add<Host>("Host");
  w.reg.add<Fade>("Fade");
  rt::Symbol fade = symbol("Fade", 5);
  fade.autoplay = true;
  w.add(fade);
  w.add(symbol("Host", 3, {place("fade", "Fade", 1, 2)}));
  Clip* host = w.start("Host");
  Ref<Clip> fadeRef = host->child("fade");
  for (int i = 0; i < 10; ++i) w.st().advanceFrame();
  EXPECT_EQ(host->currentFrame(), 2);
  ASSERT_TRUE(fadeRef);
  EXPECT_EQ(fadeRef->currentFrame(), 5);
  EXPECT_FALSE(fadeRef->isPlaying());
}

TEST_F(Timeline, MotionKeysInterpolateLinearlyPerFrame) {
  rt::Symbol s = symbol("Door", 5, {place("lid", "Leaf", 1, 5, 10, 20)});
  rt::MotionKey k1, k2;
  k1.frame = 2;
  k1.x = 100;
  k2.frame = 4;
  k2.x = 200;
  k2.alpha = 0;
  s.children[0].keys = {k1, k2};
  w.add(s);
  Clip* r = w.start("Door");
  Clip* lid = r->child("lid");
  // frame: x (held before the first key), alpha (placement's 1 stands in for key 1)
  const double want[5][2] = {{100, 1}, {100, 1}, {150, 0.5}, {200, 0}, {200, 0}};
  for (int f = 1; f <= 5; ++f) {
    r->gotoAndStop(f);
    EXPECT_DOUBLE_EQ(lid->x, want[f - 1][0]) << "frame " << f;
    EXPECT_DOUBLE_EQ(lid->alpha, want[f - 1][1]) << "frame " << f;
    EXPECT_DOUBLE_EQ(lid->y, 20);
  }
  EXPECT_EQ(lid, r->child("lid"));  // same instance throughout
}

TEST_F(Timeline, CodeAddedClipRunsFirstScriptWhenAddedAndStaysOverFrameChanges) {
  auto* p = static_cast<Parent*>(w.start("Parent"));
  g_log.clear();
  auto made = w.st().create("Kid", "extra");
  EXPECT_TRUE(g_log.empty());  // built, no script yet
  p->addChild(made);
  EXPECT_EQ(g_log, (std::vector<std::string>{"extra1#5", "sub1#6"}));
  p->gotoAndStop(3);
  EXPECT_EQ(p->child("extra"), made.get());
  EXPECT_EQ(p->getChildIndex(made.get()), p->numChildren() - 1);
  p->removeChild(made.get());
  EXPECT_FALSE(made->alive());
  EXPECT_EQ(p->child("extra"), nullptr);
}

}  // namespace
