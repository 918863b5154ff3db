// Test helper: runs `escape --headless` as a child process and talks to it line by line.
//
//   TempDir dir;                              // a fresh folder, removed when it goes
//   DriverClient d(dir.path());               // escape --headless --store DIR
//   d.cmd("wait 6000");                       // -> {"ok":true,"t":6000}
//   json r = d.cmd("screen");                 // the reply, parsed
//   EXPECT_EQ(r["label"], "playpage");
//   d.cmd("event deactivate");
//   d.close();                                // end of input: the run ends
//   DriverClient again(dir.path());           // a relaunch that sees the same store
//
// Every reply is one JSON object. When the process has died or stays silent past the timeout,
// cmd() returns {"ok":false,"error":"driver gone: ..."} instead of hanging or throwing, so a
// test fails with a readable message.
//
// ESCAPE_BIN (a compile definition of every test binary) names the program.
#pragma once
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// Facts of the game the tests hold it to: a break screen every 480 counted seconds of play, and
// items 1 to 61. The game names them once too (Ads::kBreakSeconds, kItemCount in state/MyVar.h);
// tests/shell/record_test.cpp checks that the two agree.
constexpr int kBreakSeconds = 480;
constexpr int kItemCount = 61;

using nlohmann::json;

// A new empty folder under the system's temp folder, removed with everything in it when the
// object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path()/name
  std::string file(const std::string& name) const;
  // Writes `text` to path()/name and returns the full path.
  std::string write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
// The lines of a text (a log, a recording), without their ends.
std::vector<std::string> lines(const std::string& text);

class DriverClient {
 public:
  // Starts `escape --headless --store STORE_DIR` followed by `extraArgs` (for example
  // {"--settings", file}). An empty storeDir leaves --store out.
  explicit DriverClient(const std::string& storeDir, const std::vector<std::string>& extraArgs = {});
  ~DriverClient();  // closes the input and waits for the process
  DriverClient(const DriverClient&) = delete;
  DriverClient& operator=(const DriverClient&) = delete;

  // Sends one command line and returns its reply.
  json cmd(const std::string& line);
  // The raw reply line of a command (for checks on the exact output).
  std::string cmdRaw(const std::string& line);
  // Convenience: sends the command and returns reply[key] (null when the reply lacks it).
  json value(const std::string& line, const std::string& key) { return cmd(line)[key]; }

  // Ends the input and waits; returns the exit status (-1 when killed by a signal).
  int close();
  bool running();
  // Everything the process wrote to standard error so far.
  std::string log() const;

  // Seconds a reply may take before the process counts as hung (default 60).
  double timeoutSeconds = 60;

 private:
  bool readLine(std::string& line);
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  int status_ = 0;
  bool exited_ = false;
  std::string buf_;
  std::string logFile_;
};

struct RunResult {
  int exitCode = -1;  // -1 when killed by a signal
  std::string out, err;
};
// Runs ESCAPE_BIN with `args`, feeding `input` on its standard input, and waits (at most
// `timeoutSeconds`, then kills it).
RunResult runEscape(const std::vector<std::string>& args, const std::string& input = "",
                    double timeoutSeconds = 60);

}  // namespace testsupport
