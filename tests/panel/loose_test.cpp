// The twelve loose pickups standing in the scenes, and item 11's two givers.
#include <algorithm>
#include <string>
#include <vector>

#include "panel/panel_rig.h"

namespace paneltest {
namespace {

struct Loose {
  const char* cls;
  const char* spot;
  int scene;  // steps right from "main"
  int item;
  const char* taken;
  const char* counter;  // stacked items: the unit counter, else null
};

// Where each stands (the README's list) and what it gives.
const std::vector<Loose> kLoose = {
    {"Symbol63_126", "pt1", 0, 1, "stick_taken", nullptr},
    {"ku_740", "pt1", 0, 10, "sti4_taken", "stickCount"},
    {"Symbol149_129", "pt1", 1, 18, "ani8_taken", "aniCount"},
    {"Symbol89_854", "pt1", 2, 9, "piece2_taken", nullptr},
    {"Symbol99_743", "pt2", 2, 10, "sti5_taken", "stickCount"},
    {"Symbol304_911", "pt1", 3, 45, "tool_taken", nullptr},
    {"Symbol150_132", "pt2", 3, 18, "ani9_taken", "aniCount"},
    {"Symbol105_857", "pt1", 4, 11, "rumbam_taken", nullptr},
    {"Symbol151_134", "pt3", 4, 18, "ani10_taken", "aniCount"},
    {"Symbol102_746", "pt3", 5, 10, "sti6_taken", "stickCount"},
    {"Symbol152_136", "pt4", 5, 18, "ani11_taken", "aniCount"},
    {"Symbol153_138", "pt5", 6, 18, "ani12_taken", "aniCount"},
};

std::string spotPath(const Loose& l) { return std::string("@") + l.cls + "/" + l.spot; }

const char* kManagers[] = {"Symbol9_91", "Symbol15_560", "Symbol21_618", "Symbol28_678",
                           "Symbol38_753", "Symbol48_817", "Symbol52_862"};

// One walk through the seven scenes taking every loose pickup as it comes: each stands directly
// in its scene's hotspot manager and can be taken without opening a view; the first unit of a
// stacked item comes with the full pickup, later ones raise the count with the repeat pickup.
// Walking back, every scene is built again and shows none of them.
TEST(LoosePickups, EachStandsInItsSceneGivesItsItemOnceAndStaysTaken) {
  Game g;
  int scene = 0;
  int sticks = 0, nails = 0;
  for (const Loose& l : kLoose) {
    SCOPED_TRACE(l.cls);
    if (l.scene > scene) {
      g.walkRight(l.scene - scene);
      scene = l.scene;
    }
    json c = g.clip(spotPath(l));
    EXPECT_TRUE(c["visible"].get<bool>());
    EXPECT_EQ(c["armed"], json::array({"press"}));
    // Its parent stands in the scene's manager, not inside a zoom view.
    std::string parent = g.cmd("clip " + std::string("@") + l.cls + "/..")["class"];
    EXPECT_EQ(parent, kManagers[scene]);
    EXPECT_FALSE(g.flag(l.taken));

    std::vector<int> before = g.order();
    g.tapNoWait(spotPath(l));
    EXPECT_TRUE(g.flag(l.taken));
    EXPECT_TRUE(g.locked()) << "the pickup animation holds the lock";
    g.settle();
    EXPECT_FALSE(g.visible(spotPath(l)));
    EXPECT_TRUE(g.holds(l.item));
    if (l.counter) {
      int& n = l.item == 10 ? sticks : nails;
      ++n;
      EXPECT_EQ(g.num(l.counter), n);
      if (n == 1) {
        EXPECT_EQ(g.order().front(), l.item) << "the first unit: full pickup, first in the bar";
      } else {
        EXPECT_EQ(g.order(), before) << "a further unit: repeat pickup, order unchanged";
      }
    } else {
      EXPECT_EQ(g.order().front(), l.item);
    }
  }
  EXPECT_EQ(sticks, 3);
  EXPECT_EQ(nails, 5);
  EXPECT_EQ(g.get("MArr4").size(), 9u) << "no hotspot was retired";

  // Back through the scenes: each entry rebuilds the pickups from their taken flags.
  for (int s = scene; s >= 0; --s) {
    for (const Loose& l : kLoose)
      if (l.scene == s) EXPECT_FALSE(g.visible(spotPath(l))) << l.cls << " shows again";
    if (s > 0) g.walkLeft(1);
  }
}

// Item 11 has two givers under the one flag rumbam_taken: whichever is used first gives it.
TEST(CrankHandle, TakenFromTheTilePageTheLoosePickupShowsNothing) {
  Game g;
  g.give(9);
  g.give(8);
  g.openPage(9);
  g.use(8, "mc");
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  g.tap(Game::page("pt1"));
  EXPECT_TRUE(g.flag("rumbam_taken"));
  EXPECT_TRUE(g.holds(11));
  EXPECT_FALSE(g.holds(9));
  g.walkRight(4);
  ASSERT_EQ(g.label(), "f4");
  EXPECT_FALSE(g.visible("@Symbol105_857/pt1"));
  EXPECT_TRUE(g.clip("@Symbol105_857/pt1")["armed"].empty());
}

TEST(CrankHandle, TakenFromTheFloorThePageKeepsItsPickupHiddenAndTheTile) {
  Game g;
  g.walkRight(4);
  g.tap("@Symbol105_857/pt1");
  EXPECT_TRUE(g.holds(11));
  g.give(9);
  g.give(8);
  g.openPage(9);
  g.use(8, "mc");
  EXPECT_TRUE(g.flag("load_hitted"));
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  EXPECT_FALSE(g.visible(Game::page("pt1")));
  EXPECT_TRUE(g.clip(Game::page("pt1"))["armed"].empty());
  g.closePanel();
  std::vector<int> o = g.order();
  EXPECT_EQ(std::count(o.begin(), o.end(), 11), 1);
  EXPECT_TRUE(g.holds(9)) << "the page never takes the tile out";
}

}  // namespace
}  // namespace paneltest
