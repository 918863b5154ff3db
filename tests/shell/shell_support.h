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
#include "support/game_driver.h"

namespace shelltest {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;

using testsupport::kSplashMs;

// One process of the game on a store folder.
class Player : public testsupport::SpawnedGame {
 public:
  explicit Player(const std::string& storeDir, const std::vector<std::string>& args = {})
      : SpawnedGame(storeDir, args) {}

  using GameDriver::frame;
  int frame() { return cmd("screen")["frame"].get<int>(); }  // the shell's frame
  std::string text(const std::string& path) { return cmd("text " + path)["text"].get<std::string>(); }
  void wait(int ms) { GameDriver::wait(ms); }
  std::vector<std::string> effects() {
    return cmd("sounds")["played"].get<std::vector<std::string>>();
  }
  bool music() { return cmd("sounds")["music"].get<bool>(); }

  // Right arrow n times.
  void walkRight(int n) {
    for (int i = 0; i < n; ++i) tap("Right_btn");
  }
};

// The game in this process, on the simulated platform with its stores on memory disks that a
// later Local can open again (a relaunch).
class Local {
 public:
  explicit Local(std::shared_ptr<platform::MemoryDisk> disk = std::make_shared<platform::MemoryDisk>(),
                 const std::string& architecture = "ARM");
  // Splash, Play, the introduction and Next: scene "main".
  void newGame();
  // From the menu: Play, the introduction and Next.
  void playFromMenu();
  // Splash and Continue (which the menu must offer): the saved game shows `screen`.
  void continueGame(const std::string& screen);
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
