// escape: the desktop window by default, the headless driver with --headless.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstring>
#include <string>

#include "driver.h"
#include "frontend/startup.h"
#include "line_reader.h"
#include "window.h"

namespace {

// Printed on standard error after the message when the arguments are bad (exit status 2), and
// alone on standard output for --help (exit status 0).
const char* kUsage =
    "usage: escape [--assets DIR] [--store DIR] [--settings FILE] [--arch NAME] [--run-for MS] [--stats]\n"
    "                [--record FILE]\n"
    "       escape --headless [--assets DIR] [--store DIR] [--settings FILE] [--script FILE] [--arch NAME]\n"
    "\n"
    "With no options the game opens in a window and saves in the user's data folder.\n"
    "--headless reads driver commands, one per line, from standard input (or --script FILE)\n"
    "and answers each with one line of JSON on standard output.\n"
    "--arch names the processor the game is told of (default ARM, as on a phone or tablet).\n"
    "--record FILE writes the window's session as driver commands (the saves it began from are\n"
    "copied to FILE.store/): escape --headless --store COPY --script FILE plays it again.\n"
    "In the window Tab and Shift+Tab move a focus ring, Enter or Space taps, the arrow keys\n"
    "walk between rooms and Escape is the back key.\n"
    "--stats prints at the end one line of JSON: how often the window drew and presented.\n";

// What the command line asked for. An empty string means the option was not given, which holds
// because parseArgs refuses an empty value; runForMs at 0 sets no time limit.
struct Options {
  bool headless = false;
  std::string assets, store, settings, script, arch, record;
  double runForMs = 0;
  bool stats = false;
};

// False with a message on bad arguments.
bool parseArgs(int argc, char** argv, Options& o, std::string& error, bool& help) {
  // Goes left to right and stops at the first error or at --help, so what follows --help is not
  // looked at and the checks on pairs of options below are skipped. A repeated option keeps its
  // last value.
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as this option's value and moves i onto it, so the loop does not
    // read it again as an option. With --store as the last argument, i + 1 equals argc and the
    // error is "--store needs a value".
    auto value = [&](std::string& out) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--store") {
      if (!value(o.store)) return false;
    } else if (a == "--settings") {
      if (!value(o.settings)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--record") {
      if (!value(o.record)) return false;
    } else if (a == "--arch") {
      if (!value(o.arch)) return false;
    } else if (a == "--run-for") {
      std::string v;
      if (!value(v)) return false;
      if (!frontend::parseNumber(v, o.runForMs) || o.runForMs < 0) {
        error = "--run-for needs a number of milliseconds";
        return false;
      }
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--help" || a == "-h") {
      help = true;
      return true;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  // Pairs are checked after the loop because either option may come first.
  if (o.headless && !o.record.empty()) {
    error = "--record is for the window (the driver's input is its script already)";
    return false;
  }
  if (!o.headless && !o.script.empty()) {
    error = "--script needs --headless";
    return false;
  }
  return true;
}

int runHeadless(const Options& o, const std::string& assets) {
  // Replies go to the real standard output; anything else that prints there (a stray debug
  // line) is sent to standard error, so every stdout line stays one JSON object.
  int replyFd = dup(STDOUT_FILENO);
  // The stream owns replyFd from here, so the fclose at the end closes both.
  FILE* replies = replyFd >= 0 ? fdopen(replyFd, "w") : nullptr;
  if (!replies) {
    std::fprintf(stderr, "escape: cannot open standard output\n");
    return 1;
  }
  // Has to follow the dup above, which keeps the only way back to the real output, and to come
  // before the driver is made, so that anything printed while making it is diverted too.
  dup2(STDERR_FILENO, STDOUT_FILENO);

  int inFd = STDIN_FILENO;
  std::string inName = "standard input";
  if (!o.script.empty()) {
    inFd = ::open(o.script.c_str(), O_RDONLY | O_CLOEXEC);
    inName = o.script;
    if (inFd < 0) {
      std::fprintf(stderr, "escape: %s: cannot be read: %s\n", o.script.c_str(), std::strerror(errno));
      return 1;
    }
  }

  std::string error;
  auto driver = app::Driver::create({assets, o.store, o.settings, o.arch}, error);
  if (!driver) {
    std::fprintf(stderr, "escape: %s\n", platform::quoteForLog(error, 4096).c_str());
    return 1;
  }
  // Sends one reply line. An empty text prints nothing rather than a blank line, and the flush
  // lets a program at the other end of a pipe read each answer before it sends its next command.
  auto reply = [&](const std::string& text) {
    if (text.empty()) return;
    std::fputs(text.c_str(), replies);
    std::fputc('\n', replies);
    std::fflush(replies);
  };
  app::LineReader in(inFd, app::kMaxDriverLine);
  std::string line;
  int status = 0;
  // finished() is asked before each read, so once the driver is done no further input is waited
  // for. An error reply to a command leaves the status at 0; in this loop only an overlong line or
  // a failed read makes it 1.
  while (!driver->finished()) {
    app::LineReader::Result r = in.next(line);
    if (r == app::LineReader::Result::End) break;
    if (r == app::LineReader::Result::TooLong) {
      reply(frontend::errorReply("a line is longer than " + std::to_string(app::kMaxDriverLine >> 10) +
                            " KiB; no command is that long, and the input stops here")
                .dump());
      std::fprintf(stderr, "escape: %s: a line is longer than %zu KiB; the run stops\n", inName.c_str(),
                   app::kMaxDriverLine >> 10);
      status = 1;
      break;
    }
    if (r == app::LineReader::Result::Failed) {
      std::fprintf(stderr, "escape: %s: cannot be read to its end: %s\n", inName.c_str(),
                   std::strerror(in.error()));
      status = 1;
      break;
    }
    // A last line with no end of line was cut off (a writer that died mid-line): it is
    // answered, not run.
    frontend::Command c;
    // parseCommand is asked only about a Cut line; when it returns false the line still goes to
    // handle(), which gives the answer.
    reply(r == app::LineReader::Result::Cut && frontend::parseCommand(line, c)
              ? frontend::errorReply("the last line has no end of line; it was not run").dump()
              : driver->handle(line));
  }
  std::fclose(replies);
  if (inFd != STDIN_FILENO) ::close(inFd);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  bool help = false;
  if (!parseArgs(argc, argv, o, error, help)) {
    std::fprintf(stderr, "escape: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // argc can be 0, and argv[0] is then null, which must not be made into a string.
  std::string assets = frontend::findAssets(o.assets, argc > 0 ? argv[0] : "");
  if (assets.empty()) {
    std::fprintf(stderr, "escape: %s\n",
                 o.assets.empty() ? "no assets folder found (give one with --assets DIR or ESCAPE_ASSETS)"
                                  : (o.assets + ": not an assets folder (no content/ in it)").c_str());
    return 1;
  }
  if (o.headless) return runHeadless(o, assets);
  // Empty strings go through as they are: the window takes the default data folder for an empty
  // storeDir and ARM for an empty architecture.
  app::DesktopOptions d;
  d.assetsDir = assets;
  d.storeDir = o.store;
  d.settingsFile = o.settings;
  d.architecture = o.arch;
  d.runForMs = o.runForMs;
  d.recordFile = o.record;
  d.stats = o.stats;
  return app::runDesktop(d);
}
