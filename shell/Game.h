// The game as the frontends see it: register its clip classes, start it on a stage, and the
// hooks the headless driver uses to read and set fields and to give items.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/platform.h"
#include "rt/stage.h"

namespace game {

// Registers every clip class of the game in `reg` (symbol name → class).
void registerClasses(rt::ClassRegistry& reg);

class Game {
 public:
  explicit Game(platform::Platform& p);
  ~Game();
  // Creates the shell `Ads` as the stage's root; its construction and frame 1 run.
  void start(rt::Stage& stage);

  // Driver hooks. `name` is "MyVar.<field>" or "Ads.<field>" (a bare name is looked up in the
  // record, then in the shell). Lists are JSON arrays with "" for the empty placeholder.
  bool getField(const std::string& name, nlohmann::json& out, std::string& error) const;
  bool setField(const std::string& name, const nlohmann::json& value, std::string& error);
  // Gives item `id` as a pickup spot would (full pickup animation, or the repeat animation for
  // a held stacked item).
  bool give(int id, std::string& error);
  bool inputLocked() const;
  platform::KeyValueStore* store() const;

 private:
  platform::Platform& p_;
  rt::Stage* stage_ = nullptr;
};

}  // namespace game
