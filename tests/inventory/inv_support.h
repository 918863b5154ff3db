// Helpers for the inventory tests: the whole game driven through the headless driver's
// commands, either in this process (where a test also calls an operation that only a view can
// call, such as the removal after use) or as the `escape --headless` program.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/driver_client.h"
#include "support/game_driver.h"

namespace app {
class Driver;
}

namespace invtest {

using nlohmann::json;

using testsupport::kSplashMs;
// A full pickup lasts 1.6 s, a repeat pickup of a stacked item 1.3 s, a scroll step 1.3 s.
constexpr int kPickupMs = 1600;
constexpr int kRepeatMs = 1300;
constexpr int kScrollMs = 1300;

// A game driven by command lines, as a player and a test harness would; taps must land on the
// very clip they name.
class Player : public testsupport::GameDriver {
 public:
  double num(const std::string& path, const char* key) { return clip(path)[key].get<double>(); }
  std::string text(const std::string& path) { return cmd("text " + path)["text"].get<std::string>(); }

  // Gives an item and waits for the whole pickup to end.
  void give(int id, double ms = kPickupMs);
  std::vector<int> order() { return get("MyVar.array").get<std::vector<int>>(); }

  // Paths inside the bar.
  static std::string nn(int i) { return "pannals/content/nn" + std::to_string(i); }
};

// The game in this process: the same driver, plus the shell for direct calls.
class Local : public Player {
 public:
  Local();
  ~Local() override;
  json send(const std::string& line) override;
  app::Driver& driver() { return *d_; }

 private:
  std::unique_ptr<app::Driver> d_;
};

// The game as the program `escape --headless`.
class Spawned : public Player {
 public:
  explicit Spawned(const std::string& storeDir) : d(storeDir) {}
  json send(const std::string& line) override { return d.cmd(line); }
  testsupport::DriverClient d;
};

}  // namespace invtest
