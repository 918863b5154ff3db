// Effects, the background loop and its restarts, and the mute panel, through the driver.
#include "shell/shell_support.h"

namespace shelltest {
namespace {

const char* kNoBtn = "watch_vid/@Symbol2copy20_555/vidNo_Btn";

void openPanel(Player& g) {
  g.tap("mute_btn");
  EXPECT_TRUE(g.cmd("screen")["lock"].get<bool>());
  g.wait(100);
  EXPECT_EQ(g.clip("mute_bg")["y"], 0.0);
  EXPECT_FALSE(g.cmd("screen")["lock"].get<bool>());
}
void closePanel(Player& g) {
  g.tap("mute_bg/cls");
  g.wait(100);
  EXPECT_EQ(g.clip("mute_bg")["y"], -650.0);
  EXPECT_FALSE(g.cmd("screen")["lock"].get<bool>());
}

TEST(Sound, EffectsOffPlaysNoEffectWhileMusicGoesOn) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  openPanel(g);
  g.tap("mute_bg/e_snd");
  EXPECT_EQ(g.clip("mute_bg/e_snd")["frame"], 2);
  EXPECT_EQ(g.get("Ads.ef_mut"), true);
  closePanel(g);
  g.effects();
  g.tap("Right_btn");
  g.tap("Left_btn");
  json snd = g.cmd("sounds");
  EXPECT_TRUE(snd["played"].empty());
  EXPECT_TRUE(snd["music"].get<bool>());
  // And back on.
  openPanel(g);
  g.tap("mute_bg/e_snd");
  EXPECT_EQ(g.clip("mute_bg/e_snd")["frame"], 1);
  closePanel(g);
  g.effects();
  g.tap("Right_btn");
  EXPECT_EQ(g.effects(), std::vector<std::string>({"button"}));
}

TEST(Sound, MusicOffStaysOffThroughEveryRestartAndComesBackWhenSwitchedOn) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  ASSERT_TRUE(g.music());
  openPanel(g);
  g.tap("mute_bg/bg_snd");
  EXPECT_FALSE(g.music());
  EXPECT_EQ(g.clip("mute_bg/bg_snd")["frame"], 2);
  closePanel(g);
  // Back from the background, network found again, hint offer answered no: still silent.
  g.cmd("event deactivate");
  g.cmd("event activate");
  EXPECT_FALSE(g.music());
  g.cmd("network offline");
  g.wait(2500);
  g.cmd("network online");
  EXPECT_FALSE(g.music());
  g.tap("walk_btn");
  g.tap(kNoBtn);
  EXPECT_FALSE(g.music());
  // Switched on, it plays at once, even while the panel pauses the clocks.
  openPanel(g);
  g.tap("mute_bg/bg_snd");
  EXPECT_TRUE(g.music());
  EXPECT_EQ(g.clip("mute_bg/bg_snd")["frame"], 1);
}

TEST(Sound, MusicRestartsAfterEachInterruptionWhenOn) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.cmd("event deactivate");
  EXPECT_FALSE(g.music());
  g.cmd("event activate");
  EXPECT_TRUE(g.music());
  // Offline: the clocks stop at once, the sound and the pop-up follow after 2 s.
  g.cmd("network offline");
  EXPECT_EQ(g.get("MyVar.monVal"), true);
  g.wait(1900);
  EXPECT_TRUE(g.music());
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>());
  g.wait(200);
  EXPECT_FALSE(g.music());
  EXPECT_TRUE(g.clip("popUp")["visible"].get<bool>());
  // While offline, coming back from the background does not restart the music.
  g.cmd("event activate");
  EXPECT_FALSE(g.music());
  g.cmd("ext ads calls");
  g.cmd("network online");
  EXPECT_TRUE(g.music());
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>());
  auto calls = g.cmd("ext ads calls")["calls"];
  EXPECT_NE(std::find(calls.begin(), calls.end(), "showBanner smart center bottom"), calls.end());
  // The hint button silences everything; answering no brings the music back.
  g.tap("walk_btn");
  EXPECT_FALSE(g.music());
  EXPECT_TRUE(g.clip("watch_vid")["visible"].get<bool>());
  g.cmd("event activate");  // the hint offer is up: no restart
  EXPECT_FALSE(g.music());
  g.tap(kNoBtn);
  EXPECT_TRUE(g.music());
  EXPECT_FALSE(g.clip("watch_vid")["visible"].get<bool>());
}

TEST(Sound, EveryRunStartsWithMusicAndEffectsOn) {
  TempDir dir;
  {
    Player g(dir.path());
    g.newGame();
    openPanel(g);
    g.tap("mute_bg/bg_snd");
    g.tap("mute_bg/e_snd");
    closePanel(g);
    g.cmd("event deactivate");
  }
  Player g(dir.path());
  g.toMenu();
  EXPECT_EQ(g.get("Ads.bg_mut"), false);
  EXPECT_EQ(g.get("Ads.ef_mut"), false);
  g.tap("loadbtn");
  g.wait(200);
  ASSERT_EQ(g.label(), "main");
  EXPECT_TRUE(g.music());
  EXPECT_EQ(g.clip("mute_bg/bg_snd")["frame"], 1);
  EXPECT_EQ(g.clip("mute_bg/e_snd")["frame"], 1);
}

}  // namespace
}  // namespace shelltest
