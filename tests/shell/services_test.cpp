// The shell's calls into the outside services: banners and their fallback, the hint offer with
// its video, the rate buttons.
#include "app/startup.h"
#include "shell/shell_support.h"

namespace shelltest {
namespace {

const char* kYes = "watch_vid/@Symbol2copy20_555/vid_Btn";
const char* kNo = "watch_vid/@Symbol2copy20_555/vidNo_Btn";
// The built-in walkthrough: the hints page in the assets folder, opened as a local file.
const std::string kWalkthrough = app::fileAddress(ESCAPE_ASSETS "/hints.html");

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
  g.wait(600);
  json calls = g.cmd("ext ads calls")["calls"];
  EXPECT_TRUE(has(calls, "showBanner smart center bottom"));
  EXPECT_TRUE(has(calls, "showBanner standard center bottom"));
  EXPECT_EQ(g.get("Ads.smartVis2"), true);
  EXPECT_EQ(g.text("ftxt"), "Fail");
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
