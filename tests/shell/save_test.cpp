// The saved game: written when the app is left, read back by Continue, cleared by Play; and a
// store that was damaged or edited by hand never breaks the game that continues it.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "shell/shell_support.h"

namespace shelltest {
namespace {

// Placeholders may come back as null or "" depending on who prints them.
json normalised(json v) {
  if (v.is_array())
    for (auto& e : v)
      if (e.is_null()) e = "";
  return v;
}

const char* kFlowFields[] = {"yes_Clicked", "no_Clicked", "screenDismiss", "Hint_clicked", "monopen", "monVal"};

TEST(Save, LeavingInF3ThenContinueRestoresEverySavedField) {
  TempDir dir;
  json saved;
  {
    Player g(dir.path());
    g.newGame();
    g.walkRight(3);
    ASSERT_EQ(g.label(), "f3");
    g.set("MyVar.open3", true);
    g.set("MyVar.puzzlesolved2", true);
    g.set("MyVar.seen_1", true);
    g.set("MyVar.sti1_taken", true);
    g.set("MyVar.pink_hitted", true);
    g.set("MyVar.stickCount", 2);
    g.set("MyVar.MArr4", json::array({"", 1, 2, 5}));
    g.set("MyVar.MArr1", json::array({"", 1, 3, 7}));
    g.set("MyVar.array", json::array({14, 3}));
    g.set("MyVar.panelFrame", 3.5);
    g.set("Ads.pFrame", "f3");
    g.set("Ads.ksk", 5);
    g.set("Ads.clueArr", json::array({"", 4, "x"}));
    g.set("Ads.arr", json::array({2, "y"}));
    g.set("MyVar.screenDismiss", true);
    g.set("MyVar.yes_Clicked", true);
    g.wait(10000);
    g.cmd("event deactivate");
    EXPECT_FALSE(g.music());  // leaving the app silences everything
    saved = g.cmd("store")["device"];
  }
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["lastFrame"], 7);
  EXPECT_GE(saved["timerunss"].get<int>(), 10);
  EXPECT_EQ(saved["score"].get<int>(), 7 * saved["timerunss"].get<int>());
  EXPECT_EQ(saved["array"], json::array({14, 3}));
  for (const char* f : kFlowFields) EXPECT_FALSE(saved.contains(f)) << f;
  EXPECT_FALSE(saved.contains("once"));
  EXPECT_FALSE(saved.contains("gametimeStart"));

  Player g(dir.path());
  g.toMenu();
  json load = g.clip("loadbtn");
  EXPECT_EQ(load["frame"], 2);
  EXPECT_EQ(load["armed"], json::array({"click"}));
  g.cmd("ext ads calls");
  g.tap("loadbtn");
  EXPECT_EQ(g.get("Ads.once"), false);
  EXPECT_EQ(g.get("MyVar.monopen"), true);
  EXPECT_EQ(g.get("Ads.gametimeStart"), true);
  auto calls = g.cmd("ext ads calls")["calls"];
  EXPECT_NE(std::find(calls.begin(), calls.end(), "showBanner smart center bottom"), calls.end());
  // A second tap before the scene shows does nothing.
  EXPECT_TRUE(g.clip("loadbtn")["armed"].empty());
  g.wait(199);
  EXPECT_EQ(g.label(), "playpage");
  g.wait(1);
  ASSERT_EQ(g.label(), "f3");

  // Every saved key is back in its field.
  for (auto it = saved.begin(); it != saved.end(); ++it) {
    EXPECT_EQ(normalised(g.get(it.key())), normalised(it.value())) << it.key();
  }
  EXPECT_EQ(g.get("Ads.array"), json::array({14, 3}));
  EXPECT_EQ(normalised(g.get("Ads.dummyarry")), json::array({2, "y"}));
  EXPECT_EQ(g.get("Ads.once"), true);
  for (const char* f : kFlowFields) EXPECT_EQ(g.get(std::string("MyVar.") + f), f == std::string("monopen")) << f;
  // The clock shows the saved time at once and both timers go on from their saved values.
  int t = saved["timerunss"].get<int>();
  char shown[16];
  std::snprintf(shown, sizeof shown, "%02d:%02d", t / 60, t % 60);
  EXPECT_EQ(g.text("tmt/timer_txt"), shown);
  EXPECT_TRUE(g.music());
  g.wait(1000);
  EXPECT_EQ(g.get("Ads.timerunss"), t + 1);
  EXPECT_EQ(g.get("Ads.timeCnt").get<double>(), saved["timeCnt"].get<double>() - 1);
}

TEST(Save, PlayThenLeavingBeforeTheFirstSceneLeavesTheStoreEmpty) {
  TempDir dir;
  {
    Player g(dir.path());
    g.newGame();
    g.cmd("event deactivate");
  }
  {
    Player g(dir.path());
    g.toMenu();
    ASSERT_EQ(g.clip("loadbtn")["frame"], 2);
    g.tap("play_btn");
    json st = g.cmd("store");
    EXPECT_TRUE(st["device"].is_null());
    EXPECT_TRUE(st["memory"].is_null() || st["memory"].empty());
    g.wait(1000);
    ASSERT_EQ(g.label(), "inst");
    g.cmd("event deactivate");
    g.cmd("event key 65");
    st = g.cmd("store");
    EXPECT_TRUE(st["device"].is_null());
  }
  Player g(dir.path());
  g.toMenu();
  EXPECT_EQ(g.clip("loadbtn")["frame"], 1);
  EXPECT_TRUE(g.clip("loadbtn")["armed"].empty());
}

TEST(Save, AnyKeySavesOnceAGameIsUnderWay) {
  TempDir dir;
  Player g(dir.path());
  g.toMenu();
  g.cmd("event key 65");
  EXPECT_TRUE(g.cmd("store")["device"].is_null());
  g.tap("play_btn");
  g.wait(1000);
  g.tap("next_btn");
  g.wait(400);
  g.tap("Right_btn");
  g.cmd("event key 65");
  json dev = g.cmd("store")["device"];
  ASSERT_TRUE(dev.is_object());
  EXPECT_EQ(dev["lastFrame"], 5);
}

TEST(Save, CorruptStoreFileOffersNoContinueAndTheNextSaveWorks) {
  TempDir dir;
  dir.write("quovelt.json", "{\"lastFrame\": 7, \"score\": ");  // cut off mid-write
  {
    Player g(dir.path());
    g.toMenu();
    EXPECT_EQ(g.clip("loadbtn")["frame"], 1);
    EXPECT_TRUE(g.clip("loadbtn")["armed"].empty());
    g.tap("play_btn");
    g.wait(1000);
    g.tap("next_btn");
    g.wait(400);
    g.cmd("event deactivate");
    json dev = g.cmd("store")["device"];
    ASSERT_TRUE(dev.is_object());
    EXPECT_EQ(dev["lastFrame"], 4);
  }
  Player g(dir.path());
  g.toMenu();
  EXPECT_EQ(g.clip("loadbtn")["frame"], 2);
  g.tap("loadbtn");
  g.wait(200);
  EXPECT_EQ(g.label(), "main");
}

TEST(Save, HandEditedStoreLoadsStartValuesForWhatDoesNotFitAndMendsLists) {
  TempDir dir;
  json store = {
      {"lastFrame", 6},
      {"score", "lots"},                      // wrong type
      {"timerunss", 42},
      {"timeCnt", 300},                       // an integer where a real belongs: fine
      {"MArr1", json::array({nullptr, 1, "x"})},   // a text among hotspot numbers
      {"MArr2", json::array({1, 2, 3})},           // no placeholder
      {"MArr3", json::array({nullptr, 1, 2, 99})}, // no hotspot 99 in "f2"
      {"MArr5", json::array({nullptr, 2, 9})},     // fine
      {"array", json::array({14, 99})},            // no item 99
      {"open3", 1},                                // a number where a flag belongs
      {"seen_1", true},
      {"TopCount", 42},                            // no view 42
      {"bgf", "2"},
      {"once", true},                              // never written by a save
      {"stickCount", 3},
  };
  dir.write("quovelt.json", store.dump());
  Player g(dir.path());
  g.toMenu();
  ASSERT_EQ(g.clip("loadbtn")["frame"], 2);
  g.tap("loadbtn");
  g.wait(200);
  ASSERT_EQ(g.label(), "f2");
  EXPECT_EQ(g.get("Ads.score"), 0);
  EXPECT_EQ(g.get("Ads.timerunss"), 42);
  EXPECT_EQ(g.get("Ads.timeCnt"), 300.0);
  // Lists are mended element by element: what does not belong is dropped, the rest kept.
  EXPECT_EQ(g.get("MyVar.MArr1"), json::array({"", 1}));
  EXPECT_EQ(g.get("MyVar.MArr2"), json::array({"", 1, 2, 3}));
  EXPECT_EQ(g.get("MyVar.MArr3"), json::array({"", 1, 2}));
  EXPECT_EQ(g.get("MyVar.MArr5"), json::array({"", 2, 9}));
  EXPECT_EQ(g.get("MyVar.array"), json::array({14}));
  EXPECT_EQ(g.get("Ads.array"), json::array({14}));
  EXPECT_EQ(g.get("MyVar.open3"), false);
  EXPECT_EQ(g.get("MyVar.seen_1"), true);
  EXPECT_EQ(g.get("MyVar.TopCount"), 0);
  EXPECT_EQ(g.get("MyVar.bgf"), 1);
  EXPECT_EQ(g.get("MyVar.stickCount"), 3);
  // Missing keys load as start values.
  EXPECT_EQ(g.get("MyVar.InwArr"), json::array({"", 1, 12, 48, 23, 26, 29, 32, 41, 49, 52, 53, 9, 15}));
  EXPECT_EQ(g.get("MyVar.INVCount"), 100);
  // The first-entry set-up ran in the continued scene (a stored "once" is not believed).
  EXPECT_EQ(g.text("tmt/timer_txt"), "00:42");
  g.wait(1000);
  EXPECT_EQ(g.get("Ads.timerunss"), 43);
  // The next save writes a whole, well-formed game.
  g.cmd("event deactivate");
  json dev = g.cmd("store")["device"];
  ASSERT_TRUE(dev.is_object());
  EXPECT_EQ(dev["score"], 7);
  EXPECT_EQ(normalised(dev["MArr1"]), json::array({"", 1}));
  EXPECT_EQ(dev["lastFrame"], 6);
}

// Score and play time only ever count up from 0: a negative stored value is damage.
TEST(Save, NegativeScoreOrPlayTimeLoadsAsZeroAndIsLogged) {
  TempDir dir;
  dir.write("quovelt.json",
            json({{"lastFrame", 5}, {"score", -70}, {"timerunss", -10}, {"timeCnt", 300}}).dump());
  Player g(dir.path());
  g.toMenu();
  g.tap("loadbtn");
  g.wait(200);
  ASSERT_EQ(g.label(), "f1");
  EXPECT_EQ(g.get("Ads.score"), 0);
  EXPECT_EQ(g.get("Ads.timerunss"), 0);
  EXPECT_EQ(g.text("tmt/timer_txt"), "00:00");
  std::string log = g.d.log();
  EXPECT_NE(log.find("saved game: key \"score\""), std::string::npos) << log;
  EXPECT_NE(log.find("saved game: key \"timerunss\""), std::string::npos) << log;
  g.wait(2000);
  EXPECT_EQ(g.get("Ads.score"), 14);
  EXPECT_EQ(g.get("Ads.timerunss"), 2);
}

// A whole number written as a real ("7.0", as another writer of the file may put it) names the
// same scene for the menu as for the load.
TEST(Save, LastFrameWrittenAsARealStillOffersContinue) {
  TempDir dir;
  dir.write("quovelt.json", R"({"lastFrame": 7.0, "score": 70, "timerunss": 10, "timeCnt": 300})");
  Player g(dir.path());
  g.toMenu();
  EXPECT_EQ(g.clip("loadbtn")["frame"], 2);
  EXPECT_EQ(g.clip("loadbtn")["armed"], json::array({"click"}));
  g.tap("loadbtn");
  g.wait(200);
  EXPECT_EQ(g.label(), "f3");
  EXPECT_EQ(g.get("MyVar.lastFrame"), 7);
  EXPECT_EQ(g.get("Ads.score"), 70);
}

// The open view belongs to the saved scene: a stored number that is no hotspot still listed
// there is dropped on load, so it cannot open a view of that number in the next scene entered.
TEST(Save, OpenViewIsKeptOnlyWhenItIsAListedHotspotOfTheSavedScene) {
  struct Case {
    int top;
    json marr6;  // null: the start list of "f5" ("", 1..6)
    bool kept;
  };
  const Case cases[] = {
      {8, nullptr, false},                         // "f5" has no hotspot 8 ("f6" has)
      {3, json::array({"", 1, 2, 4, 5, 6}), false},  // hotspot 3 is done with
      {3, nullptr, true},                          // open when saved: reopens
      {0, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("TopCount " + std::to_string(c.top) + ", MArr6 " + c.marr6.dump());
    TempDir dir;
    json store = {{"lastFrame", 9}, {"TopCount", c.top}, {"timeCnt", 300}};
    if (!c.marr6.is_null()) store["MArr6"] = c.marr6;
    dir.write("quovelt.json", store.dump());
    Player g(dir.path());
    g.toMenu();
    g.tap("loadbtn");
    g.wait(200);
    ASSERT_EQ(g.label(), "f5");
    EXPECT_EQ(g.get("MyVar.TopCount"), c.kept ? c.top : 0);
    bool open = c.kept && c.top != 0;
    EXPECT_EQ(g.get("MyVar.HitClip"), open);
    EXPECT_EQ(g.clip("Right_btn")["visible"], !open);
    bool logged = g.d.log().find("saved game: key \"TopCount\"") != std::string::npos;
    EXPECT_EQ(logged, !c.kept) << g.d.log();
    if (open) continue;
    // The next scene opens with no view and its arrows shown.
    g.tap("Right_btn");
    ASSERT_EQ(g.label(), "f6");
    EXPECT_EQ(g.get("MyVar.TopCount"), 0);
    EXPECT_EQ(g.get("MyVar.HitClip"), false);
    EXPECT_EQ(g.clip("Right_btn")["visible"], true);
  }
}

// A counter holds the units of its item in the bar: it loads only from 0 to the number of
// units there are. A value beyond that is counted again from the units taken and put in place,
// so the held sticks stay in the bar and one more stick is counted on.
TEST(Save, CountersLoadOnlyWithinTheUnitsOfTheirItem) {
  TempDir dir;
  dir.write("quovelt.json", json({{"lastFrame", 4},
                                  {"stickCount", 2147483647},
                                  {"sti1_taken", true},
                                  {"sti4_taken", true},
                                  {"sti5_taken", true},
                                  {"sti1_hitted", true},
                                  {"aniCount", -4},
                                  {"eggCount", 4},
                                  {"iconCount", 3},
                                  {"array", json::array({10})}})
                                .dump());
  Player g(dir.path());
  g.toMenu();
  g.tap("loadbtn");
  g.wait(200);
  ASSERT_EQ(g.label(), "main");
  EXPECT_EQ(g.get("MyVar.stickCount"), 2);  // three taken, one put in place
  EXPECT_EQ(g.get("MyVar.aniCount"), 0);
  EXPECT_EQ(g.get("MyVar.eggCount"), 0);
  EXPECT_EQ(g.get("MyVar.iconCount"), 3);  // within its three units: kept
  std::string log = g.d.log();
  for (const char* key : {"stickCount", "aniCount", "eggCount"})
    EXPECT_NE(log.find(std::string("saved game: key \"") + key + "\""), std::string::npos) << key << log;
  EXPECT_EQ(log.find("saved game: key \"iconCount\""), std::string::npos) << log;
  g.cmd("give 10");
  g.cmd("settle");
  EXPECT_EQ(g.get("MyVar.stickCount"), 3);
  EXPECT_EQ(g.get("MyVar.array"), json::array({10}));
  EXPECT_EQ(g.text("pannals/content/md10/gtxt"), "3");
  // The driver's set holds the same bound.
  EXPECT_EQ(g.d.cmd("set MyVar.stickCount 2147483647")["ok"], false);
  EXPECT_EQ(g.d.cmd("set MyVar.peesCount 4")["ok"], false);
}

// A damaged list is mended element by element: a repeated item or a number that names nothing
// is dropped and logged, the rest is kept, so a held item is never lost with its neighbours.
// The list of inspectable items is fixed and is not read back; keys no field owns are not
// written again.
TEST(Save, DamagedListsAreMendedElementByElementAndUnknownKeysDropped) {
  TempDir dir;
  dir.write("quovelt.json", json({{"lastFrame", 4},
                                  {"stick_taken", true},
                                  {"array", json::array({1, 1, 14, 99, "x"})},
                                  {"MArr1", json::array({nullptr, 1, "x", 2, 99, 6})},
                                  {"MArr2", json::array({3, 4})},
                                  {"InwArr", json::array({"", 12, 1})},
                                  {"nosuchField", 5}})
                                .dump());
  Player g(dir.path());
  g.toMenu();
  g.tap("loadbtn");
  g.wait(200);
  ASSERT_EQ(g.label(), "main");
  EXPECT_EQ(g.get("MyVar.array"), json::array({1, 14}));
  EXPECT_EQ(g.get("Ads.array"), json::array({1, 14}));
  EXPECT_EQ(g.get("MyVar.MArr1"), json::array({"", 1, 2, 6}));
  EXPECT_EQ(g.get("MyVar.MArr2"), json::array({"", 3, 4}));
  EXPECT_EQ(g.get("MyVar.InwArr"), json::array({"", 1, 12, 48, 23, 26, 29, 32, 41, 49, 52, 53, 9, 15}));
  std::string log = g.d.log();
  EXPECT_NE(log.find("saved game: key \"array\""), std::string::npos) << log;
  EXPECT_NE(log.find("saved game: key \"MArr1\""), std::string::npos) << log;
  EXPECT_EQ(g.clip("pannals/content/md1")["x"], g.clip("pannals/content/nn0")["x"]);
  g.cmd("event deactivate");
  json dev = g.cmd("store")["device"];
  ASSERT_TRUE(dev.is_object());
  EXPECT_FALSE(dev.contains("nosuchField"));
  EXPECT_EQ(dev["array"], json::array({1, 14}));
  EXPECT_EQ(normalised(dev["InwArr"]), json::array({"", 1, 12, 48, 23, 26, 29, 32, 41, 49, 52, 53, 9, 15}));
}

// A save that cannot be written (a full disk) is told to the player on the screen, and the save
// made before stays whole.
TEST(Save, ASaveThatCannotBeWrittenIsShownOnTheScreenAndTheEarlierSaveStays) {
  auto disk = std::make_shared<platform::MemoryDisk>();
  Local l(disk);
  l.newGame();
  l.sim->app.deactivate.emit();
  l.sim->app.activate.emit();
  ASSERT_TRUE(disk->copy.has_value());
  const std::string before = *disk->copy;
  rt::Clip* overlay = l.stage->overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->child("PlatformNotice"), nullptr);
  disk->failWrites = true;
  ASSERT_TRUE(l.tap(l.find("Right_btn")));
  l.sim->app.deactivate.emit();
  EXPECT_EQ(*disk->copy, before);
  rt::Clip* notice = overlay->child("PlatformNotice");
  ASSERT_NE(notice, nullptr) << "the failed save is shown on the screen";
  EXPECT_TRUE(notice->visibleOnStage());
  auto* text = dynamic_cast<rt::TextField*>(notice->findDescendant("message"));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text.find("could not be saved"), std::string::npos) << text->text;
  // It takes no touch: the game under it is still played.
  EXPECT_FALSE(notice->mouseEnabled);
  l.advance(platform::ScreenNotice::kShowMs + 100);
  EXPECT_EQ(overlay->child("PlatformNotice"), nullptr);
}

// A save that cannot be read for a reason other than its content (here a FIFO in its place) is
// left as it is: no Continue, no save over it in this run, said once in the log and once on the
// screen.
TEST(Save, ASaveThatCannotBeReadIsLeftAsItIsAndSaidOnceOnTheScreen) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("quovelt.json").c_str(), 0600), 0);
  Player g(dir.path());
  g.d.timeoutSeconds = 10;
  EXPECT_EQ(g.cmd("clip ^overlay/PlatformNotice")["visible"], true);
  EXPECT_NE(g.text("^overlay/PlatformNotice/message").find("cannot be read"), std::string::npos);
  g.toMenu();
  EXPECT_EQ(g.clip("loadbtn")["frame"], 1);
  g.tap("play_btn");
  g.wait(1000);
  g.tap("next_btn");
  g.wait(400);
  g.cmd("event deactivate");
  struct stat st;
  ASSERT_EQ(::lstat(dir.file("quovelt.json").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the save in its place is left as it is";
  std::string log = g.d.log();
  size_t lines = 0;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) lines += line.find("quovelt") != std::string::npos;
  EXPECT_EQ(lines, 1u) << log;
  EXPECT_NE(log.find("not a regular file"), std::string::npos) << log;
}

// A store with no "lastFrame" at all holds no scene to continue in. (A "lastFrame" that is
// there but names no scene is damage, repaired to the Hall: tests/driver/damage_test.cpp.)
TEST(Save, StoreWithoutASceneUnderLastFrameOffersNoContinue) {
  TempDir dir;
  json store = {{"score", 70}, {"timerunss", 10}};
  dir.write("quovelt.json", store.dump());
  Player g(dir.path());
  g.toMenu();
  EXPECT_EQ(g.clip("loadbtn")["frame"], 1);
  EXPECT_TRUE(g.clip("loadbtn")["armed"].empty());
}

}  // namespace
}  // namespace shelltest
