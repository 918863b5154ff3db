/*
 * Drives one spawned game through text commands and reads its state back from JSON replies. Steps
 * that can fail use fatal gtest assertions, which leave only the function they stand in, so
 * callers wrap such calls in ASSERT_NO_FATAL_FAILURE. A walk between scenes relies on the order of
 * scenes(), which also indexes the hotspot managers.
 */
#include "scenes/scene_player.h"

#include <algorithm>

namespace scenetest {

json list(std::initializer_list<int> hotspots) {
  json l = json::array({""});
  for (int h : hotspots) l.push_back(h);
  return l;
}

// allBut(4, {2}) gives ["", 1, 3, 4]; numbers in `gone` outside 1..count change nothing.
json allBut(int count, std::initializer_list<int> gone) {
  json l = json::array({""});
  for (int h = 1; h <= count; ++h)
    if (std::find(gone.begin(), gone.end(), h) == gone.end()) l.push_back(h);
  return l;
}

// `dir` is declared before game_, so the directory exists before the game starts and outlives it.
ScenePlayer::ScenePlayer() : game_(std::make_unique<testsupport::SpawnedGame>(dir.path())) {}

std::string ScenePlayer::label(const std::string& path) {
  json l = clip(path)["label"];
  // A label that is not a string, such as null, reads as "" because get would throw on it.
  return l.is_string() ? l.get<std::string>() : "";
}

bool ScenePlayer::inBar(int id) {
  std::vector<int> b = bar();
  return std::find(b.begin(), b.end(), id) != b.end();
}

bool ScenePlayer::hotActive(const std::string& hotPath) {
  json c = clip(hotPath);
  json armed = c["armed"];
  return c["frame"] == 1 && std::find(armed.begin(), armed.end(), "click") != armed.end();
}

void ScenePlayer::throughSplash() {
  // A device without the advertising extension: no banner covers the foot of the room.
  cmd("ext ads unsupported");
  ASSERT_NO_FATAL_FAILURE(game_->toMenu());
}

void ScenePlayer::newGame() {
  cmd("ext ads unsupported");
  ASSERT_NO_FATAL_FAILURE(game_->newGame());
  settle();
}

const std::vector<std::string>& ScenePlayer::scenes() {
  static const std::vector<std::string> names = {"main", "f1", "f2", "f3", "f4", "f5", "f6"};
  return names;
}

std::string ScenePlayer::managerOf(const std::string& scene) {
  // Same order as scenes(): "f2" at index 2 gives "Symbol21_618".
  static const std::vector<std::string> managers = {"Symbol9_91",   "Symbol15_560", "Symbol21_618",
                                                    "Symbol28_678", "Symbol38_753", "Symbol48_817",
                                                    "Symbol52_862"};
  const auto& s = scenes();
  auto it = std::find(s.begin(), s.end(), scene);
  EXPECT_TRUE(it != s.end()) << "no scene " << scene;
  // EXPECT_TRUE does not stop the function, so an unknown scene must not reach the index.
  return it == s.end() ? "" : managers[static_cast<size_t>(it - s.begin())];
}

void ScenePlayer::to(const std::string& scene) {
  const auto& s = scenes();
  // An unknown name gives s.size(), which the assertions below reject.
  auto place = [&s](const std::string& name) { return std::find(s.begin(), s.end(), name) - s.begin(); };
  ASSERT_LT(place(scene), static_cast<long>(s.size())) << "no scene " << scene;
  // "main" to "f6" takes six taps; the seventh round sees the arrival and returns.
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
  // The new game is constructed before the assignment destroys the old one, so the old one is told
  // to quit first.
  cmd("quit");
  game_ = std::make_unique<testsupport::SpawnedGame>(dir.path());
  ASSERT_NO_FATAL_FAILURE(throughSplash());
  tap("loadbtn");
  wait(1000);
  settle();
}

}  // namespace scenetest
