// Scene "f5" played through the headless driver: the dial safe and its two clues in other
// scenes, the clue views it retires there (also over a save), its unit of the pieces, the crank
// shared with the Library, the plain views, and the whole scene from a new game.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

// Scene "f5"'s hotspots, zoom views and close-ups.
std::string hot(int n) { return ScenePlayer::hot("f5", n); }
std::string zoom(int n) { return ScenePlayer::zoom("f5", n); }
std::string view(int n) { return ScenePlayer::view("f5", n); }

const std::string kSafe = view(4);  // oiuSymbol2_820

class F5Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(g.newGame());
    ASSERT_NO_FATAL_FAILURE(g.to("f5"));
  }
  // Sets dial n (1..3) from where it stands to `target` by tapping it.
  void turn(int n, int target) {
    std::string dial = kSafe + "/d" + std::to_string(n);
    g.turnTo(dial, target);
  }
  // A tap on a hotspot that must not open its view (it is retired: nothing takes the tap, or
  // only the room's look under it).
  void tapRetired(const std::string& hotPath, const std::string& zoomPath) {
    g.d().cmd("tap " + hotPath);
    g.settle();
    EXPECT_EQ(g.get("TopCount"), 0);
    EXPECT_EQ(g.get("HitClip"), false);
    EXPECT_NE(g.frame(zoomPath), 2);
    EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  }
  ScenePlayer g;
};

// ---------------------------------------------------------------- the dial safe

struct ClueCase {
  const char* what;
  const char* known;    // the clue found before trying the dials
  const char* missing;  // the one found later
};
void PrintTo(const ClueCase& c, std::ostream* os) { *os << c.what; }

class SafeWithOneClue : public F5Scene, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(SafeWithOneClue, DialsOn1_8_6SolveNothingUntilBothCluesAreKnownAndTheCloseUpIsStartedAgain) {
  g.set(GetParam().known, true);
  g.open(hot(4));
  g.tap(kSafe + "/mc");
  EXPECT_EQ(g.frame(kSafe), 2);
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  g.effects();
  turn(2, 8);
  turn(3, 6);
  g.wait(400);
  EXPECT_EQ(g.frame(kSafe + "/d1"), 1);
  EXPECT_EQ(g.frame(kSafe + "/d2"), 8);
  EXPECT_EQ(g.frame(kSafe + "/d3"), 6);
  EXPECT_EQ(g.effects(), std::vector<std::string>(7 + 5, "click"));
  EXPECT_FALSE(g.flag("puzzlesolved4"));
  EXPECT_EQ(g.frame(kSafe), 2);
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(g.get("MArr5"), list({1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // The second clue found: nothing until a tap, and a tap on the first dial spoils the try.
  g.set(GetParam().missing, true);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved4"));
  g.tap(kSafe + "/d1");
  EXPECT_EQ(g.frame(kSafe + "/d1"), 2);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved4"));

  // Started afresh: the dials are back on 1, and the last right tap solves.
  g.tapSettle(kSafe + "/Down_btn");
  EXPECT_EQ(g.frame(kSafe), 1);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kSafe + "/mc");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(g.frame(kSafe + "/d" + std::to_string(n)), 1);
  turn(3, 6);
  turn(2, 8);
  EXPECT_TRUE(g.flag("puzzlesolved4"));
  EXPECT_EQ(g.get("MArr1"), list({2, 3, 4, 5, 6}));
  EXPECT_EQ(g.get("MArr5"), list({1, 2, 4, 5, 6, 7, 8, 9}));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(g.clip(kSafe + "/d" + std::to_string(n))["armed"].empty());
  g.settle();
  EXPECT_EQ(g.label(kSafe), "end");
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
}

INSTANTIATE_TEST_SUITE_P(F5Scene, SafeWithOneClue,
                         ::testing::Values(ClueCase{"OnlyTheBoard", "board1_hitted", "glass3_hitted"},
                                           ClueCase{"OnlyThePainting", "glass3_hitted", "board1_hitted"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Solved, the painting of the Hall and the scratched wall of the Cellar are retired: their
// hotspots are inactive and take no opening, also in a game saved and continued.
TEST_F(F5Scene, SolvedSafeRetiresBothClueViewsForGoodAndGivesItsPiece) {
  g.set("board1_hitted", true);
  g.set("glass3_hitted", true);
  g.give(43);  // one piece from the Workshop already held
  std::vector<int> before = g.bar();
  g.open(hot(4));
  g.tapSettle(kSafe + "/mc");
  turn(2, 8);
  turn(3, 6);
  g.settle();
  ASSERT_EQ(g.label(kSafe), "end");
  g.tapSettle(kSafe + "/pt2");
  EXPECT_TRUE(g.flag("pees3_taken"));
  EXPECT_EQ(g.get("peesCount"), 2);
  EXPECT_EQ(g.bar(), before);  // a second unit: the bar keeps its order
  EXPECT_EQ(g.get("MArr6"), list({1, 2, 3, 5, 6}));
  g.back();
  EXPECT_EQ(g.label(zoom(4)), "end");
  EXPECT_FALSE(g.visible(zoom(4) + "/pt2"));

  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  ASSERT_EQ(g.cmd("screen")["label"], "f5");
  EXPECT_EQ(g.get("MArr1"), list({2, 3, 4, 5, 6}));
  EXPECT_EQ(g.get("MArr5"), list({1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(g.get("peesCount"), 2);

  ASSERT_NO_FATAL_FAILURE(g.to("f4"));
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f4", 3)));
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("f4", 8)));
  tapRetired(ScenePlayer::hot("f4", 3), ScenePlayer::zoom("f4", 3));
  ASSERT_NO_FATAL_FAILURE(g.to("main"));
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("main", 1)));
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("main", 2)));
  tapRetired(ScenePlayer::hot("main", 1), ScenePlayer::zoom("main", 1));
}

// The only unit held comes with the full pickup animation, at the front of the bar.
TEST_F(F5Scene, TheSafesPieceAsTheFirstUnitIsGivenWithTheFullPickup) {
  g.give(54);
  g.set("board1_hitted", true);
  g.set("glass3_hitted", true);
  g.open(hot(4));
  g.tapSettle(kSafe + "/mc");
  turn(2, 8);
  turn(3, 6);
  g.settle();
  g.tap(kSafe + "/pt2");
  EXPECT_TRUE(g.locked());  // the pickup flies
  g.settle();
  EXPECT_EQ(g.get("peesCount"), 1);
  EXPECT_EQ(g.bar().front(), 43);
  EXPECT_EQ(g.cmd("text pannals/content/md43/gtxt")["text"], "1");
}

// ---------------------------------------------------------------- hotspot 6: the crank

struct CrankCase {
  const char* what;
  bool usedInLibraryFirst;  // rumbam1_hitted before this use
};
void PrintTo(const CrankCase& c, std::ostream* os) { *os << c.what; }

class WinchBox : public F5Scene, public ::testing::WithParamInterface<CrankCase> {};

TEST_P(WinchBox, TheCrankStaysInTheBarUntilItsSecondPlace) {
  const std::string v = view(6);
  g.give(11);
  g.set("rumbam1_hitted", GetParam().usedInLibraryFirst);
  g.open(hot(6));
  g.select(11);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("rumbam2_hitted"));
  EXPECT_FALSE(g.selected(11));
  EXPECT_EQ(g.inBar(11), !GetParam().usedInLibraryFirst);
  if (g.inBar(11)) EXPECT_EQ(g.clip("pannals/content/md11")["alpha"], 0.0);
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  if (g.inBar(11)) EXPECT_EQ(g.clip("pannals/content/md11")["alpha"], 1.0);
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(46));
  EXPECT_EQ(g.get("MArr6"), list({1, 2, 3, 4, 5}));
  g.back();
  EXPECT_EQ(g.label(zoom(6)), "end");
}

INSTANTIATE_TEST_SUITE_P(F5Scene, WinchBox,
                         ::testing::Values(CrankCase{"CrankStillNeededInTheLibrary", false},
                                           CrankCase{"CranksLastPlace", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- trunk, board, plaque, chimney

struct Plain {
  int hotspot;
  int item;  // the item used first (0: a tap, or nothing at all)
  const char* taken;
  int gives;
  bool sequence;  // the opening plays with the input lock on
};

TEST_F(F5Scene, TrunkBoardPlaqueAndChimneyGiveTheirItemAndRetire) {
  const Plain cases[] = {
      {1, 0, "hook1_taken", 23, false},
      {2, -1, "board_taken", 54, false},
      {3, 39, "circle_taken", 40, true},
      {5, 0, "stone_taken", 2, true},
  };
  g.give(39);
  for (const Plain& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    const std::string v = view(c.hotspot);
    g.open(hot(c.hotspot));
    if (c.item >= 0) {
      if (c.item > 0) {
        g.tapSettle(v + "/mc");  // nothing selected: nothing
        EXPECT_EQ(g.frame(v), 1);
        g.select(c.item);
      }
      g.tap(v + "/mc");
      EXPECT_EQ(g.locked(), c.sequence);
      g.settle();
      if (c.item > 0) EXPECT_FALSE(g.inBar(c.item));
      g.back();
      EXPECT_TRUE(g.visible(zoom(c.hotspot) + "/pt1"));  // the room shows what lies there
      g.open(hot(c.hotspot));
    }
    EXPECT_TRUE(g.visible(v + "/pt1"));
    g.tapSettle(v + "/pt1");
    EXPECT_TRUE(g.flag(c.taken));
    EXPECT_TRUE(g.inBar(c.gives));
    g.back();
    EXPECT_FALSE(g.visible(zoom(c.hotspot) + "/pt1"));
    EXPECT_FALSE(g.hotActive(hot(c.hotspot)));
  }
  EXPECT_EQ(g.get("MArr6"), list({4, 6}));
}

// ---------------------------------------------------------------- the whole scene

TEST(F5ScenePlay, FromANewGameToItsLastRetiredHotspot) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to("f5"));
  // Stand-ins: the star ("f2"), the crank (page of item 9, already used in the Library), the
  // painting's clue (the Hall).
  for (int id : {39, 11}) g.give(id);
  g.set("rumbam1_hitted", true);
  g.set("glass3_hitted", true);

  auto tapIn = [&](int h, const std::string& spot) { g.tapSettle(view(h) + "/" + spot); };
  auto useAt = [&](int h, int item, const std::string& spot) {
    g.select(item);
    tapIn(h, spot);
  };

  g.open(hot(1));
  tapIn(1, "mc");
  tapIn(1, "pt1");
  g.back();
  g.open(hot(2));
  tapIn(2, "pt1");
  g.back();
  // The board goes up on the Cellar's scratched wall: the safe's second clue.
  ASSERT_NO_FATAL_FAILURE(g.to("f4"));
  g.open(ScenePlayer::hot("f4", 3));
  g.select(54);
  g.tapSettle(ScenePlayer::zoom("f4", 3) + "/view/mc");
  g.back();
  ASSERT_NO_FATAL_FAILURE(g.to("f5"));
  g.open(hot(3));
  useAt(3, 39, "mc");
  tapIn(3, "pt1");
  g.back();
  g.open(hot(4));
  tapIn(4, "mc");
  for (int i = 1; i < 8; ++i) g.tap(kSafe + "/d2");
  for (int i = 1; i < 6; ++i) g.tap(kSafe + "/d3");
  g.settle();
  tapIn(4, "pt2");
  g.back();
  g.open(hot(5));
  tapIn(5, "mc");
  tapIn(5, "pt1");
  g.back();
  g.open(hot(6));
  useAt(6, 11, "mc");
  tapIn(6, "pt1");
  g.back();

  EXPECT_EQ(g.get("MArr6"), list({}));
  for (int h = 1; h <= 6; ++h) EXPECT_FALSE(g.hotActive(hot(h))) << h;
  EXPECT_EQ(g.get("MArr5"), list({1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(g.get("MArr1"), list({2, 3, 4, 5, 6}));
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  EXPECT_EQ(bar, (std::vector<int>{2, 23, 40, 43, 46}));
  EXPECT_EQ(g.get("peesCount"), 1);
  EXPECT_TRUE(g.flag("puzzlesolved4"));
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace scenetest
