// The game clock, the score and the break timer with every pause condition.
#include "shell/shell_support.h"

namespace shelltest {
namespace {

TEST(Clock, HundredCountedSecondsShow0140AndScore700) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  EXPECT_EQ(g.text("tmt/timer_txt"), "00:00");
  ASSERT_EQ(g.get("Ads.timerunss"), 0);
  // The clock started at the entry of "main", less than 400 ms ago.
  g.wait(100000);
  ASSERT_EQ(g.get("Ads.timerunss"), 100);
  EXPECT_EQ(g.text("tmt/timer_txt"), "01:40");
  EXPECT_EQ(g.get("Ads.score"), 700);
  EXPECT_EQ(g.get("Ads.min"), "01");
  EXPECT_EQ(g.get("Ads.sec"), "40");
}

TEST(Clock, LongGamesShowThreeDigitMinutes) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.set("Ads.timerunss", 6059);  // one tick short of 101 minutes
  g.wait(1000);
  EXPECT_EQ(g.text("tmt/timer_txt"), "101:00");
}

// Each pause condition: both clocks skip while it holds, and count again once it is gone.
struct Pause {
  const char* name;
  std::vector<std::string> on, off;
};
// Test listings name a case by its condition.
void PrintTo(const Pause& p, std::ostream* os) { *os << p.name; }

class Pauses : public ::testing::TestWithParam<Pause> {};

TEST_P(Pauses, NothingCountsWhileItHolds) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.wait(2000);
  for (const auto& c : GetParam().on) g.cmd(c);
  json t0 = g.get("Ads.timerunss"), s0 = g.get("Ads.score"), c0 = g.get("Ads.timeCnt");
  g.wait(5000);
  EXPECT_EQ(g.get("Ads.timerunss"), t0);
  EXPECT_EQ(g.get("Ads.score"), s0);
  EXPECT_EQ(g.get("Ads.timeCnt"), c0);
  for (const auto& c : GetParam().off) g.cmd(c);
  g.wait(3000);
  EXPECT_EQ(g.get("Ads.timerunss").get<int>(), t0.get<int>() + 3);
  EXPECT_EQ(g.get("Ads.score").get<int>(), s0.get<int>() + 21);
  EXPECT_EQ(g.get("Ads.timeCnt").get<double>(), c0.get<double>() - 3);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, Pauses,
    ::testing::Values(
        Pause{"MutePanelOpen", {"tap mute_btn", "wait 100"}, {"tap mute_bg/cls", "wait 100"}},
        Pause{"Deactivated", {"event deactivate"}, {"event activate"}},
        Pause{"HintOfferOpen", {"set MyVar.Hint_clicked true"}, {"set MyVar.Hint_clicked false"}},
        Pause{"OfflinePause", {"set MyVar.monVal true"}, {"set MyVar.monVal false"}},
        Pause{"NetworkLost", {"network offline"}, {"network online"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clock, BreakScreenAtThe480thSecondThenCountdownRestarts) {
  TempDir dir;
  Player g(dir.path());
  g.toMenu();
  g.tap("play_btn");
  g.wait(1000);
  g.tap("next_btn");  // the break timer starts here, at the interval
  g.wait((testsupport::kBreakSeconds - 1) * 1000);
  EXPECT_EQ(g.text("txt1"), "1");
  EXPECT_NE(g.clip("nMc")["label"], "adv");
  g.wait(1000);
  EXPECT_EQ(g.clip("nMc")["label"], "adv");
  EXPECT_EQ(g.get("Ads.timeCnt"), double(testsupport::kBreakSeconds));
  EXPECT_EQ(g.text("txt1"), "0");
  // While the break shows, neither clock counts.
  json t = g.get("Ads.timerunss");
  g.wait(3000);
  EXPECT_EQ(g.get("Ads.timerunss"), t);
  EXPECT_EQ(g.get("Ads.timeCnt"), double(testsupport::kBreakSeconds));
  // The countdown clip ends the break (and asks for an interstitial); counting resumes at the interval.
  g.wait(2000);
  EXPECT_EQ(g.clip("nMc")["label"], "ends");
  g.wait(1000);
  EXPECT_LT(g.get("Ads.timeCnt").get<double>(), testsupport::kBreakSeconds);
  EXPECT_GT(g.get("Ads.timerunss").get<int>(), t.get<int>());
  int left = static_cast<int>(g.get("Ads.timeCnt").get<double>());
  EXPECT_GE(left, testsupport::kBreakSeconds - 2);
  EXPECT_EQ(g.text("txt1"), std::to_string(left));
}

TEST(Clock, AfterTheFinalEscapeTheBreakTimerStaysOffButTheClockCounts) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.set("Ads.gameStatus", true);
  json t = g.get("Ads.timerunss"), c = g.get("Ads.timeCnt");
  g.wait(3000);
  EXPECT_EQ(g.get("Ads.timerunss").get<int>(), t.get<int>() + 3);
  EXPECT_EQ(g.get("Ads.timeCnt"), c);
}

}  // namespace
}  // namespace shelltest
