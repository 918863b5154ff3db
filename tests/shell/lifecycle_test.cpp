// The app lifecycle: leaving, returning and keys, on every platform the game ships for, and the
// break countdown frozen while the app is away.
#include "shell/Ads.h"
#include "shell/shell_support.h"

namespace shelltest {
namespace {

using game::Ads;

class Lifecycle : public ::testing::TestWithParam<const char*> {};

// Leaving saves and silences on the desktop and in the browser as on phones.
TEST_P(Lifecycle, LeavingSavesAndSilencesOnEveryPlatform) {
  Local l(std::make_shared<platform::MemoryDisk>(), GetParam());
  l.newGame();
  ASSERT_TRUE(l.sim->audio.musicPlaying());
  l.sim->app.deactivate.emit();
  EXPECT_FALSE(l.sim->audio.musicPlaying());
  ASSERT_TRUE(l.disk->copy.has_value());
  EXPECT_NE(l.disk->copy->find("\"lastFrame\""), std::string::npos);
  EXPECT_TRUE(game::doc()->timedeactive);
  l.sim->app.activate.emit();
  EXPECT_TRUE(l.sim->app.keepAwake());
  EXPECT_TRUE(l.sim->audio.musicPlaying());
  EXPECT_FALSE(game::doc()->timedeactive);
}

TEST_P(Lifecycle, BackKeySavesThenLeaves) {
  Local l(std::make_shared<platform::MemoryDisk>(), GetParam());
  l.newGame();
  ASSERT_TRUE(l.tap(game::doc()->Right_btn));
  l.sim->app.pressBack();
  EXPECT_TRUE(l.sim->app.quitRequested());
  ASSERT_TRUE(l.disk->copy.has_value());
  EXPECT_NE(l.disk->copy->find("\"lastFrame\": 5"), std::string::npos) << *l.disk->copy;
}

INSTANTIATE_TEST_SUITE_P(Platforms, Lifecycle, ::testing::Values("ARM", "x86_64", "wasm32"));

class BreakCountdown : public ::testing::Test {
 protected:
  void SetUp() override {
    l.newGame();
    d = game::doc();
    d->timeCnt = 1;
    l.advance(1000);
    ASSERT_EQ(d->nMc->currentLabel(), "adv");
    ins = d->nMc->child("ins");
    ASSERT_NE(ins, nullptr);
  }
  void advanceTo(int frame) {
    for (int i = 0; i < 300 && ins->currentFrame() < frame; ++i) l.stage->advanceFrame();
    ASSERT_EQ(ins->currentFrame(), frame) << "the break's countdown does not reach frame " << frame;
  }
  Local l;
  Ads* d = nullptr;
  rt::Clip* ins = nullptr;
};

TEST_F(BreakCountdown, FrozenWhileAwayAtFrame50) {
  ASSERT_NO_FATAL_FAILURE(advanceTo(50));
  l.sim->app.deactivate.emit();
  EXPECT_TRUE(d->adStatus);
  l.advance(3000);
  EXPECT_EQ(ins->currentFrame(), 50);
  l.sim->app.activate.emit();
  EXPECT_FALSE(d->adStatus);
  l.advance(200);
  EXPECT_GT(ins->currentFrame(), 50);
  // It runs to its end: the break is over and the countdown goes on from the whole interval.
  for (int i = 0; i < 200 && d->nMc->currentLabel() == "adv"; ++i) l.stage->advanceFrame();
  EXPECT_EQ(d->nMc->currentLabel(), "ends");
  EXPECT_EQ(d->timeCnt, testsupport::kBreakSeconds);
  l.advance(1000);
  EXPECT_EQ(d->timeCnt, 479);
}

// Sent away on frames 2 to 88 (a break shows from about frame 14) the countdown waits where it
// stands; from frame 89 on it runs out while the app is away.
class BreakCountdownAway : public BreakCountdown, public ::testing::WithParamInterface<int> {};

TEST_P(BreakCountdownAway, FrozenOnlyUpToFrame88) {
  const int at = GetParam();
  const bool frozen = at <= 88;
  ASSERT_NO_FATAL_FAILURE(advanceTo(at));
  l.sim->app.deactivate.emit();
  EXPECT_EQ(d->adStatus, frozen);
  l.stage->advanceFrame();
  if (frozen)
    EXPECT_EQ(ins->currentFrame(), at);
  else
    EXPECT_EQ(d->nMc->child("ins") ? d->nMc->child("ins")->currentFrame() : -1, at + 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, BreakCountdownAway, ::testing::Values(20, 88, 89, 98));

TEST_F(BreakCountdown, NotFrozenPastFrame88) {
  ASSERT_NO_FATAL_FAILURE(advanceTo(100));
  l.sim->app.deactivate.emit();
  EXPECT_FALSE(d->adStatus);
  l.advance(1000);
  EXPECT_EQ(d->nMc->currentLabel(), "ends");
  auto calls = l.sim->ads.takeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "loadInterstitial auto"), calls.end());
}

}  // namespace
}  // namespace shelltest
