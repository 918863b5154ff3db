#include "scenes/scene_player.h"

#include <algorithm>

namespace scenetest {

namespace {
// Splash hold (5 s) plus its 249 animation frames at 30 fps, rounded up.
constexpr int kSplashMs = 13500;
// The foot of the bar's window in stage units (the pages of item clips scroll behind it).
constexpr double kBarBottom = 432;
}  // namespace

ScenePlayer::ScenePlayer() : drv(std::make_unique<DriverClient>(dir.path())) {}

json ScenePlayer::cmd(const std::string& line) {
  json r = d().cmd(line);
  EXPECT_TRUE(r.value("ok", false)) << line << " -> " << r.dump();
  return r;
}

std::string ScenePlayer::label(const std::string& path) {
  json l = clip(path)["label"];
  return l.is_string() ? l.get<std::string>() : "";
}

bool ScenePlayer::inBar(int id) {
  std::vector<int> b = bar();
  return std::find(b.begin(), b.end(), id) != b.end();
}

json ScenePlayer::tapHit(const std::string& path) {
  json r = cmd("tap " + path);
  return r["hit"];
}

void ScenePlayer::tap(const std::string& path) {
  json hit = tapHit(path);
  ASSERT_TRUE(hit.is_string()) << "tap " << path << " took no clip";
  // The driver answers with the full path of the clip hit: it must be the one meant (the last
  // segment of `path`) or inside it.
  std::string want = path.substr(path.find_last_of('/') + 1);
  std::string got = hit.get<std::string>();
  auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  bool ok = want[0] == '@' || got == want || endsWith(got, "/" + want) ||
            got.find("/" + want + "/") != std::string::npos;
  EXPECT_TRUE(ok) << "tap " << path << " landed on " << got;
}

void ScenePlayer::select(int id) {
  std::string md = "pannals/content/md" + std::to_string(id);
  if (selected(id)) return;  // a second tap would put it down again
  for (int tries = 0; tries < 16; ++tries) {
    json r = d().cmd("tap " + md);
    if (r.value("ok", false)) break;
    ASSERT_EQ(r.value("error", ""), "not visible") << "select " << id << ": " << r.dump();
    // Page the bar towards the item.
    json b = clip(md)["bounds"];
    double y = b[1].get<double>();
    cmd(y >= kBarBottom ? "tap pannals/mov_up1" : "tap pannals/mov_dwn");
    settle();
  }
  ASSERT_TRUE(selected(id)) << "item " << id << " is not selected";
}

bool ScenePlayer::hotActive(const std::string& hotPath) {
  json c = clip(hotPath);
  json armed = c["armed"];
  return c["frame"] == 1 && std::find(armed.begin(), armed.end(), "click") != armed.end();
}

void ScenePlayer::throughSplash() {
  // A device without the advertising extension: no banner covers the foot of the room.
  cmd("ext ads unsupported");
  wait(kSplashMs);
  // The rating prompt shows itself on the third launch: a player continuing a game that often
  // answers it "later" first.
  if (d().cmd("clip ^overlay/SimRatingDialog").value("ok", false))
    tap("^overlay/SimRatingDialog/laterBtn");
  ASSERT_EQ(cmd("screen")["label"], "playpage");
}

void ScenePlayer::newGame() {
  ASSERT_NO_FATAL_FAILURE(throughSplash());
  tap("play_btn");
  wait(1000);
  tap("next_btn");
  wait(400);
  ASSERT_EQ(cmd("screen")["label"], "main");
  settle();
}

const std::vector<std::string>& ScenePlayer::scenes() {
  static const std::vector<std::string> names = {"main", "f1", "f2", "f3", "f4", "f5", "f6"};
  return names;
}

std::string ScenePlayer::managerOf(const std::string& scene) {
  static const std::vector<std::string> managers = {"Symbol9_91",   "Symbol15_560", "Symbol21_618",
                                                    "Symbol28_678", "Symbol38_753", "Symbol48_817",
                                                    "Symbol52_862"};
  const auto& s = scenes();
  auto it = std::find(s.begin(), s.end(), scene);
  EXPECT_TRUE(it != s.end()) << "no scene " << scene;
  return it == s.end() ? "" : managers[static_cast<size_t>(it - s.begin())];
}

void ScenePlayer::to(const std::string& scene) {
  const auto& s = scenes();
  auto place = [&s](const std::string& name) { return std::find(s.begin(), s.end(), name) - s.begin(); };
  ASSERT_LT(place(scene), static_cast<long>(s.size())) << "no scene " << scene;
  for (size_t steps = 0; steps < s.size(); ++steps) {
    std::string here = cmd("screen")["label"].get<std::string>();
    ASSERT_LT(place(here), static_cast<long>(s.size())) << "not in a scene but on " << here;
    if (here == scene) return;
    tap(place(scene) > place(here) ? "Right_btn" : "Left_btn");
    wait(400);
    settle();
  }
  ASSERT_EQ(cmd("screen")["label"], scene);
}

void ScenePlayer::relaunchAndContinue() {
  cmd("quit");
  drv = std::make_unique<DriverClient>(dir.path());
  ASSERT_NO_FATAL_FAILURE(throughSplash());
  tap("loadbtn");
  wait(1000);
  settle();
}

}  // namespace scenetest
