#include "frontend/startup.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include "platform/desktop.h"
#endif
#include "shell/Game.h"

#define STBI_NO_STDIO
#include "stb_image.h"

namespace frontend {
namespace fs = std::filesystem;

namespace {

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

namespace {

// The largest picture file taken (sides are bounded by render::kMaxPictureSide): anything
// larger is no picture of this game and would take a great deal of memory to read.
constexpr size_t kMaxPictureBytes = 32u << 20;

// What is wrong with one picture named by the content; "" when it is a picture the game draws.
std::string pictureProblem(const fs::path& root, const std::string& src) {
  std::error_code ec;
  fs::path real = fs::canonical(root / src, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  fs::path rel = real.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return "lies outside the assets folder (it leads to " + real.string() + ")";
  if (!fs::is_regular_file(real, ec)) return "cannot be read (not a regular file)";
  auto bytes = fs::file_size(real, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  if (bytes > kMaxPictureBytes) return "is larger than " + std::to_string(kMaxPictureBytes >> 20) + " MiB";
  std::string data;
  if (!readFile(real.string(), data)) return "cannot be read";
  render::Picture pic;
  return render::decodePicture(reinterpret_cast<const uint8_t*>(data.data()), data.size(), pic);
}

}  // namespace

bool checkPictures(const std::string& assetsDir, const rt::Library& lib, std::string& error) {
  std::error_code ec;
  fs::path root = fs::canonical(assetsDir, ec);
  if (ec) {
    error = assetsDir + ": " + ec.message();
    return false;
  }
  std::set<std::string> seen;
  std::string first;
  int problems = 0;
  for (const auto& [name, s] : lib.symbols())
    for (const rt::FrameArt& art : s.art)
      for (const rt::Shape& shape : art.shapes) {
        if (shape.kind != rt::Shape::Kind::Image || !seen.insert(shape.image).second) continue;
        std::string why = pictureProblem(root, shape.image);
        if (why.empty()) continue;
        if (problems++ == 0) first = rt::ContentError{s.file, s.name, "picture \"" + shape.image + "\" " + why}.message();
      }
  if (problems == 0) return true;
  error = first;
  if (problems > 1)
    error += " (and " + std::to_string(problems - 1) + " more problem" + (problems > 2 ? "s" : "") + ")";
  return false;
}

std::string readFileUpTo(const std::string& path, size_t limit, std::string& out) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  if (!fs::is_regular_file(st)) return "cannot be read (not a regular file)";
  auto size = fs::file_size(path, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  auto tooLarge = [&] { return "is larger than " + std::to_string(limit >> 20) + " MiB"; };
  if (size > limit) return tooLarge();
  std::ifstream f(path, std::ios::binary);
  if (!f) return "cannot be read";
  out.clear();
  char buf[65536];
  // The file may grow after the look at its size: the bound holds for what is read too.
  while (f.read(buf, sizeof buf) || f.gcount() > 0) {
    out.append(buf, size_t(f.gcount()));
    if (out.size() > limit) return tooLarge();
  }
  if (f.bad()) return "cannot be read";
  return {};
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
    std::string why = readFileUpTo(path, kMaxContentFileBytes, text);
    if (!why.empty()) {
      error = shown + ": " + why + (why[0] == 'i' ? ", not a content file" : "");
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
    if (problems.size() > 1)
      error += " (and " + std::to_string(problems.size() - 1) + " more problem" +
               (problems.size() > 2 ? "s" : "") + ")";
    return false;
  }
  return checkPictures(assetsDir, lib, error);
}

void launchGame(game::Game& game, rt::Stage& stage, platform::App& app) {
  game.start(stage);
  app.invoke.emit();
  app.activate.emit();
}

Painter::Painter(const std::string& assetsDir, platform::Log* log)
    : assetsDir_(assetsDir),
      renderer_(
          [assetsDir](const std::string& path, std::vector<uint8_t>& out) {
            std::string bytes;
            if (!readFileUpTo(assetsDir + "/" + path, kMaxPictureBytes, bytes).empty()) return false;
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
  if (!log_) return;
  for (const std::string& path : renderer_.missingAssets())
    if (reported_.insert(path).second)
      log_->error(assetsDir_ + "/" + path + ": the picture cannot be read; a magenta box shows in its place");
}

bool loadSettings(const std::string& file, platform::Settings& out, std::string& error) {
  out = platform::defaultSettings();
  if (file.empty()) return true;
#ifdef __EMSCRIPTEN__
  error = file + ": the web page reads no settings file";
  return false;
#else
  // The capped reader: a settings file is small, and /dev/zero named as one must not fill memory.
  return platform::loadSettingsFile(file, out, error);
#endif
}

}  // namespace frontend

namespace frontend {

std::string fileAddress(const std::string& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  std::string p = (ec ? fs::path(path) : abs).lexically_normal().string();
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : p) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string useShippedPages(const std::string& assetsDir, platform::Settings& settings, bool relative) {
  if (settings.walkthroughUrl != platform::kShippedHintsPage) return {};  // a settings file's address
  if (!relative) settings.walkthroughUrl = fileAddress(assetsDir + "/" + platform::kShippedHintsPage);
  return settings.walkthroughUrl;
}

}  // namespace frontend
