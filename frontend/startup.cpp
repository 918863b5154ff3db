/*
 * Locates the assets folder, loads and checks what lies in it, and wraps the renderer and settings
 * for the frontends. ContentLoading is a state machine that goes from listing to files, library
 * check and pictures. Each step() does one piece of work, and fail() jumps to the last state with
 * a message, so one loop condition covers success and failure. loadContent runs the same machine
 * to its end in one call. Content and picture reads share a capped reader that returns an empty
 * string on success and the problem otherwise.
 */
#include "frontend/startup.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include "platform/desktop.h"
#endif
#include "platform/read_file.h"
#include "shell/Game.h"

namespace frontend {
namespace fs = std::filesystem;

namespace {

bool hasContent(const fs::path& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir / "content", ec);
}

// On Linux the /proc link names the running program whatever the current folder is. Elsewhere
// argv0 is made absolute against the current folder, so "bin/escape" started in /opt gives
// /opt/bin. An empty result means unknown, and findAssets then skips the places beside the
// program.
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
  // A folder named on the command line is final: without content/ the search ends empty instead of
  // quietly using another folder. A bad environment value, by contrast, falls through to the next
  // place.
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
  // Directory order is unspecified; sorting makes the parse order, and so the first problem
  // reported, the same on each machine.
  std::sort(files.begin(), files.end());
  return files;
}

bool readFile(const std::string& path, std::string& out) { return platform::readWholeFile(path, out); }

namespace {

// The largest picture file taken (sides are bounded by render::kMaxPictureSide): anything
// larger is no picture of this game and would take a great deal of memory to read.
constexpr size_t kMaxPictureBytes = 32u << 20;

// What is wrong with one picture named by the content; "" when it is a picture the game draws.
std::string pictureProblem(const fs::path& root, const std::string& src) {
  // `root` must already have its links followed, as root_ has, because the comparison below is
  // purely textual. With root /a/assets, the picture "../x.png" resolves to /a/x.png, whose
  // relative path starts with "..", and is refused. A link inside the folder that points out of it
  // is refused the same way.
  std::error_code ec;
  fs::path real = fs::canonical(root / src, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  fs::path rel = real.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return "lies outside the assets folder (it leads to " + real.string() + ")";
  std::string data;
  const std::string why = readFileUpTo(real.string(), kMaxPictureBytes, data);
  if (!why.empty()) return why;
  render::Picture pic;
  return render::decodePicture(reinterpret_cast<const uint8_t*>(data.data()), data.size(), pic);
}

}  // namespace

namespace {

// Every picture the library names, once, with the first symbol that names it.
std::vector<ContentLoading::Picture> picturesOf(const rt::Library& lib) {
  std::vector<ContentLoading::Picture> out;
  std::set<std::string> seen;
  for (const auto& [name, s] : lib.symbols())
    for (const rt::FrameArt& art : s.art)
      for (const rt::Shape& shape : art.shapes)
        if (shape.kind == rt::Shape::Kind::Image && seen.insert(shape.image).second)
          out.push_back({s.file, s.name, shape.image});
  return out;
}

// What is wrong with a picture, as a content problem naming the file and the symbol.
std::string pictureMessage(const ContentLoading::Picture& p, const std::string& why) {
  return rt::ContentError{p.file, p.symbol, "picture \"" + p.image + "\" " + why}.message();
}

// The message for the first of `problems` problems.
std::string withMore(std::string first, size_t problems) {
  // One problem leaves the text alone, two add "(and 1 more problem)", three add "(and 2 more
  // problems)".
  if (problems > 1)
    first += " (and " + std::to_string(problems - 1) + " more problem" + (problems > 2 ? "s" : "") + ")";
  return first;
}

}  // namespace

ContentLoading::ContentLoading(const std::string& assetsDir, const rt::ClassRegistry& classes, rt::Library& lib)
    : assetsDir_(assetsDir), classes_(classes), lib_(lib) {}

bool ContentLoading::step() {
  switch (stage_) {
    case kList:
      if (assetsDir_.empty()) {
        fail("no assets folder found (give one with --assets DIR or ESCAPE_ASSETS)");
        break;
      }
      files_ = contentFiles(assetsDir_);
      if (files_.empty()) {
        fail(assetsDir_ + "/content: no content files (*.json)");
        break;
      }
      stage_ = kFiles;
      break;
    case kFiles: {
      // kList lets no empty list through, so there is a file to take here. The index moves on
      // before parsing, so after the third of three files it equals the size and the check comes
      // next.
      const std::string& path = files_[next_++];
      // Messages name the file as it sits under assets/.
      std::string shown = fs::path(path).lexically_relative(fs::path(assetsDir_)).generic_string();
      std::string text;
      rt::ContentError err;
      // The reader reports only text, so the too-large case below is recognised by comparing
      // messages. Both sides must keep using tooLargeMessage.
      const std::string why = readFileUpTo(path, kMaxContentFileBytes, text);
      if (!why.empty())
        fail(shown + ": " + why + (why == tooLargeMessage(kMaxContentFileBytes) ? ", not a content file" : ""));
      else if (!rt::parseContent(shown, text, lib_, err)) fail(err.message());
      else if (next_ == files_.size()) stage_ = kCheck;
      break;
    }
    case kCheck: {
      std::vector<rt::ContentError> problems = rt::validate(lib_, classes_);
      if (!problems.empty()) {
        fail(withMore(problems.front().message(), problems.size()));
        break;
      }
      std::error_code ec;
      root_ = fs::canonical(assetsDir_, ec).string();
      if (ec) {
        fail(assetsDir_ + ": " + ec.message());
        break;
      }
      pictures_ = picturesOf(lib_);
      // The index that walked the files now walks the pictures, so it starts again from zero.
      next_ = 0;
      stage_ = kPictures;
      break;
    }
    case kPictures:
      checkSomePictures();
      break;
    case kDone:
      break;
  }
  return stage_ != kDone;
}

void ContentLoading::checkSomePictures() {
  // A few a step: a picture of the game decodes in well under a millisecond or two.
  for (int i = 0; i < 4 && next_ < pictures_.size(); ++i) {
    const Picture& p = pictures_[next_++];
    std::string why = pictureProblem(root_, p.image);
    // A bad picture does not stop the walk: only the first message is kept, but the rest are
    // counted so the final message can say how many there were.
    if (!why.empty() && problems_++ == 0) firstProblem_ = pictureMessage(p, why);
  }
  // Ten pictures take three steps (4, 4, 2), and the third also settles the result. With no
  // pictures at all, a single step gets here and finishes.
  if (next_ < pictures_.size()) return;
  if (problems_ > 0) fail(withMore(firstProblem_, size_t(problems_)));
  else stage_ = kDone;
}

namespace {

template <class Bytes>
std::string readRegularFileUpTo(const std::string& path, size_t limit, Bytes& out) {
  // The type is looked at before the file is opened, since opening a pipe could block and a device
  // may never end. Links are followed, so a link to a regular file passes.
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  if (!fs::is_regular_file(st)) return "cannot be read (not a regular file)";
  switch (platform::readFileUpTo(path, limit, out)) {
    case platform::ReadResult::Ok: return {};
    case platform::ReadResult::TooLarge: return tooLargeMessage(limit);
    case platform::ReadResult::CannotRead: break;
  }
  return "cannot be read";
}

}  // namespace

// The shift drops fractions, so limits should be whole MiB: 16u << 20 reads as 16.
std::string tooLargeMessage(size_t limit) { return "is larger than " + std::to_string(limit >> 20) + " MiB"; }

std::string readFileUpTo(const std::string& path, size_t limit, std::string& out) {
  return readRegularFileUpTo(path, limit, out);
}
std::string readFileUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
  return readRegularFileUpTo(path, limit, out);
}

bool loadContent(const std::string& assetsDir, const rt::ClassRegistry& classes, rt::Library& lib,
                 std::string& error) {
  ContentLoading loading(assetsDir, classes, lib);
  while (loading.step()) {
  }
  if (!loading.failed()) return true;
  error = loading.error();
  return false;
}

void launchGame(game::Game& game, rt::Stage& stage, platform::App& app) {
  game.start(stage);
  app.invoke.emit();
  app.activate.emit();
}

// The reader captures its own copy of the folder name, so it depends on no member of the Painter.
// It turns the message of readFileUpTo into a yes or no.
Painter::Painter(const std::string& assetsDir, platform::Log* log)
    : assetsDir_(assetsDir),
      renderer_(
          [assetsDir](const std::string& path, std::vector<uint8_t>& out) {
            return readFileUpTo(assetsDir + "/" + path, kMaxPictureBytes, out).empty();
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
  // An empty rectangle means nothing was redrawn, so the missing list is not walked on still
  // frames.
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
  // The defaults go in first, so `out` is filled even when no file is named.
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
  // The unsigned type matters: a negative char would be outside what isalnum accepts and would
  // index `hex` wrongly. A space (0x20) becomes %20, and a two-byte UTF-8 letter such as C3 A9
  // becomes %C3%A9.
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
  // Call this once for a given settings object: on the desktop the address is replaced below, so a
  // second call would no longer match and would return "".
  if (settings.walkthroughUrl != platform::kShippedHintsPage) return {};  // a settings file's address
  if (!relative) settings.walkthroughUrl = fileAddress(assetsDir + "/" + platform::kShippedHintsPage);
  return settings.walkthroughUrl;
}

}  // namespace frontend
