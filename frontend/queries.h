// What the headless driver and the web page share: command lines, clip paths, and the
// read-only commands (get, clip, find, screen, tree, text, hit, focus, names) with their JSON replies.
//
// A PATH names a clip on stage. Segments are separated by '/', starting at the shell root `Ads`
// (an empty path, or a first segment "Ads", is the root itself):
//   name     the first child with that instance name (`play_btn`, `pannals/content/md14`)
//   @Class   the first clip of that class depth-first, in stacking order, below the current
//            point (`@Symbol15_560/d9`)
//   ..       the parent (`@Symbol15_560/../Down_btn`)
//   #N       the child at stacking index N (0 = bottom); paths of unnamed clips use it
// A first segment `^overlay` starts at the platform's overlay layer (simulated ads, video and
// rating dialog) in place of the root.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "frontend/focus.h"
#include "platform/platform.h"
#include "rt/stage.h"

namespace game {
class Game;
}

namespace frontend {

using nlohmann::json;

// One command line split into words.
struct Command {
  std::string name;
  std::vector<std::string> args;  // the words after the name
  std::string line;               // the whole line without surrounding blanks
  // The text after the first `words` words of the line (name included), trimmed; used for
  // arguments that may hold blanks, such as the JSON value of `set`.
  std::string after(size_t words) const;
};
// False for a blank line or a '#' comment.
bool parseCommand(const std::string& line, Command& out);

// Replies.
json okReply(json fields = json::object());
json errorReply(const std::string& message);

// Parses a whole word as a finite number.
bool parseNumber(const std::string& word, double& out);
bool parseInt(const std::string& word, long long& out);

// A store value as JSON: lists as arrays, the empty placeholder as "".
json valueToJson(const platform::Value& v);
json storeDataToJson(const std::map<std::string, platform::Value>& data);

class Inspector {
 public:
  // Without a game, `get` fails and `screen` reports no lock.
  Inspector(rt::Stage& stage, const game::Game* game) : stage_(stage), game_(game) {}

  // Answers get, clip, find, screen, tree, text, hit, focus and names; nullopt for any other command.
  std::optional<json> answer(const Command& c) const;
  // The focus ring of the frontend's keyboard, which `focus` reports (without one, `focus`
  // says so).
  void watchFocus(const FocusRing* ring) { focus_ = ring; }

  // Who would take a touch at p, as a PATH: the clip whose listener gets it, the hit clip
  // itself when none listens; null when nothing takes it.
  json takerAt(rt::Point p) const;

  // The clip a PATH names; null with "no such clip" (or a message on bad syntax).
  rt::Clip* resolve(const std::string& path, std::string& error) const;
  // A PATH that resolves to this clip (instance names where they identify it); "Ads" for the
  // root.
  std::string pathOf(const rt::Clip* c) const;

  json clipInfo(const rt::Clip& c) const;
  json tree(const rt::Clip& c) const;
  std::vector<std::string> find(const std::string& className) const;
  json screen() const;

 private:
  rt::Stage& stage_;
  const game::Game* game_;
  const FocusRing* focus_ = nullptr;
};

// Whether a clip counts as visible on screen: it and its ancestors are visible and some of
// what it draws lies on the stage.
bool visibleOnScreen(const rt::Clip& c);

}  // namespace frontend
