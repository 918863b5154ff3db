// Effects, the background loop and its restarts, and the mute panel, through the driver (and
// in this process where the exact plays of the loop are looked at).
#include "shell/Ads.h"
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

// Every start of the loop (first scene, return from the background, music switched on) plays
// the track "bgSound" from its start with the largest 32-bit repeat count.
TEST(Sound, EveryStartOfTheLoopIsBgSoundFromTheStartRepeatedForever) {
  Local l;
  l.newGame();
  game::Ads* d = game::doc();
  auto loops = [&] {
    std::vector<platform::RecordingAudio::Play> v;
    for (const auto& p : l.sim->audio.history())
      if (p.name == "bgSound" || p.repeat > 1) v.push_back(p);
    return v;
  };
  ASSERT_EQ(loops().size(), 1u);
  l.sim->app.deactivate.emit();
  l.sim->app.activate.emit();
  ASSERT_EQ(loops().size(), 2u);
  ASSERT_TRUE(l.tap(d->mute_btn));
  l.advance(100);
  ASSERT_TRUE(l.tap(l.find("mute_bg/bg_snd")));  // off
  ASSERT_TRUE(l.tap(l.find("mute_bg/bg_snd")));  // on again
  ASSERT_EQ(loops().size(), 3u);
  for (const auto& p : loops()) {
    EXPECT_EQ(p.name, "bgSound");
    EXPECT_EQ(p.startMs, 0);
    EXPECT_EQ(p.repeat, 2147483647);
  }
  EXPECT_TRUE(l.sim->audio.musicPlaying());
  EXPECT_EQ(l.sim->audio.musicName(), "bgSound");
}

// Until the first scene of a game there is no music to bring back: leaving and returning on
// the menu, in the introduction and during the fade after Next leaves it off.
TEST(Sound, ReturningBeforeTheFirstSceneStartsNoMusic) {
  TempDir dir;
  Player g(dir.path());
  auto awayAndBack = [&](const char* where) {
    g.cmd("event deactivate");
    g.cmd("event activate");
    EXPECT_FALSE(g.music()) << where;
  };
  awayAndBack("splash");
  g.toMenu();
  awayAndBack("menu");
  g.tap("play_btn");
  g.wait(1000);
  ASSERT_EQ(g.label(), "inst");
  awayAndBack("introduction");
  g.tap("next_btn");
  ASSERT_EQ(g.get("Ads.gametimeStart"), true);
  awayAndBack("fade after Next");
  g.wait(400);
  ASSERT_EQ(g.label(), "main");
  EXPECT_TRUE(g.music());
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
