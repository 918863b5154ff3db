// The headless driver: the whole game with no window, on the simulated clock (time moves only
// when told), with the recording sound backend, the simulated network, browser and extensions.
// It takes one command line at a time and answers each with exactly one JSON object:
// {"ok":true,...} or {"ok":false,"error":"..."}. Bad input never stops it.
//
//   auto d = app::Driver::create({assets, storeDir, ""}, error);
//   d->handle("wait 6000");      // {"ok":true,"t":6000.0}
//   d->handle("tap play_btn");   // {"ok":true,"hit":"play_btn"}
//
// Commands (PATH syntax in queries.h):
//   wait MS                 advance the clock; "t": ms since start
//   settle [MAX]            advance frame by frame until the input lock is off and no tween, no
//                           one-shot timer and no playing (not yet wrapped) clip is left, at most
//                           MAX ms (default 60000); "waited", or error "timeout". The clocks
//                           and an ad's spaced re-request are background work and not waited for
//   tap PATH                down and up at the centre of the clip's visible area; "hit": the
//                           clip that took the touch (the one whose listener gets it, else the
//                           clip hit), or null. Errors "no such clip", "not visible"
//   down PATH, up PATH      the two halves of a tap
//   down X Y, up X Y        the same at stage coordinates (what a recorded session holds)
//   touch X Y               a tap at stage coordinates
//   get NAME                "value" of MyVar.<field> or Ads.<field>
//   set NAME JSON           writes a record or shell field (test set-up)
//   give ID                 gives an item as a pickup spot would
//   clip PATH               class, frame, label, frames, playing, visible, x, y, scaleX, scaleY,
//                           alpha, bounds [x, y, w, h], armed ["press", "click"]
//   text PATH               "text" of a text field
//   store                   "memory" and "device": the store "quovelt" (null when none)
//   find CLASS              "paths" of every on-stage clip of that class
//   tree [PATH]             "tree": names, classes, frames, visibility
//   screen                  "frame", "label" of the shell, "lock"
//   event activate | deactivate | key [back|CODE] | invoke
//                           the app event as the platform delivers it; after the back key the
//                           app is left (deactivate) and the run ends. Start-up has already
//                           delivered one invoke and one activate, as a launch does
//   network online | offline
//   ext NAME MODE           NAME ads, video or rating; MODE supported, unsupported, fill, nofill
//   ext NAME calls          "calls" the game made of it since the last ask
//   ext NAME event EVENT [ARG]
//   ext NAME delay MS       how long the extension takes to answer from now on (0 to 600000;
//                           at start simDelayMs of the settings)
//   sounds                  "played" effects since the last ask, "music" whether the loop plays
//   opened                  "urls" opened in the browser since start
//   screenshot FILE         a PNG of the screen as the window shows it
//   quit                    ends the run at once, with no app event
#pragma once
#include <memory>
#include <string>

#include "frontend/queries.h"
#include "platform/platform.h"
#include "platform/sim.h"
#include "rt/stage.h"

namespace game {
class Game;
}

namespace app {

struct HeadlessOptions {
  std::string assetsDir;     // holds content/, fonts/, sounds/
  std::string storeDir;      // the device's stores live here; empty: in memory only
  std::string settingsFile;  // empty: built-in defaults
  std::string architecture;  // what the app reports; empty: "ARM", as on a phone or tablet
};

class Driver {
 public:
  // Loads and checks the content, reads the settings, makes the simulated platform and launches
  // the game (the shell's frame 1 runs, then the launch's invoke and activate come). Null with
  // one message when start-up fails.
  static std::unique_ptr<Driver> create(const HeadlessOptions& options, std::string& error);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs one command line; returns its reply as one line of JSON (no newline), or "" for a
  // blank or comment line.
  std::string handle(const std::string& line);
  // The same, for a parsed command.
  frontend::json run(const frontend::Command& c);
  // True once the run is over: `quit`, the back key, or the game asked the app to quit.
  bool finished() const;

  rt::Stage& stage();
  game::Game& game();
  platform::SimServices& sim();

 private:
  Driver();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
