// Start-up, menu, introduction and the walk through the seven scenes, driven through the
// headless driver as a player would.
#include "shell/shell_support.h"

namespace shelltest {
namespace {

TEST(Flow, StartUpShowsSplashThenMenuWithoutContinue) {
  TempDir dir;
  Player g(dir.path());
  EXPECT_EQ(g.frame(), 1);
  // The splash holds 5 s on its first frame, then plays its animation.
  g.wait(4900);
  EXPECT_EQ(g.clip("splash")["frame"], 1);
  g.wait(400);
  EXPECT_GT(g.clip("splash")["frame"].get<int>(), 1);
  EXPECT_EQ(g.frame(), 1);
  g.toMenu();
  // An empty store: Continue keeps its inactive look and does nothing.
  json load = g.clip("loadbtn");
  EXPECT_EQ(load["frame"], 1);
  EXPECT_TRUE(load["armed"].empty());
  g.tap("loadbtn");
  g.wait(500);
  EXPECT_EQ(g.label(), "playpage");
  EXPECT_EQ(g.cmd("clip play_btn")["armed"], json::array({"press"}));
}

TEST(Flow, SplashPreloadsAnInterstitialAndShowsItBeforeTheMenu) {
  TempDir dir;
  Player g(dir.path());
  g.wait(100);
  auto calls = g.cmd("ext ads calls")["calls"];
  EXPECT_NE(std::find(calls.begin(), calls.end(), "loadInterstitial manual"), calls.end());
  g.wait(kSplashMs - 100);
  EXPECT_EQ(g.text("ctxt"), "true");
  EXPECT_EQ(g.cmd("clip ^overlay/SimInterstitial")["visible"], true);
  EXPECT_EQ(g.label(), "playpage");
}

TEST(Flow, NextWorksOnlyAfter800msAndFadesIntoMain) {
  TempDir dir;
  Player g(dir.path());
  g.toMenu();
  g.tap("play_btn");
  EXPECT_TRUE(g.cmd("screen")["lock"].get<bool>());
  // Fade frame 3 shows the introduction; the overlay stays on stage over it.
  g.wait(250);
  EXPECT_EQ(g.label(), "inst");
  EXPECT_EQ(g.clip("BlackTw1")["class"], "waedsads_79");
  g.wait(150);
  EXPECT_FALSE(g.cmd("screen")["lock"].get<bool>());
  // 400 ms into the introduction Next is not armed yet.
  g.tap("next_btn");
  g.wait(300);
  EXPECT_EQ(g.label(), "inst");
  EXPECT_EQ(g.get("MyVar.monopen"), false);
  g.wait(400);  // now past 800 ms
  EXPECT_FALSE(g.clip("BlackTw1")["visible"].get<bool>());
  g.tap("next_btn");
  EXPECT_EQ(g.get("MyVar.bgf"), 2);
  EXPECT_EQ(g.get("MyVar.monopen"), true);
  EXPECT_TRUE(g.cmd("screen")["lock"].get<bool>());
  g.wait(400);
  EXPECT_EQ(g.label(), "main");
  EXPECT_EQ(g.get("MyVar.bgf"), 3);
  EXPECT_EQ(g.get("Ads.once"), true);
  EXPECT_EQ(g.get("Ads.timeCnt"), 480.0);
  EXPECT_FALSE(g.cmd("screen")["lock"].get<bool>());
  EXPECT_EQ(g.text("tmt/timer_txt"), "00:00");
  // Play and Next each played their effect once; the early tap on Next played nothing.
  json snd = g.cmd("sounds");
  EXPECT_EQ(snd["played"], json::array({"button", "button"}));
  EXPECT_TRUE(snd["music"].get<bool>());
}

TEST(Flow, WalkingRightToF6AndBackRecordsEachScene) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  const std::vector<std::string> labels = {"main", "f1", "f2", "f3", "f4", "f5", "f6"};
  EXPECT_EQ(g.get("MyVar.lastFrame"), 4);
  for (int i = 1; i < 7; ++i) {
    g.tap("Right_btn");
    EXPECT_EQ(g.label(), labels[i]);
    EXPECT_EQ(g.get("MyVar.lastFrame"), 4 + i);
    EXPECT_EQ(g.get("MyVar.ZoomCount"), labels[i]);
  }
  // The scene-entry write reaches the store's memory only; nothing was flushed.
  json st = g.cmd("store");
  EXPECT_EQ(st["memory"]["lastFrame"], 10);
  EXPECT_TRUE(st["device"].is_null());
  // "f6" leads right to itself: the effect plays, the scene stays.
  g.effects();
  g.tap("Right_btn");
  EXPECT_EQ(g.label(), "f6");
  EXPECT_EQ(g.effects(), std::vector<std::string>({"button"}));
  for (int i = 5; i >= 0; --i) {
    g.tap("Left_btn");
    EXPECT_EQ(g.label(), labels[i]);
    EXPECT_EQ(g.get("MyVar.lastFrame"), 4 + i);
  }
  // "main" has no left target: the arrow only plays its effect.
  g.effects();
  g.tap("Left_btn");
  EXPECT_EQ(g.label(), "main");
  EXPECT_EQ(g.get("Ads.Tstr"), "");
}

TEST(Flow, RightArrowDeselectsLeftArrowKeepsSelection) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.tap("Right_btn");  // "f1", where the left arrow leads somewhere
  g.cmd("give 14");
  g.cmd("settle");
  g.tap("pannals/content/md14");
  ASSERT_EQ(g.clip("pannals/content/md14")["frame"], 2);
  g.tap("Left_btn");
  EXPECT_EQ(g.label(), "main");
  EXPECT_EQ(g.clip("pannals/content/md14")["frame"], 2);
  g.tap("Right_btn");
  EXPECT_EQ(g.label(), "f1");
  EXPECT_EQ(g.clip("pannals/content/md14")["frame"], 1);
  EXPECT_EQ(g.clip("ntxt")["label"], "end");
}

TEST(Flow, ContinuedGameInLaterSceneCanStillWalkLeft) {
  // Entries of "f3" to "f6" only show the right arrow; the left one stands visible anyway.
  TempDir dir;
  {
    Player g(dir.path());
    g.newGame();
    g.walkRight(4);  // "f4"
    g.cmd("event deactivate");
  }
  Player g(dir.path());
  g.toMenu();
  g.tap("loadbtn");
  g.wait(200);
  ASSERT_EQ(g.label(), "f4");
  EXPECT_TRUE(g.clip("Left_btn")["visible"].get<bool>());
  g.tap("Left_btn");
  EXPECT_EQ(g.label(), "f3");
}

TEST(Flow, PlayPressedAfterContinueBeforeTheSavedSceneShowsDoesNothing) {
  // Continue shows the saved scene 200 ms after the tap, with no fade and no input lock, so
  // Play is still on screen meanwhile: once one of the two is chosen the other is not.
  TempDir dir;
  {
    Player g(dir.path());
    g.newGame();
    g.walkRight(2);  // "f2"
    g.cmd("event deactivate");
  }
  Player g(dir.path());
  g.toMenu();
  g.tap("loadbtn");
  EXPECT_TRUE(g.clip("play_btn")["armed"].empty());
  g.wait(150);
  g.cmd("tap play_btn");
  EXPECT_FALSE(g.cmd("screen")["lock"].get<bool>());
  g.wait(50);
  ASSERT_EQ(g.label(), "f2");
  g.wait(2000);
  EXPECT_FALSE(g.cmd("screen")["lock"].get<bool>());
  EXPECT_TRUE(g.cmd("store")["device"].is_object()) << "the save on the device is kept";
  g.tap("Left_btn");
  EXPECT_EQ(g.label(), "f1");
}

}  // namespace
}  // namespace shelltest
