// The game's contacts with the world outside it, played through the headless driver: the rate
// panel and every rate button, the links, the exit clip, the network check with its offline
// pause, and the break screen, which takes every touch while it shows.
#include "shell/shell_support.h"

namespace shelltest {
namespace {

const char* kRatingPage = "https://example.com/store/escape/rate";
const char* kPrivacy = "https://example.com/escape/privacy";
const char* kMakerStore = "https://example.com/store/developer";
const char* kOtherGame = "https://example.com/store/other-game";

std::vector<std::string> opened(Player& g) { return g.cmd("opened")["urls"].get<std::vector<std::string>>(); }

struct Press {
  const char* path;
  const char* page;  // what it opens
};

// A press on each opens its page once, with the rating extension there and without it (then the
// rate buttons open nothing and the links still do).
void pressAll(Player& g, const std::vector<Press>& presses, bool rating) {
  for (const Press& p : presses) {
    size_t before = opened(g).size();
    g.tap(p.path);
    std::vector<std::string> now = opened(g);
    bool ratePress = std::string(p.page) == kRatingPage;
    if (ratePress && !rating) {
      EXPECT_EQ(now.size(), before) << p.path << " opened " << now.back();
      continue;
    }
    ASSERT_EQ(now.size(), before + 1) << p.path;
    EXPECT_EQ(now.back(), p.page) << p.path;
  }
}

const std::vector<Press> kMenu = {
    {"rateBtn", kRatingPage},
    {"links/ratePanel/rateBtn", kRatingPage},
    {"links/privacy", kPrivacy},
    {"links/moreGames", kMakerStore},
    {"links/otherGame/store", kOtherGame},
};
const std::vector<Press> kMutePanel = {
    {"mute_bg/rateBtn", kRatingPage},
    {"mute_bg/privacy", kPrivacy},
};

class RateAndLinks : public ::testing::TestWithParam<bool> {};

TEST_P(RateAndLinks, EveryButtonOpensItsPageAndRateButtonsNeedTheExtension) {
  bool rating = GetParam();
  TempDir dir;
  std::string settings = dir.write("settings.json", rating ? "{}" : R"({"ratingMode": "unsupported"})");
  Player g(dir.path(), {"--settings", settings});
  g.toMenu();
  pressAll(g, kMenu, rating);
  g.tap("play_btn");
  g.wait(1000);
  pressAll(g, {{"rateBtn", kRatingPage}}, rating);  // the introduction's
  g.wait(800);
  g.tap("next_btn");
  g.wait(400);
  ASSERT_EQ(g.label(), "main");
  g.tap("mute_btn");
  g.wait(100);
  pressAll(g, kMutePanel, rating);
  json calls = g.cmd("ext rating calls")["calls"];
  int asked = int(std::count(calls.begin(), calls.end(), "openRatingPage"));
  // With the extension each of the four rate presses asked it; without it none did.
  EXPECT_EQ(asked, rating ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(RatingExtension, RateAndLinks, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "There" : "Missing"; });

// The rate panel's buttons shrink by 0.3 and spring back (overshooting a little) in 0.2 s to
// the scale they rest at, even when pressed again while still small; yes and no open nothing.
TEST(RatePanel, YesAndNoOnlyAnimate) {
  TempDir dir;
  Player g(dir.path());
  g.toMenu();
  for (const char* b : {"links/ratePanel/yes", "links/ratePanel/no", "links/ratePanel/rateBtn"}) {
    g.tap(b);
    EXPECT_DOUBLE_EQ(g.clip(b)["scaleX"].get<double>(), 0.7) << b;
    EXPECT_DOUBLE_EQ(g.clip(b)["scaleY"].get<double>(), 0.7) << b;
    g.wait(100);
    EXPECT_GT(g.clip(b)["scaleX"].get<double>(), 1.0) << b << ": back-out overshoots its end";
    g.tap(b);  // again, while still moving
    EXPECT_DOUBLE_EQ(g.clip(b)["scaleX"].get<double>(), 0.7) << b;
    g.wait(200);
    EXPECT_DOUBLE_EQ(g.clip(b)["scaleX"].get<double>(), 1.0) << b;
    EXPECT_DOUBLE_EQ(g.clip(b)["scaleY"].get<double>(), 1.0) << b;
  }
  // Only the panel's rate button opened anything: the rating page, twice.
  EXPECT_EQ(opened(g), std::vector<std::string>({kRatingPage, kRatingPage}));
  EXPECT_EQ(g.label(), "playpage");
}

// Quit in the mute panel: the app is left as closing it would leave it, so the game is saved,
// and the run ends. A relaunch continues from there.
TEST(Exit, OkBtnSavesTheGameAndEndsTheApp) {
  TempDir dir;
  {
    Player g(dir.path());
    g.newGame();
    g.tap("Right_btn");
    ASSERT_EQ(g.label(), "f1");
    g.tap("mute_btn");
    g.wait(100);
    g.tap("mute_bg/exitClip/okBtn");
    EXPECT_FALSE(g.d.cmd("screen").value("ok", true)) << "the run is over";
    EXPECT_EQ(g.d.close(), 0);
  }
  Player again(dir.path());
  json device = again.cmd("store")["device"];
  ASSERT_TRUE(device.is_object());
  EXPECT_EQ(device["lastFrame"], 5);
  again.toMenu();
  again.tap("loadbtn");
  again.wait(300);
  EXPECT_EQ(again.label(), "f1");
}

// On the menu there is no game to save: Quit ends the run and leaves the store as it was.
TEST(Exit, OkBtnOnTheMenuEndsTheAppWithNothingSaved) {
  TempDir dir;
  {
    Player g(dir.path());
    g.toMenu();
    g.tap("links/exitClip/okBtn");
    EXPECT_FALSE(g.d.cmd("screen").value("ok", true));
  }
  Player again(dir.path());
  EXPECT_TRUE(again.cmd("store")["device"].is_null());
}

// Offline during a game: both clocks stop at once, and the pop-up (with silence) follows 2 s
// later; the network back within the 2 s brings no pop-up and the game goes on.
TEST(Offline, BackWithinTwoSecondsShowsNoPopUp) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.wait(2000);
  int t = g.get("Ads.timerunss").get<int>();
  double cnt = g.get("Ads.timeCnt").get<double>();
  g.cmd("network offline");
  g.wait(1500);
  EXPECT_EQ(g.get("Ads.timerunss").get<int>(), t);
  EXPECT_EQ(g.get("Ads.timeCnt").get<double>(), cnt);
  EXPECT_TRUE(g.music());
  g.cmd("network online");
  g.wait(3000);
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>());
  EXPECT_EQ(g.get("MyVar.monVal"), false);
  EXPECT_TRUE(g.music());
  EXPECT_EQ(g.get("Ads.timerunss").get<int>(), t + 3);
  EXPECT_EQ(g.get("Ads.timeCnt").get<double>(), cnt - 3);
}

// Starting offline: the menu and the introduction work and show no pop-up. The check of the
// first scene finds no network: 2 s later the pop-up covers the game, whose clock never ran.
TEST(Offline, MenuAndIntroductionWorkOfflineAndTheFirstSceneChecks) {
  TempDir dir;
  Player g(dir.path());
  g.cmd("network offline");
  g.toMenu();
  g.wait(3000);
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>());
  EXPECT_EQ(g.get("MyVar.monVal"), false);
  g.tap("play_btn");
  g.wait(1000);
  ASSERT_EQ(g.label(), "inst");
  g.wait(3000);
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>());
  g.tap("next_btn");
  g.wait(400);
  ASSERT_EQ(g.label(), "main");
  EXPECT_EQ(g.get("MyVar.monVal"), true);
  g.wait(2000);
  EXPECT_TRUE(g.clip("popUp")["visible"].get<bool>());
  EXPECT_FALSE(g.music());
  EXPECT_EQ(g.get("Ads.timerunss"), 0);
  // The pop-up takes the touches meant for the scene.
  EXPECT_EQ(g.cmd("tap Right_btn")["hit"], "popUp");
  EXPECT_EQ(g.label(), "main");
  g.cmd("network online");
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>());
  EXPECT_TRUE(g.music());
  g.wait(2000);
  EXPECT_EQ(g.get("Ads.timerunss"), 2);
}

// Each scene checks the network when it is entered, so a change the platform did not report
// is found at the next scene.
TEST(Offline, EnteringASceneChecksTheNetwork) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.cmd("set MyVar.monVal true");  // as if a check had found no network
  g.tap("Right_btn");
  ASSERT_EQ(g.label(), "f1");
  EXPECT_EQ(g.get("MyVar.monVal"), false) << "the check of f1 found the network";
}

// The break screen takes every touch: neither the scene, the arrows, the bar nor the hint and
// mute buttons answer while it shows. Sent to the background at its frame 50 it waits there; at
// frame 100 it goes on regardless; when it is over the game takes touches again.
TEST(BreakScreen, TakesEveryTouchAndPausesWithTheApp) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.set("Ads.timeCnt", 1);
  g.wait(1000);
  ASSERT_EQ(g.clip("nMc")["label"], "adv");
  for (const char* p : {"Right_btn", "walk_btn", "mute_btn", "dorBox/dor/d1", "pannals/content/nn0"}) {
    EXPECT_EQ(g.cmd("tap " + std::string(p))["hit"], "nMc") << p;
  }
  EXPECT_EQ(g.label(), "main");
  EXPECT_EQ(g.get("MyVar.Hint_clicked"), false);
  EXPECT_EQ(g.get("Ads.mutStart"), false);
  EXPECT_EQ(g.get("MyVar.HitClip"), false);

  auto countdownFrame = [&] { return g.clip("nMc/ins")["frame"].get<int>(); };
  // The countdown moves a frame every 33 ms: 10 ms steps see every frame, 400 of them are many.
  auto waitForFrame = [&](int frame) {
    for (int i = 0; i < 400 && countdownFrame() < frame; ++i) g.wait(10);
    ASSERT_EQ(countdownFrame(), frame) << "the break's countdown does not reach frame " << frame;
  };
  ASSERT_NO_FATAL_FAILURE(waitForFrame(50));
  g.cmd("event deactivate");
  g.wait(3000);
  EXPECT_EQ(countdownFrame(), 50);
  g.cmd("event activate");
  g.wait(100);
  EXPECT_GT(countdownFrame(), 50);
  ASSERT_NO_FATAL_FAILURE(waitForFrame(100));
  g.cmd("event deactivate");
  g.wait(1000);
  EXPECT_EQ(g.clip("nMc")["label"], "ends");
  g.cmd("event activate");
  // The interstitial the break ends with is closed; the game answers again.
  g.d.cmd("tap ^overlay/SimInterstitial/closeBtn");
  g.tap("Right_btn");
  EXPECT_EQ(g.label(), "f1");
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// The pop-up comes 2 s after the network was found missing: a scene entered meanwhile (which
// checks again) does not put it off, and a loss after a short return counts from anew.
TEST(Offline, PopUpComesTwoSecondsAfterTheLossWhateverIsCheckedMeanwhile) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.cmd("network offline");
  g.wait(1500);
  g.tap("Right_btn");  // f1 checks again, still offline
  ASSERT_EQ(g.label(), "f1");
  g.wait(600);
  EXPECT_TRUE(g.clip("popUp")["visible"].get<bool>());
  g.cmd("network online");
  g.wait(100);
  g.cmd("network offline");
  g.wait(1000);
  g.cmd("network online");
  g.wait(300);
  g.cmd("network offline");
  g.wait(1900);
  EXPECT_FALSE(g.clip("popUp")["visible"].get<bool>()) << "2 s from the last loss, not the first";
  g.wait(200);
  EXPECT_TRUE(g.clip("popUp")["visible"].get<bool>());
}

}  // namespace
}  // namespace shelltest
