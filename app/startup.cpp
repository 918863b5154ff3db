/*
 * Finds the assets folder, loads the game's content and settings from disk, and draws the stage
 * with pictures from that folder. loadContent parses the JSON files one by one into the library,
 * then validates the whole; Painter hands its renderer a reader built on the same readFile. The
 * loaders return false with a message in error, while an unreadable font or picture is only
 * logged.
 */
#include "startup.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "shell/Game.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// An empty path is refused first: joined with content it would name a folder in the working
// directory. The error_code form gives false for an unreadable path instead of throwing.
bool hasContent(const fs::path& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir / "content", ec);
}

fs::path executableDir(const std::string& argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) {
    if (argv0.empty()) return {};
    exe = fs::absolute(argv0, ec);
    if (ec) return {};
  }
  return exe.parent_path();
}

}  // namespace

// A folder given as the option is final: without content/ in it the answer is empty and nowhere
// else is tried. An unfit ESCAPE_ASSETS in the environment is passed over instead. For a program
// in /usr/bin the second candidate normalises to /usr/share/escape/assets.
std::string findAssets(const std::string& option, const std::string& argv0) {
  if (!option.empty()) return hasContent(option) ? option : std::string();
  if (const char* env = std::getenv("ESCAPE_ASSETS"); env && *env)
    if (hasContent(env)) return env;
  fs::path dir = executableDir(argv0);
  if (!dir.empty()) {
    for (fs::path candidate : {dir / "assets", dir / ".." / "share" / "escape" / "assets"})
      if (hasContent(candidate)) return candidate.lexically_normal().string();
  }
#ifdef ESCAPE_ASSETS
  if (hasContent(ESCAPE_ASSETS)) return ESCAPE_ASSETS;
#endif
  return {};
}

std::vector<std::string> contentFiles(const std::string& assetsDir) {
  std::vector<std::string> files;
  std::error_code ec;
  fs::path root = fs::path(assetsDir) / "content";
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path().string());
  }
  // Directory order is unspecified; sorting fixes the order of parsing, and so which file's error
  // is reported first.
  std::sort(files.begin(), files.end());
  return files;
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  if (f.bad()) return false;
  out = ss.str();
  return true;
}

bool loadContent(const std::string& assetsDir, const rt::ClassRegistry& classes, rt::Library& lib,
                 std::string& error) {
  if (assetsDir.empty()) {
    error = "no assets folder found (give one with --assets DIR or ESCAPE_ASSETS)";
    return false;
  }
  std::vector<std::string> files = contentFiles(assetsDir);
  if (files.empty()) {
    error = assetsDir + "/content: no content files (*.json)";
    return false;
  }
  fs::path base(assetsDir);
  for (const std::string& path : files) {
    // Messages name the file as it sits under assets/.
    std::string shown = fs::path(path).lexically_relative(base).generic_string();
    std::string text;
    if (!readFile(path, text)) {
      error = shown + ": cannot be read";
      return false;
    }
    rt::ContentError err;
    if (!rt::parseContent(shown, text, lib, err)) {
      error = err.message();
      return false;
    }
  }
  std::vector<rt::ContentError> problems = rt::validate(lib, classes);
  if (!problems.empty()) {
    error = problems.front().message();
    // Three problems give the first one's message and "(and 2 more problems)"; two give "(and 1
    // more problem)".
    if (problems.size() > 1)
      error += " (and " + std::to_string(problems.size() - 1) + " more problem" +
               (problems.size() > 2 ? "s" : "") + ")";
    return false;
  }
  return true;
}

void launchGame(game::Game& game, rt::Stage& stage, platform::App& app) {
  game.start(stage);
  app.invoke.emit();
  app.activate.emit();
}

// The reader captures its own copy of assetsDir, so it does not depend on the constructor's
// argument staying alive.
Painter::Painter(const std::string& assetsDir, platform::Log* log)
    : assetsDir_(assetsDir),
      renderer_(
          [assetsDir](const std::string& path, std::vector<uint8_t>& out) {
            std::string bytes;
            if (!readFile(assetsDir + "/" + path, bytes)) return false;
            out.assign(bytes.begin(), bytes.end());
            return true;
          },
          kFont),
      log_(log) {
  if (!renderer_.fontLoaded() && log_)
    log_->error(assetsDir + "/" + kFont + ": the font cannot be read; the game's texts will not show");
}

void Painter::draw(const rt::Stage& stage, render::Canvas& out) {
  renderer_.draw(stage, out);
  reportMissing();
}

render::PixelRect Painter::drawChanged(const rt::Stage& stage, render::Canvas& out) {
  render::PixelRect r = renderer_.drawChanged(stage, out);
  if (!r.empty()) reportMissing();
  return r;
}

void Painter::reportMissing() {
  // insert().second is true only the first time a path is seen, so a picture missing in frame
  // after frame is logged once.
  if (!log_) return;
  for (const std::string& path : renderer_.missingAssets())
    if (reported_.insert(path).second)
      log_->error(assetsDir_ + "/" + path + ": the picture cannot be read; a magenta box shows in its place");
}

bool loadSettings(const std::string& file, platform::Settings& out, std::string& error) {
  // The defaults go in first: an empty file name succeeds with them, and out holds them too when
  // the file cannot be read.
  out = platform::defaultSettings();
  if (file.empty()) return true;
  std::string text;
  if (!readFile(file, text)) {
    error = file + ": cannot be read";
    return false;
  }
  return platform::parseSettings(file, text, out, error);
}

}  // namespace app
