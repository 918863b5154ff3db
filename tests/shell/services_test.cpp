// The shell's calls into the outside services: banners and their fallback, the hint offer with
// its video, the rate buttons.
#include "frontend/startup.h"
#include "shell/shell_support.h"

namespace shelltest {
namespace {

const char* kYes = "watch_vid/@Symbol2copy20_555/vid_Btn";
const char* kNo = "watch_vid/@Symbol2copy20_555/vidNo_Btn";
// The built-in walkthrough: the hints page in the assets folder, opened as a local file.
const std::string kWalkthrough = frontend::fileAddress(ESCAPE_ASSETS "/hints.html");

bool has(const json& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

TEST(Services, HintYesPlaysAVideoThenOpensTheWalkthroughAndLaterGoesStraightThere) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.tap("walk_btn");
  EXPECT_EQ(g.get("MyVar.Hint_clicked"), true);
  g.cmd("ext video calls");
  g.tap(kYes);
  EXPECT_TRUE(has(g.cmd("ext video calls")["calls"], "requestVideo vz3f9d2c8e"));
  EXPECT_TRUE(g.clip("watch_vid")["visible"].get<bool>());  // up until the video answers
  g.wait(600);                                              // filled: the game shows it
  EXPECT_TRUE(has(g.cmd("ext video calls")["calls"], "show 1"));
  g.cmd("ext video event closed");
  EXPECT_EQ(g.cmd("opened")["urls"], json::array({kWalkthrough}));
  EXPECT_FALSE(g.clip("watch_vid")["visible"].get<bool>());
  EXPECT_EQ(g.get("MyVar.Hint_clicked"), false);
  EXPECT_EQ(g.get("MyVar.screenDismiss"), true);
  // The second time, yes opens the page at once, with no video.
  g.tap("walk_btn");
  g.tap(kYes);
  EXPECT_TRUE(g.cmd("ext video calls")["calls"].empty());
  EXPECT_EQ(g.cmd("opened")["urls"].size(), 2u);
  EXPECT_FALSE(g.clip("watch_vid")["visible"].get<bool>());
}

TEST(Services, HintWithoutAVideoOpensTheWalkthrough) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.cmd("ext video nofill");
  g.tap("walk_btn");
  g.tap(kYes);
  g.wait(600);
  EXPECT_EQ(g.cmd("opened")["urls"], json::array({kWalkthrough}));
  EXPECT_FALSE(g.clip("watch_vid")["visible"].get<bool>());
  EXPECT_EQ(g.get("MyVar.Hint_clicked"), false);
  // No network: yes asks for no video.
  g.tap("walk_btn");
  g.cmd("set MyVar.monVal true");
  g.cmd("ext video calls");
  g.tap(kYes);
  EXPECT_TRUE(g.cmd("ext video calls")["calls"].empty());
  EXPECT_TRUE(g.clip("watch_vid")["visible"].get<bool>());
  g.tap(kNo);
  EXPECT_FALSE(g.clip("watch_vid")["visible"].get<bool>());
}

TEST(Services, FailedSmartBannerFallsBackToAStandardOneUntilTheGameEnds) {
  TempDir dir;
  Player g(dir.path());
  g.toMenu();
  g.cmd("ext ads nofill");
  g.tap("play_btn");
  g.wait(1000);
  g.cmd("ext ads calls");
  g.tap("next_btn");
  g.wait(600);  // the smart banner has failed; the standard one is asked for a second later
  json calls = g.cmd("ext ads calls")["calls"];
  EXPECT_TRUE(has(calls, "showBanner smart center bottom"));
  EXPECT_FALSE(has(calls, "showBanner standard center bottom"));
  EXPECT_EQ(g.text("ftxt"), "Fail");
  g.wait(1000);
  calls = g.cmd("ext ads calls")["calls"];
  EXPECT_TRUE(has(calls, "showBanner standard center bottom"));
  EXPECT_EQ(g.get("Ads.smartVis2"), true);
  // The network comes back: the smart banner request is ignored while the fallback stands.
  g.cmd("network offline");
  g.cmd("network online");
  calls = g.cmd("ext ads calls")["calls"];
  EXPECT_FALSE(has(calls, "showBanner smart center bottom"));
}

TEST(Services, RateButtonsOpenTheRatingPage) {
  TempDir dir;
  Player g(dir.path());
  g.toMenu();
  json calls = g.cmd("ext rating calls")["calls"];
  EXPECT_TRUE(has(calls, "create 0 3 0"));
  g.tap("rateBtn");
  EXPECT_TRUE(has(g.cmd("ext rating calls")["calls"], "openRatingPage"));
  g.tap("play_btn");
  g.wait(1000);
  g.tap("rateBtn");  // the introduction's
  EXPECT_TRUE(has(g.cmd("ext rating calls")["calls"], "openRatingPage"));
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// The calls an extension got while the clock ran `ms` in steps of `stepMs`: each call with the
// time of the step it came in.
struct TimedCall {
  double t;
  std::string call;
};
std::vector<TimedCall> callsOver(Player& g, const std::string& ext, int ms, int stepMs) {
  std::vector<TimedCall> out;
  for (int done = 0; done < ms; done += stepMs) {
    double t = g.cmd("wait " + std::to_string(stepMs))["t"].get<double>();
    json calls = g.cmd("ext " + ext + " calls")["calls"];
    for (const auto& c : calls) out.push_back({t, c.get<std::string>()});
  }
  return out;
}
std::vector<double> timesOf(const std::vector<TimedCall>& calls, const std::string& prefix) {
  std::vector<double> t;
  for (const auto& c : calls)
    if (c.call.rfind(prefix, 0) == 0) t.push_back(c.t);
  return t;
}
// The waits between requests grow (each at least as long as the one before, give or take the
// step they were seen in) and reach the longest, a minute.
void expectGrowingSpacing(const std::vector<double>& t, const char* what, double stepMs) {
  ASSERT_GE(t.size(), 5u) << what;
  std::vector<double> gaps;
  for (size_t i = 1; i < t.size(); ++i) gaps.push_back(t[i] - t[i - 1]);
  for (size_t i = 1; i < gaps.size(); ++i) EXPECT_GE(gaps[i], gaps[i - 1] - stepMs) << what << " request " << i + 1;
  EXPECT_LE(gaps.front(), 1000 + stepMs) << what;
  EXPECT_GE(gaps.back(), 60000 - stepMs) << what;
  EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 60000 + stepMs) << what;
}

// Extensions that fail at once, every time (a phone without network whose ad library answers
// before it returns): the game asks again later and later, and goes on being played.
TEST(Services, ExtensionsThatAlwaysFailAtOnceLeaveTheGamePlayable) {
  TempDir dir;
  std::string settings = dir.write("settings.json", R"({"adsMode": "nofill", "videoMode": "nofill", "simDelayMs": 0})");
  Player g(dir.path(), {"--settings", settings});
  g.wait(kSplashMs);
  ASSERT_EQ(g.label(), "playpage");
  g.tap("play_btn");
  g.wait(1000);
  g.tap("next_btn");
  g.wait(400);
  ASSERT_EQ(g.label(), "main");
  int t0 = g.get("Ads.timerunss").get<int>();

  const int kStep = 1000;
  double start = g.cmd("wait 0")["t"].get<double>();
  std::vector<TimedCall> calls = callsOver(g, "ads", 600000, kStep);
  // Ten minutes went by in play: the clock counted all but the four seconds of the break.
  int counted = g.get("Ads.timerunss").get<int>() - t0;
  EXPECT_GE(counted, 594);
  EXPECT_LE(counted, 600);
  std::vector<double> loads = timesOf(calls, "loadInterstitial"), banners = timesOf(calls, "showBanner");
  EXPECT_LE(loads.size(), 20u);
  EXPECT_LE(banners.size(), 20u);
  // The break (at 480 s) loads one interstitial of its own; the spacing is read before it.
  double breakAt = start + 470000;
  std::vector<double> early;
  for (double t : loads)
    if (t < breakAt) early.push_back(t);
  expectGrowingSpacing(early, "interstitial", kStep);
  expectGrowingSpacing(banners, "banner", kStep);
  EXPECT_EQ(g.text("ftxt"), "Fail");

  // Still playable: the hint offer without a video opens the walkthrough, the arrows work.
  g.tap("walk_btn");
  g.tap(kYes);
  g.wait(100);
  EXPECT_EQ(g.cmd("opened")["urls"], json::array({kWalkthrough}));
  EXPECT_FALSE(g.clip("watch_vid")["visible"].get<bool>());
  g.tap("Right_btn");
  EXPECT_EQ(g.label(), "f1");
}

// A failure is answered by one more request after a wait that doubles; an ad that arrives
// brings the wait of its kind back to one second.
TEST(Services, ReRequestsWaitLongerAfterEachFailureAndShortAgainAfterAnAd) {
  TempDir dir;
  Player g(dir.path());
  g.newGame();
  g.cmd("ext ads delay 0");
  g.cmd("ext ads nofill");
  g.wait(1000);
  g.cmd("ext ads calls");
  g.cmd("ext ads event failed interstitial");
  // Asked for again from a timer, not from inside the failure: nothing yet.
  EXPECT_TRUE(g.cmd("ext ads calls")["calls"].empty());
  double start = g.cmd("wait 0")["t"].get<double>();
  std::vector<TimedCall> calls = callsOver(g, "ads", 16000, 250);
  std::vector<double> loads = timesOf(calls, "loadInterstitial manual");
  // 1 s, then 2, 4 and 8 s after each failure in turn.
  ASSERT_EQ(loads.size(), 4u);
  std::vector<double> expected = {1000, 3000, 7000, 15000};
  for (size_t i = 0; i < loads.size(); ++i) EXPECT_NEAR(loads[i] - start, expected[i], 250) << i;
  // An interstitial failure during a game also asks for the standard banner.
  EXPECT_FALSE(timesOf(calls, "showBanner standard center bottom").empty());

  // The next load succeeds: after the failure that follows, the wait is one second again.
  g.cmd("ext ads fill");
  callsOver(g, "ads", 16000, 250);  // the pending re-request is answered with an ad
  g.cmd("ext ads nofill");
  g.cmd("ext ads event failed interstitial");
  calls = callsOver(g, "ads", 1500, 250);
  EXPECT_EQ(timesOf(calls, "loadInterstitial manual").size(), 1u);
}

}  // namespace
}  // namespace shelltest
