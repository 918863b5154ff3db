// Start-up shared by the window, the headless driver and the web page: find the assets, read
// and check every content file, read the settings. Any problem stops start-up with one message
// that names the file, the symbol and the problem.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "render/renderer.h"
#include "rt/clip.h"
#include "rt/content.h"
#include "rt/stage.h"

namespace game {
class Game;
}

namespace frontend {

// The assets folder, first found of: `option` (command line), $ESCAPE_ASSETS, assets/ beside the
// executable or in ../share/escape/ of an installed copy, and the source tree's folder given at
// build time. Empty when none holds content/.
std::string findAssets(const std::string& option, const std::string& argv0);

// Every assets/content/**/*.json file, in path order.
std::vector<std::string> contentFiles(const std::string& assetsDir);

// Reads and parses every content file into `lib` and checks the whole library against the
// game's classes. False with one message on the first problem (for a check, the first problem
// followed by how many more were found).
bool loadContent(const std::string& assetsDir, const rt::ClassRegistry& classes, rt::Library& lib,
                 std::string& error);

// loadContent in steps, for a frontend that must not hold its thread for long (the page, which
// draws its first frame between them): each step() reads and parses one content file, checks
// the whole library, or checks a few pictures (each a regular file inside the assets folder, also
// once links are followed, that decodes and is at most 4096 pixels a side). checked() once the library is read and checked
// (the game can start on it); done() once its pictures are checked too. The first problem ends
// it: failed(), with the message loadContent would give.
class ContentLoading {
 public:
  ContentLoading(const std::string& assetsDir, const rt::ClassRegistry& classes, rt::Library& lib);
  // One step; false when nothing is left (done or failed).
  bool step();
  bool checked() const { return stage_ > kCheck && !failed(); }
  bool done() const { return stage_ == kDone; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  struct Picture {
    std::string file, symbol, image;
  };

 private:
  enum Stage { kList, kFiles, kCheck, kPictures, kDone };
  std::string assetsDir_;
  const rt::ClassRegistry& classes_;
  rt::Library& lib_;
  Stage stage_ = kList;
  std::vector<std::string> files_;
  std::vector<Picture> pictures_;
  std::string root_;  // the assets folder, links followed
  size_t next_ = 0;
  int problems_ = 0;
  std::string firstProblem_;
  std::string error_;
  void fail(std::string message) { error_ = std::move(message), stage_ = kDone; }
  void checkSomePictures();
};

// Reads a settings file over the built-in defaults; an empty name gives the defaults.
bool loadSettings(const std::string& file, platform::Settings& out, std::string& error);

// The walkthrough address of the built-in settings is the hints page shipped in the assets
// folder (platform::kShippedHintsPage). On the desktop it becomes the page's file:// address;
// on the web (`relative`) it stays the page's name, opened beside the game. Returns the address
// the frontend's browser is to allow (Browser::allowShippedPage), or "" when a settings file
// named its own walkthrough address (which is then an http or https one).
std::string useShippedPages(const std::string& assetsDir, platform::Settings& settings, bool relative = false);
// A file:// address for a path (made absolute), with every byte but letters, digits and
// "/-_.~" percent-encoded.
std::string fileAddress(const std::string& path);

// Starts the game on the stage (the shell's frame 1 installs its app handlers), then delivers
// what a phone's platform delivers at launch: one invoke (the app was launched, so the rating
// prompt counts the launch) and one activate (the app is in front from the start, so keep-awake
// goes on without waiting for the app to be hidden and shown once). Every frontend launches
// through here, the headless driver too: each of its runs is one launch.
void launchGame(game::Game& game, rt::Stage& stage, platform::App& app);

// The renderer every frontend draws with, reading the art from the assets folder and logging
// what it cannot draw: at once one line when the font did not load (text is then left out),
// and after a draw one line for each picture missed for the first time (it shows as a magenta
// box).
class Painter {
 public:
  static constexpr const char* kFont = "fonts/DejaVuSans.ttf";
  Painter(const std::string& assetsDir, platform::Log* log);
  void draw(const rt::Stage& stage, render::Canvas& out);
  // Redraws only what changed since the last call on the same canvas (see Renderer).
  render::PixelRect drawChanged(const rt::Stage& stage, render::Canvas& out);
  const render::Renderer& renderer() const { return renderer_; }
  render::Renderer& renderer() { return renderer_; }

 private:
  std::string assetsDir_;
  render::Renderer renderer_;
  platform::Log* log_;
  std::set<std::string> reported_;
  void reportMissing();
};

// Reads a file whole; false when it cannot be read.
bool readFile(const std::string& path, std::string& out);
// Reads a file whole when it is a regular file of at most `limit` bytes: "" then, else what is
// wrong ("cannot be read (...)", "is larger than N MiB"). The size is looked at before any byte
// is read, so a huge (or sparse) file costs nothing.
std::string readFileUpTo(const std::string& path, size_t limit, std::string& out);
std::string readFileUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& out);
// What readFileUpTo says of a file over `limit`.
std::string tooLargeMessage(size_t limit);

// The largest content file taken: the game's own are well under 1 MiB.
constexpr size_t kMaxContentFileBytes = 16u << 20;

}  // namespace frontend
