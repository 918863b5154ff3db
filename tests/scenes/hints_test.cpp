// The hints page that ships with the game (assets/hints.html): every lock's answer on it is the
// one the game accepts, set as a player reads it (the numbers the dials show, the colours of the
// buttons), and the hint offer's yes leads to the page after the video.
#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

#include "frontend/startup.h"
#include "rt/content.h"
#include "scenes/scene_player.h"
#include "shell/Game.h"

namespace scenetest {
namespace {

const std::string kPage = std::string(ESCAPE_ASSETS) + "/hints.html";

// lock id on the page -> its answer (data-lock / data-answer of the page's answer paragraphs)
std::map<std::string, std::vector<std::string>> pageAnswers() {
  std::string html = testsupport::readFile(kPage);
  std::map<std::string, std::vector<std::string>> out;
  std::regex pair(R"re(data-lock="([^"]+)"\s+data-answer="([^"]+)")re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), pair); it != std::sregex_iterator(); ++it) {
    std::istringstream words((*it)[2].str());
    std::vector<std::string> answer;
    for (std::string w; words >> w;) answer.push_back(w);
    out[(*it)[1].str()] = answer;
  }
  return out;
}

enum class Kind { Dials, Buttons, Tiles };
struct Lock {
  const char* id;  // on the page
  const char* scene;
  int hotspot;
  std::vector<const char*> clues;  // the flags of the clues it needs, stood in for with `set`
  const char* solved;
  Kind kind;
};

void PrintTo(const Lock& l, std::ostream* os) { *os << l.id; }

const std::vector<Lock>& locks() {
  static const std::vector<Lock> all = {
      {"hall-panel", "main", 6, {"tin_hitted"}, "puzzlesolved6", Kind::Buttons},
      {"library-strongbox", "f1", 9, {"clock_hitted"}, "puzzlesolved7", Kind::Dials},
      {"kitchen-safe", "f2", 1, {"seen_1", "seen_2"}, "puzzlesolved5", Kind::Dials},
      {"workshop-safe", "f3", 4, {"dark_hitted"}, "puzzlesolved3", Kind::Dials},
      {"workshop-tiles", "f3", 6, {"open14"}, "puzzlesolved2", Kind::Tiles},
      {"attic-safe", "f5", 4, {"board1_hitted", "glass3_hitted"}, "puzzlesolved4", Kind::Dials},
      {"gate-safe", "f6", 9, {"honey_hitted"}, "puzzlesolved1", Kind::Dials},
  };
  return all;
}

// The drawn content, to read what a dial shows on a frame.
const rt::Library& library() {
  static rt::ClassRegistry classes;
  static rt::Library lib;
  static bool loaded = [] {
    game::registerClasses(classes);
    std::string error;
    bool ok = frontend::loadContent(ESCAPE_ASSETS, classes, lib, error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }();
  (void)loaded;
  return lib;
}

// The number drawn largest among the shapes (a wheel shows its neighbours small beside it).
std::string numberIn(const std::vector<rt::Shape>& shapes) {
  const rt::Shape* best = nullptr;
  for (const rt::Shape& sh : shapes)
    if (sh.kind == rt::Shape::Kind::Text && !sh.text.empty() &&
        std::all_of(sh.text.begin(), sh.text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
        (!best || sh.fontSize > best->fontSize))
      best = &sh;
  return best ? best->text : "";
}

// The number a dial or a tile shows: the text drawn on its current frame alone (not on every
// frame, as the marks round a dial's rim are), or in the picture placed on that frame alone (a
// tile's). Empty when it shows none.
std::string shownOn(ScenePlayer& g, const std::string& path) {
  json c = g.clip(path);
  const rt::Symbol* s = library().find(c["class"].get<std::string>());
  if (!s) return "";
  int f = c["frame"].get<int>();
  for (const rt::FrameArt& a : s->art)
    if (a.first == f && a.last == f)
      if (std::string n = numberIn(a.shapes); !n.empty()) return n;
  for (const rt::Placement& p : s->children)
    if (p.first == f && p.last == f)
      if (const rt::Symbol* pic = library().find(p.symbol))
        for (const rt::FrameArt& a : pic->art)
          if (std::string n = numberIn(a.shapes); !n.empty()) return n;
  return "";
}

TEST(HintsPage, GivesAnAnswerForEverySevenLocksAndNoOther) {
  auto answers = pageAnswers();
  std::set<std::string> onPage, known;
  for (const auto& [id, a] : answers) {
    onPage.insert(id);
    EXPECT_FALSE(a.empty()) << id;
  }
  for (const Lock& l : locks()) known.insert(l.id);
  EXPECT_EQ(onPage, known);
}

class LockAnswer : public ::testing::TestWithParam<Lock> {};

TEST_P(LockAnswer, OnThePageOpensTheLock) {
  const Lock& lock = GetParam();
  auto answers = pageAnswers();
  ASSERT_TRUE(answers.count(lock.id)) << "the page gives no answer for " << lock.id;
  const std::vector<std::string>& answer = answers[lock.id];

  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  ASSERT_NO_FATAL_FAILURE(g.to(lock.scene));
  for (const char* clue : lock.clues) g.set(clue, true);
  const std::string view = ScenePlayer::view(lock.scene, lock.hotspot);
  g.open(ScenePlayer::hot(lock.scene, lock.hotspot));
  ASSERT_TRUE(g.exists(view + "/mc") || g.exists(view + "/d1")) << "no lock in " << view;
  if (g.exists(view + "/mc")) g.tapSettle(view + "/mc");  // the closer look
  ASSERT_FALSE(g.flag(lock.solved));

  if (lock.kind == Kind::Dials) {
    // Dials d1.. from left to right, each tapped on until it shows the page's number; those
    // that show it already first, so that the last tap is the one that sets the whole code.
    std::vector<size_t> order;
    for (size_t i = 0; i < answer.size(); ++i) {
      std::string dial = view + "/d" + std::to_string(i + 1);
      ASSERT_TRUE(g.exists(dial)) << dial;
      order.push_back(i);
    }
    ASSERT_FALSE(g.exists(view + "/d" + std::to_string(answer.size() + 1)))
        << "the lock has more dials than the page's answer has numbers";
    std::stable_partition(order.begin(), order.end(), [&](size_t i) {
      return shownOn(g, view + "/d" + std::to_string(i + 1)) == answer[i];
    });
    for (size_t i : order) {
      std::string dial = view + "/d" + std::to_string(i + 1);
      int frames = g.clip(dial)["frames"].get<int>();
      for (int taps = 0; shownOn(g, dial) != answer[i]; ++taps) {
        ASSERT_LT(taps, frames) << dial << " never shows " << answer[i];
        ASSERT_FALSE(g.flag(lock.solved)) << "solved before the page's code was set";
        g.tap(dial);
      }
    }
  } else if (lock.kind == Kind::Buttons) {
    // The page names the buttons by colour, as they are drawn.
    std::map<std::string, std::string> byColour;
    for (int k = 1; g.exists(view + "/d" + std::to_string(k)); ++k) {
      std::string cls = g.clip(view + "/d" + std::to_string(k))["class"].get<std::string>();
      for (const char* colour : {"red", "blue"}) {
        std::string c = colour;
        c[0] = char(c[0] - 'a' + 'A');
        if (cls.find(c) != std::string::npos) byColour[colour] = view + "/d" + std::to_string(k);
      }
    }
    for (const std::string& press : answer) {
      ASSERT_TRUE(byColour.count(press)) << "no " << press << " button";
      ASSERT_FALSE(g.flag(lock.solved)) << "solved before the page's sequence was pressed";
      g.tap(byColour[press]);
      g.wait(450);  // each press has its little animation
    }
  } else {
    // Tiles m1.. from left to right must show the page's numbers; a tile trades pictures with
    // the gold-framed last one. Each swap sends the last tile's picture to where the page puts
    // it, or, when it is home, takes out the first picture out of place.
    int n = 0;
    while (g.exists(view + "/m" + std::to_string(n + 1))) ++n;
    ASSERT_EQ(size_t(n), answer.size()) << "the page's picture has another number of tiles";
    auto tile = [&](int k) { return view + "/m" + std::to_string(k); };
    for (int swaps = 0;; ++swaps) {
      std::vector<std::string> shown;
      for (int k = 1; k <= n; ++k) shown.push_back(shownOn(g, tile(k)));
      if (shown == answer) break;
      ASSERT_LT(swaps, 2 * n) << "the tiles never come to the page's order";
      ASSERT_FALSE(g.flag(lock.solved)) << "solved before the page's picture was made";
      auto home = std::find(answer.begin(), answer.end(), shown[size_t(n - 1)]);
      ASSERT_NE(home, answer.end()) << "a tile shows " << shown[size_t(n - 1)] << ", which the page's picture lacks";
      int k = int(home - answer.begin()) + 1;
      if (k == n)
        for (k = 1; k < n && shown[size_t(k - 1)] == answer[size_t(k - 1)]; ++k) {
        }
      g.tap(tile(k));
      g.tap(tile(n));
      g.settle();
      if (g.flag(lock.solved)) {
        // The picture goes away once whole: it must have been whole just now.
        std::swap(shown[size_t(k - 1)], shown[size_t(n - 1)]);
        EXPECT_EQ(shown, answer) << "solved on another order than the page's";
        break;
      }
    }
  }
  g.settle();
  EXPECT_TRUE(g.flag(lock.solved)) << lock.id;
}

INSTANTIATE_TEST_SUITE_P(Page, LockAnswer, ::testing::ValuesIn(locks()),
                         [](const auto& info) {
                           std::string n = info.param.id;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

// The hint offer's yes: after the video the browser opens the shipped page, from the assets
// folder, and that page is the one with the answers.
TEST(HintsPage, IsWhatTheHintOffersYesOpensAfterTheVideo) {
  ScenePlayer g;
  ASSERT_NO_FATAL_FAILURE(g.newGame());
  g.tap("walk_btn");
  g.tap("watch_vid/@Symbol2copy20_555/vid_Btn");
  g.wait(600);  // the video is filled and shown
  EXPECT_TRUE(g.cmd("opened")["urls"].empty()) << "not before the video is over";
  g.cmd("ext video event closed");
  json urls = g.cmd("opened")["urls"];
  ASSERT_EQ(urls.size(), 1u) << urls;
  std::string url = urls[0].get<std::string>();
  EXPECT_EQ(url, frontend::fileAddress(kPage));
  ASSERT_EQ(url.rfind("file://", 0), 0u);
  EXPECT_EQ(testsupport::readFile(url.substr(7)), testsupport::readFile(kPage));
  EXPECT_FALSE(pageAnswers().empty());
}

}  // namespace
}  // namespace scenetest
