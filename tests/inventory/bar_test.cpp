// The inventory bar played through the headless driver: giving items with the pickup animation,
// selecting by touch, removal, scrolling, and a bar with more items than the first pages hold.
#include <gtest/gtest.h>

#include <cmath>

#include "app/driver.h"
#include "inventory/inv_support.h"
#include "shell/Ads.h"

namespace {

using invtest::json;
using invtest::Local;
using invtest::Player;
using invtest::Spawned;

class Bar : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(p.newGame()); }

  // Where item clip `id` stands against slot marker `slot`.
  void expectAtSlot(int id, int slot) {
    json m = p.clip(Player::md(id)), n = p.clip(Player::nn(slot));
    EXPECT_DOUBLE_EQ(m["x"].get<double>(), n["x"].get<double>()) << "item " << id << " at slot " << slot;
    EXPECT_DOUBLE_EQ(m["y"].get<double>(), n["y"].get<double>()) << "item " << id << " at slot " << slot;
  }
  void expectParked(int id) { EXPECT_DOUBLE_EQ(p.num(Player::md(id), "x"), -500) << "item " << id; }
  double contentY() { return p.num("pannals/content", "y"); }

  Local p;
};

// Items are numbered 1 to 61: the first and the last come into the bar like any other.
TEST_F(Bar, TheFirstAndTheLastItemComeIntoTheBar) {
  p.give(1);
  p.give(testsupport::kItemCount);
  EXPECT_EQ(p.order(), (std::vector<int>{testsupport::kItemCount, 1}));
  expectAtSlot(testsupport::kItemCount, 0);
  expectAtSlot(1, 1);
}

TEST_F(Bar, ItemsStandNewestFirstAtTheSlotMarkers) {
  p.give(3);
  p.give(25);
  p.give(59);
  EXPECT_EQ(p.order(), (std::vector<int>{59, 25, 3}));
  expectAtSlot(59, 0);
  expectAtSlot(25, 1);
  expectAtSlot(3, 2);
  // The slots are a column at the left edge; the first is where the flying item enters.
  EXPECT_DOUBLE_EQ(p.num(Player::nn(0), "x"), 40);
  EXPECT_DOUBLE_EQ(p.num(Player::nn(0), "y"), 90);
  EXPECT_GT(p.num(Player::nn(1), "y"), 90);
  for (int id : {3, 25, 59}) {
    EXPECT_EQ(p.frame(Player::md(id)), 1);
    EXPECT_DOUBLE_EQ(p.num(Player::md(id), "scaleX"), 1);
    EXPECT_TRUE(p.clip(Player::md(id))["visible"].get<bool>());
  }
  expectParked(4);
}

// The pickup: the item shows itself at the centre with its glow, pauses, flies into the bar and
// pops in, with input locked from start to end (1.6 s). The places are the pickup's own rule, not
// a layout the game could choose: the centre (390, 200), the parking place x = -500, the new
// item's clip at y = 74.2.
TEST_F(Bar, PickupAnimationRunsUnderTheLockFor1600Ms) {
  p.cmd("touch 600 300");  // the touch that takes the item (it lands on the scene)
  p.cmd("give 25");
  EXPECT_TRUE(p.locked());
  EXPECT_EQ(p.get("MyVar.array"), json::array({25}));
  EXPECT_EQ(p.frame("called"), 25);
  EXPECT_DOUBLE_EQ(p.num("called", "x"), 600);  // from the touch point, at scale 0
  EXPECT_DOUBLE_EQ(p.num("called", "y"), 300);
  EXPECT_DOUBLE_EQ(p.num("called", "scaleX"), 0);
  EXPECT_DOUBLE_EQ(p.num(Player::md(25), "y"), 74.2);

  p.wait(300);  // at the centre, 1.5 times its size, the glow behind it
  json c = p.clip("called"), g = p.clip("drops");
  EXPECT_DOUBLE_EQ(c["x"].get<double>(), 390);
  EXPECT_DOUBLE_EQ(c["y"].get<double>(), 200);
  EXPECT_DOUBLE_EQ(c["scaleX"].get<double>(), 1.5);
  EXPECT_DOUBLE_EQ(g["x"].get<double>(), 390);
  EXPECT_NEAR(g["alpha"].get<double>(), 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(g["scaleX"].get<double>(), 1.2);

  p.wait(300);  // the glow has flared (bounce-out) to full opacity at scale 1
  EXPECT_DOUBLE_EQ(p.num("drops", "alpha"), 1);
  EXPECT_DOUBLE_EQ(p.num("drops", "scaleX"), 1);
  EXPECT_DOUBLE_EQ(p.num("called", "x"), 390);
  p.wait(99);  // the pause
  EXPECT_DOUBLE_EQ(p.num("called", "x"), 390);
  EXPECT_DOUBLE_EQ(p.num("drops", "x"), 390);
  p.wait(201);  // half-way through the flight: sine-in has covered less than half the way
  EXPECT_DOUBLE_EQ(p.num("drops", "x"), -500);
  double x = p.num("called", "x");
  EXPECT_LT(x, 390);
  EXPECT_GT(x, 215);
  EXPECT_TRUE(p.locked());
  p.wait(200);  // arrived: parked again at scale 1, the item pops in at its slot
  EXPECT_DOUBLE_EQ(p.num("called", "x"), -500);
  EXPECT_DOUBLE_EQ(p.num("called", "scaleX"), 1);
  expectAtSlot(25, 0);

  for (int t = 0; t < 4; ++t) {
    p.wait(100);
    EXPECT_TRUE(p.locked()) << "at " << 1200 + 100 * t << " ms";
  }
  p.wait(99);
  EXPECT_TRUE(p.locked()) << "at 1599 ms";
  p.wait(2);
  EXPECT_FALSE(p.locked()) << "at 1601 ms";
  EXPECT_DOUBLE_EQ(p.num(Player::md(25), "scaleX"), 1);
}

// Item 12 pops in slowly from 0.4 like a stacked item; any other single item from 0.8.
TEST_F(Bar, PopInStartsFrom04ForItem12AndFrom08ForOthers) {
  struct Case {
    int id;
    double from;
  };
  for (Case c : {Case{12, 0.4}, Case{13, 0.8}, Case{5, 0.8}}) {
    p.cmd("give " + std::to_string(c.id));
    p.wait(1100);  // the flight has just ended
    EXPECT_NEAR(p.num(Player::md(c.id), "scaleX"), c.from, 1e-9) << "item " << c.id;
    p.wait(250);  // half-way: the default easing (from 0.4) and bounce-out (from 0.8) differ
    double s = p.num(Player::md(c.id), "scaleX");
    if (c.from < 0.5) {
      EXPECT_GT(s, 0.78);
      EXPECT_LT(s, 0.86);
    } else {
      EXPECT_GT(s, 0.94);
      EXPECT_LT(s, 0.98);
    }
    p.wait(251);
    EXPECT_FALSE(p.locked());
    EXPECT_DOUBLE_EQ(p.num(Player::md(c.id), "scaleX"), 1);
  }
}

TEST_F(Bar, TappingSelectsDeselectsAndMovesTheSelection) {
  p.give(3);
  p.give(25);
  p.give(59);  // order 59, 25, 3
  struct Step {
    int tap;
    int selected;        // the one item at frame 2 afterwards (0: none)
    int captionFrame;    // 62 is the blank label "end"
    int litSlot;         // the one highlighted slot marker (-1: none)
  };
  const Step steps[] = {
      {25, 25, 25, 1},
      {3, 3, 3, 2},
      {3, 0, 62, -1},
      {59, 59, 59, 0},
      {25, 25, 25, 1},
  };
  for (const Step& s : steps) {
    p.tap(Player::md(s.tap));
    SCOPED_TRACE("after tapping item " + std::to_string(s.tap));
    for (int id : {3, 25, 59}) EXPECT_EQ(p.frame(Player::md(id)), id == s.selected ? 2 : 1) << id;
    EXPECT_EQ(p.frame("ntxt"), s.captionFrame);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.frame(Player::nn(i)), i == s.litSlot ? 2 : 1) << "slot " << i;
  }
  EXPECT_EQ(p.cmd("sounds")["played"].back(), "button");
}

// What a use spot does with the selected item: frame 1, then the removal, then deselection.
TEST_F(Bar, RemovingTheFirstItemClosesTheGap) {
  for (int id : {44, 45, 46, 47}) p.give(id);  // order 47, 46, 45, 44
  p.tap(Player::md(47));
  game::Ads* shell = game::doc();
  ASSERT_NE(shell, nullptr);
  shell->coomonremo();
  shell->panMdFun();
  EXPECT_EQ(p.order(), (std::vector<int>{46, 45, 44}));
  expectParked(47);
  expectAtSlot(46, 0);
  expectAtSlot(45, 1);
  expectAtSlot(44, 2);
  EXPECT_EQ(p.clip("ntxt")["label"], "end");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.frame(Player::nn(i)), 1);
  EXPECT_EQ(p.frame(Player::md(47)), 1);

  // A page's removal of a given item leaves the others until the bar is laid out again.
  shell->PanelSpliceFun(45);
  EXPECT_EQ(p.order(), (std::vector<int>{46, 44}));
  expectParked(45);
  expectAtSlot(44, 2);
  shell->newloops();
  expectAtSlot(44, 1);
  // Removing an item that is not held only parks it.
  shell->PanelSpliceFun(7);
  EXPECT_EQ(p.order(), (std::vector<int>{46, 44}));
  expectParked(7);
}

TEST_F(Bar, GivingWhileScrolledReturnsToTheFirstPage) {
  p.give(3);
  p.give(25);
  p.tap("pannals/mov_up1");
  p.wait(invtest::kScrollMs);
  EXPECT_DOUBLE_EQ(contentY(), -380);
  p.cmd("give 59");
  p.wait(200);
  EXPECT_DOUBLE_EQ(contentY(), 0);
  p.wait(invtest::kPickupMs - 200);
  EXPECT_EQ(p.order(), (std::vector<int>{59, 25, 3}));
  expectAtSlot(59, 0);
  expectAtSlot(25, 1);
  expectAtSlot(3, 2);
}

TEST_F(Bar, ScrollingStopsAtTheFirstAndTheSeventhPage) {
  // Down from the first page does nothing.
  p.tap("pannals/mov_dwn");
  EXPECT_FALSE(p.locked());
  p.wait(invtest::kScrollMs);
  EXPECT_DOUBLE_EQ(contentY(), 0);
  // Up one page at a time, under the lock for each step.
  for (int page = 1; page <= 5; ++page) {
    p.tap("pannals/mov_up1");
    p.wait(650);
    EXPECT_TRUE(p.locked());
    p.wait(invtest::kScrollMs - 650);
    EXPECT_FALSE(p.locked());
    EXPECT_DOUBLE_EQ(contentY(), -380.0 * page);
  }
  // From the sixth page once more; from the seventh nothing.
  p.tap("pannals/mov_up1");
  p.wait(invtest::kScrollMs);
  EXPECT_DOUBLE_EQ(contentY(), -2280);
  p.tap("pannals/mov_up1");
  EXPECT_FALSE(p.locked());
  p.wait(invtest::kScrollMs);
  EXPECT_DOUBLE_EQ(contentY(), -2280);
  // And back down.
  p.tap("pannals/mov_dwn");
  EXPECT_TRUE(p.locked());
  p.wait(invtest::kScrollMs);
  EXPECT_DOUBLE_EQ(contentY(), -1900);
}

TEST_F(Bar, ScrollingUpDeselectsScrollingDownOnlyBlanksTheCaption) {
  for (int id : {3, 25, 59, 44, 45, 46}) p.give(id);  // item 3 is the sixth: on page 2
  p.tap(Player::md(46));
  ASSERT_EQ(p.frame(Player::md(46)), 2);
  p.tap("pannals/mov_up1");
  p.wait(invtest::kScrollMs);
  EXPECT_EQ(p.frame(Player::md(46)), 1);
  EXPECT_EQ(p.frame(Player::nn(0)), 1);
  EXPECT_EQ(p.clip("ntxt")["label"], "end");

  p.tap(Player::md(3));  // on the second page
  ASSERT_EQ(p.frame(Player::md(3)), 2);
  ASSERT_EQ(p.frame(Player::nn(5)), 2);
  p.tap("pannals/mov_dwn");
  p.wait(invtest::kScrollMs);
  EXPECT_DOUBLE_EQ(contentY(), 0);
  EXPECT_EQ(p.frame(Player::md(3)), 2);
  EXPECT_EQ(p.frame(Player::nn(5)), 2);
  EXPECT_EQ(p.clip("ntxt")["label"], "end");
}

// More items than the 22 slots once planned: a player can hold up to 31 at once. Every one of
// them has its own slot and can be reached and tapped on its page.
TEST_F(Bar, ThirtyOneItemsEachHaveASlotOnTheSevenPages) {
  const int held[] = {30, 29, 44, 48, 51, 16, 14, 55, 35, 43, 10, 22, 58, 23, 54, 2,
                      53, 32, 8, 1, 9, 11, 45, 18, 3, 4, 15, 12, 13, 46, 24};
  for (int id : held) p.give(id);
  std::vector<int> order = p.order();
  ASSERT_EQ(order.size(), 31u);
  EXPECT_EQ(order.front(), 24);
  EXPECT_EQ(order.back(), 30);
  for (int pos = 0; pos < 31; ++pos) expectAtSlot(order[static_cast<size_t>(pos)], pos);
  // The oldest item stands on the seventh page.
  for (int i = 0; i < 6; ++i) {
    p.tap("pannals/mov_up1");
    p.wait(invtest::kScrollMs);
  }
  ASSERT_DOUBLE_EQ(contentY(), -2280);
  p.tap(Player::md(30));
  EXPECT_EQ(p.frame(Player::md(30)), 2);
  EXPECT_EQ(p.frame(Player::nn(30)), 2);
  EXPECT_EQ(p.frame("ntxt"), 30);
}

// A player takes the stick lying in scene "main": it flies from the finger into the bar, and
// tapping it there opens its page.
TEST(BarPlayed, TakingAnItemInTheSceneAndInspectingIt) {
  testsupport::TempDir dir;
  Spawned a(dir.path());
  ASSERT_NO_FATAL_FAILURE(a.newGame());
  const std::string spot = "dorBox/dor/stick/pt1";
  json bounds = a.clip(spot)["bounds"];
  double tx = bounds[0].get<double>() + bounds[2].get<double>() / 2;
  double ty = bounds[1].get<double>() + bounds[3].get<double>() / 2;
  a.tap(spot);
  EXPECT_TRUE(a.locked());
  EXPECT_EQ(a.frame("called"), 1);
  EXPECT_NEAR(a.num("called", "x"), tx, 1e-6);
  EXPECT_NEAR(a.num("called", "y"), ty, 1e-6);
  a.wait(invtest::kPickupMs);
  EXPECT_FALSE(a.locked());
  EXPECT_EQ(a.order(), std::vector<int>{1});
  EXPECT_EQ(a.get("MyVar.stick_taken"), true);
  EXPECT_DOUBLE_EQ(a.num(Player::md(1), "y"), a.num(Player::nn(0), "y"));
  EXPECT_EQ(a.cmd("sounds")["played"].back(), "object");
  a.tap(Player::md(1));
  EXPECT_EQ(a.frame("panel"), 2);
  EXPECT_EQ(a.frame("ntxt"), 1);
  a.tap("panel/close_btn");
  EXPECT_EQ(a.frame("panel"), 1);
  EXPECT_EQ(a.clip("ntxt")["label"], "end");
}

// A continued game lays the held items out and shows the saved counts as soon as the scene
// shows; the item clips take taps again.
TEST(BarContinued, RestoresOrderCountsAndTaps) {
  testsupport::TempDir dir;
  {
    Spawned a(dir.path());
    ASSERT_NO_FATAL_FAILURE(a.newGame());
    a.give(10);
    a.give(10, invtest::kRepeatMs);
    a.give(3);
    a.give(42);
    EXPECT_EQ(a.order(), (std::vector<int>{42, 3, 10}));
    a.cmd("event deactivate");  // leaving the app saves the game
    a.d.close();
  }
  Spawned b(dir.path());
  b.wait(invtest::kSplashMs);
  b.send("tap ^overlay/SimInterstitial/closeBtn");
  b.tap("loadbtn");
  b.wait(300);
  ASSERT_EQ(b.cmd("screen")["label"], "main");
  EXPECT_EQ(b.order(), (std::vector<int>{42, 3, 10}));
  for (int pos = 0; pos < 3; ++pos) {
    int id = std::vector<int>{42, 3, 10}[pos];
    EXPECT_DOUBLE_EQ(b.num(Player::md(id), "y"), b.num(Player::nn(pos), "y")) << id;
    EXPECT_DOUBLE_EQ(b.num(Player::md(id), "x"), b.num(Player::nn(pos), "x")) << id;
  }
  EXPECT_EQ(b.text(Player::md(10) + "/gtxt"), "2");
  EXPECT_EQ(b.text(Player::md(42) + "/gtxt"), "1");
  b.tap(Player::md(3));
  EXPECT_EQ(b.frame(Player::md(3)), 2);
  EXPECT_EQ(b.frame("ntxt"), 3);
}

}  // namespace
