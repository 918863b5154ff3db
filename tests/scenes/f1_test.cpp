// Scene "f1" played through the headless driver: the egg place, the shared stone, the music
// box's three uses, the self-closing lamp view and its note in the room, the crank box's two
// pipes, the three-dial lock, the plain opening views, and the whole scene from a new game.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "scenes/scene_player.h"

namespace scenetest {
namespace {

const std::string kDials = ScenePlayer::view("f1", 9);  // uiSymbol16_568

class F1Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(g.newGame());
    ASSERT_NO_FATAL_FAILURE(g.to("f1"));
  }

  // Sets dial n (1..3) from where it stands to `target` by tapping it.
  void turn(int n, int target) {
    std::string dial = kDials + "/d" + std::to_string(n);
    g.turnTo(dial, target);
  }

  ScenePlayer g;
};

// ---------------------------------------------------------------- hotspot 2: the eggs

TEST_F(F1Scene, EggsAreTakenOneByOneOverSeveralVisitsAndTheLastRetiresTheNest) {
  const std::string v = ScenePlayer::view("f1", 2);
  g.give(37);
  g.open(ScenePlayer::hot("f1", 2));
  g.tapSettle(v + "/mc");  // nothing selected
  EXPECT_FALSE(g.flag("green1_hitted"));
  g.select(37);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("green1_hitted"));
  EXPECT_FALSE(g.inBar(37));
  g.settle();
  EXPECT_EQ(g.label(v), "end");

  g.tapSettle(v + "/pt3");
  EXPECT_EQ(g.get("eggCount"), 1);
  EXPECT_TRUE(g.inBar(38));
  g.tapSettle(v + "/pt1");
  EXPECT_EQ(g.get("eggCount"), 2);
  EXPECT_TRUE(g.flag("egg1_taken"));
  EXPECT_FALSE(g.flag("egg2_taken"));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {}));
  g.back();
  EXPECT_EQ(g.label(ScenePlayer::zoom("f1", 2)), "end");

  g.open(ScenePlayer::hot("f1", 2));
  EXPECT_EQ(g.label(v), "end");
  EXPECT_FALSE(g.visible(v + "/pt1"));
  EXPECT_TRUE(g.visible(v + "/pt2"));
  EXPECT_FALSE(g.visible(v + "/pt3"));
  g.tapSettle(v + "/pt2");
  EXPECT_EQ(g.get("eggCount"), 3);
  EXPECT_EQ(g.get("MArr2"), allBut(9, {2}));
  std::vector<int> bar = g.bar();
  EXPECT_EQ(std::count(bar.begin(), bar.end(), 38), 1);  // one clip with its counter
}

// ---------------------------------------------------------------- hotspot 3: the stone

TEST_F(F1Scene, StoneBreaksTheCaseAndStaysInTheBarUntilThePanelPageHasUsedIt) {
  const std::string v = ScenePlayer::view("f1", 3);
  g.give(2);
  g.open(ScenePlayer::hot("f1", 3));
  g.select(2);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("stone2_hitted"));
  EXPECT_TRUE(g.inBar(2));
  EXPECT_FALSE(g.selected(2));
  EXPECT_EQ(g.clip("pannals/content/md2")["alpha"], 0.0);
  g.wait(100);
  EXPECT_LT(g.frame(v), 7);
  EXPECT_EQ(g.clip("pannals/content/md2")["alpha"], 0.0);
  g.settle();
  EXPECT_EQ(g.frame(v), 8);
  EXPECT_EQ(g.clip("pannals/content/md2")["alpha"], 1.0);
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(3));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {3}));
  g.back();
  EXPECT_EQ(g.label(ScenePlayer::zoom("f1", 3)), "end");
}

TEST_F(F1Scene, StoneLeavesTheBarHereWhenThePanelPageHadItFirst) {
  g.give(2);
  g.set("stone1_hitted", true);
  g.open(ScenePlayer::hot("f1", 3));
  g.select(2);
  g.tapSettle(ScenePlayer::view("f1", 3) + "/mc");
  EXPECT_FALSE(g.inBar(2));
}

// ---------------------------------------------------------------- hotspot 6: three uses

TEST_F(F1Scene, MusicBoxTakesScrewdriverSpringAndOilInTurnAndResumesWhereItWasLeft) {
  const std::string v = ScenePlayer::view("f1", 6);
  const std::string hot = ScenePlayer::hot("f1", 6);
  g.give(45);
  g.give(46);
  g.give(27);
  g.open(hot);
  // The spring or the oil do nothing yet.
  g.select(46);
  g.tapSettle(v + "/mc");
  EXPECT_FALSE(g.flag("zzz_hitted"));
  EXPECT_EQ(g.frame(v), 1);
  g.select(45);
  g.tap(v + "/mc");
  EXPECT_TRUE(g.flag("tool_hitted"));
  EXPECT_FALSE(g.inBar(45));
  g.settle();
  EXPECT_EQ(g.label(v), "s1");
  EXPECT_EQ(g.frame(v), 22);
  g.back();
  EXPECT_EQ(g.label(ScenePlayer::zoom("f1", 6)), "end");

  g.open(hot);
  EXPECT_EQ(g.frame(v), 22);
  EXPECT_EQ(g.clip(v + "/mc2")["armed"], json::array({"click"}));
  g.select(46);
  g.tap(v + "/mc2");
  EXPECT_TRUE(g.flag("zzz_hitted"));
  EXPECT_FALSE(g.inBar(46));
  EXPECT_EQ(g.frame(v), 23);  // at once
  EXPECT_FALSE(g.locked());
  g.back();

  g.open(hot);
  EXPECT_EQ(g.frame(v), 23);
  EXPECT_EQ(g.clip(v + "/mc3")["armed"], json::array({"click"}));
  g.select(27);
  g.tap(v + "/mc3");
  EXPECT_TRUE(g.flag("cot3_hitted"));
  EXPECT_TRUE(g.inBar(27));  // the panel page of item 29 still needs it
  EXPECT_EQ(g.label(v), "dd");
  EXPECT_TRUE(g.locked());
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  EXPECT_EQ(g.clip("pannals/content/md27")["alpha"], 1.0);
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(47));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {6}));
}

// ---------------------------------------------------------------- hotspot 7: the lamp

struct HookCase {
  const char* what;
  bool usedInF2First;  // hook1_hitted before this use
};
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.what; }

class LampView : public F1Scene, public ::testing::WithParamInterface<HookCase> {};

TEST_P(LampView, ClosesItselfAfterTheHookAndTheNoteIsTakenInTheRoom) {
  const std::string thumb = ScenePlayer::zoom("f1", 7);
  g.give(24);
  g.set("hook1_hitted", GetParam().usedInF2First);
  g.open(ScenePlayer::hot("f1", 7));
  EXPECT_EQ(g.get("TopCount"), 7);
  g.select(24);
  g.tap(ScenePlayer::view("f1", 7) + "/mc");
  EXPECT_TRUE(g.flag("hook2_hitted"));
  EXPECT_TRUE(g.locked());
  g.settle();
  // The view has closed itself and retired its hotspot; the room shows the note on the floor.
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_EQ(g.get("HitClip"), false);
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  EXPECT_TRUE(g.visible("Right_btn"));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {7}));
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f1", 7)));
  EXPECT_EQ(g.label(thumb), "end");
  EXPECT_FALSE(g.exists(thumb + "/view"));
  EXPECT_EQ(g.inBar(24), !GetParam().usedInF2First);
  if (g.inBar(24)) EXPECT_EQ(g.clip("pannals/content/md24")["alpha"], 1.0);

  g.tapSettle(thumb + "/pt1");
  EXPECT_TRUE(g.flag("paper_taken"));
  EXPECT_TRUE(g.inBar(41));
  EXPECT_FALSE(g.visible(thumb + "/pt1"));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {7}));
}

INSTANTIATE_TEST_SUITE_P(F1Scene, LampView,
                         ::testing::Values(HookCase{"HookStillNeededInF2", false},
                                           HookCase{"HooksLastPlace", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A game saved while the hook flies (the app sent away mid-throw) reopens the lamp view on its
// last frame; the hotspot retires there, so the note below can still be reached.
TEST_F(F1Scene, LampViewSavedMidThrowStillLetsTheNoteBeTaken) {
  g.give(24);
  g.open(ScenePlayer::hot("f1", 7));
  g.select(24);
  g.tap(ScenePlayer::view("f1", 7) + "/mc");
  g.wait(100);
  g.cmd("event deactivate");  // saves the game with view 7 open and hook2_hitted set
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  ASSERT_EQ(g.cmd("screen")["label"], "f1");
  EXPECT_EQ(g.label(ScenePlayer::view("f1", 7)), "end");
  EXPECT_EQ(g.get("MArr2"), allBut(9, {7}));
  EXPECT_FALSE(g.locked());
  g.back();
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f1", 7)));
  g.tapSettle(ScenePlayer::zoom("f1", 7) + "/pt1");
  EXPECT_TRUE(g.inBar(41));
}

// ---------------------------------------------------------------- hotspot 8: the two pipes

TEST_F(F1Scene, TakingOnlyOneOfThePipesLeavesTheBoxOpenAndItsThumbnailHidesThatOne) {
  const std::string v = ScenePlayer::view("f1", 8);
  const std::string thumb = ScenePlayer::zoom("f1", 8);
  g.give(11);
  g.open(ScenePlayer::hot("f1", 8));
  g.select(11);
  g.tapSettle(v + "/mc");
  EXPECT_TRUE(g.flag("rumbam1_hitted"));
  EXPECT_TRUE(g.inBar(11));  // scene "f5" still needs it
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(12));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {}));
  g.back();
  EXPECT_EQ(g.label(thumb), "end");
  EXPECT_FALSE(g.visible(thumb + "/pt1"));
  EXPECT_TRUE(g.visible(thumb + "/pt2"));
  g.open(ScenePlayer::hot("f1", 8));
  EXPECT_FALSE(g.visible(v + "/pt1"));
  g.tapSettle(v + "/pt2");
  EXPECT_TRUE(g.inBar(13));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {8}));
}

// ---------------------------------------------------------------- hotspot 9: the dial lock

TEST_F(F1Scene, DialsOn9_6_10SolveNothingWithoutTheClockClue) {
  g.open(ScenePlayer::hot("f1", 9));
  g.tap(kDials + "/mc");
  EXPECT_EQ(g.frame(kDials), 2);
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  g.effects();  // forget the effects so far
  turn(1, 9);
  turn(2, 6);
  turn(3, 10);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved7"));
  EXPECT_EQ(g.frame(kDials), 2);
  EXPECT_EQ(g.frame(kDials + "/d1"), 9);
  EXPECT_EQ(g.frame(kDials + "/d2"), 6);
  EXPECT_EQ(g.frame(kDials + "/d3"), 10);
  EXPECT_EQ(g.effects(), std::vector<std::string>(8 + 5 + 9, "click"));
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));

  // The clue becomes known: nothing happens until the next tap, which moves a dial away.
  g.set("clock_hitted", true);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved7"));
  g.tap(kDials + "/d1");
  EXPECT_EQ(g.frame(kDials + "/d1"), 10);
  g.wait(400);
  EXPECT_FALSE(g.flag("puzzlesolved7"));

  // Leaving by the close-up's own back button brings the scene's back; the dials start over.
  g.tapSettle(kDials + "/Down_btn");
  EXPECT_EQ(g.frame(kDials), 1);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.tapSettle(kDials + "/mc");
  EXPECT_EQ(g.frame(kDials + "/d1"), 1);
  EXPECT_EQ(g.frame(kDials + "/d3"), 1);
  turn(1, 9);
  turn(3, 10);
  turn(2, 6);  // the last tap solves
  EXPECT_TRUE(g.flag("puzzlesolved7"));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {6}));  // the clock view of "f6" retires
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(g.clip(kDials + "/d" + std::to_string(n))["armed"].empty());
  g.wait(150);
  EXPECT_EQ(g.frame(kDials), 2);
  g.wait(100);
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.settle();
  EXPECT_EQ(g.label(kDials), "end");
  g.tapSettle(kDials + "/pt1");
  EXPECT_TRUE(g.inBar(61));
  EXPECT_EQ(g.get("MArr2"), allBut(9, {9}));
  g.back();
  EXPECT_EQ(g.label(ScenePlayer::zoom("f1", 9)), "end");
  EXPECT_FALSE(g.visible(ScenePlayer::zoom("f1", 9) + "/pt1"));
}

// ---------------------------------------------------------------- trinket box, cabinet, trapdoor

struct Opening {
  int hotspot;
  const char* flag;
  int item;
  const char* taken;
  int resultFrame;
  bool sequence;
};

TEST_F(F1Scene, TrinketBoxCabinetAndTrapdoorOpenGiveTheirItemAndRetire) {
  const Opening cases[] = {
      {1, "open5", 16, "on2_taken", 4, true},
      {4, "open4", 14, "crow_taken", 2, false},
      {5, "open19", 55, "liver_taken", 2, false},
  };
  for (const Opening& c : cases) {
    SCOPED_TRACE("hotspot " + std::to_string(c.hotspot));
    const std::string v = ScenePlayer::view("f1", c.hotspot);
    const std::string thumb = ScenePlayer::zoom("f1", c.hotspot);
    g.open(ScenePlayer::hot("f1", c.hotspot));
    g.tap(v + "/mc");
    EXPECT_TRUE(g.flag(c.flag));
    EXPECT_EQ(g.locked(), c.sequence);
    g.settle();
    EXPECT_EQ(g.frame(v), c.resultFrame);
    g.back();
    EXPECT_EQ(g.label(thumb), "end");
    EXPECT_TRUE(g.visible(thumb + "/pt1"));
    g.open(ScenePlayer::hot("f1", c.hotspot));
    EXPECT_EQ(g.frame(v), c.resultFrame);
    g.tapSettle(v + "/pt1");
    EXPECT_TRUE(g.flag(c.taken));
    EXPECT_TRUE(g.inBar(c.item));
    g.back();
    EXPECT_FALSE(g.visible(thumb + "/pt1"));
    EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f1", c.hotspot)));
  }
  EXPECT_EQ(g.get("MArr2"), allBut(9, {1, 4, 5}));
}

// ---------------------------------------------------------------- the whole scene

TEST(F1ScenePlay, FromANewGameToItsLastRetiredHotspot) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to("f1"));
  // Stand-ins for the other scenes' items and flags: the potion (panel page of item 33), the
  // stone ("f5", already used on the page of item 1), the screwdriver (a loose pickup), the spring
  // ("f5"), the oil pot ("f4", already used on the page of item 29), the hook on a rope (page of
  // item 23, already used in "f2"), the crank (page of item 9, already used in "f5"), the clock
  // clue ("f6").
  for (int id : {37, 2, 45, 46, 27, 24, 11}) g.give(id);
  for (const char* f : {"stone1_hitted", "cot1_hitted", "hook1_hitted", "rumbam2_hitted", "clock_hitted"})
    g.set(f, true);

  auto useAt = [&](int hot, int item, const std::string& spot) {
    g.select(item);
    g.tapSettle(ScenePlayer::view("f1", hot) + "/" + spot);
  };
  auto take = [&](int hot, const std::string& spot) { g.tapSettle(ScenePlayer::view("f1", hot) + "/" + spot); };

  for (int h : {1, 4, 5}) {
    g.open(ScenePlayer::hot("f1", h));
    g.tapSettle(ScenePlayer::view("f1", h) + "/mc");
    take(h, "pt1");
    g.back();
  }
  g.open(ScenePlayer::hot("f1", 2));
  useAt(2, 37, "mc");
  for (const char* pt : {"pt1", "pt2", "pt3"}) take(2, pt);
  g.back();
  g.open(ScenePlayer::hot("f1", 3));
  useAt(3, 2, "mc");
  take(3, "pt1");
  g.back();
  g.open(ScenePlayer::hot("f1", 6));
  useAt(6, 45, "mc");
  useAt(6, 46, "mc2");
  useAt(6, 27, "mc3");
  take(6, "pt1");
  g.back();
  g.open(ScenePlayer::hot("f1", 7));
  useAt(7, 24, "mc");  // closes itself
  g.tapSettle(ScenePlayer::zoom("f1", 7) + "/pt1");
  g.open(ScenePlayer::hot("f1", 8));
  useAt(8, 11, "mc");
  take(8, "pt1");
  take(8, "pt2");
  g.back();
  g.open(ScenePlayer::hot("f1", 9));
  g.tapSettle(kDials + "/mc");
  const std::pair<int, int> hours[] = {{1, 9}, {2, 6}, {3, 10}};
  for (auto [dial, hour] : hours)
    for (int i = 1; i < hour; ++i) g.tap(kDials + "/d" + std::to_string(dial));
  g.wait(200);
  g.settle();
  take(9, "pt1");
  g.back();

  EXPECT_EQ(g.get("MArr2"), list({}));
  EXPECT_EQ(g.get("MArr1"), list({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(g.get("MArr7"), list({1, 2, 3, 4, 5, 7, 8, 9}));
  for (int h = 1; h <= 9; ++h) EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f1", h))) << h;
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  // Every stand-in has been used up; what the scene gives is held.
  EXPECT_EQ(bar, (std::vector<int>{3, 12, 13, 14, 16, 38, 41, 47, 55, 61}));
  EXPECT_EQ(g.get("eggCount"), 3);
  EXPECT_TRUE(g.flag("puzzlesolved7"));
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.locked());
}

}  // namespace
}  // namespace scenetest
