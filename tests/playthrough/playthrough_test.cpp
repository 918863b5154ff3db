// The play-through: the game played from the menu along the route in route.txt, with a player's
// commands only and the extensions on their defaults, checking after every step what it must
// have changed (and that nothing else changed), and at the end the state the route leaves. A
// second run leaves the app and continues the saved game every few dozen steps.
//
// The route is the whole game: every room's close-ups, every loose pickup, every page of the
// inspection panel and all seven locks, out through the gate to the ending screen, where every
// progress flag of the record is set, the bar is empty, every hotspot list is empty but the
// Workshop's hotspot 7 (which nothing retires) and the score is seven points a counted second.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "playthrough/player.h"
#include "playthrough/route.h"

namespace playthrough {
namespace {

const std::string kRoot = ESCAPE_ASSETS "/..";

std::string describe(const std::set<std::string>& s) {
  std::string out;
  for (const auto& x : s) out += (out.empty() ? "" : " ") + x;
  return out.empty() ? "(none)" : out;
}

std::set<std::string> minus(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::set<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
  return out;
}

Route loadRoute() {
  Route r;
  std::string error;
  std::string text = testsupport::readFile(kRoot + "/tests/playthrough/route.txt");
  EXPECT_FALSE(text.empty()) << "tests/playthrough/route.txt cannot be read";
  EXPECT_TRUE(parseRoute(text, r, error)) << "route.txt: " << error;
  return r;
}

// The state after a step against the state before it and what the step says it changes.
void checkStep(const Step& s, const Snapshot& b, const Snapshot& a, Player& p) {
  const std::string at = "route line " + std::to_string(s.line) + " (" + s.text + ")";
  std::set<int> bar = b.bar;
  for (int id : s.checks.gained) {
    EXPECT_EQ(b.bar.count(id), 0u) << at << ": item " << id << " was held already";
    bar.insert(id);
  }
  for (int id : s.checks.lost) {
    EXPECT_EQ(b.bar.count(id), 1u) << at << ": item " << id << " was not held";
    bar.erase(id);
  }
  EXPECT_EQ(a.bar, bar) << at << ": the bar";
  for (int k = 1; k <= 7; ++k) {
    std::vector<int> list = b.lists.at(k);
    auto r = s.checks.retired.find(k);
    if (r != s.checks.retired.end())
      for (int h : r->second) {
        auto it = std::find(list.begin(), list.end(), h);
        EXPECT_NE(it, list.end()) << at << ": hotspot " << h << " of " << sceneNames()[k - 1] << " was retired already";
        if (it != list.end()) list.erase(it);
      }
    auto ad = s.checks.added.find(k);
    if (ad != s.checks.added.end()) list.insert(list.end(), ad->second.begin(), ad->second.end());
    EXPECT_EQ(a.lists.at(k), list) << at << ": the hotspot list of " << sceneNames()[k - 1];
  }
  EXPECT_TRUE(minus(b.set, a.set).empty()) << at << ": flags went back: " << describe(minus(b.set, a.set));
  EXPECT_EQ(describe(minus(a.set, b.set)), describe(s.checks.flags)) << at << ": the progress flags it sets";
  for (const auto& [name, v] : s.checks.counters) EXPECT_EQ(p.get("MyVar." + name), v) << at << ": " << name;
  if (!s.checks.screen.empty()) EXPECT_EQ(a.screen, s.checks.screen) << at;
}

struct RunResult {
  double wallMs = 0;
  int breaks = 0, interstitials = 0, relaunches = 0;
  Snapshot end;
  std::vector<std::string> saidAtEnd;  // what a screen reader heard last
  std::string scoreText, timeText;     // the ending's texts
};

// Plays the whole route; with `leaveEvery` > 0 the game is left and continued at the first
// resting point once that many steps have passed since the last time.
// With `byName`, every tap must land on a named place of the accessibility layer, and the play
// by names is written there.
RunResult playRoute(const Route& route, int leaveEvery, Player::Hands hands = Player::Hands::Touch,
                    std::vector<std::string>* byName = nullptr) {
  auto t0 = std::chrono::steady_clock::now();
  testsupport::TempDir dir;
  std::vector<std::string> flags = progressFlags(kRoot + "/state/MyVar.h");
  EXPECT_GT(flags.size(), 200u) << "the record's flags could not be read from state/MyVar.h";
  Player p(dir.path(), flags, hands);
  p.pressByName(byName);
  RunResult out;
  int sinceLeft = 0;
  Snapshot before = p.snapshot();
  for (const Step& s : route.steps) {
    p.play(s);
    Snapshot after = p.snapshot();
    checkStep(s, before, after, p);
    before = after;
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "stopped after route line " << s.line;
      return out;
    }
    if (leaveEvery > 0 && ++sinceLeft >= leaveEvery && p.atRest()) {
      p.leaveAndContinue();
      sinceLeft = 0;
      EXPECT_TRUE(p.snapshot() == after) << "the continued game differs from the one left after route line " << s.line;
    }
  }

  const Final& f = route.end;
  Snapshot end = p.snapshot();
  if (!f.screen.empty()) EXPECT_EQ(end.screen, f.screen) << "the screen at the end";
  if (f.hasBar) EXPECT_EQ(end.bar, f.bar) << "the bar at the end";
  for (const auto& [k, list] : f.lists) EXPECT_EQ(end.lists[k], list) << "the hotspot list of " << sceneNames()[k - 1];
  if (f.hasUnset) {
    std::set<std::string> all(flags.begin(), flags.end());
    EXPECT_EQ(describe(minus(all, end.set)), describe(f.unset)) << "the progress flags left unset";
  }
  // Seven points for every second the clock counted, and the clock counted the time played:
  // all of it but the breaks (each under 5 s) and the first moments of each entry.
  int counted = p.get("Ads.timerunss").get<int>();
  int score = p.get("Ads.score").get<int>();
  EXPECT_EQ(score, 7 * counted);
  double played = p.playedMs() / 1000;
  EXPECT_LE(counted, played + 1);
  EXPECT_GE(counted, played - 5 * p.breaks() - 2 * (p.relaunches() + 1));
  if (f.score) EXPECT_EQ(p.cmd("text total_txt")["text"], std::to_string(score)) << "the score on the ending";
  const json heard = p.cmd("said");
  for (const json& line : heard["said"]) out.saidAtEnd.push_back(line.get<std::string>());
  out.scoreText = p.cmd("text total_txt")["text"].get<std::string>();
  out.timeText = p.cmd("text time_txt")["text"].get<std::string>();
  out.breaks = p.breaks();
  out.interstitials = p.interstitials();
  out.relaunches = p.relaunches();
  out.end = end;
  out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return out;
}

// ---------------------------------------------------------------- the route file itself

TEST(RouteFile, ReadsTheShippedRoute) {
  Route r = loadRoute();
  EXPECT_GT(r.steps.size(), 50u);
  EXPECT_EQ(r.steps.front().action, "newgame");
  // The whole game: it ends on the ending screen with no progress flag left unset.
  EXPECT_EQ(r.end.screen, "finalpages");
  EXPECT_TRUE(r.end.score);
  EXPECT_TRUE(r.end.hasUnset && r.end.unset.empty());
  EXPECT_TRUE(r.end.hasBar && r.end.bar.empty());
}

struct BadRoute {
  const char* what;
  const char* text;
  const char* error;
};

void PrintTo(const BadRoute& c, std::ostream* os) { *os << c.what; }

class RouteErrors : public ::testing::TestWithParam<BadRoute> {};

TEST_P(RouteErrors, NameTheLineAndWhatIsWrong) {
  Route r;
  std::string error;
  EXPECT_FALSE(parseRoute(GetParam().text, r, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    RouteFile, RouteErrors,
    ::testing::Values(
        BadRoute{"Empty", "# nothing\n\n", "the route has no steps"},
        BadRoute{"UnknownStep", "newgame\njump f1\n", "line 2: unknown step: jump"},
        BadRoute{"NoScene", "walk f9\n", "line 1: no scene f9"},
        BadRoute{"BadItem", "use 62 f1.v3/mc\n", "line 1: not an item id: 62"},
        BadRoute{"BadCheck", "tap f1.d1 | +0\n", "line 1: not an item id: +0"},
        BadRoute{"BadHotspot", "tap f1.d1 | f1-12\n", "line 1: not a hotspot number: f1-12"},
        BadRoute{"ChecksAlone", "newgame\n  | open5\n", "line 2: checks without a step"},
        BadRoute{"StepAfterFinal", "newgame\nfinal bar 1\nback\n", "line 3: a step after the final lines"},
        BadRoute{"TooManyTaps", "tap f1.v9/d1 40\n", "line 1: tap PATH [1..20 times], not 40"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RouteFile, PathsNameTheScenesHotspotsViewsAndThePanelPage) {
  EXPECT_EQ(expandPath("f6.v1/mc"), "@Symbol52_862/m1/view/mc");
  EXPECT_EQ(expandPath("main.d3"), "@Symbol9_91/d3");
  EXPECT_EQ(expandPath("f1.m7/pt1"), "@Symbol15_560/m7/pt1");
  EXPECT_EQ(expandPath("f6.ani12/pt5"), "@Symbol52_862/ani12/pt5");
  EXPECT_EQ(expandPath("page/mc1"), "panel/page/mc1");
  EXPECT_EQ(expandPath("Right_btn"), "Right_btn");
}

// ---------------------------------------------------------------- the play-through

// From the menu to the ending screen; every place the route taps is one a screen reader finds
// by its name, and the ending's time and score are said as the screen shows them. With
// ESCAPE_NAMES_ROUTE set, the same play by names is written to that file (for the page's
// test that plays the game through its accessibility layer alone).
TEST(PlayThrough, FromTheMenuToTheEndingScreen) {
  Route route = loadRoute();
  ASSERT_FALSE(::testing::Test::HasFailure());
  std::vector<std::string> byName;
  RunResult r = playRoute(route, 0, Player::Hands::Touch, &byName);
  EXPECT_NE(std::find(r.saidAtEnd.begin(), r.saidAtEnd.end(),
                      "You escaped! Your score " + r.scoreText + ". " + r.timeText + "."),
            r.saidAtEnd.end())
      << "said last: " << ::testing::PrintToString(r.saidAtEnd);
  if (const char* file = std::getenv("ESCAPE_NAMES_ROUTE")) {
    std::ofstream out(file);
    out << "# The play-through's route as a player by names plays it: press NAME [#K] presses the\n"
           "# K-th place of that name in reading order, wait MS does nothing for MS ms of game time.\n";
    for (const std::string& line : byName) out << line << "\n";
    EXPECT_TRUE(out.good()) << "cannot write " << file;
  }
  std::cout << "play-through: " << route.steps.size() << " steps in " << r.wallMs << " ms wall time, "
            << r.breaks << " break(s), " << r.interstitials << " interstitial(s) closed\n";
  EXPECT_GE(r.breaks, 1) << "the route waits long enough for a break screen";
  EXPECT_EQ(r.end.screen, "finalpages");
}

// The same route, leaving the app and continuing the saved game every few dozen steps: each
// continued game is the one left, and the route's end checks hold as for the straight run.
TEST(PlayThrough, LeavingAndContinuingEveryFewDozenStepsReachesTheSameEnd) {
  Route route = loadRoute();
  ASSERT_FALSE(::testing::Test::HasFailure());
  RunResult r = playRoute(route, 24);
  std::cout << "play-through with relaunches: " << r.relaunches << " relaunch(es) in " << r.wallMs
            << " ms wall time\n";
  EXPECT_GE(r.relaunches, 2);
}

// The same route played with the keyboard alone, as a switch device plays it: every tap of it
// (Play and Next, the arrows, the bar and its scroll buttons, every close-up, lock, dial and
// tile, the panel's pages, the interstitials' close buttons) made by Tab or Shift+Tab until the
// focus ring stands on what the finger would have hit, then Enter. The route's checks and end
// hold as for the finger.
TEST(PlayThrough, WithTabShiftTabAndEnterAloneReachesTheSameEnd) {
  Route route = loadRoute();
  ASSERT_FALSE(::testing::Test::HasFailure());
  RunResult r = playRoute(route, 0, Player::Hands::Keyboard);
  std::cout << "play-through by keyboard: " << route.steps.size() << " steps in " << r.wallMs << " ms wall time\n";
  EXPECT_EQ(r.end.screen, "finalpages");
}

}  // namespace
}  // namespace playthrough
