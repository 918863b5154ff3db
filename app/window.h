// The desktop window: SDL2, the real clock, SDL sound, the mouse and touch as single touch
// points through the stretch of the stage to the window, saves in the user's data folder.
#pragma once
#include <string>


namespace app {

struct DesktopOptions {
  std::string assetsDir;
  std::string storeDir;      // empty: the user's data folder
  std::string settingsFile;  // empty: built-in defaults
  // The architecture the game is told. Empty: "ARM", so that the window behaves as the game
  // does on a phone or tablet.
  std::string architecture;
  double runForMs = 0;  // > 0: leave the app after that long (as closing the window would)
  // Non-empty: the session is written there as headless driver commands, with a copy of the
  // saves as they were at the start in "<recordFile>.store/" (see recorder.h).
  std::string recordFile;
  // Prints one line of JSON on standard output at the end: draws and presents of the whole
  // run and of its last `statsTailMs`, the processor time of that tail, the time from the
  // start (content loading included) to the first frame on screen.
  bool stats = false;
  double statsTailMs = 5000;
};

// Runs the window until it is closed; returns the exit status.
int runDesktop(const DesktopOptions& options);

}  // namespace app
