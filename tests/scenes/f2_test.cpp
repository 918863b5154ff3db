// Scene "f2" played through the headless driver: the four-wheel safe and its two clues, the
// seven nails, the egg stand one egg per tap and across a save, the shared hook on a rope, the
// comb board that stays open for scene "f6", the counter drawer, and the whole scene from a new
// game.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

std::string hot(int n) { return ScenePlayer::hot("f2", n); }
std::string zoom(int n) { return ScenePlayer::zoom("f2", n); }
std::string view(int n) { return ScenePlayer::view("f2", n); }
const std::string kSafe = view(1);  // iooSymbol14_645
std::string md(int id) { return "pannals/content/md" + std::to_string(id); }

// The count written on a stacked item's clip in the bar.
std::string counter(ScenePlayer& g, int id) {
  return g.cmd("text " + md(id) + "/gtxt")["text"].get<std::string>();
}

class F2Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(g.newGame());
    ASSERT_NO_FATAL_FAILURE(g.to("f2"));
  }

  // Turns wheel n (1..4) of the safe from where it stands on to `target`, one tap at a time.
  void turn(int n, int target) {
    std::string wheel = kSafe + "/d" + std::to_string(n);
    g.turnTo(wheel, target);
  }
  // Opens the safe's closer look with every wheel on 1.
  void openWheels() {
    g.open(hot(1));
    g.tapSettle(kSafe + "/mc");
    ASSERT_EQ(g.frame(kSafe), 2);
  }

  ScenePlayer g;
};

// ---------------------------------------------------------------- hotspot 1: the safe

struct Clues {
  const char* what;
  bool seen1, seen2;
};
void PrintTo(const Clues& c, std::ostream* os) { *os << c.what; }

class SafeClues : public F2Scene, public ::testing::WithParamInterface<Clues> {};

// The right numbers do nothing until both halves of the code have been seen; the test runs
// again only at the next wheel tap, so the player turns afresh from a new closer look.
TEST_P(SafeClues, RightWheelsOpenNothingUntilBothHalvesOfTheCodeAreSeen) {
  g.set("seen_1", GetParam().seen1);
  g.set("seen_2", GetParam().seen2);
  ASSERT_NO_FATAL_FAILURE(openWheels());
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  g.effects();
  turn(1, 2);
  turn(2, 6);
  turn(3, 11);
  turn(4, 9);
  EXPECT_EQ(g.effects(), std::vector<std::string>(1 + 5 + 10 + 8, "click"));
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved5"));
  EXPECT_EQ(g.frame(kSafe), 2);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(g.clip(kSafe + "/d" + std::to_string(n))["armed"].empty());

  // The missing half is seen now: nothing happens until a wheel moves, and that moves it away.
  g.set("seen_1", true);
  g.set("seen_2", true);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved5"));
  g.tap(kSafe + "/d4");
  EXPECT_EQ(g.frame(kSafe + "/d4"), 10);
  EXPECT_FALSE(g.flag("puzzlesolved5"));

  // Out by the closer look's own back button and in again: every wheel back on 1.
  g.tapSettle(kSafe + "/Down_btn");
  EXPECT_EQ(g.frame(kSafe), 1);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kSafe + "/mc");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(g.frame(kSafe + "/d" + std::to_string(n)), 1) << n;
  turn(4, 9);
  turn(1, 2);
  turn(3, 11);
  turn(2, 6);  // the last tap solves
  EXPECT_TRUE(g.flag("puzzlesolved5"));
  EXPECT_EQ(g.get("MArr3"), allBut(6, {}));
}

INSTANTIATE_TEST_SUITE_P(F2Scene, SafeClues,
                         ::testing::Values(Clues{"OnlyTheButtonBoardSeen", true, false},
                                           Clues{"OnlyThePhotoSeen", false, true},
                                           Clues{"NeitherSeen", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct ClueItems {
  const char* what;
  bool held;
};
void PrintTo(const ClueItems& c, std::ostream* os) { *os << c.what; }

class SafeSolved : public F2Scene, public ::testing::WithParamInterface<ClueItems> {};

// The solution takes the button board (48) and the photo (53) out of the bar wherever they stand,
// here on a page of the bar that is not shown; the other items close up behind them.
TEST_P(SafeSolved, TakesBothClueItemsOutOfTheBarAndGivesTheClockHand) {
  std::vector<int> others = {2, 3, 11, 14, 16, 27, 45, 46};
  if (GetParam().held) {
    g.give(48);
    g.give(53);
  }
  for (int id : others) g.give(id);
  std::vector<int> before = g.bar();
  if (GetParam().held) {
    // Newest first: the two clue items stand at positions 8 and 9, past the five shown.
    ASSERT_EQ(before.size(), 10u);
    EXPECT_EQ(before[8], 53);
    EXPECT_EQ(before[9], 48);
    for (int id : {48, 53})
      EXPECT_EQ(g.d().cmd("tap " + md(id)).value("error", ""), "not visible") << "item " << id
          << " is on a page of the bar not shown";
  }
  g.set("seen_1", true);
  g.set("seen_2", true);
  ASSERT_NO_FATAL_FAILURE(openWheels());
  turn(1, 2);
  turn(2, 6);
  turn(3, 11);
  turn(4, 8);
  g.tap(kSafe + "/d4");
  EXPECT_TRUE(g.flag("puzzlesolved5"));
  std::vector<int> after = g.bar();
  std::vector<int> want(others.rbegin(), others.rend());
  EXPECT_EQ(after, want);
  for (size_t i = 0; i < after.size(); ++i) {
    json item = g.clip(md(after[i]));
    json slot = g.clip("pannals/content/nn" + std::to_string(i));
    EXPECT_EQ(item["x"], slot["x"]) << "item " << after[i];
    EXPECT_EQ(item["y"], slot["y"]) << "item " << after[i];
  }
  for (int id : {48, 53}) EXPECT_EQ(g.clip(md(id))["x"], -500.0) << id;
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(g.clip(kSafe + "/d" + std::to_string(n))["armed"].empty());

  // 200 ms later the door swings open under the input lock, the scene's back button back.
  g.wait(150);
  EXPECT_EQ(g.frame(kSafe), 2);
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  g.wait(100);
  EXPECT_GE(g.frame(kSafe), 3);
  EXPECT_TRUE(g.locked());
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.settle();
  EXPECT_EQ(g.label(kSafe), "end");
  EXPECT_FALSE(g.locked());

  // Reopened before the clock hand is taken: straight to "end" with the pickup armed.
  g.back();
  EXPECT_EQ(g.label(zoom(1)), "end");
  EXPECT_TRUE(g.visible(zoom(1) + "/pt1"));
  g.open(hot(1));
  EXPECT_EQ(g.label(kSafe), "end");
  g.tapSettle(kSafe + "/pt1");
  EXPECT_TRUE(g.flag("arrow_taken"));
  EXPECT_EQ(g.bar().front(), 57);
  EXPECT_EQ(g.get("MArr3"), allBut(6, {1}));
  g.back();
  EXPECT_FALSE(g.hotActive(hot(1)));
  EXPECT_EQ(g.label(zoom(1)), "end");
  EXPECT_FALSE(g.visible(zoom(1) + "/pt1"));
}

INSTANTIATE_TEST_SUITE_P(F2Scene, SafeSolved,
                         ::testing::Values(ClueItems{"CluesHeldOnAHiddenPage", true},
                                           ClueItems{"CluesNotHeld", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A game saved while the door swings open continues at the open safe, the clock hand armed.
TEST_F(F2Scene, SafeSavedWhileItsDoorOpensContinuesAtTheClockHand) {
  g.set("seen_1", true);
  g.set("seen_2", true);
  ASSERT_NO_FATAL_FAILURE(openWheels());
  turn(1, 2);
  turn(2, 6);
  turn(3, 11);
  turn(4, 9);
  g.wait(230);  // the door is on its way
  ASSERT_TRUE(g.locked());
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  ASSERT_EQ(g.cmd("screen")["label"], "f2");
  EXPECT_EQ(g.label(kSafe), "end");
  EXPECT_FALSE(g.locked());
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kSafe + "/pt1");
  EXPECT_TRUE(g.inBar(57));
  EXPECT_EQ(g.get("MArr3"), allBut(6, {1}));
}

// ---------------------------------------------------------------- hotspot 2: the nails

TEST_F(F2Scene, TheRingOpensTheTinAndTheSeventhNailTakenRetiresIt) {
  const std::string v = view(2);
  g.give(17);
  g.give(20);
  g.open(hot(2));
  g.effects();
  g.tapSettle(v + "/mc");  // nothing selected
  g.select(20);
  g.tapSettle(v + "/mc");  // the honey does not fit
  EXPECT_FALSE(g.flag("ant_hitted"));
  EXPECT_TRUE(g.inBar(20));
  EXPECT_EQ(g.frame(v), 1);
  EXPECT_EQ(g.effects(), std::vector<std::string>{"button"}) << "only the selection's own sound";
  g.select(17);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("ant_hitted"));
  EXPECT_FALSE(g.inBar(17));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");

  // Six nails, in no particular order and over two visits: the tin stays open.
  const int order[] = {4, 1, 7, 2, 6, 3, 5};
  for (int i = 0; i < 6; ++i) {
    g.tapSettle(v + "/pt" + std::to_string(order[i]));
    EXPECT_EQ(g.get("aniCount"), i + 1);
    EXPECT_EQ(g.bar().front(), 18) << "one clip for all the nails";
    if (i == 2) {
      // Nails 4, 1 and 7 are gone from the tin in the room and at the next opening.
      g.back();
      EXPECT_EQ(g.label(zoom(2)), "end");
      for (int k = 1; k <= 7; ++k) {
        bool left = k != 4 && k != 1 && k != 7;
        EXPECT_EQ(g.visible(zoom(2) + "/pt" + std::to_string(k)), left) << k;
      }
      g.open(hot(2));
      EXPECT_EQ(g.label(v), "end");
      for (int k = 1; k <= 7; ++k) {
        bool left = k != 4 && k != 1 && k != 7;
        EXPECT_EQ(g.visible(v + "/pt" + std::to_string(k)), left) << k;
      }
    }
  }
  EXPECT_EQ(g.get("MArr3"), allBut(6, {}));
  std::vector<int> bar = g.bar();
  EXPECT_EQ(std::count(bar.begin(), bar.end(), 18), 1);
  EXPECT_TRUE(g.visible(v + "/pt5"));
  g.tapSettle(v + "/pt5");
  EXPECT_EQ(g.get("aniCount"), 7);
  EXPECT_EQ(g.get("MArr3"), allBut(6, {2}));
  EXPECT_EQ(counter(g, 18), "7");
  g.back();
  EXPECT_FALSE(g.hotActive(hot(2)));
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(g.visible(zoom(2) + "/pt" + std::to_string(k))) << k;
}

// ---------------------------------------------------------------- hotspot 3: the eggs

TEST_F(F2Scene, EggsGoInOnePerTapAfterAFreshSelectionAndTwoPlacedStayPlacedAcrossASave) {
  const std::string v = view(3);
  g.give(38);
  g.give(38);
  g.open(hot(3));
  g.tapSettle(v + "/mc2");  // nothing selected
  EXPECT_FALSE(g.flag("egg1_hitted"));

  g.select(38);
  g.tapSettle(v + "/mc2");
  EXPECT_TRUE(g.flag("egg1_hitted"));
  EXPECT_EQ(g.get("eggCount"), 1);
  EXPECT_FALSE(g.selected(38));
  EXPECT_EQ(g.frame(v + "/s1"), 2);
  EXPECT_EQ(g.frame(v + "/s2"), 1);
  EXPECT_EQ(counter(g, 38), "1");
  // A second tap without choosing the eggs again places nothing.
  g.tapSettle(v + "/mc2");
  EXPECT_FALSE(g.flag("egg2_hitted"));
  EXPECT_EQ(g.get("eggCount"), 1);

  g.select(38);
  g.tapSettle(v + "/mc2");
  EXPECT_TRUE(g.flag("egg2_hitted"));
  EXPECT_EQ(g.get("eggCount"), 0);
  EXPECT_FALSE(g.inBar(38));  // the last egg held has gone in
  EXPECT_FALSE(g.flag("Allegg"));
  EXPECT_EQ(g.frame(v), 1);

  // Saved with the stand open and two eggs in; continued, the stand shows both.
  g.cmd("event deactivate");
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  ASSERT_EQ(g.cmd("screen")["label"], "f2");
  EXPECT_EQ(g.get("TopCount"), 3);
  EXPECT_EQ(g.frame(v + "/s1"), 2);
  EXPECT_EQ(g.frame(v + "/s2"), 2);
  EXPECT_EQ(g.frame(v + "/s3"), 1);
  EXPECT_EQ(g.get("eggCount"), 0);
  g.back();
  g.open(hot(3));
  EXPECT_EQ(g.frame(v + "/s1"), 2);
  EXPECT_EQ(g.frame(v + "/s2"), 2);
  EXPECT_EQ(g.frame(v + "/s3"), 1);

  // The third egg comes back to the bar and fills the last cup: the drawer slides out.
  g.give(38);
  g.select(38);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("egg3_hitted"));
  EXPECT_TRUE(g.flag("Allegg"));
  EXPECT_FALSE(g.inBar(38));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  EXPECT_FALSE(g.locked());
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(39));
  EXPECT_EQ(g.get("MArr3"), allBut(6, {3}));
  g.back();
  EXPECT_FALSE(g.hotActive(hot(3)));
}

// ---------------------------------------------------------------- hotspot 4: the hook

struct HookCase {
  const char* what;
  bool usedInF1First;  // hook2_hitted before this use
};
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.what; }

class HighShelf : public F2Scene, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HighShelf, TheHookPullsTheBasketDownAndLeavesTheBarOnlyAtItsLastPlace) {
  const std::string v = view(4);
  g.give(24);
  g.set("hook2_hitted", GetParam().usedInF1First);
  g.open(hot(4));
  g.select(24);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("hook1_hitted"));
  EXPECT_FALSE(g.selected(24));
  EXPECT_EQ(g.inBar(24), !GetParam().usedInF1First);
  if (g.inBar(24)) EXPECT_EQ(g.clip(md(24))["alpha"], 0.0);
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  if (g.inBar(24)) EXPECT_EQ(g.clip(md(24))["alpha"], 1.0);
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(25));
  EXPECT_EQ(g.get("MArr3"), allBut(6, {4}));
}

INSTANTIATE_TEST_SUITE_P(F2Scene, HighShelf,
                         ::testing::Values(HookCase{"HookStillNeededInF1", false},
                                           HookCase{"HooksLastPlace", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- hotspot 5: the comb board

TEST_F(F2Scene, HoneyShowsTheCodeAndTheBoardStaysOpenUntilSceneF6HasUsedIt) {
  const std::string v = view(5);
  g.give(20);
  g.open(hot(5));
  g.select(20);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("honey_hitted"));
  EXPECT_FALSE(g.inBar(20));
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  g.back();
  EXPECT_TRUE(g.hotActive(hot(5)));
  g.open(hot(5));
  EXPECT_EQ(g.label(v), "end");
  g.back();
  EXPECT_EQ(g.get("MArr3"), allBut(6, {}));

  // Scene "f6"'s lock takes the board off the list (as its MarrSpliceFun3(5) does): on the
  // next entry the board can no longer be opened.
  g.set("MArr3", allBut(6, {5}));
  ASSERT_NO_FATAL_FAILURE(g.to("f1"));
  ASSERT_NO_FATAL_FAILURE(g.to("f2"));
  EXPECT_FALSE(g.hotActive(hot(5)));
}

// ---------------------------------------------------------------- hotspot 6: the drawer

TEST_F(F2Scene, TheDrawerOpensAtOnceWithoutAnItemAndTheLeafRetiresIt) {
  const std::string v = view(6);
  g.open(hot(6));
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("open11"));
  EXPECT_FALSE(g.locked());
  EXPECT_EQ(g.label(v), "s1");  // at once
  g.back();
  EXPECT_EQ(g.label(zoom(6)), "s1");
  EXPECT_TRUE(g.visible(zoom(6) + "/pt1"));
  g.open(hot(6));
  EXPECT_EQ(g.label(v), "s1");
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.flag("leaf_taken"));
  EXPECT_TRUE(g.inBar(35));
  EXPECT_EQ(g.get("MArr3"), allBut(6, {6}));
  g.back();
  EXPECT_FALSE(g.visible(zoom(6) + "/pt1"));
  EXPECT_FALSE(g.hotActive(hot(6)));
}

// ---------------------------------------------------------------- the whole scene

TEST(F2ScenePlay, FromANewGameToItsLastRetiredHotspot) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to("f2"));
  // Stand-ins for the other scenes' items and flags: the ring (panel page of item 15), three
  // eggs ("f1"), the hook on a rope (page of item 23, already used at the lamp of "f1"), the
  // honey ("main"), the button board ("main", its three buttons already in) and the photo
  // ("f6").
  for (int id : {17, 38, 38, 38, 24, 20, 48, 53}) g.give(id);
  for (const char* f : {"hook2_hitted", "Allbut"}) g.set(f, true);
  // The two halves of the safe's code, read on the pages of the board and the photo.
  for (int clue : {48, 53}) {
    g.tapSettle(md(clue));
    g.tapSettle("panel/close_btn");
  }
  ASSERT_TRUE(g.flag("seen_1") && g.flag("seen_2"));

  auto useAt = [&](int h, int item, const std::string& spot) {
    g.select(item);
    g.tapSettle(view(h) + "/" + spot);
  };
  auto take = [&](int h, const std::string& spot) { g.tapSettle(view(h) + "/" + spot); };

  g.open(hot(1));
  g.tapSettle(kSafe + "/mc");
  const std::pair<int, int> numbers[] = {{1, 2}, {2, 6}, {3, 11}, {4, 9}};
  for (auto [wheel, n] : numbers)
    for (int i = 1; i < n; ++i) g.tap(kSafe + "/d" + std::to_string(wheel));
  g.wait(200);
  g.settle();
  take(1, "pt1");
  g.back();
  g.open(hot(2));
  useAt(2, 17, "mc");
  for (int k = 1; k <= 7; ++k) take(2, "pt" + std::to_string(k));
  g.back();
  g.open(hot(3));
  for (int i = 0; i < 3; ++i) useAt(3, 38, "mc2");
  take(3, "pt1");
  g.back();
  g.open(hot(4));
  useAt(4, 24, "mc");
  take(4, "pt1");
  g.back();
  g.open(hot(5));
  useAt(5, 20, "mc");
  g.back();
  g.open(hot(6));
  g.tapSettle(view(6) + "/mc");
  take(6, "pt1");
  g.back();

  // The comb board stays open for the three-dial lock of "f6"; everything else is done.
  EXPECT_EQ(g.get("MArr3"), list({5}));
  for (int h : {1, 2, 3, 4, 6}) EXPECT_FALSE(g.hotActive(hot(h))) << h;
  EXPECT_TRUE(g.hotActive(hot(5)));
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  // Every stand-in is used up or taken out; what the scene gives is held.
  EXPECT_EQ(bar, (std::vector<int>{18, 25, 35, 39, 57}));
  EXPECT_EQ(g.get("aniCount"), 7);
  EXPECT_EQ(g.get("eggCount"), 0);
  for (const char* f : {"puzzlesolved5", "arrow_taken", "ant_hitted", "Allegg", "star_taken",
                        "hook1_hitted", "key_taken", "honey_hitted", "open11", "leaf_taken"})
    EXPECT_TRUE(g.flag(f)) << f;
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace scenetest
