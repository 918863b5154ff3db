// Helpers for the shell tests: a game run through the headless driver, driven as a player
// would, and the same game built in this process on the simulated platform, where a test reaches
// into the shell's state (a score at the top of its range, a break falling due at once).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sim.h"
#include "rt/stage.h"
#include "shell/Game.h"
#include "support/driver_client.h"

namespace shelltest {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;

// Splash hold (5 s) plus 249 frames of its animation at 30 fps, rounded up.
constexpr int kSplashMs = 13500;

// One process of the game on a store folder.
class Player {
 public:
  explicit Player(const std::string& storeDir, const std::vector<std::string>& args = {})
      : d(storeDir, args) {}

  json cmd(const std::string& line) {
    json r = d.cmd(line);
    EXPECT_TRUE(r.value("ok", false)) << line << " -> " << r.dump();
    return r;
  }
  json get(const std::string& name) { return cmd("get " + name)["value"]; }
  void set(const std::string& name, const json& v) { cmd("set " + name + " " + v.dump()); }
  std::string label() { return cmd("screen")["label"].is_string() ? cmd("screen")["label"].get<std::string>() : ""; }
  int frame() { return cmd("screen")["frame"].get<int>(); }
  std::string text(const std::string& path) { return cmd("text " + path)["text"].get<std::string>(); }
  json clip(const std::string& path) { return cmd("clip " + path); }
  void wait(int ms) { cmd("wait " + std::to_string(ms)); }
  // A tap that must land on the named clip.
  void tap(const std::string& path) {
    json r = cmd("tap " + path);
    EXPECT_EQ(r["hit"], path) << "tap " << path;
  }
  std::vector<std::string> effects() {
    return cmd("sounds")["played"].get<std::vector<std::string>>();
  }
  bool music() { return cmd("sounds")["music"].get<bool>(); }

  // Through the splash to the menu; the interstitial the splash shows is closed.
  void toMenu() {
    wait(kSplashMs);
    json r = d.cmd("tap ^overlay/SimInterstitial/closeBtn");  // only when one was ready
    (void)r;
    ASSERT_EQ(label(), "playpage");
  }
  // Play, the introduction, Next: scene "main".
  void newGame() {
    toMenu();
    tap("play_btn");
    wait(1000);
    tap("next_btn");
    wait(400);
    ASSERT_EQ(label(), "main");
  }
  // Right arrow n times.
  void walkRight(int n) {
    for (int i = 0; i < n; ++i) tap("Right_btn");
  }

  DriverClient d;
};

// The game in this process, on the simulated platform with its stores on memory disks that a
// later Local can open again (a relaunch).
class Local {
 public:
  explicit Local(std::shared_ptr<platform::MemoryDisk> disk = std::make_shared<platform::MemoryDisk>(),
                 const std::string& architecture = "ARM");
  // Splash, Play, the introduction and Next: scene "main".
  void newGame();
  ~Local();
  void advance(double ms) { stage->advance(ms); }
  // Touch down and up at the centre of the clip's visible area; false when it cannot be seen.
  bool tap(rt::Clip* c);
  rt::Clip* find(const std::string& path);  // instance names from the shell, '/'-separated
  rt::Clip* findClass(const std::string& className);  // the first on the stage, depth first
  std::string label();

  std::shared_ptr<platform::MemoryDisk> disk;
  rt::ClassRegistry classes;
  rt::Library lib;
  std::unique_ptr<platform::SimServices> sim;
  platform::Platform plat;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<game::Game> game;
};

// Every content file of the game, read and checked; fails the test on a problem.
void loadContent(rt::Library& lib, const rt::ClassRegistry& classes);

// Every field of the game state record (MyVar), by name, as the save writes it.
json recordSnapshot();

}  // namespace shelltest
