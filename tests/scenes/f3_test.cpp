// Scene "f3" played through the headless driver: the tile picture (moves, partners, the note's
// clue, what it gives and takes), the number-wheel safe, the stove's five steps across saves, the
// planter that keeps the water bottle, the crate's shared crowbar, and the whole scene from a new
// game.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

const std::string kSafe = ScenePlayer::view("f3", 4);     // trSymbol2_681
const std::string kTiles = ScenePlayer::view("f3", 6);    // trSymbol6_692
const std::string kStove = ScenePlayer::view("f3", 8);    // trSymbol15_730

std::string hot(int n) { return ScenePlayer::hot("f3", n); }
std::string zoom(int n) { return ScenePlayer::zoom("f3", n); }
std::string view(int n) { return ScenePlayer::view("f3", n); }
std::string tile(int k) { return kTiles + "/m" + std::to_string(k); }

// The pairs that put the pictures in order from the start (6, 4, 5, 1, 3, 2, 7), each through
// tile 7: its picture goes home, or the next wrong one is taken out through it.
const std::vector<int> kSolution = {1, 6, 2, 4, 1, 3, 5, 3};

class F3Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(g.newGame());
    ASSERT_NO_FATAL_FAILURE(g.to("f3"));
  }

  std::vector<int> pictures() {
    std::vector<int> p;
    for (int k = 1; k <= 7; ++k) p.push_back(g.frame(tile(k)));
    return p;
  }
  // Tile k and tile 7 trade pictures; the swap runs to its end.
  void swapWith7(int k) {
    g.tap(tile(k));
    g.tap(tile(7));
    g.settle();
  }
  void openTiles() {
    g.open(hot(6));
    g.tapSettle(kTiles + "/mc");
    ASSERT_EQ(g.frame(kTiles), 2);
  }
  // Sets wheel n (1..3) of the safe from where it stands to `target` by tapping it.
  void turn(int n, int target) {
    std::string wheel = kSafe + "/d" + std::to_string(n);
    g.turnTo(wheel, target);
  }

  ScenePlayer g;
};

// ---------------------------------------------------------------- hotspot 6: the tile picture

TEST_F(F3Scene, TilesStartOutOfOrderAndTradePicturesOnlyThroughTileSeven) {
  openTiles();
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  EXPECT_EQ(pictures(), (std::vector<int>{6, 4, 5, 1, 3, 2, 7}));
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(g.clip(tile(k))["armed"], json::array({"click"})) << k;

  // Tile 3 then tile 5: 5 is no partner of 3, so only the choice of 3 stands.
  g.tap(tile(3));
  EXPECT_FALSE(g.clip(tile(3))["glow"].is_null());
  g.tap(tile(5));
  g.wait(500);
  EXPECT_TRUE(g.clip(tile(5))["glow"].is_null());
  EXPECT_EQ(pictures(), (std::vector<int>{6, 4, 5, 1, 3, 2, 7}));
  // A second tap on the chosen tile does nothing either; its partner then starts the swap.
  g.tap(tile(3));
  EXPECT_FALSE(g.clip(tile(3))["glow"].is_null());
  json home3 = g.clip(tile(3));
  json home7 = g.clip(tile(7));
  g.tap(tile(7));
  json glow = g.clip(tile(7))["glow"];
  ASSERT_FALSE(glow.is_null());
  EXPECT_EQ(glow["color"], 16777215);
  EXPECT_EQ(glow["alpha"], 1.0);
  EXPECT_EQ(glow["blurX"], 4.0);
  EXPECT_EQ(glow["blurY"], 4.0);
  EXPECT_EQ(glow["strength"], 3.0);
  EXPECT_EQ(glow["quality"], 2);

  // Halfway through the 0.4 s the two are between their places.
  g.wait(200);
  double x3 = g.clip(tile(3))["x"].get<double>();
  EXPECT_GT(x3, home3["x"].get<double>());
  EXPECT_LT(x3, home7["x"].get<double>());
  g.wait(250);
  g.settle();
  // Both are home again, unmarked; the pictures have changed places.
  EXPECT_EQ(g.clip(tile(3))["x"], home3["x"]);
  EXPECT_EQ(g.clip(tile(7))["x"], home7["x"]);
  EXPECT_TRUE(g.clip(tile(3))["glow"].is_null());
  EXPECT_TRUE(g.clip(tile(7))["glow"].is_null());
  EXPECT_EQ(pictures(), (std::vector<int>{6, 4, 7, 1, 3, 2, 5}));

  // Tile 7 may choose first and swap with any tile. While the two move, a tap on another of
  // its partners does nothing.
  g.tap(tile(7));
  g.tap(tile(2));
  g.wait(200);
  g.tap(tile(5));
  g.tap(tile(1));
  EXPECT_TRUE(g.clip(tile(5))["glow"].is_null());
  EXPECT_TRUE(g.clip(tile(1))["glow"].is_null());
  g.settle();
  EXPECT_EQ(pictures(), (std::vector<int>{6, 5, 7, 1, 3, 2, 4}));
  // And none was chosen by those taps: tile 5 now starts a choice of its own with tile 7.
  swapWith7(5);
  EXPECT_EQ(pictures(), (std::vector<int>{6, 5, 7, 1, 4, 2, 3}));

  // Leaving by the close-up's own back button leaves no trace of the half-done picture.
  g.tapSettle(kTiles + "/Down_btn");
  EXPECT_EQ(g.frame(kTiles), 1);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kTiles + "/mc");
  EXPECT_EQ(pictures(), (std::vector<int>{6, 4, 5, 1, 3, 2, 7}));
}

TEST_F(F3Scene, PictureInOrderSolvesNothingUntilTheNoteIsReadThenTheNextSwapBackSolves) {
  g.give(41);
  g.give(44);  // the note is not first in the bar
  openTiles();
  for (int k : kSolution) swapWith7(k);
  EXPECT_EQ(pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(g.flag("puzzlesolved2"));
  g.wait(400);
  EXPECT_EQ(g.frame(kTiles), 2);

  // The note read on its page: nothing yet; a swap spoils the order, the swap back solves.
  g.set("open14", true);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved2"));
  swapWith7(4);
  EXPECT_FALSE(g.flag("puzzlesolved2"));
  g.tap(tile(4));
  g.tap(tile(7));
  g.wait(450);  // the swap back ends
  EXPECT_TRUE(g.flag("puzzlesolved2"));
  EXPECT_FALSE(g.inBar(41));
  EXPECT_TRUE(g.inBar(44));
  EXPECT_EQ(g.bar().front(), 44);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(g.clip(tile(k))["armed"].empty()) << k;
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  EXPECT_EQ(g.frame(kTiles), 2);
  g.wait(250);
  EXPECT_GE(g.frame(kTiles), 3);
  g.settle();
  EXPECT_EQ(g.label(kTiles), "end");

  // One unit each of the icons (42) and the pieces (43); the second pickup retires hotspot 6.
  g.tapSettle(kTiles + "/pt2");
  EXPECT_EQ(g.get("peesCount"), 1);
  EXPECT_TRUE(g.inBar(43));
  EXPECT_EQ(g.get("MArr4"), allBut(8, {}));
  g.back();
  EXPECT_EQ(g.label(zoom(6)), "end");
  EXPECT_TRUE(g.visible(zoom(6) + "/pt1"));
  EXPECT_FALSE(g.visible(zoom(6) + "/pt2"));
  g.open(hot(6));
  EXPECT_EQ(g.label(kTiles), "end");
  EXPECT_FALSE(g.visible(kTiles + "/pt2"));
  g.tapSettle(kTiles + "/pt1");
  EXPECT_EQ(g.get("iconCount"), 1);
  EXPECT_TRUE(g.inBar(42));
  EXPECT_EQ(g.get("MArr4"), allBut(8, {6}));
  g.back();
  EXPECT_FALSE(g.hotActive(hot(6)));
  EXPECT_FALSE(g.visible(zoom(6) + "/pt1"));
}

TEST_F(F3Scene, SolvingThePictureTakesTheNoteOutEvenFromAnotherPageOfTheBar) {
  g.give(41);
  for (int id : {1, 9, 45, 16, 3, 12}) g.give(id);  // the note is on the bar's second page
  g.set("open14", true);
  openTiles();
  for (int k : kSolution) swapWith7(k);
  EXPECT_TRUE(g.flag("puzzlesolved2"));
  EXPECT_FALSE(g.inBar(41));
  EXPECT_EQ(g.bar().size(), 6u);
  g.settle();
  g.tapSettle(kTiles + "/pt1");
  g.tapSettle(kTiles + "/pt2");
  EXPECT_EQ(g.get("MArr4"), allBut(8, {6}));
}

// ---------------------------------------------------------------- hotspot 4: the safe

TEST_F(F3Scene, SafeOn3_7_1SolvesNothingWithoutTheDarkCornersClueThenOpensOnTheLastTurn) {
  g.open(hot(4));
  g.tap(kSafe + "/mc");
  EXPECT_EQ(g.frame(kSafe), 2);
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  g.effects();
  turn(1, 3);
  turn(2, 7);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved3"));
  EXPECT_EQ(g.frame(kSafe + "/d3"), 1);  // the third wheel starts on its 1
  EXPECT_EQ(g.effects(), std::vector<std::string>(2 + 6, "click"));

  // The clue is found in "f6": nothing happens until a turn, and any turn spoils 3, 7, 1.
  g.set("dark_hitted", true);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved3"));
  g.tap(kSafe + "/d3");
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved3"));

  // Out and in again: the wheels start over on 1.
  g.tapSettle(kSafe + "/Down_btn");
  EXPECT_EQ(g.frame(kSafe), 1);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kSafe + "/mc");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(g.frame(kSafe + "/d" + std::to_string(n)), 1) << n;
  turn(2, 7);
  EXPECT_FALSE(g.flag("puzzlesolved3"));
  turn(1, 3);  // the last tap solves, the third wheel untouched
  EXPECT_TRUE(g.flag("puzzlesolved3"));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {2}));  // the dark corner of "f6" retires
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(g.clip(kSafe + "/d" + std::to_string(n))["armed"].empty()) << n;
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));  // at once
  g.wait(150);
  EXPECT_EQ(g.frame(kSafe), 2);
  g.wait(100);
  EXPECT_GE(g.frame(kSafe), 3);
  g.settle();
  EXPECT_EQ(g.label(kSafe), "end");
  g.tapSettle(kSafe + "/pt1");
  EXPECT_TRUE(g.inBar(49));
  EXPECT_EQ(g.get("MArr4"), allBut(8, {4}));
  g.back();
  EXPECT_EQ(g.label(zoom(4)), "end");
  EXPECT_FALSE(g.hotActive(hot(4)));
}

// (A wheel on its 9 stays there: the table of dials on their last frame.)
TEST_F(F3Scene, EachSafeWheelShowsTheNumbers1To9) {
  g.open(hot(4));
  g.tapSettle(kSafe + "/mc");
  for (int n = 1; n <= 3; ++n) {
    std::string wheel = kSafe + "/d" + std::to_string(n);
    EXPECT_EQ(g.clip(wheel)["frames"], 9);
  }
}

// ---------------------------------------------------------------- both nested close-ups

// A game saved while the closer look of the safe or the tile picture is shown (the scene's back
// button hidden, a swap on its way) continues with the view open on its frame 1, the scene's back
// button shown, and the closer look starting afresh.
TEST_F(F3Scene, NestedCloseUpsSavedInTheirCloserLookContinueOnTheirFirstFrameAndClose) {
  const struct {
    int hotspot;
    const char* element;  // tapped before the save
  } cases[] = {{4, "d2"}, {6, "m7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    const std::string v = view(c.hotspot);
    g.open(hot(c.hotspot));
    g.tapSettle(v + "/mc");
    g.tap(v + "/" + c.element);
    if (c.hotspot == 6) g.tap(v + "/m1");  // the pair moves
    g.wait(100);
    EXPECT_FALSE(g.visible(ScenePlayer::kBack));
    g.cmd("event deactivate");
    ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
    ASSERT_EQ(g.cmd("screen")["label"], "f3");
    EXPECT_EQ(g.frame(v), 1);
    EXPECT_TRUE(g.visible(ScenePlayer::kBack));
    g.tapSettle(v + "/mc");
    EXPECT_EQ(g.frame(v + "/" + c.element), c.hotspot == 4 ? 1 : 7);
    g.tapSettle(v + "/Down_btn");
    g.back();
    EXPECT_EQ(g.get("TopCount"), 0);
    EXPECT_TRUE(g.hotActive(hot(c.hotspot)));
  }
}

// ---------------------------------------------------------------- hotspot 8: the stove

TEST_F(F3Scene, StoveResumesAtEachStepItWasLeftAtAcrossASaveAndContinue) {
  g.give(31);
  g.give(40);
  g.open(hot(8));
  g.select(40);  // the wrong item does nothing
  g.tapSettle(kStove + "/mc");
  EXPECT_FALSE(g.flag("circle_hitted"));
  EXPECT_EQ(g.frame(kStove), 1);
  g.select(31);
  g.tap(kStove + "/mc");
  EXPECT_TRUE(g.flag("cot2_hitted"));
  EXPECT_FALSE(g.inBar(31));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(kStove), "s1");

  // Saved with the stove open on "s1", continued: it opens there again.
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  ASSERT_EQ(g.cmd("screen")["label"], "f3");
  EXPECT_EQ(g.label(kStove), "s1");
  g.tapSettle(kStove + "/pt1");
  EXPECT_TRUE(g.inBar(33));
  EXPECT_EQ(g.label(kStove), "f1");
  EXPECT_EQ(g.get("MArr4"), allBut(8, {}));  // the water bottle retires nothing

  // Closed at "f1", saved, continued.
  g.back();
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  g.open(hot(8));
  EXPECT_EQ(g.label(kStove), "f1");
  EXPECT_EQ(g.clip(kStove + "/mc1")["armed"], json::array({"click"}));
  g.tap(kStove + "/mc1");
  EXPECT_TRUE(g.flag("open13"));
  EXPECT_EQ(g.label(kStove), "ff");

  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  EXPECT_EQ(g.label(kStove), "ff");
  g.select(40);
  g.tap(kStove + "/mc5");
  EXPECT_TRUE(g.flag("circle_hitted"));
  EXPECT_FALSE(g.inBar(40));
  EXPECT_EQ(g.label(kStove), "d1");

  // The wheel turns only once the works of "f4" run.
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  EXPECT_EQ(g.label(kStove), "d1");
  g.tapSettle(kStove + "/sub/mc2");
  EXPECT_FALSE(g.flag("open12"));
  EXPECT_EQ(g.label(kStove), "d1");
  EXPECT_EQ(g.frame(kStove + "/sub"), 1);
  g.set("open21", true);
  g.tap(kStove + "/sub/mc2");
  EXPECT_TRUE(g.flag("open12"));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.label(kStove), "end");

  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  EXPECT_EQ(g.label(kStove), "end");
  g.tapSettle(kStove + "/pt2");
  EXPECT_TRUE(g.inBar(56));
  EXPECT_EQ(g.get("MArr4"), allBut(8, {8}));
}

// A game saved while the wheel turns (open12 set, the input lock on) continues on "end".
TEST_F(F3Scene, StoveSavedWhileTheWheelTurnsContinuesOnItsLastStep) {
  for (const char* f : {"cot2_hitted", "water_taken", "open13", "circle_hitted", "open21"}) g.set(f, true);
  g.open(hot(8));
  EXPECT_EQ(g.label(kStove), "d1");
  g.tap(kStove + "/sub/mc2");
  g.wait(100);
  EXPECT_TRUE(g.locked());
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.label(kStove), "end");
  g.tapSettle(kStove + "/pt2");
  EXPECT_TRUE(g.inBar(56));
}

// ---------------------------------------------------------------- hotspots 1 and 3

TEST_F(F3Scene, WaterBottleWatersThePlanterAndStaysInTheBarWhereItNowOpensItsPage) {
  g.give(33);
  g.open(hot(1));
  g.select(33);
  g.tap(view(1) + "/mc");
  EXPECT_TRUE(g.flag("water1_hitted"));
  EXPECT_TRUE(g.inBar(33));
  EXPECT_EQ(g.clip("pannals/content/md33")["alpha"], 0.0);
  g.settle();
  EXPECT_EQ(g.label(view(1)), "end");
  EXPECT_EQ(g.clip("pannals/content/md33")["alpha"], 1.0);
  g.tapSettle(view(1) + "/pt1");
  EXPECT_TRUE(g.inBar(34));
  EXPECT_EQ(g.get("MArr4"), allBut(8, {1}));
  g.back();
  EXPECT_EQ(g.frame("panel"), 1);
  g.tapSettle("pannals/content/md33");
  EXPECT_EQ(g.frame("panel"), 18);
}

struct CrowbarCase {
  const char* what;
  bool usedInF6First;  // crow1_hitted before this use
};
void PrintTo(const CrowbarCase& c, std::ostream* os) { *os << c.what; }

class CrateView : public F3Scene, public ::testing::WithParamInterface<CrowbarCase> {};

TEST_P(CrateView, CrowbarPrisesTheCrateAndLeavesTheBarOnlyAtItsLastPlace) {
  g.give(14);
  g.set("crow1_hitted", GetParam().usedInF6First);
  g.open(hot(3));
  g.select(14);
  g.tap(view(3) + "/mc");
  EXPECT_TRUE(g.flag("crow_hitted"));
  EXPECT_EQ(g.inBar(14), !GetParam().usedInF6First);
  g.settle();
  EXPECT_EQ(g.label(view(3)), "end");
  if (g.inBar(14)) EXPECT_EQ(g.clip("pannals/content/md14")["alpha"], 1.0);
  g.tapSettle(view(3) + "/pt1");
  EXPECT_TRUE(g.inBar(15));
  EXPECT_EQ(g.get("MArr4"), allBut(8, {3}));
}

INSTANTIATE_TEST_SUITE_P(F3Scene, CrateView,
                         ::testing::Values(CrowbarCase{"CrowbarStillNeededInF6", false},
                                           CrowbarCase{"CrowbarsLastPlace", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- the whole scene

TEST(F3ScenePlay, FromANewGameToItsLastRetiredHotspot) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to("f3"));
  // Stand-ins for the other scenes' items and flags: the crowbar ("f1"), the gear wheel ("main"),
  // the oiled cotton (page of item 29), the round disc ("f5"), the note ("f1") and the bow and
  // small arrow ("f6"); the note read on its page, the dark corner of "f6" lit, the works of
  // "f4" running.
  for (int id : {14, 44, 31, 40, 41, 6, 7}) g.give(id);
  for (const char* f : {"open14", "dark_hitted", "open21"}) g.set(f, true);

  auto useAt = [&](int hot, int item, const std::string& spot) {
    g.select(item);
    g.tapSettle(ScenePlayer::view("f3", hot) + "/" + spot);
  };
  auto tapAt = [&](int hot, const std::string& spot) { g.tapSettle(ScenePlayer::view("f3", hot) + "/" + spot); };

  // 8, the stove, first: it gives the water bottle the planter needs.
  g.open(hot(8));
  useAt(8, 31, "mc");
  tapAt(8, "pt1");
  tapAt(8, "mc1");
  useAt(8, 40, "mc5");
  tapAt(8, "sub/mc2");
  tapAt(8, "pt2");
  g.back();
  g.open(hot(1));
  useAt(1, 33, "mc");
  tapAt(1, "pt1");
  g.back();
  g.open(hot(2));
  tapAt(2, "mc");
  tapAt(2, "pt2");
  g.back();
  g.open(hot(3));
  useAt(3, 14, "mc");
  tapAt(3, "pt1");
  g.back();
  g.open(hot(4));
  tapAt(4, "mc");
  for (int i = 1; i < 7; ++i) g.tap(kSafe + "/d2");
  for (int i = 1; i < 3; ++i) g.tap(kSafe + "/d1");
  g.wait(200);
  g.settle();
  tapAt(4, "pt1");
  g.back();
  g.open(hot(5));
  useAt(5, 44, "mc");
  tapAt(5, "pt1");
  g.back();
  g.open(hot(6));
  tapAt(6, "mc");
  for (int k : kSolution) {
    g.tap(tile(k));
    g.tap(tile(7));
    g.settle();
  }
  g.settle();
  tapAt(6, "pt1");
  tapAt(6, "pt2");
  g.back();
  // 7, the target: never retired, it still takes the bow and the arrow and shoots.
  g.open(hot(7));
  useAt(7, 6, "mc");
  useAt(7, 7, "mc1");
  tapAt(7, "mc2");
  EXPECT_EQ(g.label(view(7)), "end");
  g.back();

  EXPECT_EQ(g.get("MArr4"), list({7}));
  EXPECT_TRUE(g.hotActive(hot(7)));
  for (int h : {1, 2, 3, 4, 5, 6, 8}) EXPECT_FALSE(g.hotActive(hot(h))) << h;
  EXPECT_EQ(g.get("MArr7"), allBut(9, {2}));
  EXPECT_EQ(g.label(zoom(2)), "end");
  EXPECT_EQ(g.label(zoom(4)), "end");
  EXPECT_EQ(g.label(zoom(6)), "end");
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  // The crowbar waits for "f6", the water bottle for its page; the note is gone with the
  // solved picture; two units each of the icons and the pieces.
  EXPECT_EQ(bar, (std::vector<int>{14, 15, 33, 34, 42, 43, 49, 56}));
  EXPECT_EQ(g.get("iconCount"), 2);
  EXPECT_EQ(g.get("peesCount"), 2);
  for (const char* f : {"water1_hitted", "neem_taken", "open15", "pees2_taken", "crow_hitted", "on1_taken",
                        "puzzlesolved3", "boll1_taken", "one1_hitted", "icon3_taken", "puzzlesolved2",
                        "icon1_taken", "pees1_taken", "cot2_hitted", "water_taken", "open13",
                        "circle_hitted", "open12", "button4_taken", "open1"})
    EXPECT_TRUE(g.flag(f)) << f;
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace scenetest
