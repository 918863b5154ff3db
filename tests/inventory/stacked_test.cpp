// Stacked items through the headless driver: the first unit with the full pickup, later units
// with the repeat pickup, the count on the item clip, removal at zero and the way back.
#include <gtest/gtest.h>

#include <algorithm>

#include "inventory/inv_support.h"
#include "shell/Ads.h"

namespace {

using invtest::json;
using invtest::Local;
using invtest::Player;

class Stacked : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(p.newGame()); }
  Local p;
};

TEST_F(Stacked, FirstUnitFullPickupSecondUnitRepeatWithOrderKept) {
  p.cmd("give 10");  // the first stick: the full pickup, flying in from the touch point
  p.wait(300);
  EXPECT_DOUBLE_EQ(p.num("called", "scaleX"), 1.5);
  EXPECT_EQ(p.get("MyVar.stickCount"), 1);
  p.wait(invtest::kPickupMs - 301);
  EXPECT_TRUE(p.locked());
  p.wait(2);
  EXPECT_FALSE(p.locked());
  EXPECT_EQ(p.text(Player::md(10) + "/gtxt"), "1");
  EXPECT_TRUE(p.clip(Player::md(10) + "/gtxt")["visible"].get<bool>());
  p.give(3);
  p.give(25);
  ASSERT_EQ(p.order(), (std::vector<int>{25, 3, 10}));

  // The second stick: shown at the centre, swelling to 1.8 and back, with no flight; the bar
  // keeps its order and the count shows 2 once the item has popped in again.
  p.cmd("give 10");
  EXPECT_TRUE(p.locked());
  EXPECT_EQ(p.order(), (std::vector<int>{25, 3, 10}));
  EXPECT_EQ(p.frame("called"), 10);
  EXPECT_DOUBLE_EQ(p.num("called", "x"), 390);
  EXPECT_DOUBLE_EQ(p.num("called", "y"), 200);
  p.wait(400);
  EXPECT_DOUBLE_EQ(p.num("called", "scaleX"), 1.8);
  EXPECT_EQ(p.text(Player::md(10) + "/gtxt"), "1");
  p.wait(400);
  EXPECT_DOUBLE_EQ(p.num("called", "x"), -500);
  EXPECT_DOUBLE_EQ(p.num("called", "scaleX"), 1);
  EXPECT_EQ(p.text(Player::md(10) + "/gtxt"), "2");
  EXPECT_DOUBLE_EQ(p.num(Player::md(10), "scaleX"), 0.4);  // the slow pop-in of stacked items
  p.wait(invtest::kRepeatMs - 801);
  EXPECT_TRUE(p.locked());
  p.wait(2);
  EXPECT_FALSE(p.locked());
  EXPECT_EQ(p.order(), (std::vector<int>{25, 3, 10}));
  EXPECT_DOUBLE_EQ(p.num(Player::md(10), "y"), p.num(Player::nn(2), "y"));
}

// A collection spot lowers the count and refreshes; at 0 the item leaves and the others close
// up. A unit taken later brings it back at the first slot with the full pickup.
TEST_F(Stacked, CountZeroRemovesAndALaterUnitReturnsAtTheFirstSlot) {
  p.give(42);
  p.give(3);
  p.give(25);  // order 25, 3, 42
  game::Ads* shell = game::doc();
  ASSERT_NE(shell, nullptr);

  p.set("MyVar.iconCount", 0);  // the one unit placed
  shell->dtextFun();
  EXPECT_EQ(p.order(), (std::vector<int>{25, 3}));
  EXPECT_DOUBLE_EQ(p.num(Player::md(42), "x"), -500);
  EXPECT_EQ(p.text(Player::md(42) + "/gtxt"), "0");
  EXPECT_DOUBLE_EQ(p.num(Player::md(3), "y"), p.num(Player::nn(1), "y"));

  p.cmd("give 42");
  p.wait(300);
  EXPECT_DOUBLE_EQ(p.num("called", "scaleX"), 1.5);  // the full pickup
  p.wait(invtest::kPickupMs - 300);
  EXPECT_FALSE(p.locked());
  EXPECT_EQ(p.order(), (std::vector<int>{42, 25, 3}));
  EXPECT_DOUBLE_EQ(p.num(Player::md(42), "y"), p.num(Player::nn(0), "y"));
  EXPECT_DOUBLE_EQ(p.num(Player::md(42), "x"), p.num(Player::nn(0), "x"));
  EXPECT_EQ(p.text(Player::md(42) + "/gtxt"), "1");
}

// Every item tap refreshes the five counts (a count a view changed shows at the next tap) and
// takes out a held stacked item with no unit left.
TEST_F(Stacked, ItemTapsRefreshTheCounts) {
  p.give(38);
  p.give(43);
  p.give(3);  // order 3, 43, 38
  p.set("MyVar.eggCount", 3);
  p.set("MyVar.peesCount", 0);
  EXPECT_EQ(p.text(Player::md(38) + "/gtxt"), "1");
  p.tap(Player::md(3));
  EXPECT_EQ(p.text(Player::md(38) + "/gtxt"), "3");
  EXPECT_EQ(p.order(), (std::vector<int>{3, 38}));
  EXPECT_DOUBLE_EQ(p.num(Player::md(38), "y"), p.num(Player::nn(1), "y"));
  EXPECT_EQ(p.frame(Player::md(3)), 2);
  // Stacked items that are not held (counts 0) leave the lit slot marker of a tap alone.
  p.tap(Player::md(38));
  EXPECT_EQ(p.frame(Player::md(38)), 2);
  EXPECT_EQ(p.frame(Player::nn(1)), 2);
  EXPECT_EQ(p.frame(Player::nn(0)), 1);
}

// The five refreshes belong to their own items and counters.
TEST_F(Stacked, EachRefreshWritesItsOwnCounter) {
  for (int id : {10, 18, 38, 42, 43}) p.give(id);
  struct Case {
    const char* counter;
    int id;
    void (game::Ads::*textOnly)();
    void (game::Ads::*withRemoval)();
  };
  const Case cases[] = {
      {"MyVar.stickCount", 10, &game::Ads::ntxt_fun, &game::Ads::BtextFun},
      {"MyVar.aniCount", 18, &game::Ads::ntxt1_fun, &game::Ads::ctextFun},
      {"MyVar.eggCount", 38, &game::Ads::ntxt2_fun, &game::Ads::ytextFun},
      {"MyVar.iconCount", 42, &game::Ads::ntxt3_fun, &game::Ads::dtextFun},
      {"MyVar.peesCount", 43, &game::Ads::ntxt4_fun, &game::Ads::ptextFun},
  };
  game::Ads* shell = game::doc();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    p.set(c.counter, 3);  // every counter holds at least 3 units
    (shell->*c.textOnly)();
    EXPECT_EQ(p.text(Player::md(c.id) + "/gtxt"), "3");
    for (const Case& other : cases)
      if (other.id != c.id) EXPECT_EQ(p.text(Player::md(other.id) + "/gtxt"), "1") << other.id;
    // The text-only refresh never removes; the other one does at 0.
    p.set(c.counter, 0);
    (shell->*c.textOnly)();
    std::vector<int> order = p.order();
    EXPECT_NE(std::find(order.begin(), order.end(), c.id), order.end());
    p.set(c.counter, 1);
    (shell->*c.withRemoval)();
    EXPECT_EQ(p.text(Player::md(c.id) + "/gtxt"), "1");
  }
  // Below 0 (no load or set lets it get there; the refresh still removes the item).
  game::MyVar::aniCount = -1;
  shell->ctextFun();
  EXPECT_EQ(p.order(), (std::vector<int>{43, 42, 38, 10}));
  EXPECT_EQ(p.text(Player::md(18) + "/gtxt"), "-1");
}

}  // namespace
