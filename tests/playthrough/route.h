// The play-through's route: the whole game as a list of player steps, read from a text file
// (tests/playthrough/route.txt, whose head explains the format), each with what must hold once
// it is done, and the end state the last step must leave.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace playthrough {

// What must hold after a step, against the state just before it. Whatever a step does not
// name stays as it was: the bar's other items, the other hotspots of every list, every other
// progress flag.
struct Checks {
  std::set<int> gained, lost;                    // items that come into / leave the bar
  std::map<int, std::vector<int>> retired;       // scene number 1..7 -> hotspots retired
  std::map<int, std::vector<int>> added;         // scene number 1..7 -> hotspots added
  std::set<std::string> flags;                   // progress flags set by the step
  std::map<std::string, int> counters;           // record counters and their values after it
  std::string screen;                            // the shell's label after it ("" = any)
};

struct Step {
  int line = 0;              // in the route file
  std::string action;        // walk, tap, use, inspect, back, close, wait, newgame
  std::vector<std::string> args;
  Checks checks;
  std::string text;          // the line as written, for messages
};

// The state the route must end in.
struct Final {
  bool hasBar = false;
  std::set<int> bar;                 // the items left in the bar
  std::map<int, std::vector<int>> lists;  // scene number -> the hotspots left in its list
  bool hasUnset = false;
  std::set<std::string> unset;       // progress flags no step of the route sets
  std::string screen;                // the shell's label at the end
  bool score = false;                // the ending shows 7 points for every counted second
};

struct Route {
  std::vector<Step> steps;
  Final end;
};

// The scenes in their order ("main" is scene 1, "f6" scene 7); 0 for an unknown name.
int sceneNumber(const std::string& name);
const std::vector<std::string>& sceneNames();
// The symbol of a scene's hotspot manager.
std::string managerOf(int scene);

// A path of the route: "f6.v1/mc" is the close-up on zoom view m1 of scene "f6" with its child
// mc (@Symbol52_862/m1/view/mc), "f6.d3" a hotspot, "f6.m7/pt1" a zoom view's child and
// "f6.ani12/pt5" any other child of the scene's manager; "page/mc" is a child of the open page
// of the inspection panel; anything else is a driver path as it stands.
std::string expandPath(const std::string& p);

// Reads a route; on a line it cannot read, returns false with an error naming the line.
bool parseRoute(const std::string& text, Route& out, std::string& error);

}  // namespace playthrough
