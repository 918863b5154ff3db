// A game of the scene tests, run through the headless driver and played as a player would: taps
// on what the screen shows, waits until the animations are over, checks the record. Items and
// flags that other scenes would give are stood in for with `give` and `set`.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/driver_client.h"
#include "support/game_driver.h"

namespace scenetest {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;

// A scene's hotspot list as the record keeps it (a placeholder, then the hotspot numbers): the
// hotspots given, or all of 1..count but those gone.
json list(std::initializer_list<int> hotspots);
json allBut(int count, std::initializer_list<int> gone);

class ScenePlayer {
 public:
  ScenePlayer();

  // One command that must succeed; the reply.
  json cmd(const std::string& line) { return game_->cmd(line); }
  json get(const std::string& name) { return cmd("get MyVar." + name)["value"]; }
  bool flag(const std::string& name) { return get(name).get<bool>(); }
  void set(const std::string& name, const json& v) { cmd("set MyVar." + name + " " + v.dump()); }
  json clip(const std::string& path) { return cmd("clip " + path); }
  int frame(const std::string& path) { return clip(path)["frame"].get<int>(); }
  std::string label(const std::string& path);
  bool visible(const std::string& path) { return clip(path)["visible"].get<bool>(); }
  bool exists(const std::string& path) { return d().cmd("clip " + path).value("ok", false); }
  bool locked() { return cmd("screen")["lock"].get<bool>(); }
  std::vector<int> bar() { return get("array").get<std::vector<int>>(); }
  // The effects played since the last call.
  std::vector<std::string> effects() { return cmd("sounds")["played"].get<std::vector<std::string>>(); }
  bool inBar(int id);

  // Runs the clock until nothing plays and the input lock is off.
  void settle() { game_->settle(); }
  void wait(int ms) { game_->wait(ms); }
  // A tap that must be taken by the clip at `path` (or one of its children).
  void tap(const std::string& path) { game_->tap(path, testsupport::Landing::Inside); }
  // A tap, then the clock runs until everything is still again.
  void tapSettle(const std::string& path) {
    tap(path);
    settle();
  }
  // What clip a tap on `path` lands on (null when none); the tap must reach the screen.
  json tapHit(const std::string& path) { return game_->tapHit(path); }

  // Gives item `id` as a pickup spot in another scene would, and lets the pickup fly.
  void give(int id) {
    cmd("give " + std::to_string(id));
    settle();
  }
  // Selects item `id` in the bar (paging the bar to it first); it must end up selected.
  void select(int id) { game_->select(id); }
  bool selected(int id) { return game_->selected(id); }
  // Taps a dial or wheel until it shows `target` (at most once round its frames).
  void turnTo(const std::string& path, int target) { game_->turnTo(path, target); }

  // The scenes in the order they lie ("main" first, "f6" last) and the symbol of each one's
  // hotspot manager.
  static const std::vector<std::string>& scenes();
  static std::string managerOf(const std::string& scene);
  // The path of hotspot d<n>, zoom view m<n> and the close-up on its frame 2 in a scene:
  // hot("f1", 3) is "@Symbol15_560/d3".
  static std::string hot(const std::string& scene, int n) { return "@" + managerOf(scene) + "/d" + std::to_string(n); }
  static std::string zoom(const std::string& scene, int n) { return "@" + managerOf(scene) + "/m" + std::to_string(n); }
  static std::string view(const std::string& scene, int n) { return zoom(scene, n) + "/view"; }
  // The scene's back button (the container's Down_btn).
  static constexpr const char* kBack = "dorBox/Down_btn";

  // Opens a hotspot (and waits), closes the open view with the scene's back button.
  void open(const std::string& hotPath) { tapSettle(hotPath); }
  void back() { tapSettle(kBack); }
  // Whether the hotspot is armed: shown active and listening for clicks.
  bool hotActive(const std::string& hotPath);

  // From the splash through Play and Next into scene "main".
  void newGame();
  // Walks with the arrows from the scene shown to `scene` (each step waits for the entry and
  // settles); it must end there. The left arrow shows only in "f1" and "f2", so from "f3" on a
  // walk goes right only.
  void to(const std::string& scene);
  void walkTo(const std::string& scene) { to(scene); }
  // The app is killed at once (only what was saved on leaving stays), started again on the same
  // store, and the saved game continued from the menu.
  void relaunchAndContinue();

  DriverClient& d() { return game_->d; }

  TempDir dir;

 private:
  void throughSplash();
  std::unique_ptr<testsupport::SpawnedGame> game_;
};

}  // namespace scenetest
