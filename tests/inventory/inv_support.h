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

namespace invtest {

using nlohmann::json;

using testsupport::kSplashMs;
// A full pickup lasts 1.6 s, a repeat pickup of a stacked item 1.3 s, a scroll step 1.3 s.
constexpr int kPickupMs = 1600;
constexpr int kRepeatMs = 1300;
constexpr int kScrollMs = 1300;

// The inventory tests' additions to a game driven by command lines (in this process or as the
// program); taps must land on the very clip they name.
template <class Game>
class PlayerOf : public Game {
 public:
  using Game::Game;
  double num(const std::string& path, const char* key) { return this->clip(path)[key].template get<double>(); }
  std::string text(const std::string& path) { return this->cmd("text " + path)["text"].template get<std::string>(); }

  // Gives an item and waits for the whole pickup to end.
  void give(int id, double ms = kPickupMs) {
    this->cmd("give " + std::to_string(id));
    this->wait(ms);
    ASSERT_FALSE(this->locked()) << "the pickup of item " << id << " is still running";
  }
  std::vector<int> order() { return this->get("MyVar.array").template get<std::vector<int>>(); }

  // Paths inside the bar.
  static std::string nn(int i) { return "pannals/content/nn" + std::to_string(i); }
};

// The game in this process (the shell at hand for direct calls), and as `escape --headless`.
using Local = PlayerOf<testsupport::InProcessGame>;
using Spawned = PlayerOf<testsupport::SpawnedGame>;
using Player = Local;  // for the paths: Player::md, Player::nn

}  // namespace invtest
