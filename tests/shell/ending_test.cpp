// The ending and Play again, in this process: the escape that leads there is the last scene's
// gate clip, played from its first open frame with the gate unbolted (the scene tests of "f6"
// reach it by tapping).
#include <functional>

#include "shell/Ads.h"
#include "shell/shell_support.h"

namespace shelltest {
namespace {

using game::Ads;
using game::MyVar;

// The gate of "f6" unbolted: the scene shows, its ending clip plays the escape and shows the
// ending. `lastMoment` runs on the escape's last frame before the ending (the score and the time
// it is to show are set there: the clock counts on while the gate swings open).
void escape(Local& l, const std::function<void()>& lastMoment = {}) {
  Ads* d = game::doc();
  ASSERT_NE(d, nullptr);
  MyVar::open24 = false;
  MyVar::open23 = true;
  d->gotoAndStop("f6");
  rt::Clip* gate = l.findClass("rrSymbol18_914");
  ASSERT_NE(gate, nullptr) << "no gate clip in f6";
  int end = gate->frameOfLabel("end");
  ASSERT_GT(end, 3);
  for (int i = 0; i < 2 * end && gate->currentFrame() < end - 1; ++i) l.stage->advanceFrame();
  ASSERT_EQ(gate->currentFrame(), end - 1) << "the escape does not reach its last frame";
  if (lastMoment) lastMoment();
  l.stage->advanceFrame();
  ASSERT_EQ(l.label(), "finalpages") << "the escape's end shows no ending";
}

class Ending : public ::testing::Test {
 protected:
  void SetUp() override {
    l = std::make_unique<Local>();
    l->newGame();
    d = game::doc();
    ASSERT_NE(d, nullptr);
  }
  void escape(const std::function<void()>& lastMoment = {}) {
    ASSERT_NO_FATAL_FAILURE(shelltest::escape(*l, lastMoment));
  }
  std::unique_ptr<Local> l;
  Ads* d = nullptr;
};

TEST_F(Ending, ShowsTheScoreAsPlainDigitsAndStopsEverything) {
  l->advance(3000);
  l->sim->ads.takeCalls();
  escape([&] { d->score = 1234567; });
  ASSERT_EQ(l->label(), "finalpages");
  ASSERT_NE(d->total_txt, nullptr);
  EXPECT_EQ(d->total_txt->text, "1234567");
  EXPECT_FALSE(l->sim->audio.musicPlaying());
  EXPECT_FALSE(d->gametimeStart);
  EXPECT_EQ(d->timeCnt, testsupport::kBreakSeconds);
  EXPECT_EQ(d->tInt, 0);
  auto calls = l->sim->ads.takeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "destroyBanner"), calls.end());
  int t = d->timerunss;
  l->advance(3000);
  EXPECT_EQ(d->timerunss, t);
  EXPECT_EQ(d->timeCnt, testsupport::kBreakSeconds);
}

// A damaged store with a score and a play time at the very top of the integer range: the
// clock stops counting there instead of running over into negative numbers.
TEST(EndingOfADamagedStore, ScoreAndPlayTimeStopAtTheTopOfTheirRange) {
  auto disk = std::make_shared<platform::MemoryDisk>();
  disk->copy = R"({"lastFrame": 4, "score": 2147483640, "timerunss": 2147483646, "timeCnt": 300})";
  Local l(disk);
  ASSERT_NO_FATAL_FAILURE(l.continueGame("main"));
  Ads* d = game::doc();
  EXPECT_EQ(d->score, 2147483640);
  EXPECT_EQ(d->timerunss, 2147483646);
  l.advance(5000);
  EXPECT_EQ(d->timerunss, 2147483647);
  EXPECT_EQ(d->score, 2147483647);
  EXPECT_EQ(d->min, "35791394");
  EXPECT_EQ(d->sec, "07");
  auto* clock = dynamic_cast<rt::TextField*>(l.find("tmt/timer_txt"));
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->text, "35791394:07");
  EXPECT_EQ(d->timeCnt, 295);  // the break countdown goes on as ever
  ASSERT_NO_FATAL_FAILURE(escape(l));
  ASSERT_EQ(l.label(), "finalpages");
  EXPECT_EQ(d->total_txt->text, "2147483647");
}

// The time played stands beside the score, minutes and seconds as the clock shows them
// (minutes are not capped).
TEST_F(Ending, ShowsTheTimePlayedAsTheClockDoes) {
  struct Case {
    int seconds;
    const char* shown;
  };
  for (Case c : {Case{0, "Time played 00:00"}, Case{425, "Time played 07:05"},
                 Case{6000, "Time played 100:00"}}) {
    escape([&] { d->timerunss = c.seconds; });
    ASSERT_NE(d->time_txt, nullptr);
    EXPECT_EQ(d->time_txt->text, c.shown) << c.seconds;
  }
}

TEST_F(Ending, ZeroScoreShowsOneDigit) {
  escape([&] { d->score = 0; });
  EXPECT_EQ(d->total_txt->text, "0");
}

TEST_F(Ending, PlayAgainResetsTheGameAndOffersNoContinue) {
  // A game with progress, in the store's memory too.
  MyVar::open5 = true;
  MyVar::MArr3 = {0, 2};
  MyVar::array = {7, 9};
  MyVar::bgf = 3;
  ASSERT_TRUE(l->tap(d->Right_btn));
  l->advance(5000);
  escape();
  ASSERT_TRUE(l->tap(l->find("again_btn")));
  EXPECT_EQ(l->label(), "playpage");
  EXPECT_EQ(d->score, 0);
  EXPECT_EQ(d->timerunss, 0);
  EXPECT_FALSE(d->once);
  EXPECT_TRUE(d->array.empty());
  EXPECT_FALSE(d->gametimeStart);
  EXPECT_EQ(MyVar::so->size(), 0u);
  EXPECT_FALSE(l->disk->copy.has_value());
  // Every record field is back at its start value.
  json now = recordSnapshot();
  MyVar::reset_fun();
  EXPECT_EQ(now, recordSnapshot());
  // No Continue; the next game starts with the introduction.
  EXPECT_EQ(l->find("loadbtn")->currentFrame(), 1);
  EXPECT_FALSE(l->find("loadbtn")->hasAnyListener());
  ASSERT_TRUE(l->tap(l->find("play_btn")));
  l->advance(400);
  EXPECT_EQ(l->label(), "inst");
  l->advance(600);
  ASSERT_TRUE(l->tap(l->find("next_btn")));
  l->advance(400);
  EXPECT_EQ(l->label(), "main");
  EXPECT_EQ(d->timerunss, 0);
  l->advance(2000);
  EXPECT_EQ(d->timerunss, 2);
  EXPECT_EQ(d->score, 14);
}

// The escape turns the break timer off for good in that game; the next game, begun with Play
// again and Next, has its breaks again.
TEST_F(Ending, TheSecondGameAfterPlayAgainHasItsBreak) {
  escape();
  ASSERT_TRUE(d->gameStatus);
  ASSERT_TRUE(l->tap(l->find("again_btn")));
  ASSERT_NO_FATAL_FAILURE(l->playFromMenu());
  EXPECT_FALSE(d->gameStatus);
  l->advance((testsupport::kBreakSeconds - 2) * 1000.0);
  EXPECT_NE(d->nMc->currentLabel(), "adv") << "a break before its time";
  EXPECT_EQ(d->timeCnt, 2);
  l->advance(3000);
  EXPECT_EQ(d->nMc->currentLabel(), "adv") << "no break in the second game";
}

// Once a game has ended the track exists, but no game is in progress: returning from the
// background on the ending, on the menu and in the introduction brings no music back.
TEST_F(Ending, ReturningWithNoGameInProgressStartsNoMusic) {
  auto awayAndBack = [&](const char* where) {
    l->sim->app.deactivate.emit();
    l->sim->app.activate.emit();
    EXPECT_FALSE(l->sim->audio.musicPlaying()) << where;
  };
  ASSERT_TRUE(l->sim->audio.musicPlaying());
  escape();
  awayAndBack("ending");
  ASSERT_TRUE(l->tap(l->find("again_btn")));
  ASSERT_EQ(l->label(), "playpage");
  awayAndBack("menu");
  ASSERT_TRUE(l->tap(l->find("play_btn")));
  l->advance(1000);
  ASSERT_EQ(l->label(), "inst");
  awayAndBack("introduction");
}

TEST_F(Ending, MusicSwitchedOffSurvivesPlayAgain) {
  ASSERT_TRUE(l->tap(d->mute_btn));
  l->advance(100);
  ASSERT_TRUE(l->tap(l->find("mute_bg/bg_snd")));
  ASSERT_TRUE(d->bg_mut);
  ASSERT_TRUE(l->tap(l->find("mute_bg/cls")));
  l->advance(100);
  escape();
  ASSERT_TRUE(l->tap(l->find("again_btn")));
  ASSERT_NO_FATAL_FAILURE(l->playFromMenu());
  EXPECT_TRUE(d->bg_mut);
  EXPECT_FALSE(l->sim->audio.musicPlaying());
  EXPECT_EQ(l->find("mute_bg/bg_snd")->currentFrame(), 2);
}

TEST_F(Ending, SecondPressOnTheMuteButtonWhileOpenDoesNothing) {
  rt::TouchEvent e{rt::TouchKind::Press};
  d->mutefun(e);
  l->advance(100);
  ASSERT_FALSE(d->inputLocked());
  d->mutefun(e);
  EXPECT_FALSE(d->inputLocked());
  EXPECT_EQ(l->stage->runningTweens(), 0);
  EXPECT_TRUE(d->mutStart);
}

TEST_F(Ending, LeavingOnTheEndingSavesAFinishedGameWithTheBreakTimerOff) {
  escape();
  l->sim->app.deactivate.emit();
  ASSERT_TRUE(l->disk->copy.has_value());
  EXPECT_NE(l->disk->copy->find("\"gameStatus\": true"), std::string::npos) << *l->disk->copy;
  // Relaunch on the same device: Continue goes back through the open gate to the ending.
  auto disk = l->disk;
  l.reset();
  l = std::make_unique<Local>(disk);
  ASSERT_NO_FATAL_FAILURE(l->continueGame("finalpages"));
  Ads* a = game::doc();
  EXPECT_TRUE(a->gameStatus);
  double cnt = a->timeCnt;
  l->advance(3000);
  EXPECT_EQ(a->timeCnt, cnt);
}

// A finished game's store continued in a scene (the ending's flag kept, the gate's not): the
// break timer runs but skips every second, the clock counts.
TEST(EndingOfAStoredGame, AFinishedGameContinuedInASceneHasNoBreak) {
  auto disk = std::make_shared<platform::MemoryDisk>();
  disk->copy = R"({"lastFrame": 4, "gameStatus": true, "timeCnt": 3, "timerunss": 60})";
  Local l(disk);
  ASSERT_NO_FATAL_FAILURE(l.continueGame("main"));
  Ads* a = game::doc();
  EXPECT_TRUE(a->gameStatus);
  l.advance(5000);
  EXPECT_EQ(a->timeCnt, 3);
  EXPECT_NE(a->tInt, 0);  // running, but skipping
  EXPECT_NE(a->nMc->currentLabel(), "adv");
  int t = a->timerunss;
  l.advance(2000);
  EXPECT_EQ(a->timerunss, t + 2);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

bool called(const std::vector<std::string>& calls, const std::string& c) {
  return std::find(calls.begin(), calls.end(), c) != calls.end();
}

// A failed smart banner is replaced by a standard one, and smart requests are ignored from then
// on; the ending removes the banner, and no re-request waiting from the game asks for another.
TEST_F(Ending, FallbackBannerLastsUntilTheEnding) {
  l->sim->ads.setMode("nofill");
  d->showSmartBanner();
  l->advance(600);  // the smart banner fails
  EXPECT_FALSE(d->smartVis1);
  l->advance(1000);  // the standard one is asked for a second later
  EXPECT_TRUE(d->smartVis2);
  EXPECT_TRUE(called(l->sim->ads.takeCalls(), "showBanner standard center bottom"));
  d->banner_new();  // the network is back: ignored while the fallback stands
  EXPECT_FALSE(called(l->sim->ads.takeCalls(), "showBanner smart center bottom"));
  l->advance(600);  // the standard banner has failed too; its re-request waits 2 s
  escape();
  EXPECT_FALSE(d->smartVis2);
  EXPECT_TRUE(called(l->sim->ads.takeCalls(), "destroyBanner"));
  l->advance(120000);
  for (const std::string& c : l->sim->ads.takeCalls()) EXPECT_EQ(c.rfind("showBanner", 0), std::string::npos) << c;
}

// The ending's countdown shows the interstitial preloaded after the splash's at its frame 94
// and is gone at frame 100; the ending's links open their pages.
TEST_F(Ending, CountdownShowsThePreloadedAdAndTheLinksOpen) {
  l->advance(2000);  // the interstitial preloaded after the splash's has arrived
  escape();
  l->sim->ads.takeCalls();
  rt::Clip* host = l->find("links/adCount");
  ASSERT_NE(host, nullptr);
  rt::Clip* count = host->child("count");
  ASSERT_NE(count, nullptr);
  for (int i = 0; i < 200 && count->currentFrame() < 93; ++i) l->stage->advanceFrame();
  ASSERT_EQ(count->currentFrame(), 93) << "the ending's countdown does not reach its frame 93";
  EXPECT_FALSE(l->sim->ads.interstitialShown());
  l->stage->advanceFrame();
  EXPECT_TRUE(l->sim->ads.interstitialShown());
  EXPECT_EQ(d->ctxt->text, "true");
  for (int i = 0; i < 10; ++i) l->stage->advanceFrame();
  EXPECT_EQ(host->currentLabel(), "ends");
  EXPECT_EQ(host->child("count"), nullptr);
  ASSERT_TRUE(l->sim->ads.closeInterstitial());
  ASSERT_TRUE(l->tap(l->find("links/otherGame/store")));
  ASSERT_TRUE(l->tap(l->find("links/moreGames")));
  ASSERT_TRUE(l->tap(l->find("rateBtn")));
  EXPECT_EQ(l->sim->browser.urls(),
            std::vector<std::string>({l->sim->settings.otherGameUrl, l->sim->settings.makerStoreUrl,
                                      l->sim->settings.ratingUrl}));
  // Quit from the ending: a finished game is saved, the app ends.
  ASSERT_TRUE(l->tap(l->find("links/exitClip/okBtn")));
  EXPECT_TRUE(l->sim->app.quitRequested());
  ASSERT_TRUE(l->disk->copy.has_value());
  EXPECT_NE(l->disk->copy->find("\"gameStatus\": true"), std::string::npos);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// The callers of the banner and interstitial operations, moment by moment: a dismissed
// interstitial is replaced by a preloaded one, Continue shows the smart banner, the ending and
// Play again remove it.
TEST(AdCallers, EachMomentMakesItsCall) {
  auto disk = std::make_shared<platform::MemoryDisk>();
  {
    Local l(disk);
    l.advance(kSplashMs);
    ASSERT_TRUE(l.sim->ads.interstitialShown());
    l.sim->ads.takeCalls();
    ASSERT_TRUE(l.sim->ads.closeInterstitial());
    EXPECT_EQ(l.sim->ads.takeCalls(), std::vector<std::string>({"loadInterstitial manual"}));
    ASSERT_TRUE(l.tap(l.find("play_btn")));
    l.advance(1000);
    ASSERT_TRUE(l.tap(l.find("next_btn")));
    l.advance(400);
    EXPECT_TRUE(called(l.sim->ads.takeCalls(), "showBanner smart center bottom"));
    l.sim->app.deactivate.emit();  // saved
  }
  Local l(disk);
  l.advance(kSplashMs);
  l.sim->ads.closeInterstitial();
  l.sim->ads.takeCalls();
  ASSERT_TRUE(l.tap(l.find("loadbtn")));
  EXPECT_TRUE(called(l.sim->ads.takeCalls(), "showBanner smart center bottom"));
  l.advance(300);
  ASSERT_EQ(l.label(), "main");
  ASSERT_NO_FATAL_FAILURE(escape(l));
  EXPECT_TRUE(called(l.sim->ads.takeCalls(), "destroyBanner"));
  ASSERT_TRUE(l.tap(l.find("again_btn")));
  EXPECT_TRUE(called(l.sim->ads.takeCalls(), "destroyBanner"));
  EXPECT_EQ(l.label(), "playpage");
}

}  // namespace
}  // namespace shelltest
