// Touch input: hit testing by what is drawn and by stacking order, press and click, bubbling,
// listeners, the input lock, the overlay, the hand cursor; bounds.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace rtt;
using rt::Clip;
using rt::Point;
using rt::TouchEvent;
using rt::TouchKind;

namespace {

// Each test gets a fresh fixture and so a fresh World, which keeps clip flags, listeners and log
// entries from carrying over. The stage is built at the first start(), so SetUp adds the symbols
// before it.
class Touch : public ::testing::Test {
 protected:
  World w;
  Clip* root = nullptr;
  Clip* low = nullptr;   // 100×100 at (100,100)
  Clip* high = nullptr;  // 100×100 at (150,150), above low
  std::vector<std::string> log;

  void SetUp() override {
    w.add(symbol("Box", 1, {}, {rect(0, 0, 100, 100)}));
    w.add(symbol("Group", 1, {place("inner", "Box")}));
    // Group sits at (400,0) and holds a Box at its own origin, so "inner" covers x 400 to 500 and
    // y 0 to 100 on the stage.
    w.add(symbol("Root", 1, {place("low", "Box", 1, 1, 100, 100), place("high", "Box", 1, 1, 150, 150),
                             place("group", "Group", 1, 1, 400, 0)}));
    root = w.start("Root");
    low = root->child("low");
    high = root->child("high");
  }
  rt::Stage& st() { return w.st(); }
  // The tag is both the listener's key and the log prefix. A second call with the same clip, kind
  // and tag adds nothing, because a repeated key is ignored.
  void listen(Clip* c, TouchKind k, const std::string& tag) {
    c->addListener(k, tag, [this, tag](TouchEvent& e) {
      log.push_back(tag + ":" + e.target->name() + ">" + e.currentTarget->name());
    });
  }
  void tap(Point down, Point up) {
    st().touchDown(down);
    st().touchUp(up);
  }
};

TEST_F(Touch, StackingOrderDecidesTheHit) {
  // (120,120) is inside low's square, which spans 100 to 200, but short of high's edge at 150, so
  // only low draws there.
  EXPECT_EQ(st().hitTest({120, 120}), low);
  EXPECT_EQ(st().hitTest({175, 175}), high);  // both draw here; high is on top
  EXPECT_EQ(st().hitTest({50, 50}), nullptr);
  root->setChildIndex(low, 5);  // clamped: to the top
  EXPECT_EQ(root->getChildIndex(low), 2);
  EXPECT_EQ(st().hitTest({175, 175}), low);
  root->setChildIndex(low, 0);
  EXPECT_EQ(st().hitTest({175, 175}), high);
}

TEST_F(Touch, InvisibleOrDisabledClipsLetTouchesThroughToWhatIsBelow) {
  Point both{175, 175};
  high->visible = false;
  EXPECT_EQ(st().hitTest(both), low);
  high->visible = true;
  high->mouseEnabled = false;
  EXPECT_EQ(st().hitTest(both), low);
  high->mouseEnabled = true;
  high->scaleX = 0;  // draws nothing
  EXPECT_EQ(st().hitTest(both), low);
  high->scaleX = 1;

  Clip* group = root->child("group");
  Clip* inner = group->child("inner");
  EXPECT_EQ(st().hitTest({450, 50}), inner);
  group->mouseChildren = false;  // the group takes its children's touches
  EXPECT_EQ(st().hitTest({450, 50}), group);
  // mouseEnabled covers the clip itself, not its descendants. Nothing is hit here only because
  // mouseChildren is still off; once that is on again, inner takes touches although its group does
  // not.
  group->mouseEnabled = false;  // ... and now nothing in it takes any
  EXPECT_EQ(st().hitTest({450, 50}), nullptr);
  group->mouseChildren = true;  // the child itself again
  EXPECT_EQ(st().hitTest({450, 50}), inner);
}

TEST_F(Touch, PressActsOnTouchDownClickNeedsReleaseOnTheSameClip) {
  listen(low, TouchKind::Press, "press");
  listen(low, TouchKind::Click, "click");
  st().touchDown({120, 120});
  EXPECT_EQ(log, std::vector<std::string>{"press:low>low"});
  st().touchUp({120, 120});
  EXPECT_EQ(log, (std::vector<std::string>{"press:low>low", "click:low>low"}));

  log.clear();
  tap({120, 120}, {60, 60});  // released off the clip
  tap({120, 120}, {175, 175});  // released over another clip
  // The first two taps each log a press on low. This one presses high, which has no listener, and
  // its release over low gives no click.
  tap({175, 175}, {120, 120});  // pressed on another clip
  EXPECT_EQ(log, (std::vector<std::string>{"press:low>low", "press:low>low"}));
  // The pointer follows releases too: the last tap went down at x 175 and came up at x 120.
  EXPECT_EQ(st().pointer().x, 120);
  st().touchMove({130, 140});
  EXPECT_EQ(st().pointer().y, 140);
}

TEST_F(Touch, EventsBubbleToAncestorsWithCurrentTarget) {
  Clip* group = root->child("group");
  listen(group, TouchKind::Click, "g");
  listen(root, TouchKind::Click, "r");
  listen(group->child("inner"), TouchKind::Click, "i");
  tap({450, 50}, {451, 51});
  // The target stays inner while currentTarget climbs from inner to group to root. Root was not
  // made by a placement and logs an empty name, hence the bare ending of the last entry.
  EXPECT_EQ(log, (std::vector<std::string>{"i:inner>inner", "g:inner>group", "r:inner>"}));
}

TEST_F(Touch, SameListenerTwiceRunsOnceAndRemovalStopsIt) {
  struct Counter {
    int n = 0;
    void hit(TouchEvent&) { ++n; }
  } counter;
  // An object together with its method identifies a listener, so the second call is a duplicate
  // and the count stays at 1 after one press. Removal has to name the same pair.
  low->addListener(TouchKind::Press, &counter, &Counter::hit);
  low->addListener(TouchKind::Press, &counter, &Counter::hit);
  int byKey = 0;
  low->addListener(TouchKind::Press, "k", [&](TouchEvent&) { ++byKey; });
  // If this one ran beside the first, byKey would be 101 instead of 1.
  low->addListener(TouchKind::Press, "k", [&](TouchEvent&) { byKey += 100; });  // same key: ignored
  st().touchDown({120, 120});
  st().touchUp({120, 120});
  EXPECT_EQ(counter.n, 1);
  EXPECT_EQ(byKey, 1);
  EXPECT_TRUE(low->hasListener(TouchKind::Press));
  EXPECT_FALSE(low->hasListener(TouchKind::Click));

  low->removeListener(TouchKind::Press, &counter, &Counter::hit);
  low->removeListener(TouchKind::Press, "k");
  st().touchDown({120, 120});
  EXPECT_EQ(counter.n, 1);
  EXPECT_EQ(byKey, 1);
  EXPECT_FALSE(low->hasAnyListener());
}

TEST_F(Touch, InputLockOnRootBlocksEverythingAndOneUnlockLiftsIt) {
  int presses = 0;
  // Keys are held per clip, so the same "p" on three clips makes three listeners, and the three
  // presses after the unlock count 3.
  for (Clip* c : {low, high, root->child("group")->child("inner")})
    c->addListener(TouchKind::Press, "p", [&](TouchEvent&) { ++presses; });
  // Both flags are needed. With only mouseEnabled off the children would still be hit, and with
  // only mouseChildren off root would take their touches itself.
  auto lock = [&] { root->mouseEnabled = root->mouseChildren = false; };
  lock();
  lock();  // an on/off state, not a count
  for (Point p : {Point{120, 120}, Point{175, 175}, Point{450, 50}}) {
    st().touchDown(p);
    EXPECT_EQ(st().hitTest(p), nullptr);
    EXPECT_FALSE(st().handCursorAt(p));
  }
  EXPECT_EQ(presses, 0);
  root->mouseEnabled = root->mouseChildren = true;
  for (Point p : {Point{120, 120}, Point{175, 175}, Point{450, 50}}) st().touchDown(p);
  EXPECT_EQ(presses, 3);

  // A press made before the lock gives no click when released under it.
  int clicks = 0;
  low->addListener(TouchKind::Click, "c", [&](TouchEvent&) { ++clicks; });
  st().touchDown({120, 120});
  lock();
  st().touchUp({120, 120});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Touch, OverlayIsHitFirstAndIgnoresTheLock) {
  auto ad = st().create("Box", "ad");
  ad->x = ad->y = 100;
  // The ad covers the same square as low. It hangs under the overlay and not under root, so root's
  // flags do not reach it.
  st().overlay()->addChild(ad);
  root->mouseEnabled = root->mouseChildren = false;
  EXPECT_EQ(st().hitTest({120, 120}), ad.get());
  root->mouseEnabled = root->mouseChildren = true;
  EXPECT_EQ(st().hitTest({120, 120}), ad.get());
  ad->visible = false;
  EXPECT_EQ(st().hitTest({120, 120}), low);
}

TEST_F(Touch, HandCursorWhereTheTargetOrAnAncestorListens) {
  EXPECT_FALSE(st().handCursorAt({120, 120}));
  // The listener is on the group while the clip hit at (450,50) is inner, so the cursor has to
  // come from looking up through the ancestors.
  root->child("group")->addListener(TouchKind::Click, "g", [](TouchEvent&) {});
  EXPECT_TRUE(st().handCursorAt({450, 50}));
  EXPECT_FALSE(st().handCursorAt({120, 120}));
}

TEST_F(Touch, DestroyedTargetGetsNoClickAndHandlerMayDestroyItsClip) {
  int clicks = 0;
  low->addListener(TouchKind::Click, "c", [&](TouchEvent&) { ++clicks; });
  // The handler destroys the clip whose event is being dispatched. From then on low is a stale raw
  // pointer, so the test asks only the Ref, which turns false.
  low->addListener(TouchKind::Press, "p", [&](TouchEvent& e) { root->removeChild(e.target); });
  rt::Ref<Clip> ref = low;
  st().touchDown({120, 120});
  EXPECT_FALSE(ref);
  st().touchUp({120, 120});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(st().hitTest({120, 120}), nullptr);
}

// Shapes take touches by their exact outline; hitArea replaces them; masks clip them.
struct ShapeCase {
  const char* what;
  rt::Shape shape;
  // Both points are in the shape's own coordinates; the test loop adds the placement's offset of
  // 100.
  Point in, out;
};

rt::Shape make(rt::Shape::Kind k, double x, double y, double w, double h) {
  rt::Shape s = rect(x, y, w, h);
  s.kind = k;
  return s;
}

TEST(HitShapes, ShapesTakeTouchesWhereTheyDraw) {
  rt::Shape round = make(rt::Shape::Kind::RoundRect, 0, 0, 100, 100);
  // The corner arc is centred at (30,30). (3,3) is about 38 away, beyond the radius of 30, while
  // (50,2) is under the straight top edge.
  round.radius = 30;
  // The box gives half axes of 100 and 50 around (100,50). (190,50) yields 0.81, inside; (190,10)
  // yields 0.81 + 0.64 = 1.45, outside.
  rt::Shape ellipse = make(rt::Shape::Kind::Ellipse, 0, 0, 200, 100);
  rt::Shape tri = make(rt::Shape::Kind::Polygon, 0, 0, 0, 0);
  // The slanted side is x + y = 100, so (20,20) with 40 is inside and (60,60) with 120 is outside.
  tri.points = {{0, 0}, {100, 0}, {0, 100}};
  rt::Shape line = make(rt::Shape::Kind::Line, 0, 0, 0, 0);
  line.fill = 0;
  line.stroke = 0xFF000000;
  // Half the width is 2 and the extra reach is 2, so touches count up to 4 from the line: 3.9 hits
  // and 4.5 misses.
  line.strokeWidth = 4;
  line.points = {{0, 0}, {100, 0}};
  rt::Shape outline = rect(0, 0, 100, 100, 0);
  outline.stroke = 0xFF000000;
  outline.strokeWidth = 2;
  rt::Shape text = make(rt::Shape::Kind::Text, 10, 10, 50, 20);
  // Even without a fill, text takes touches over its whole box, here x 10 to 60 and y 10 to 30.
  text.fill = 0;
  // A pentagram: its centre is inside by the non-zero rule the renderer fills with.
  rt::Shape star = make(rt::Shape::Kind::Polygon, 0, 0, 0, 0);
  // The edges wind round the centre twice, so an even-odd rule would leave a hole at (50,50).
  star.points = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  const ShapeCase cases[] = {
      {"rect", rect(10, 10, 50, 50), {59, 59}, {61, 30}},
      {"roundrect corner", round, {50, 2}, {3, 3}},
      {"ellipse", ellipse, {190, 50}, {190, 10}},
      {"polygon", tri, {20, 20}, {60, 60}},
      {"line within half width + 2", line, {50, 3.9}, {50, 4.5}},
      {"outline only near its line", outline, {1, 50}, {50, 50}},
      {"text by its box", text, {55, 25}, {65, 25}},
      {"star, centre filled", star, {50, 50}, {5, 80}},
  };
  for (const auto& c : cases) {
    // Every case reuses the names "S" and "Root", so each gets a library and stage of its own.
    World w;
    w.add(symbol("S", 1, {}, {c.shape}));
    w.add(symbol("Root", 1, {place("s", "S", 1, 1, 100, 100)}));
    Clip* s = w.start("Root")->child("s");
    EXPECT_EQ(w.st().hitTest({c.in.x + 100, c.in.y + 100}), s) << c.what;
    EXPECT_EQ(w.st().hitTest({c.out.x + 100, c.out.y + 100}), nullptr) << c.what;
  }
  World w;  // a shape with neither fill nor stroke draws nothing and takes nothing
  w.add(symbol("Root", 1, {}, {rect(0, 0, 50, 50, 0)}));
  w.start("Root");
  EXPECT_EQ(w.st().hitTest({25, 25}), nullptr);
}

TEST(HitShapes, HitAreaReplacesArtAndMaskClipsChildren) {
  World w;
  rt::Symbol pad = symbol("Pad", 1, {}, {rect(0, 0, 10, 10)});
  // The area is larger than the 10×10 art, so the hit at (40,40) can only come from it.
  pad.hitArea = rt::Rect{0, 0, 50, 50};
  w.add(pad);
  w.add(symbol("Box", 1, {}, {rect(0, 0, 100, 100)}));
  rt::Symbol win = symbol("Win", 1, {place("big", "Box")});
  win.mask = rt::Rect{0, 0, 40, 40};
  w.add(win);
  w.add(symbol("Root", 1, {place("pad", "Pad"), place("win", "Win", 1, 1, 200, 0)}));
  Clip* r = w.start("Root");
  EXPECT_EQ(w.st().hitTest({40, 40}), r->child("pad"));
  EXPECT_EQ(w.st().hitTest({55, 5}), nullptr);
  EXPECT_EQ(w.st().hitTest({230, 30}), r->child("win")->child("big"));
  EXPECT_EQ(w.st().hitTest({260, 30}), nullptr);  // drawn, but outside the mask

  // Bounds follow the same art: the mask clips them, scale and position map them.
  Clip* win2 = r->child("win");
  win2->scaleX = 2;
  rt::Rect b = win2->getBounds();
  EXPECT_DOUBLE_EQ(b.x, 200);
  // The mask cuts the 100 wide box to 40 before scaleX doubles it to 80. The height stays 40
  // because scaleY is untouched.
  EXPECT_DOUBLE_EQ(b.w, 80);
  EXPECT_DOUBLE_EQ(b.h, 40);
  // Measured in win2's own space, big keeps its full 100: neither win2's scale nor its mask
  // applies.
  rt::Rect inWin = win2->child("big")->getBounds(win2);
  EXPECT_DOUBLE_EQ(inWin.w, 100);
  rt::Rect all = r->getBounds();
  EXPECT_DOUBLE_EQ(all.right(), 280);
  win2->visible = false;
  EXPECT_TRUE(win2->visibleBounds().empty());
  // What remains is pad, measured by its art of 10 and not by its hit area of 50.
  EXPECT_DOUBLE_EQ(r->getBounds().right(), 10);  // invisible descendants draw nothing
  EXPECT_EQ(w.st().hitTest({230, 30}), nullptr);

  Point g = r->child("pad")->localToGlobal({5, 5});
  EXPECT_DOUBLE_EQ(g.x, 5);
  // Mapping works on a hidden clip as well. Position and scale are undone: (240 - 200) / 2 = 20
  // for x, and y is unchanged.
  Point l = win2->globalToLocal({240, 20});
  EXPECT_DOUBLE_EQ(l.x, 20);
  EXPECT_DOUBLE_EQ(l.y, 20);
}

TEST(HitShapes, TextFieldTakesTouchesAndBoundsByItsBox) {
  World w;
  rt::Symbol t = symbol("Label", 1);
  // The text style makes the stage build an rt::TextField for this symbol. It has no art, so
  // touches and bounds come from the 120×30 box, whatever the length of the text.
  t.text = rt::TextStyle{};
  t.text->w = 120;
  t.text->h = 30;
  t.text->initial = "hello";
  w.add(t);
  w.add(symbol("Root", 1, {place("label", "Label", 1, 1, 10, 10)}));
  Clip* r = w.start("Root");
  auto* tf = r->childAs<rt::TextField>("label");
  ASSERT_NE(tf, nullptr);
  EXPECT_EQ(tf->text, "hello");
  // Placed at (10,10), the box ends at x 130 and y 40, so x 125 is inside and x 135 is outside.
  EXPECT_EQ(w.st().hitTest({125, 35}), tf);
  EXPECT_EQ(w.st().hitTest({135, 35}), nullptr);
  rt::Rect b = tf->getBounds();
  EXPECT_DOUBLE_EQ(b.x, 10);
  EXPECT_DOUBLE_EQ(b.w, 120);
}

}  // namespace
