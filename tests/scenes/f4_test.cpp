// Scene "f4" played through the headless driver: the cupboard's closer look that nothing
// remembers, the sluice gear's four steps, the box of icons filled one selection at a time and
// over a save, the magnifying glass shared by three places, the two clue views, and the whole
// scene from a new game.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

// Scene "f4"'s hotspots, zoom views and close-ups.
std::string hot(int n) { return ScenePlayer::hot("f4", n); }
std::string zoom(int n) { return ScenePlayer::zoom("f4", n); }
std::string view(int n) { return ScenePlayer::view("f4", n); }

class F4Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(g.newGame());
    ASSERT_NO_FATAL_FAILURE(g.to("f4"));
  }
  ScenePlayer g;
};

// ---------------------------------------------------------------- hotspot 9: the cupboard

TEST_F(F4Scene, TheCupboardsCloserLookIsNotRememberedAndTheSecondPotRetiresIt) {
  const std::string v = view(9);
  g.give(25);
  g.open(hot(9));
  EXPECT_EQ(g.frame(v), 1);
  // The key selected from afar only looks closer: the padlock is not there yet.
  g.select(25);
  g.tapSettle(v + "/mc1");
  EXPECT_EQ(g.frame(v), 2);
  EXPECT_FALSE(g.flag("key_hitted"));
  EXPECT_TRUE(g.inBar(25));
  g.back();
  EXPECT_EQ(g.frame(zoom(9)), 1);  // no state, so no label to show

  g.open(hot(9));
  EXPECT_EQ(g.frame(v), 1);
  EXPECT_EQ(g.clip(v + "/mc1")["armed"], json::array({"click"}));
  g.tapSettle(v + "/mc1");
  g.select(25);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("key_hitted"));
  EXPECT_FALSE(g.inBar(25));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "s1");
  g.tapSettle(v + "/pt2");
  EXPECT_TRUE(g.inBar(27));
  EXPECT_EQ(g.get("MArr5"), allBut(9, {}));
  g.back();
  EXPECT_EQ(g.label(zoom(9)), "s1");

  g.open(hot(9));  // straight to the shelf
  EXPECT_EQ(g.label(v), "s1");
  EXPECT_FALSE(g.visible(v + "/pt2"));
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(26));
  EXPECT_EQ(g.get("MArr5"), allBut(9, {9}));
  g.back();
  EXPECT_FALSE(g.hotActive(hot(9)));
}

// ---------------------------------------------------------------- hotspot 1: the stick crate

TEST_F(F4Scene, TheCratesCaptionSaysItIsEmptyOnlyOnceItsLastStickIsTaken) {
  const std::string v = view(1);
  const std::string caption = v + "/cap";  // frame 1 "Sticks lie in the crate", 2 "... empty"
  g.open(hot(1));
  g.tapSettle(v + "/mc");
  EXPECT_EQ(g.label(v), "s1");
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt2");
  EXPECT_EQ(g.frame(caption), 1);
  g.back();

  // Reopened on the two sticks left: the caption shows them still there, until the last goes.
  g.open(hot(1));
  EXPECT_FALSE(g.visible(v + "/pt2"));
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt3");
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt1");
  EXPECT_EQ(g.frame(caption), 2);
  EXPECT_EQ(g.get("stickCount"), 3);
}

// ---------------------------------------------------------------- hotspot 5: the sluice gear

TEST_F(F4Scene, SluiceGearTakesThreePiecesThenTheLeverAndAPullThatRetiresIt) {
  const std::string v = view(5);
  g.give(43);
  g.give(43);
  g.give(55);
  g.open(hot(5));
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("open20"));
  EXPECT_EQ(g.label(v), "s1");
  EXPECT_FALSE(g.locked());

  // The lever before the ring is whole: its socket is not there, and at the gear it does
  // nothing.
  EXPECT_FALSE(g.exists(v + "/mc4"));
  g.select(55);
  g.tap(v + "/mc2");
  EXPECT_FALSE(g.flag("pees1_hitted"));
  EXPECT_FALSE(g.flag("liver_hitted"));
  EXPECT_TRUE(g.selected(55));

  // Each piece needs its own selection.
  g.select(43);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("pees1_hitted"));
  EXPECT_EQ(g.get("peesCount"), 1);
  EXPECT_FALSE(g.selected(43));
  EXPECT_EQ(g.frame(v + "/s1"), 2);
  EXPECT_EQ(g.frame(v + "/s2"), 1);
  g.tap(v + "/mc2");
  EXPECT_FALSE(g.flag("pees2_hitted"));
  EXPECT_EQ(g.get("peesCount"), 1);
  g.select(43);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("pees2_hitted"));
  EXPECT_EQ(g.get("peesCount"), 0);
  EXPECT_FALSE(g.inBar(43));
  EXPECT_FALSE(g.flag("Allpees"));
  EXPECT_EQ(g.label(v), "s1");
  g.select(55);
  g.tap(v + "/mc2");
  EXPECT_FALSE(g.flag("liver_hitted"));
  g.back();

  // Reopened: the two pieces are in, the third gap is empty and the gear takes pieces still.
  g.open(hot(5));
  EXPECT_EQ(g.label(v), "s1");
  EXPECT_EQ(g.frame(v + "/s1"), 2);
  EXPECT_EQ(g.frame(v + "/s2"), 2);
  EXPECT_EQ(g.frame(v + "/s3"), 1);
  EXPECT_EQ(g.clip(v + "/mc2")["armed"], json::array({"click"}));
  g.give(43);  // the piece from the Attic's safe
  g.select(43);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("pees3_hitted"));
  EXPECT_TRUE(g.flag("Allpees"));
  EXPECT_EQ(g.label(v), "s2");  // at once
  EXPECT_FALSE(g.inBar(43));

  g.select(55);
  g.tap(v + "/mc4");
  EXPECT_TRUE(g.flag("liver_hitted"));
  EXPECT_FALSE(g.inBar(55));
  EXPECT_EQ(g.label(v), "ss");  // at once
  EXPECT_FALSE(g.locked());

  g.tap(v + "/mc5");
  EXPECT_TRUE(g.flag("open21"));
  EXPECT_EQ(g.get("MArr5"), allBut(9, {5}));  // retired while the ring turns
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  EXPECT_FALSE(g.locked());
  g.back();
  EXPECT_FALSE(g.hotActive(hot(5)));
}

// ---------------------------------------------------------------- hotspot 6: the box of icons

TEST_F(F4Scene, IconsGoInOneSelectionEachAndAPartlyFilledBoxShowsThemAgainAfterContinue) {
  const std::string v = view(6);
  g.give(42);
  g.open(hot(6));
  EXPECT_EQ(g.frame(v), 1);
  g.tapSettle(v + "/mc2");  // nothing selected
  EXPECT_FALSE(g.flag("icon1_hitted"));
  g.select(42);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("icon1_hitted"));
  EXPECT_EQ(g.get("iconCount"), 0);
  EXPECT_FALSE(g.inBar(42));  // the only icon held is placed
  EXPECT_EQ(g.frame(v + "/s1"), 2);

  // Saved with the box open and one icon in.
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  ASSERT_EQ(g.cmd("screen")["label"], "f4");
  EXPECT_EQ(g.get("TopCount"), 6);
  EXPECT_EQ(g.frame(v), 1);
  EXPECT_EQ(g.frame(v + "/s1"), 2);
  EXPECT_EQ(g.frame(v + "/s2"), 1);
  EXPECT_EQ(g.frame(v + "/s3"), 1);
  EXPECT_EQ(g.clip(v + "/mc2")["armed"], json::array({"click"}));

  g.give(42);
  g.give(42);
  EXPECT_EQ(g.get("iconCount"), 2);
  g.select(42);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("icon2_hitted"));
  EXPECT_EQ(g.get("iconCount"), 1);
  EXPECT_TRUE(g.inBar(42));
  EXPECT_FALSE(g.selected(42));
  g.tap(v + "/mc2");  // not selected again: nothing
  EXPECT_FALSE(g.flag("icon3_hitted"));
  g.select(42);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("icon3_hitted"));
  EXPECT_TRUE(g.flag("Allicon"));
  EXPECT_EQ(g.get("iconCount"), 0);
  EXPECT_FALSE(g.inBar(42));
  EXPECT_TRUE(g.locked());  // the lid rises
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(52));
  EXPECT_EQ(g.get("MArr5"), allBut(9, {6}));
  g.back();
  EXPECT_EQ(g.label(zoom(6)), "end");
  EXPECT_FALSE(g.visible(zoom(6) + "/pt1"));
}

// ---------------------------------------------------------------- the two clue views

struct ClueCase {
  const char* what;
  int hotspot;
  int item;
  const char* used;
  int clueFrame;
};
void PrintTo(const ClueCase& c, std::ostream* os) { *os << c.what; }

class ClueView : public F4Scene, public ::testing::WithParamInterface<ClueCase> {};

// The item is used up, the clue stays shown at every opening, and the hotspot stays open for
// the puzzle that needs the clue to retire.
TEST_P(ClueView, ShowsItsClueAgainAndStaysOpen) {
  const ClueCase& c = GetParam();
  const std::string v = view(c.hotspot);
  g.give(c.item);
  g.open(hot(c.hotspot));
  g.tapSettle(v + "/mc");  // nothing selected
  EXPECT_FALSE(g.flag(c.used));
  g.select(c.item);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag(c.used));
  EXPECT_FALSE(g.inBar(c.item));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  EXPECT_EQ(g.frame(v), c.clueFrame);
  g.back();
  EXPECT_TRUE(g.hotActive(hot(c.hotspot)));
  g.open(hot(c.hotspot));
  EXPECT_EQ(g.label(v), "end");
  EXPECT_EQ(g.get("MArr5"), allBut(9, {}));
}

INSTANTIATE_TEST_SUITE_P(F4Scene, ClueView,
                         ::testing::Values(ClueCase{"BoardOnTheScratchedWall", 3, 54, "board1_hitted", 6},
                                           ClueCase{"TinOnTheSootyPlate", 8, 58, "tin_hitted", 5}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- item 3, three places

// The magnifying glass is used at the Cellar's basket and at the Hall's painting and shelf; it
// stays in the bar, and opaque after each use, until the last of the three, whichever it is.
enum class Place { Basket, Painting, Shelf };
struct GlassOrder {
  const char* what;
  Place order[3];
};
void PrintTo(const GlassOrder& c, std::ostream* os) { *os << c.what; }

class GlassPlaces : public ::testing::TestWithParam<GlassOrder> {};

TEST_P(GlassPlaces, TheGlassLeavesTheBarOnlyAtItsThirdPlace) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  // The shelf of the Hall is there once the ladder stands (the three-step view and item 19).
  g.set("lader_hitted", true);
  g.set("MArr1", json::array({"", 1, 2, 3, 4, 5, 6, 7}));
  g.give(3);
  std::string at = "main";
  for (int i = 0; i < 3; ++i) {
    Place p = GetParam().order[i];
    SCOPED_TRACE(i);
    if (p == Place::Basket && at == "main") {
      ASSERT_NO_FATAL_FAILURE(g.to("f4"));
      at = "f4";
    } else if (p != Place::Basket && at == "f4") {
      ASSERT_NO_FATAL_FAILURE(g.to("main"));
      at = "main";
    } else if (i == 0) {
      ASSERT_NO_FATAL_FAILURE(g.to("f1"));  // the Hall again, with its shelf
      ASSERT_NO_FATAL_FAILURE(g.to("main"));
    }
    std::string h = p == Place::Basket ? hot(7) : ScenePlayer::hot("main", p == Place::Painting ? 1 : 7);
    std::string v = p == Place::Basket ? view(7) : ScenePlayer::view("main", p == Place::Painting ? 1 : 7);
    g.open(h);
    g.select(3);
    g.tap(v + "/mc");
    EXPECT_FALSE(g.selected(3));
    bool last = i == 2;
    EXPECT_EQ(g.inBar(3), !last);
    if (!last) EXPECT_EQ(g.clip("pannals/content/md3")["alpha"], 0.0);
    g.settle();
    if (!last) EXPECT_EQ(g.clip("pannals/content/md3")["alpha"], 1.0);
    g.back();
  }
  EXPECT_TRUE(g.flag("glass1_hitted"));
  EXPECT_TRUE(g.flag("glass2_hitted"));
  EXPECT_TRUE(g.flag("glass3_hitted"));
  EXPECT_FALSE(g.inBar(3));
}

INSTANTIATE_TEST_SUITE_P(F4Scene, GlassPlaces,
                         ::testing::Values(GlassOrder{"BasketLast", {Place::Painting, Place::Shelf, Place::Basket}},
                                           GlassOrder{"PaintingLast", {Place::Basket, Place::Shelf, Place::Painting}},
                                           GlassOrder{"ShelfLast", {Place::Painting, Place::Basket, Place::Shelf}}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- the whole scene

TEST(F4ScenePlay, FromANewGameToItsLastRetiredHotspot) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to("f4"));
  // Stand-ins for the other scenes' items and flags: the glass ("f1", already used twice in the
  // Hall), the key ("f2"), the icons (two from "f3", one from the page of item 49), the pieces
  // (two from "f3", one from the Attic's safe), the board ("f5") and the lever ("f1").
  g.set("glass2_hitted", true);
  g.set("glass3_hitted", true);
  for (int id : {3, 25, 42, 42, 42, 43, 43, 43, 54, 55}) g.give(id);

  auto tapIn = [&](int h, const std::string& spot) { g.tapSettle(view(h) + "/" + spot); };
  auto useAt = [&](int h, int item, const std::string& spot) {
    g.select(item);
    tapIn(h, spot);
  };

  g.open(hot(1));
  tapIn(1, "mc");
  for (const char* pt : {"pt2", "pt3", "pt1"}) {
    EXPECT_EQ(g.get("MArr5"), allBut(9, {}));
    tapIn(1, pt);
  }
  EXPECT_EQ(g.get("stickCount"), 3);
  g.back();
  for (int h : {2, 4}) {
    g.open(hot(h));
    tapIn(h, "mc");
    tapIn(h, "pt1");
    g.back();
  }
  g.open(hot(3));
  useAt(3, 54, "mc");
  g.back();
  g.open(hot(5));
  tapIn(5, "mc");
  for (int i = 0; i < 3; ++i) useAt(5, 43, "mc2");
  useAt(5, 55, "mc4");
  tapIn(5, "mc5");
  g.back();
  g.open(hot(6));
  for (int i = 0; i < 3; ++i) useAt(6, 42, "mc2");
  tapIn(6, "pt1");
  g.back();
  g.open(hot(7));
  useAt(7, 3, "mc");
  tapIn(7, "pt1");
  g.back();
  g.open(hot(8));
  useAt(8, 58, "mc");  // the tin from the chest
  g.back();
  g.open(hot(9));
  tapIn(9, "mc1");
  useAt(9, 25, "mc");
  tapIn(9, "pt1");
  tapIn(9, "pt2");
  g.back();

  // The two clue views wait for the Attic's safe and the Hall's button panel.
  EXPECT_EQ(g.get("MArr5"), json::array({"", 3, 8}));
  for (int h = 1; h <= 9; ++h) EXPECT_EQ(g.hotActive(hot(h)), h == 3 || h == 8) << h;
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  EXPECT_EQ(bar, (std::vector<int>{4, 10, 22, 26, 27, 52}));
  EXPECT_TRUE(g.flag("open21"));
  EXPECT_TRUE(g.flag("board1_hitted"));
  EXPECT_TRUE(g.flag("tin_hitted"));
  EXPECT_EQ(g.get("peesCount"), 0);
  EXPECT_EQ(g.get("iconCount"), 0);
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace scenetest
