// The inspection panel through the headless driver: which tap opens which page, what stays
// selected, item 33 after its use, and the closer.
#include <gtest/gtest.h>

#include "inventory/inv_support.h"
#include "shell/Ads.h"

namespace {

using invtest::json;
using invtest::Local;
using invtest::Player;

class Panel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(p.newGame()); }
  int panel() { return p.frame("panel"); }
  void closePanel() {
    p.cmd("tap panel/close_btn");
    ASSERT_EQ(panel(), 1);
  }
  // Shows a panel frame as the page that opened it would have left it.
  void showPanel(int f) { game::doc()->panel->gotoAndStop(f); }
  Local p;
};

TEST_F(Panel, InspectableItemOpensItsPageAndIsLeftUnselected) {
  p.give(3);
  p.give(1);  // order 1, 3
  p.tap(Player::md(3));
  p.tap(Player::md(1));
  EXPECT_EQ(panel(), 2);
  EXPECT_EQ(p.frame(Player::md(1)), 1);
  EXPECT_EQ(p.frame(Player::md(3)), 1);
  EXPECT_EQ(p.frame("ntxt"), 1);          // the caption keeps naming it
  EXPECT_EQ(p.frame(Player::nn(0)), 2);   // and its slot marker stays lit
  EXPECT_EQ(p.frame(Player::nn(1)), 1);
  EXPECT_EQ(p.clip("panel/page")["class"], "wqSymbol28_177");
}

// An open page is a modal over the scene: a touch on the room beside the page reaches none of
// the room's hotspots, in this scene or the next one walked to, while the bar, the closer and
// the shell's buttons stay usable (items are selected in the bar to apply them on the page).
// Once the page is closed the room answers again.
TEST_F(Panel, AnOpenPageTakesTheRoomBesideItOutOfReach) {
  // The hotspots of the shown scene whose centre lies beside the page and that a touch there
  // reaches (the touch goes down and up, so one that opens a view is closed again).
  auto reachable = [&] {
    json box = p.clip("panel")["bounds"];
    bool open = panel() != 1;
    std::vector<std::string> out;
    for (int n = 1; n <= 9; ++n) {
      std::string path = "dorBox/dor/d" + std::to_string(n);
      json c = p.send("clip " + path);
      if (!c.value("ok", false) || !c["visible"].get<bool>()) continue;
      json b = c["bounds"];
      double x = b[0].get<double>() + b[2].get<double>() / 2, y = b[1].get<double>() + b[3].get<double>() / 2;
      if (open && x >= box[0].get<double>() && x <= box[0].get<double>() + box[2].get<double>() &&
          y >= box[1].get<double>() && y <= box[1].get<double>() + box[3].get<double>())
        continue;  // under the page itself
      json r = p.cmd("touch " + std::to_string(x) + " " + std::to_string(y));
      if (r["hit"] == path) out.push_back(path);
      p.wait(600);
      if (p.get("MyVar.TopCount") != 0) p.tap("dorBox/Down_btn");  // back out of the view
      p.wait(600);
    }
    return out;
  };
  p.give(3);
  p.give(1);
  p.tap(Player::md(1));
  ASSERT_EQ(panel(), 2);
  EXPECT_EQ(reachable(), std::vector<std::string>{});
  EXPECT_EQ(p.get("MyVar.TopCount"), 0);
  EXPECT_EQ(p.get("MyVar.HitClip"), false);
  EXPECT_EQ(panel(), 2);
  // The bar and the shell's arrows still answer.
  p.tap(Player::md(3));
  EXPECT_EQ(p.frame(Player::md(3)), 2);
  p.tap("Right_btn");
  p.wait(500);
  ASSERT_EQ(panel(), 2) << "the page stays open in the next scene";
  EXPECT_EQ(reachable(), std::vector<std::string>{});
  closePanel();
  EXPECT_FALSE(reachable().empty());
  p.tap("Left_btn");
  p.wait(500);
  EXPECT_FALSE(reachable().empty());
}

// Each item of the inspectable list opens the frame after its list position.
TEST_F(Panel, EveryInspectableItemOpensItsFrame) {
  const int list[] = {1, 12, 48, 23, 26, 29, 32, 41, 49, 52, 53, 9, 15};
  for (int i = 0; i < 13; ++i) {
    int id = list[i];
    SCOPED_TRACE("item " + std::to_string(id));
    p.give(id);  // the newest item stands in the first slot
    p.tap(Player::md(id));
    EXPECT_EQ(panel(), i + 2);
    EXPECT_EQ(p.frame(Player::md(id)), 1);
    closePanel();
  }
}

// With a page open an inspectable item is selected like any other and the page stays.
TEST_F(Panel, AnOpenPageIsNotSwitched) {
  p.give(12);
  p.give(1);
  p.tap(Player::md(1));
  ASSERT_EQ(panel(), 2);
  p.tap(Player::md(12));
  EXPECT_EQ(panel(), 2);
  EXPECT_EQ(p.frame(Player::md(12)), 2);
  EXPECT_EQ(p.frame("ntxt"), 12);
  p.give(5);  // a page's result: the pickup deselects; the page is closed by the page itself
  EXPECT_EQ(p.frame(Player::md(12)), 1);
}

TEST_F(Panel, Item33IsOnlySelectedBeforeItsUse) {
  p.give(33);
  p.tap(Player::md(33));
  EXPECT_EQ(panel(), 1);
  EXPECT_EQ(p.frame(Player::md(33)), 2);
  EXPECT_EQ(p.frame("ntxt"), 33);
}

// After its use item 33 opens frame 18 from the closed panel and over the pages at frames 5,
// 12, 13 and 14, but not over frames 2 to 4 or 6 to 11; it keeps the look of the tap.
TEST_F(Panel, Item33AfterItsUseOpensFrame18OverSomePages) {
  p.give(33);
  p.set("MyVar.water1_hitted", true);
  struct Case {
    int open;
    int after;
  };
  const Case cases[] = {{1, 18},  {5, 18},  {12, 18}, {13, 18}, {14, 18}, {2, 2},  {3, 3},
                        {4, 4},   {6, 6},   {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE("panel at frame " + std::to_string(c.open));
    showPanel(c.open);
    p.tap(Player::md(33));
    EXPECT_EQ(panel(), c.after);
    EXPECT_EQ(p.frame(Player::md(33)), 2);
    EXPECT_EQ(p.frame("ntxt"), 33);
    EXPECT_EQ(p.frame(Player::nn(0)), 2);
    p.tap(Player::md(33));  // deselect again for the next case
    showPanel(1);
  }
  showPanel(18);
  EXPECT_EQ(p.clip("panel/page")["class"], "wqSymbol34_261");
}

TEST_F(Panel, CloserDeselectsEverythingAndBlanksTheCaption) {
  p.give(3);
  p.give(25);
  p.give(23);  // order 23, 25, 3
  p.tap(Player::md(23));
  ASSERT_EQ(panel(), 5);
  p.tap(Player::md(3));
  ASSERT_EQ(p.frame(Player::md(3)), 2);
  ASSERT_EQ(p.frame(Player::nn(2)), 2);
  json r = p.cmd("tap panel/close_btn");
  EXPECT_EQ(r["hit"], "panel/close_btn");
  EXPECT_EQ(panel(), 1);
  for (int id : {3, 23, 25}) EXPECT_EQ(p.frame(Player::md(id)), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.frame(Player::nn(i)), 1);
  EXPECT_EQ(p.clip("ntxt")["label"], "end");
  EXPECT_EQ(p.send("clip panel/close_btn")["ok"], false);  // gone with the page
  // The closer acts on a click: a press alone does nothing.
  p.tap(Player::md(23));
  ASSERT_EQ(panel(), 5);
  p.cmd("down panel/close_btn");
  EXPECT_EQ(panel(), 5);
  p.cmd("up panel/close_btn");
  EXPECT_EQ(panel(), 1);
}

}  // namespace
