// A player of the play-through: the game in the headless driver with its extensions on their
// defaults, played with a player's commands only (taps on what the screen shows, waits, the
// arrows, the bar's scroll buttons). Between steps it does what a player does when the game
// interrupts: it waits out a break screen and closes an interstitial when one comes. A player
// by keyboard makes every one of those taps with Tab, Shift+Tab and Enter alone, as a switch
// device does (testsupport::keyTap).
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "playthrough/route.h"
#include "support/driver_client.h"
#include "support/game_driver.h"

namespace playthrough {

using nlohmann::json;

// What the checks of a step compare.
struct Snapshot {
  std::set<int> bar;                         // the held items
  std::map<int, std::vector<int>> lists;     // scene number -> its hotspot list (without the "")
  std::set<std::string> set;                 // the progress flags that are set
  std::string screen;                        // the shell's label
  bool operator==(const Snapshot& o) const {
    return bar == o.bar && lists == o.lists && set == o.set && screen == o.screen;
  }
};

class Player {
 public:
  enum class Hands { Touch, Keyboard };
  // `flags`: every progress flag of the record. The game starts at once on the store in `dir`.
  Player(const std::string& dir, std::vector<std::string> flags, Hands hands = Hands::Touch);

  // Plays one step; a step that cannot be played as written fails the test, naming its line.
  void play(const Step& s);
  Snapshot snapshot();
  // Whether the game can be left and continued here without losing the place in the route: a
  // scene shows, no close-up is open, the inspection panel is closed.
  bool atRest();
  // The app is sent to the background (which saves), closed, started again on the same store,
  // and the game continued from the menu.
  void leaveAndContinue();

  json cmd(const std::string& line);  // one driver command that must succeed
  json get(const std::string& field) { return cmd("get " + field)["value"]; }
  double now() { return cmd("wait 0")["t"].get<double>(); }

  // Play time the player has spent in the game (ms of the simulated clock, over every process).
  double playedMs();
  // From here on every tap the route makes (not the chores) must land on a place that the
  // accessibility layer lists, and every place listed then must have a name of its own (not the
  // fallback of a place that neither the game names nor draws words on); the names go into `script` as the same
  // play by names: "press NAME [#K]" (the K-th place of that name), and the route's waits.
  void pressByName(std::vector<std::string>* script) { script_ = script; }

  int breaks() const { return breaks_; }
  int interstitials() const { return interstitials_; }
  int relaunches() const { return relaunches_; }

 private:
  void start();             // a new process, through the splash to the menu
  void chores();            // break screens waited out, interstitials and the rating prompt closed
  bool dismiss(const std::string& dialog, const std::string& button);
  bool onBreak();
  bool settle();
  void tapClip(const std::string& path);
  void select(int id);
  void walk(const std::string& scene);
  void enteredGame() { segmentStart_ = now(); inGame_ = true; }

  std::string dir_;
  std::vector<std::string> flags_;
  Hands hands_;
  class NamingGame;
  std::unique_ptr<testsupport::SpawnedGame> d_;
  std::vector<std::string>* script_ = nullptr;
  bool inChores_ = false;
  std::string where_;  // the step being played, for messages
  double playedBefore_ = 0, segmentStart_ = 0;
  bool inGame_ = false;
  int breaks_ = 0, interstitials_ = 0, relaunches_ = 0;
};

// The progress flags of the record, read from its field list (state/MyVar.h).
std::vector<std::string> progressFlags(const std::string& myVarHeader);

}  // namespace playthrough
