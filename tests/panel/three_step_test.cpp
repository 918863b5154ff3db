// The three-step view of scene "f3": zoom view m7 of Symbol28_678 holds Symbol7_147 on its open
// frame, and its closed frame holds the companion dvghSymbol7_148 in the room.
#include <string>

#include "panel/panel_rig.h"

namespace paneltest {
namespace {

const std::string kManager = "Symbol28_678";
const std::string kHotspot = "@Symbol28_678/d7";
const std::string kZoom = "@Symbol28_678/m7";
const std::string kView = "@Symbol28_678/m7/view";
const std::string kCompanion = "@Symbol28_678/m7/dvgh";

std::string spot(const std::string& name) { return kView + "/" + name; }

// Into scene "f3" with items 6 and 7 in the bar, as scene "f6" gives them.
void toWorkshop(Game& g) {
  g.give(6);
  g.give(7);
  g.walkRight(3);
  ASSERT_EQ(g.label(), "f3");
}

void openView(Game& g) {
  g.tap(kHotspot);
  ASSERT_EQ(g.frame(kZoom), 2);
  ASSERT_EQ(g.clip(kView)["class"], "Symbol7_147");
}

TEST(ThreeStepView, BowThenArrowThenATapSetsOpen1AndEveryOpeningLandsWhereItWas) {
  Game g;
  toWorkshop(g);
  openView(g);
  EXPECT_EQ(g.frame(kView), 1);

  // The arrow first does nothing: the stand takes only the bow, and the string is not there yet.
  g.tapItem(7);
  g.tap(spot("mc"));
  EXPECT_EQ(g.frame(kView), 1);
  EXPECT_FALSE(g.flag("mini_hitted"));
  EXPECT_TRUE(g.holds(7));
  EXPECT_EQ(g.send("clip " + spot("mc1"))["error"], "no such clip");

  g.tapItem(6);
  g.tap(spot("mc"));
  EXPECT_TRUE(g.flag("villu_hitted"));
  EXPECT_FALSE(g.holds(6));
  EXPECT_EQ(g.clip(kView)["label"], "s1");

  // Closed and opened again: it lands on "s1" with only the string armed.
  g.back(kManager);
  EXPECT_EQ(g.frame(kZoom), 1);
  openView(g);
  EXPECT_EQ(g.clip(kView)["label"], "s1");
  EXPECT_TRUE(g.armed(spot("mc1")));
  EXPECT_EQ(g.send("clip " + spot("mc"))["error"], "no such clip");

  g.tapItem(7);
  g.tap(spot("mc1"));
  EXPECT_TRUE(g.flag("mini_hitted"));
  EXPECT_FALSE(g.holds(7));
  EXPECT_EQ(g.clip(kView)["label"], "s2");

  g.back(kManager);
  openView(g);
  EXPECT_EQ(g.clip(kView)["label"], "s2");
  EXPECT_TRUE(g.armed(spot("mc2")));
  EXPECT_EQ(g.send("clip " + spot("mc1"))["error"], "no such clip");
  EXPECT_FALSE(g.flag("open1"));

  // The shot: open1 at the tap, frames 4 to 10 under the lock, the opened look at "end".
  g.tapNoWait(spot("mc2"));
  EXPECT_TRUE(g.flag("open1"));
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.frame(kView), 4);
  g.settle();
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.clip(kView)["label"], "end");
  EXPECT_EQ(g.frame(kView), 11);

  g.back(kManager);
  openView(g);
  EXPECT_EQ(g.frame(kView), 11);
  g.back(kManager);
  // Hotspot 7 is never retired.
  EXPECT_TRUE(g.armed(kHotspot));
  EXPECT_EQ(g.get("MArr4"), json::array({"", 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Without open1 the companion holds still on frame 1; with it, every showing goes straight into
// its animation and repeats it for as long as it is shown.
TEST(ThreeStepView, TheCompanionRepeatsItsAnimationWhileOpen1IsSet) {
  Game g;
  g.walkRight(3);
  json c = g.clip(kCompanion);
  EXPECT_EQ(c["class"], "dvghSymbol7_148");
  EXPECT_EQ(c["frame"], 1);
  EXPECT_FALSE(c["playing"].get<bool>());
  EXPECT_FALSE(g.visible(kCompanion + "/hit"));
  g.wait(1000);
  EXPECT_EQ(g.frame(kCompanion), 1);

  // The view opened and closed again builds the closed frame afresh.
  g.set("open1", true);
  openView(g);
  g.tapNoWait("@" + kManager + "/../Down_btn");
  c = g.clip(kCompanion);
  EXPECT_TRUE(c["playing"].get<bool>());
  EXPECT_EQ(c["frame"], 2) << "straight into the animation";
  EXPECT_TRUE(g.visible(kCompanion + "/hit"));

  int frames = c["frames"].get<int>();
  ASSERT_GT(frames, 2);
  // Frame by frame through two rounds: it reaches its last frame, comes round and plays on.
  int rounds = 0, last = 2;
  for (int i = 0; i < 2 * frames + 2; ++i) {
    g.cmd("wait 33.34");
    int f = g.frame(kCompanion);
    if (f < last) ++rounds;
    last = f;
    EXPECT_TRUE(g.clip(kCompanion)["playing"].get<bool>());
    EXPECT_TRUE(g.visible(kCompanion + "/hit"));
  }
  EXPECT_GE(rounds, 2);
  // A repeating clip does not keep the game from settling.
  g.settle();
  EXPECT_TRUE(g.clip(kCompanion)["playing"].get<bool>());

  // Leaving the scene and coming back: shown anew, it starts again at once.
  g.walkLeft(1);
  g.tapNoWait("Right_btn");
  ASSERT_EQ(g.label(), "f3");
  EXPECT_EQ(g.frame(kCompanion), 2);
  EXPECT_TRUE(g.clip(kCompanion)["playing"].get<bool>());
}

}  // namespace
}  // namespace paneltest
