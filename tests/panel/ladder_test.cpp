// The ladder page (item 12): the short pipe, six sticks and twelve nails placed one tap at a
// time, the hammer, and the ladder. Units of the stacked items come from `give` (a pickup spot's
// unit) and from the loose pickups standing in the scenes.
#include <string>

#include "panel/panel_rig.h"

namespace paneltest {
namespace {

std::string slot(int k) { return Game::page("s" + std::to_string(k)); }

// Gives `n` units of a stacked item: the first with the full pickup, the rest with the repeat.
void giveUnits(Game& g, int id, int n) {
  for (int i = 0; i < n; ++i) g.give(id);
}

TEST(LadderPage, PipeSticksNailsAndHammerMakeTheLadder) {
  Game g;
  g.give(12);
  g.give(13);
  giveUnits(g, 10, 6);
  EXPECT_EQ(g.num("stickCount"), 6);
  g.openPage(12);
  EXPECT_EQ(g.panelFrame(), 3);
  EXPECT_EQ(g.clip(Game::page())["class"], "wqSymbol21copy_185");

  // The sticks cannot go in before the short pipe: frame 1 has no collection spot.
  EXPECT_EQ(g.send("clip " + Game::page("mc2"))["error"], "no such clip");
  g.use(13, "mc1");
  EXPECT_TRUE(g.flag("pipe1_hitted"));
  EXPECT_FALSE(g.holds(13));
  EXPECT_EQ(g.clip(Game::page())["label"], "s1");

  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("stick " + std::to_string(k));
    g.tapItem(10);
    ASSERT_TRUE(g.selected(10));
    g.tap(Game::page("mc2"));
    EXPECT_TRUE(g.flag("sti" + std::to_string(k) + "_hitted"));
    EXPECT_EQ(g.num("stickCount"), 6 - k);
    // After each unit the item clip shows frame 1: the player selects it again.
    EXPECT_EQ(g.frame(Game::md(10)), 1);
    if (k < 6) {
      EXPECT_EQ(g.frame(slot(k)), 2);
      EXPECT_EQ(g.frame(slot(k + 1)), 1);
      EXPECT_EQ(g.cmd("text " + Game::md(10) + "/gtxt")["text"], std::to_string(6 - k));
      // A second tap without selecting the sticks again places nothing.
      g.tap(Game::page("mc2"));
      EXPECT_FALSE(g.flag("sti" + std::to_string(k + 1) + "_hitted"));
      EXPECT_EQ(g.num("stickCount"), 6 - k);
    }
    if (k == 3) {
      // Part done: closed and opened again, the page shows the three sticks in and goes on.
      g.closePanel();
      g.openPage(12);
      EXPECT_EQ(g.clip(Game::page())["label"], "s1");
      for (int j = 1; j <= 6; ++j) EXPECT_EQ(g.frame(slot(j)), j <= 3 ? 2 : 1) << "slot " << j;
      EXPECT_TRUE(g.armed(Game::page("mc2")));
    }
  }
  // The sixth stick completes the row: frame 3 at once, the sticks have left the bar.
  EXPECT_TRUE(g.flag("Allsti"));
  EXPECT_EQ(g.clip(Game::page())["label"], "d1");
  EXPECT_FALSE(g.holds(10));
  EXPECT_EQ(g.clip(slot(1))["class"], "Symbol176_220") << "the stick row is not shown again";

  giveUnits(g, 18, 12);
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE("nail " + std::to_string(k));
    g.tapItem(18);
    g.tap(Game::page("mc3"));
    EXPECT_TRUE(g.flag("ani" + std::to_string(k) + "_hitted"));
    EXPECT_EQ(g.num("aniCount"), 12 - k);
    EXPECT_EQ(g.frame(Game::md(18)), 1);
    if (k == 5) {
      g.closePanel();
      g.openPage(12);
      EXPECT_EQ(g.clip(Game::page())["label"], "d1");
      for (int j = 1; j <= 12; ++j) EXPECT_EQ(g.frame(slot(j)), j <= 5 ? 2 : 1) << "slot " << j;
    }
  }
  EXPECT_TRUE(g.flag("Allani"));
  EXPECT_EQ(g.clip(Game::page())["label"], "d2");
  EXPECT_FALSE(g.holds(18));

  // The hammer: used before scene "f6" used it, it stays in the bar, hidden while the page
  // plays frames 5 to 40 under the lock.
  g.give(5);
  g.tapItem(5);
  g.tapNoWait(Game::page("mc5"));
  EXPECT_TRUE(g.flag("hammer2_hitted"));
  EXPECT_TRUE(g.locked());
  EXPECT_EQ(g.clip(Game::md(5))["alpha"], 0.0);
  g.wait(600);
  EXPECT_TRUE(g.locked()) << "still nailing";
  g.settle();
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.clip(Game::page())["label"], "end");
  EXPECT_TRUE(g.holds(5));
  EXPECT_EQ(g.clip(Game::md(5))["alpha"], 1.0);

  g.tap(Game::page("pt1"));
  EXPECT_TRUE(g.flag("lader_taken"));
  EXPECT_TRUE(g.holds(19));
  EXPECT_FALSE(g.holds(12));
  EXPECT_EQ(g.panelFrame(), 1);
}

// Four sticks in hand fill slots 1 to 4 and the item leaves the bar; the loose sticks of scenes
// "main" and "f2" bring it back (full pickup, then the repeat) and the sixth shows frame 3 at once.
TEST(LadderPage, SticksRunOutAndComeBackFromTheScenes) {
  Game g;
  g.set("pipe1_hitted", true);
  g.give(12);
  giveUnits(g, 10, 4);
  g.openPage(12);
  for (int k = 1; k <= 4; ++k) g.use(10, "mc2");
  EXPECT_FALSE(g.holds(10));
  EXPECT_EQ(g.num("stickCount"), 0);
  EXPECT_EQ(g.clip(Game::page())["label"], "s1");
  EXPECT_TRUE(g.armed(Game::page("mc2")));
  g.closePanel();

  g.tap("@ku_740/pt1");  // scene "main", by the plant
  EXPECT_EQ(g.order().front(), 10) << "the full pickup puts it first";
  EXPECT_EQ(g.num("stickCount"), 1);
  g.walkRight(2);
  ASSERT_EQ(g.label(), "f2");
  auto before = g.order();
  g.tap("@Symbol99_743/pt2");  // scene "f2", by the basket
  EXPECT_EQ(g.num("stickCount"), 2);
  EXPECT_EQ(g.order(), before) << "the repeat pickup keeps the order";

  g.openPage(12);
  EXPECT_EQ(g.clip(Game::page())["label"], "s1");
  g.use(10, "mc2");
  EXPECT_EQ(g.clip(Game::page())["label"], "s1");
  g.use(10, "mc2");
  EXPECT_EQ(g.clip(Game::page())["label"], "d1");
  EXPECT_TRUE(g.flag("Allsti"));
  EXPECT_FALSE(g.holds(10));
}

// The ladder page closed after the sticks were complete opens on the nail row, with the nails
// already in shown.
TEST(LadderPage, ReopenedAfterTheSticksShowsTheNailRow) {
  Game g;
  g.set("pipe1_hitted", true);
  g.set("Allsti", true);
  for (int k = 1; k <= 6; ++k) g.set("sti" + std::to_string(k) + "_hitted", true);
  g.set("ani1_hitted", true);
  g.set("ani2_hitted", true);
  g.give(12);
  g.openPage(12);
  EXPECT_EQ(g.clip(Game::page())["label"], "d1");
  EXPECT_EQ(g.frame(slot(1)), 2);
  EXPECT_EQ(g.frame(slot(2)), 2);
  EXPECT_EQ(g.frame(slot(3)), 1);
  EXPECT_EQ(g.send("clip " + Game::page("mc2"))["error"], "no such clip");
  EXPECT_TRUE(g.armed(Game::page("mc3")));
}

}  // namespace
}  // namespace paneltest
