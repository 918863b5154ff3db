// Scene "main" played through the headless driver: the sequence lock, the ladder, the shared
// magnifying glass, the chest's two pickups, the plain opening views, and the whole scene from a
// new game.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

const std::string kLock = ScenePlayer::view("main", 6);  // wqSymbol9_118
const std::string kLadder = "@Symbol9_91/lader";     // wqSymbol4_105

class MainScene : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(g.newGame()); }

  // Opens the sequence lock's closer look.
  void openLock() {
    g.open(ScenePlayer::hot("main", 6));
    g.tapSettle(kLock + "/mc");
    ASSERT_EQ(g.frame(kLock), 2);
  }
  // Taps the buttons in turn ("d1", "d2"), each followed by its two scale animations.
  void press(const std::vector<std::string>& buttons) {
    for (const auto& b : buttons) {
      g.tap(kLock + "/" + b);
      g.wait(450);
    }
  }
  static std::vector<std::string> rightSequence() {
    return {"d1", "d1", "d1", "d1", "d1", "d1", "d1", "d2", "d2"};
  }

  ScenePlayer g;
};

// ---------------------------------------------------------------- the sequence lock

TEST_F(MainScene, SequenceLockOpensOnSevenRedThenTwoBlueOnceTheTinClueIsKnown) {
  g.set("tin_hitted", true);
  g.open(ScenePlayer::hot("main", 6));
  g.tap(kLock + "/mc");
  // The closer look hides the scene's back button and shows its own.
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  EXPECT_TRUE(g.visible(kLock + "/Down_btn"));

  // One tap: the button presses in under the input lock, comes out with the lock off.
  g.tap(kLock + "/d1");
  EXPECT_TRUE(g.locked());
  g.wait(100);
  double mid = g.clip(kLock + "/d1")["scaleX"].get<double>();
  EXPECT_LT(mid, 1.0);
  EXPECT_GT(mid, 0.9);
  g.wait(110);
  EXPECT_FALSE(g.locked());
  EXPECT_NEAR(g.clip(kLock + "/d1")["scaleX"].get<double>(), 0.9, 0.02);
  g.wait(250);
  EXPECT_DOUBLE_EQ(g.clip(kLock + "/d1")["scaleY"].get<double>(), 1.1);
  EXPECT_EQ(g.frame(kLock + "/lamp1"), 2);  // lit red

  std::vector<std::string> rest = rightSequence();
  rest.erase(rest.begin());
  press(std::vector<std::string>(rest.begin(), rest.end() - 1));
  EXPECT_FALSE(g.flag("puzzlesolved6"));
  // The ninth tap: the test runs when its second animation ends.
  g.tap(kLock + "/d2");
  g.wait(300);
  EXPECT_FALSE(g.flag("puzzlesolved6"));
  g.wait(150);
  EXPECT_TRUE(g.flag("puzzlesolved6"));
  EXPECT_EQ(g.get("MArr5"), list({1, 2, 3, 4, 5, 6, 7, 9}));  // the tin clue view of "f4" retires
  EXPECT_TRUE(g.clip(kLock + "/d1")["armed"].empty());
  EXPECT_TRUE(g.clip(kLock + "/d2")["armed"].empty());
  EXPECT_EQ(g.frame(kLock), 2);  // 200 ms before the panel swings open
  g.wait(200);
  g.settle();
  EXPECT_EQ(g.label(kLock), "end");
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6}));

  g.tapSettle(kLock + "/pt1");
  EXPECT_TRUE(g.inBar(59));
  EXPECT_TRUE(g.flag("needle_taken"));
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5}));
  g.back();
  EXPECT_EQ(g.label(ScenePlayer::zoom("main", 6)), "end");
  EXPECT_FALSE(g.visible(ScenePlayer::zoom("main", 6) + "/pt1"));
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("main", 6)));
}

// Sequences that can no longer open the lock until the closer look is left and entered again.
struct Spoiled {
  const char* what;
  bool tinFirst;                   // tin_hitted set before the taps
  std::vector<std::string> taps;   // the taps of the first visit
};

void PrintTo(const Spoiled& s, std::ostream* os) { *os << s.what; }

class SpoiledSequence : public MainScene, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(SpoiledSequence, StaysShutUntilThePanelIsLeftAndEnteredAgain) {
  const Spoiled& s = GetParam();
  g.set("tin_hitted", s.tinFirst);
  openLock();
  press(s.taps);
  EXPECT_FALSE(g.flag("puzzlesolved6"));
  // Now the clue is known and the right sequence is tapped: too late for this visit.
  g.set("tin_hitted", true);
  press(rightSequence());
  EXPECT_FALSE(g.flag("puzzlesolved6"));
  EXPECT_EQ(g.frame(kLock), 2);

  // The panel's own back button: the scene's back button returns and frame 1 shows again.
  g.tapSettle(kLock + "/Down_btn");
  EXPECT_EQ(g.frame(kLock), 1);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kLock + "/mc");
  EXPECT_EQ(g.frame(kLock + "/lamp1"), 1);  // a new visit: nothing entered
  press(rightSequence());
  g.wait(200);
  g.settle();
  EXPECT_TRUE(g.flag("puzzlesolved6"));
  EXPECT_EQ(g.label(kLock), "end");
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, SpoiledSequence,
    ::testing::Values(
        Spoiled{"WrongFirstTap", true, {"d2"}},
        Spoiled{"RightTapsWithoutTheClue", false,
                {"d1", "d1", "d1", "d1", "d1", "d1", "d1", "d2", "d2"}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- the ladder and hotspot 7

TEST_F(MainScene, LadderStandsOnlyOnceOpen1IsSetAndThenHotspot7OpensAtOnce) {
  // Hotspot 7 is not part of the scene yet.
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("main", 7)));
  EXPECT_EQ(g.frame(ScenePlayer::hot("main", 7)), 2);

  g.give(19);
  g.select(19);
  g.tapSettle(kLadder + "/mc");
  // Without open1 nothing happens and the ladder stays selected.
  EXPECT_FALSE(g.flag("lader_hitted"));
  EXPECT_EQ(g.frame(kLadder), 1);
  EXPECT_TRUE(g.inBar(19));
  EXPECT_TRUE(g.selected(19));
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6}));

  g.set("open1", true);
  g.tap(kLadder + "/mc");
  EXPECT_TRUE(g.flag("lader_hitted"));
  EXPECT_FALSE(g.inBar(19));
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("main", 7)));
  EXPECT_TRUE(g.locked());  // the ladder swings up
  g.settle();
  EXPECT_EQ(g.label(kLadder), "end");

  g.open(ScenePlayer::hot("main", 7));
  EXPECT_EQ(g.get("TopCount"), 7);
  EXPECT_EQ(g.clip(ScenePlayer::view("main", 7))["class"], "wqSymbol18_114");
}

// ---------------------------------------------------------------- item 3 at three places

TEST_F(MainScene, MagnifyingGlassStaysInTheBarUntilItsThirdPlace) {
  g.give(3);
  // Hotspot 1, the painting: the glass is used and stays, hidden only while its sequence plays.
  g.open(ScenePlayer::hot("main", 1));
  g.select(3);
  g.tap(ScenePlayer::view("main", 1) + "/mc");
  EXPECT_TRUE(g.flag("glass3_hitted"));
  EXPECT_TRUE(g.inBar(3));
  EXPECT_FALSE(g.selected(3));
  EXPECT_EQ(g.clip("pannals/content/md3")["alpha"], 0.0);
  g.settle();
  EXPECT_EQ(g.clip("pannals/content/md3")["alpha"], 1.0);
  EXPECT_EQ(g.label(ScenePlayer::view("main", 1)), "end");
  g.back();
  // The clue view stays open: it shows the clue again, and its thumbnail shows the writing.
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("main", 1)));
  EXPECT_EQ(g.label(ScenePlayer::zoom("main", 1)), "end");
  g.open(ScenePlayer::hot("main", 1));
  EXPECT_EQ(g.label(ScenePlayer::view("main", 1)), "end");
  g.back();

  // Scene "f4" has had it too (glass1_hitted): hotspot 7 is the last place.
  g.set("glass1_hitted", true);
  g.give(19);
  g.set("open1", true);
  g.select(19);
  g.tapSettle(kLadder + "/mc");
  g.open(ScenePlayer::hot("main", 7));
  g.tapSettle(ScenePlayer::view("main", 7) + "/mc");  // nothing selected: nothing happens
  EXPECT_FALSE(g.flag("glass2_hitted"));
  g.select(3);
  g.tap(ScenePlayer::view("main", 7) + "/mc");
  EXPECT_TRUE(g.flag("glass2_hitted"));
  EXPECT_FALSE(g.inBar(3));
  g.settle();
  EXPECT_EQ(g.label(ScenePlayer::view("main", 7)), "s1");
  g.tapSettle(ScenePlayer::view("main", 7) + "/pt1");
  EXPECT_TRUE(g.inBar(20));
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6}));
}

TEST_F(MainScene, GlassUsedFirstAtTheBeehiveStaysForThePainting) {
  g.give(3);
  g.give(19);
  g.set("open1", true);
  g.select(19);
  g.tapSettle(kLadder + "/mc");
  g.open(ScenePlayer::hot("main", 7));
  g.select(3);
  g.tapSettle(ScenePlayer::view("main", 7) + "/mc");
  EXPECT_TRUE(g.inBar(3));
  EXPECT_EQ(g.clip("pannals/content/md3")["alpha"], 1.0);
  // The view is left before the honey is taken: it reopens on the honey.
  g.back();
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("main", 7)));
  g.open(ScenePlayer::hot("main", 7));
  EXPECT_EQ(g.label(ScenePlayer::view("main", 7)), "s1");
  EXPECT_TRUE(g.visible(ScenePlayer::view("main", 7) + "/pt1"));
  g.back();
  g.open(ScenePlayer::hot("main", 1));
  g.select(3);
  g.tapSettle(ScenePlayer::view("main", 1) + "/mc");
  EXPECT_TRUE(g.inBar(3));  // "f4" has not had it yet
}

// ---------------------------------------------------------------- the chest's two pickups

TEST_F(MainScene, TakingOnlyOneOfTheChestsItemsLeavesItOpenAndItsThumbnailHidesThatOne) {
  g.open(ScenePlayer::hot("main", 2));
  const std::string v = ScenePlayer::view("main", 2);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("open9"));
  EXPECT_TRUE(g.locked());
  g.wait(250);
  int f = g.frame(v);
  EXPECT_GT(f, 2);
  EXPECT_LT(f, 16);  // the lid is on its way up
  g.settle();
  EXPECT_EQ(g.label(v), "s1");
  // The caption under the open chest invites the take while something is left in it.
  const std::string caption = v + "/cap";
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt2");
  EXPECT_TRUE(g.inBar(30));
  EXPECT_EQ(g.frame(caption), 1);
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6}));
  g.back();
  const std::string thumb = ScenePlayer::zoom("main", 2);
  EXPECT_EQ(g.label(thumb), "s1");
  EXPECT_TRUE(g.visible(thumb + "/pt1"));
  EXPECT_FALSE(g.visible(thumb + "/pt2"));
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("main", 2)));

  // The chest reopens on what is left.
  g.open(ScenePlayer::hot("main", 2));
  EXPECT_EQ(g.label(v), "s1");
  EXPECT_FALSE(g.visible(v + "/pt2"));
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(29));
  EXPECT_EQ(g.get("MArr1"), list({1, 3, 4, 5, 6}));
  // Empty now: the caption says so.
  EXPECT_EQ(g.frame(caption), 2);
  g.back();
  EXPECT_FALSE(g.visible(thumb + "/pt1"));
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("main", 2)));
}

// ---------------------------------------------------------------- drawer, box and cupboard

struct Opening {
  int hotspot;
  const char* flag;
  int item;
  const char* taken;
  int resultFrame;   // the stable frame with the pickup
  bool sequence;     // an opening sequence plays (otherwise the result shows at once)
  bool thumbPicture; // the thumbnail shows the item until it is taken
};

TEST_F(MainScene, DrawerBoxAndCupboardOpenGiveTheirItemAndRetire) {
  const Opening cases[] = {
      {3, "open16", 44, "eqipe_taken", 4, true, false},
      {4, "open17", 48, "button3_taken", 2, false, true},
      {5, "open18", 51, "paste_taken", 4, true, true},
  };
  json left = list({1, 2, 3, 4, 5, 6});
  for (const Opening& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    const std::string v = ScenePlayer::view("main", c.hotspot);
    g.open(ScenePlayer::hot("main", c.hotspot));
    g.tap(v + "/mc");
    EXPECT_TRUE(g.flag(c.flag));
    EXPECT_EQ(g.locked(), c.sequence);
    if (!c.sequence) EXPECT_EQ(g.frame(v), c.resultFrame);
    g.settle();
    EXPECT_EQ(g.frame(v), c.resultFrame);
    // Left before the pickup: the view reopens on it and the thumbnail shows it.
    g.back();
    EXPECT_EQ(g.frame(ScenePlayer::zoom("main", c.hotspot)), 3);
    if (c.thumbPicture) EXPECT_TRUE(g.visible(ScenePlayer::zoom("main", c.hotspot) + "/pt1"));
    g.open(ScenePlayer::hot("main", c.hotspot));
    EXPECT_EQ(g.frame(v), c.resultFrame);
    EXPECT_EQ(g.frame(v + "/cap"), 1);  // "Take what ... inside"
    g.tapSettle(v + "/pt1");
    EXPECT_EQ(g.frame(v + "/cap"), 2);  // "The ... is empty"
    EXPECT_TRUE(g.flag(c.taken));
    EXPECT_TRUE(g.inBar(c.item));
    left.erase(std::find(left.begin(), left.end(), json(c.hotspot)));
    EXPECT_EQ(g.get("MArr1"), left);
    g.back();
    EXPECT_FALSE(g.hotActive(ScenePlayer::hot("main", c.hotspot)));
    if (c.thumbPicture) EXPECT_FALSE(g.visible(ScenePlayer::zoom("main", c.hotspot) + "/pt1"));
  }
}

// ---------------------------------------------------------------- the whole scene

TEST(MainScenePlay, FromANewGameToItsLastRetiredHotspot) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  // Stand-ins for the other scenes: the glass from "f1" (already used once in "f4"), the
  // ladder from the panel page of item 12, open1 from the three-step view, the tin clue of "f4".
  g.give(3);
  g.set("glass1_hitted", true);

  g.open(ScenePlayer::hot("main", 2));
  g.tapSettle(ScenePlayer::view("main", 2) + "/mc");
  g.tapSettle(ScenePlayer::view("main", 2) + "/pt1");
  g.tapSettle(ScenePlayer::view("main", 2) + "/pt2");
  g.back();
  for (int h : {3, 4, 5}) {
    g.open(ScenePlayer::hot("main", h));
    g.tapSettle(ScenePlayer::view("main", h) + "/mc");
    g.tapSettle(ScenePlayer::view("main", h) + "/pt1");
    g.back();
  }

  g.open(ScenePlayer::hot("main", 1));
  g.select(3);
  g.tapSettle(ScenePlayer::view("main", 1) + "/mc");
  g.back();

  g.set("tin_hitted", true);
  g.open(ScenePlayer::hot("main", 6));
  g.tapSettle(kLock + "/mc");
  for (int i = 0; i < 7; ++i) {
    g.tap(kLock + "/d1");
    g.wait(450);
  }
  for (int i = 0; i < 2; ++i) {
    g.tap(kLock + "/d2");
    g.wait(450);
  }
  g.settle();
  g.tapSettle(kLock + "/pt1");
  g.back();

  g.give(19);
  g.set("open1", true);
  g.select(19);
  g.tapSettle(kLadder + "/mc");
  g.open(ScenePlayer::hot("main", 7));
  g.select(3);
  g.tapSettle(ScenePlayer::view("main", 7) + "/mc");
  g.tapSettle(ScenePlayer::view("main", 7) + "/pt1");
  g.back();

  // Only the clue view is left; the dial lock of "f5" retires it.
  EXPECT_EQ(g.get("MArr1"), list({1}));
  EXPECT_EQ(g.get("MArr2"), list({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(g.get("MArr5"), list({1, 2, 3, 4, 5, 6, 7, 9}));
  for (int h = 2; h <= 7; ++h) EXPECT_FALSE(g.hotActive(ScenePlayer::hot("main", h))) << h;
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("main", 1)));
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  EXPECT_EQ(bar, (std::vector<int>{20, 29, 30, 44, 48, 51, 59}));
  for (const char* f : {"open9", "vaali_taken", "kal_taken", "open16", "eqipe_taken", "open17",
                        "button3_taken", "open18", "paste_taken", "glass3_hitted", "puzzlesolved6",
                        "needle_taken", "lader_hitted", "glass2_hitted", "honey_taken"})
    EXPECT_TRUE(g.flag(f)) << f;
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace scenetest
