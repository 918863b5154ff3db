// Scene "f6" played through the headless driver: the gate's reader and the escape to the ending
// screen (with a break screen falling due and a save made on the way, and the light it ends in
// over the whole room), the number safe, the shared hammer and crowbar, the clue views that stay
// open until other scenes' locks retire them, and the whole scene from a new game.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "render/renderer.h"
#include "scenes/scene_player.h"

namespace scenetest {
namespace {

const std::string kGate = ScenePlayer::view("f6", 1);    // rrSymbol19_916
const std::string kEnding = ScenePlayer::zoom("f6", 1);  // rrSymbol18_914
const std::string kSafe = ScenePlayer::view("f6", 9);    // rrSymbol2_865

bool armedFor(const json& clip, const std::string& kind) {
  const json& a = clip["armed"];
  return std::find(a.begin(), a.end(), kind) != a.end();
}

class F6Scene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(g.newGame());
    ASSERT_NO_FATAL_FAILURE(g.to("f6"));
  }

  // The paper roll into the reader: the gate's view then stands on its handle.
  void rollIn() {
    g.give(61);
    g.open(ScenePlayer::hot("f6", 1));
    g.select(61);
    g.tap(kGate + "/mc");
  }
  std::string screen() { return g.cmd("screen")["label"].get<std::string>(); }
  int score() { return g.cmd("get Ads.score")["value"].get<int>(); }
  int played() { return g.cmd("get Ads.timerunss")["value"].get<int>(); }

  ScenePlayer g;
};

// ---------------------------------------------------------------- hotspot 1: the gate

TEST_F(F6Scene, TheRollShowsTheHandleAtOnceAndTheGateReopensThereWithTheHandleArmed) {
  rollIn();
  // At once: no sequence plays between the roll and the handle.
  EXPECT_EQ(g.frame(kGate), 2);
  EXPECT_FALSE(g.locked());
  EXPECT_TRUE(g.flag("roll_hitted"));
  EXPECT_FALSE(g.inBar(61));
  EXPECT_TRUE(armedFor(g.clip(kGate + "/mc2"), "click"));
  g.back();
  EXPECT_EQ(g.frame(kEnding), 1);  // the gate still bolted in the room
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("f6", 1)));
  g.open(ScenePlayer::hot("f6", 1));
  EXPECT_EQ(g.frame(kGate), 2);
  EXPECT_EQ(g.label(kGate), "s1");
  EXPECT_TRUE(armedFor(g.clip(kGate + "/mc2"), "click"));
  EXPECT_FALSE(g.flag("open23"));
}

TEST_F(F6Scene, WithoutTheRollTheGateStaysShut) {
  g.give(47);  // another item, selected
  g.open(ScenePlayer::hot("f6", 1));
  g.tapSettle(kGate + "/mc");  // nothing selected
  g.select(47);
  g.tapSettle(kGate + "/mc");
  EXPECT_EQ(g.frame(kGate), 1);
  EXPECT_FALSE(g.exists(kGate + "/mc2"));  // the handle stands on frame 2 only
  EXPECT_FALSE(g.flag("roll_hitted"));
  EXPECT_TRUE(g.inBar(47));
  g.back();
  g.wait(5000);
  EXPECT_EQ(g.frame(kEnding), 1);
  EXPECT_FALSE(g.flag("open23"));
  EXPECT_EQ(screen(), "f6");
}

TEST_F(F6Scene, TheHandleOpensTheGateTheEscapePlaysAndTheEndingShowsTheScoreOfThatMoment) {
  rollIn();
  g.effects();
  g.tap(kGate + "/mc2");
  EXPECT_TRUE(g.flag("open23"));
  g.wait(200);
  EXPECT_TRUE(g.locked());  // the roll feeds through
  EXPECT_GE(g.frame(kGate), 3);
  g.wait(700);  // past frame 25: the view has closed itself, the ending clip plays on
  EXPECT_FALSE(g.exists(kGate));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {1}));
  EXPECT_GE(g.frame(kEnding), 4);
  EXPECT_TRUE(g.flag("open24"));
  EXPECT_TRUE(g.locked());
  EXPECT_FALSE(g.visible("Left_btn"));
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_TRUE(g.cmd("get Ads.gameStatus")["value"].get<bool>());
  // Taps do nothing while the escape plays.
  EXPECT_TRUE(g.cmd("tap " + ScenePlayer::hot("f6", 2))["hit"].is_null());
  g.settle();
  ASSERT_EQ(screen(), "finalpages");
  // The gate creaks open during the escape, and the ending comes with the escape's chord.
  std::vector<std::string> fx = g.effects();
  auto creak = std::find(fx.begin(), fx.end(), "gate");
  EXPECT_NE(creak, fx.end());
  EXPECT_NE(std::find(creak, fx.end(), "escape"), fx.end());
  EXPECT_FALSE(g.cmd("sounds")["music"].get<bool>());
  EXPECT_FALSE(g.locked());
  int s = score(), t = played();
  EXPECT_GT(t, 0);
  EXPECT_EQ(s, 7 * t);
  EXPECT_EQ(g.cmd("text total_txt")["text"], std::to_string(s));
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", t / 60, t % 60);
  EXPECT_EQ(g.cmd("text time_txt")["text"], std::string("Time played ") + clock);
  // The clock and the score stand still from here.
  g.wait(5000);
  EXPECT_EQ(score(), s);
  EXPECT_EQ(played(), t);
  // Play again: the menu without Continue, and the next game begins with the introduction.
  g.tap("again_btn");
  EXPECT_EQ(screen(), "playpage");
  EXPECT_EQ(g.clip("loadbtn")["frame"], 1);
  EXPECT_FALSE(g.flag("open23"));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {}));
  g.tap("play_btn");
  g.wait(1000);
  EXPECT_EQ(screen(), "inst");
}

// The moment the gate's view has closed itself and the escape begins: a press there, on the left
// arrow or on a hotspot of the room, is taken by nothing; the escape plays on to the ending.
struct EscapeTap {
  const char* what;
  const char* path;
};
void PrintTo(const EscapeTap& c, std::ostream* os) { *os << c.what; }

class TapAsTheEscapeBegins : public F6Scene, public ::testing::WithParamInterface<EscapeTap> {};

TEST_P(TapAsTheEscapeBegins, IsTakenByNothing) {
  rollIn();
  g.tap(kGate + "/mc2");
  for (int i = 0; i < 400 && g.exists(kGate); ++i) g.wait(10);
  ASSERT_FALSE(g.exists(kGate)) << "the gate's view did not close itself";
  EXPECT_TRUE(g.flag("open24"));
  EXPECT_TRUE(g.locked());
  EXPECT_TRUE(g.cmd(std::string("tap ") + GetParam().path)["hit"].is_null());
  EXPECT_EQ(screen(), "f6");
  EXPECT_EQ(g.get("TopCount"), 0);
  EXPECT_FALSE(g.flag("HitClip"));
  g.settle();
  EXPECT_EQ(screen(), "finalpages");
}

INSTANTIATE_TEST_SUITE_P(F6Scene, TapAsTheEscapeBegins,
                         ::testing::Values(EscapeTap{"LeftArrow", "Left_btn"},
                                           EscapeTap{"AHotspot", "@Symbol52_862/d2"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(F6Scene, ABreakScreenDueDuringTheEscapeNeverComes) {
  rollIn();
  // The break is due in two counted seconds: during the escape.
  g.cmd("set Ads.timeCnt 2");
  g.tap(kGate + "/mc2");
  for (int i = 0; i < 40 && screen() != "finalpages"; ++i) {
    g.wait(100);
    ASSERT_NE(g.label("nMc"), "adv") << "after " << (i + 1) * 100 << " ms";
  }
  ASSERT_EQ(screen(), "finalpages");
  g.wait(10000);
  EXPECT_NE(g.label("nMc"), "adv");
}

// The escape ends in the light from the doorway, and the light covers the room whole: the
// ending clip stands above every other child of the room (the hotspots with their marks, the
// nails lying on the floor), and on the screen the nails fade out with everything else.
TEST_F(F6Scene, TheEscapesLightCoversTheWholeRoomTheNailsOnTheFloorAndTheHotspotsMarksToo) {
  const std::string nails = "@Symbol52_862/ani12";
  ASSERT_TRUE(g.visible(nails));
  json box = g.clip(nails)["bounds"];
  rollIn();
  g.tap(kGate + "/mc2");
  // On to the frames where the light is at its fullest (54 to 56), before the ending screen.
  for (int i = 0; i < 400 && (!g.exists(kEnding) || g.frame(kEnding) < 54); ++i) g.wait(10);
  ASSERT_TRUE(g.exists(kEnding));
  ASSERT_GE(g.frame(kEnding), 54);
  ASSERT_LT(g.frame(kEnding), 57);

  json room = g.cmd("tree @Symbol52_862")["tree"]["children"];
  ASSERT_FALSE(room.empty());
  EXPECT_EQ(room.back()["name"], "m1") << "the ending clip is not drawn above the rest of the room";

  TempDir dir;
  const std::string file = dir.file("light.png");
  g.cmd("screenshot " + file);
  const std::string png = testsupport::readFile(file);
  render::Picture shot;
  const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
  ASSERT_EQ(render::decodePicture(bytes, png.size(), shot), "");
  // The nails are dark iron; under the light every pixel where they lie is nearly white.
  int darkest = 255;
  const int x0 = box[0].get<int>(), y0 = box[1].get<int>();
  for (int y = std::max(0, y0); y < std::min(shot.h, y0 + box[3].get<int>()); ++y)
    for (int x = std::max(0, x0); x < std::min(shot.w, x0 + box[2].get<int>()); ++x)
      for (int k = 0; k < 3; ++k)
        darkest = std::min<int>(darkest, shot.rgba[(size_t(y) * shot.w + x) * 4 + k]);
  EXPECT_GE(darkest, 180) << "something in the nails' place stays dark over the light";
}

// A game saved on the way out and continued: saved while the handle turns, it reopens the gate's
// view on its last frame, and closing it plays the escape; saved during the escape or on the
// ending screen, it shows the ending at once, with the score saved, and no break comes.
struct SavedCase {
  const char* what;
  int afterMs;        // from the tap on the handle to the save
  bool endingAtOnce;  // the continued game shows the ending without a tap
};

void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.what; }

class SavedOnTheWayOut : public F6Scene, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedOnTheWayOut, ContinuesToTheEndingScreen) {
  const SavedCase& c = GetParam();
  rollIn();
  g.tap(kGate + "/mc2");
  g.wait(c.afterMs);
  g.cmd("event deactivate");
  int saved = score();
  ASSERT_NO_FATAL_FAILURE(g.relaunchAndContinue());
  if (!c.endingAtOnce) {
    ASSERT_EQ(screen(), "f6");
    EXPECT_EQ(g.label(kGate), "end");
    EXPECT_EQ(g.get("MArr7"), allBut(9, {1}));
    g.back();
    g.settle();
  }
  ASSERT_EQ(screen(), "finalpages");
  EXPECT_FALSE(g.locked());
  if (c.endingAtOnce) EXPECT_EQ(g.cmd("text total_txt")["text"], std::to_string(saved));
  int s = score();
  g.wait(3000);
  EXPECT_EQ(score(), s);
  EXPECT_NE(g.label("nMc"), "adv");
}

INSTANTIATE_TEST_SUITE_P(F6Scene, SavedOnTheWayOut,
                         ::testing::Values(SavedCase{"WhileTheHandleTurns", 300, false},
                                           SavedCase{"DuringTheEscape", 1300, true},
                                           SavedCase{"OnTheEndingScreen", 4000, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------- hotspot 9: the number safe

TEST_F(F6Scene, SafeOpensOn8_4_5OnlyWithTheKitchensClueAndRetiresTheKitchensClueView) {
  g.open(ScenePlayer::hot("f6", 9));
  g.tapSettle(kSafe + "/mc");
  EXPECT_FALSE(g.visible(ScenePlayer::kBack));
  g.turnTo(kSafe + "/d1", 8);
  g.turnTo(kSafe + "/d2", 4);
  g.turnTo(kSafe + "/d3", 5);
  g.settle();
  EXPECT_FALSE(g.flag("puzzlesolved1"));  // no clue yet
  EXPECT_EQ(g.frame(kSafe), 2);
  // Leaving by the safe's own back button sets the wheels back.
  g.tapSettle(kSafe + "/Down_btn");
  EXPECT_TRUE(g.visible(ScenePlayer::kBack));
  g.set("honey_hitted", true);
  g.tapSettle(kSafe + "/mc");
  EXPECT_EQ(g.frame(kSafe + "/d1"), 1);
  g.turnTo(kSafe + "/d1", 8);
  g.turnTo(kSafe + "/d2", 4);
  g.turnTo(kSafe + "/d3", 5);
  EXPECT_TRUE(g.flag("puzzlesolved1"));
  EXPECT_EQ(g.get("MArr3"), list({1, 2, 3, 4, 6}));
  g.wait(200);
  g.settle();
  EXPECT_EQ(g.label(kSafe), "end");
  g.tapSettle(kSafe + "/pt1");
  EXPECT_TRUE(g.inBar(21));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {9}));
  g.back();
  EXPECT_EQ(g.label(ScenePlayer::zoom("f6", 9)), "end");
  EXPECT_FALSE(g.visible(ScenePlayer::zoom("f6", 9) + "/pt1"));
}

// ---------------------------------------------------------------- hotspots 3 and 8: shared items

struct SharedCase {
  const char* what;
  int hotspot, item;
  const char* otherPlace;  // the item's other used flag
  bool otherDone;          // used there already: the item leaves the bar here
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.what; }

class SharedItem : public F6Scene, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedItem, StaysForItsOtherPlaceOrLeavesAtItsLast) {
  const SharedCase& c = GetParam();
  const std::string v = ScenePlayer::view("f6", c.hotspot);
  const std::string md = "pannals/content/md" + std::to_string(c.item);
  g.give(c.item);
  if (c.otherDone) g.set(c.otherPlace, true);
  g.open(ScenePlayer::hot("f6", c.hotspot));
  g.select(c.item);
  g.tap(v + "/mc");
  EXPECT_EQ(g.inBar(c.item), !c.otherDone);
  if (!c.otherDone) EXPECT_EQ(g.clip(md)["alpha"], 0.0);
  g.settle();
  EXPECT_EQ(g.label(v), "end");
  if (!c.otherDone) {
    EXPECT_EQ(g.clip(md)["alpha"], 1.0);
    EXPECT_FALSE(g.selected(c.item));
  }
}

INSTANTIATE_TEST_SUITE_P(
    F6Scene, SharedItem,
    ::testing::Values(SharedCase{"HammerBeforeItsPanelPage", 3, 5, "hammer2_hitted", false},
                      SharedCase{"HammerAfterItsPanelPage", 3, 5, "hammer2_hitted", true},
                      SharedCase{"CrowbarBeforeTheWorkshop", 8, 14, "crow_hitted", false},
                      SharedCase{"CrowbarAfterTheWorkshop", 8, 14, "crow_hitted", true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(F6Scene, TheBricksStayOpenUntilBothTheBowAndTheArrowAreTakenInEitherOrder) {
  const std::string v = ScenePlayer::view("f6", 3);
  const std::string thumb = ScenePlayer::zoom("f6", 3);
  g.give(5);
  g.open(ScenePlayer::hot("f6", 3));
  g.select(5);
  g.tapSettle(v + "/mc");
  const std::string caption = v + "/cap";  // "Something was walled up ...", then "Nothing more ..."
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt2");  // the arrow first
  EXPECT_TRUE(g.inBar(7));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {}));
  EXPECT_EQ(g.frame(caption), 1);
  g.back();
  EXPECT_TRUE(g.visible(thumb + "/pt1"));
  EXPECT_FALSE(g.visible(thumb + "/pt2"));
  g.open(ScenePlayer::hot("f6", 3));
  EXPECT_FALSE(g.visible(v + "/pt2"));
  EXPECT_EQ(g.frame(caption), 1);
  g.tapSettle(v + "/pt1");
  EXPECT_TRUE(g.inBar(6));
  EXPECT_EQ(g.get("MArr7"), allBut(9, {3}));
  EXPECT_EQ(g.frame(caption), 2);
}

// ---------------------------------------------------------------- hotspots 2 and 6: clue views

TEST_F(F6Scene, ClueViewsKeepOpeningOnTheirCluesUntilTheOtherScenesLocksRetireThem) {
  g.give(47);
  g.give(60);
  g.open(ScenePlayer::hot("f6", 2));
  g.select(47);
  g.tapSettle(ScenePlayer::view("f6", 2) + "/mc");
  EXPECT_FALSE(g.inBar(47));
  g.back();
  g.open(ScenePlayer::hot("f6", 6));
  g.select(60);
  g.tapSettle(ScenePlayer::view("f6", 6) + "/mc");
  EXPECT_FALSE(g.inBar(60));
  g.back();
  for (int h : {2, 6}) {
    EXPECT_TRUE(g.hotActive(ScenePlayer::hot("f6", h)));
    g.open(ScenePlayer::hot("f6", h));
    EXPECT_EQ(g.frame(ScenePlayer::view("f6", h)), h == 2 ? 5 : 13);
    g.back();
  }
  EXPECT_EQ(g.label(ScenePlayer::zoom("f6", 2)), "end");
  EXPECT_TRUE(g.flag("dark_hitted"));
  EXPECT_TRUE(g.flag("clock_hitted"));
  // The Library's strongbox, opened on the clock's clue, retires the clock.
  g.to("f1");
  g.open(ScenePlayer::hot("f1", 9));
  const std::string box = ScenePlayer::view("f1", 9);
  g.tapSettle(box + "/mc");
  const std::pair<int, int> hours[] = {{1, 9}, {2, 6}, {3, 10}};
  for (auto [dial, hour] : hours)
    for (int i = 1; i < hour; ++i) g.tap(box + "/d" + std::to_string(dial));
  EXPECT_TRUE(g.flag("puzzlesolved7"));
  g.wait(200);
  g.settle();
  g.tapSettle(box + "/pt1");
  g.back();
  g.to("f6");
  EXPECT_EQ(g.get("MArr7"), allBut(9, {6}));
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f6", 6)));
  EXPECT_TRUE(g.hotActive(ScenePlayer::hot("f6", 2)));
}

// ---------------------------------------------------------------- the whole scene

TEST(F6ScenePlay, FromANewGameOutThroughTheGate) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to("f6"));
  // Stand-ins for the other scenes' items and flags: the lantern and the roll ("f1"), the hammer
  // (page of item 1), the mended watch (page of item 52), the crowbar ("f1", already used in
  // "f3"), the Kitchen's clue, and the Workshop's and Library's locks, which retire the clue
  // views here (their MarrSpliceFun7 is stood in for by the list).
  for (int id : {47, 5, 60, 14}) g.give(id);
  for (const char* f : {"crow_hitted", "honey_hitted"}) g.set(f, true);

  auto useAt = [&](int hot, int item, const std::string& spot) {
    g.select(item);
    g.tapSettle(ScenePlayer::view("f6", hot) + "/" + spot);
  };
  auto take = [&](int hot, const std::string& spot) { g.tapSettle(ScenePlayer::view("f6", hot) + "/" + spot); };

  g.open(ScenePlayer::hot("f6", 2));
  useAt(2, 47, "mc");
  g.back();
  g.open(ScenePlayer::hot("f6", 3));
  useAt(3, 5, "mc");
  take(3, "pt1");
  take(3, "pt2");
  g.back();
  g.open(ScenePlayer::hot("f6", 4));
  take(4, "pt1");
  g.back();
  g.open(ScenePlayer::hot("f6", 5));
  take(5, "mc");
  take(5, "pt1");
  g.back();
  g.open(ScenePlayer::hot("f6", 6));
  useAt(6, 60, "mc");
  g.back();
  g.open(ScenePlayer::hot("f6", 7));
  take(7, "mc");
  take(7, "pt1");
  g.back();
  g.open(ScenePlayer::hot("f6", 8));
  useAt(8, 14, "mc");
  take(8, "pt1");
  g.back();
  g.open(ScenePlayer::hot("f6", 9));
  take(9, "mc");
  const std::pair<int, int> digits[] = {{1, 8}, {2, 4}, {3, 5}};
  for (auto [wheel, digit] : digits)
    for (int i = 1; i < digit; ++i) g.tap(kSafe + "/d" + std::to_string(wheel));
  g.wait(200);
  g.settle();
  take(9, "pt1");
  g.back();

  EXPECT_EQ(g.get("MArr7"), list({1, 2, 6}));
  for (int h : {3, 4, 5, 7, 8, 9}) EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f6", h))) << h;
  std::vector<int> bar = g.bar();
  std::sort(bar.begin(), bar.end());
  EXPECT_EQ(bar, (std::vector<int>{5, 6, 7, 8, 21, 32, 50, 53}));  // the hammer still has its page
  EXPECT_TRUE(g.flag("puzzlesolved1"));

  // The locks of "f3" and "f1" retire the clue views; the roll comes out of the Library's box.
  g.set("MArr7", list({1}));
  g.to("f1");
  g.to("f6");
  EXPECT_FALSE(g.hotActive(ScenePlayer::hot("f6", 2)));
  g.give(61);
  g.open(ScenePlayer::hot("f6", 1));
  useAt(1, 61, "mc");
  g.tap(kGate + "/mc2");
  g.settle();
  ASSERT_EQ(g.cmd("screen")["label"], "finalpages");
  EXPECT_EQ(g.get("MArr7"), list({}));
  for (const char* f : {"roll_hitted", "open23", "open24", "dark_hitted", "hammer1_hitted", "vill_taken",
                        "mini_taken", "pats1_taken", "open10", "vethic_taken", "clock_hitted", "open2",
                        "piece1_taken", "crow1_hitted", "boll2_taken", "button1_taken"})
    EXPECT_TRUE(g.flag(f)) << f;
}

}  // namespace
}  // namespace scenetest
