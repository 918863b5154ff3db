/*
 * Starts the escape program as a child process and talks to it through pipes, with its stderr
 * going to a file. DriverClient keeps one child alive and trades one command line for one JSON
 * reply line, while runEscape feeds a whole input, collects the whole output and returns the exit
 * code. Both start the child through spawn and collect it through waitFor, which limits how long a
 * test can hang on a child that does not exit. A collected process cannot be waited for again, so
 * DriverClient records its end in exited_ and status_.
 */
#include "support/driver_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef ESCAPE_BIN
#error "ESCAPE_BIN must name the escape program"
#endif

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the child the
// test's environment.
extern char** environ;

namespace testsupport {
namespace fs = std::filesystem;

namespace {

std::string makeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "escape-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable buffer with its own terminating
  // zero.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return {};
  return buf.data();
}

// Starts ESCAPE_BIN with args; stdin/stdout become pipes, stderr goes to errFile.
pid_t spawn(const std::vector<std::string>& args, const std::string& errFile, int& inFd, int& outFd) {
  int inPipe[2], outPipe[2];
  if (pipe(inPipe) != 0) return -1;
  if (pipe(outPipe) != 0) {
    ::close(inPipe[0]);
    ::close(inPipe[1]);
    return -1;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, inPipe[0], 0);
  posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child must not keep the parent's ends: holding the write end of its own stdin, it would
  // never see end of file there.
  posix_spawn_file_actions_addclose(&fa, inPipe[1]);
  posix_spawn_file_actions_addclose(&fa, outPipe[0]);

  std::vector<std::string> argv{ESCAPE_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // These pointers refer into the strings of argv, which must stay unchanged until posix_spawn has
  // returned.
  for (auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);

  pid_t pid = -1;
  int rc = posix_spawn(&pid, ESCAPE_BIN, &fa, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(inPipe[0]);
  ::close(outPipe[1]);
  if (rc != 0) {
    ::close(inPipe[1]);
    ::close(outPipe[0]);
    return -1;
  }
  // A child that dies must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  inFd = inPipe[1];
  outFd = outPipe[0];
  return pid;
}

// The exit code of a normal exit, or -1 when a signal ended the process.
int decodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;
}

// Waits for pid at most `seconds`, then kills it.
int waitFor(pid_t pid, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (true) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return decodeStatus(status);
    if (r < 0) return -1;
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this blocking wait ends soon and leaves no zombie behind.
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(2000);
  }
}

bool writeAll(int fd, const std::string& s) {
  size_t done = 0;
  // A write may take only part of the bytes, so the loop goes on from where the last one stopped.
  while (done < s.size()) {
    ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- TempDir
TempDir::TempDir() : path_(makeTempDir()) {}
TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}
std::string TempDir::file(const std::string& name) const { return (fs::path(path_) / name).string(); }
std::string TempDir::write(const std::string& name, const std::string& text) const {
  std::string p = file(name);
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream ss(text);
  for (std::string l; std::getline(ss, l);) out.push_back(l);
  return out;
}

// ---------------------------------------------------------------- DriverClient
DriverClient::DriverClient(const std::string& storeDir, const std::vector<std::string>& extraArgs) {
  std::string logDir = makeTempDir();
  logFile_ = logDir + "/stderr.txt";
  std::vector<std::string> args{"--headless"};
  if (!storeDir.empty()) {
    args.push_back("--store");
    args.push_back(storeDir);
  }
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  pid_ = spawn(args, logFile_, in_, out_);
  if (pid_ < 0) exited_ = true;
}

DriverClient::~DriverClient() {
  // The driver has to be gone before its folder is removed, since its stderr goes to a file in
  // there.
  close();
  std::error_code ec;
  fs::remove_all(fs::path(logFile_).parent_path(), ec);
}

bool DriverClient::readLine(std::string& line) {
  // The deadline is set once for the whole line, so output trickling in without a newline cannot
  // extend it.
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (true) {
    size_t nl = buf_.find('\n');
    if (nl != std::string::npos) {
      line = buf_.substr(0, nl);
      // Bytes after the newline stay buffered for the next call: after reading "a\nb", this
      // returns "a" and keeps "b".
      buf_.erase(0, nl + 1);
      return true;
    }
    if (out_ < 0) return false;
    int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
    if (left <= 0) return false;
    pollfd p{out_, POLLIN, 0};
    int r = poll(&p, 1, left);
    // A signal only interrupted the wait; the loop works out the time left again and polls once
    // more.
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    char tmp[65536];
    ssize_t n = ::read(out_, tmp, sizeof tmp);
    if (n <= 0) return false;
    buf_.append(tmp, size_t(n));
  }
}

std::string DriverClient::cmdRaw(const std::string& line) {
  // Failures take the shape of a JSON reply with ok false, so cmd parses them like any other and
  // the test sees the command that failed.
  auto gone = [&](const std::string& why) {
    return json{{"ok", false}, {"error", "driver gone: " + why + " (after `" + line + "`)"}}.dump();
  };
  if (in_ < 0 || exited_) return gone("not running");
  if (!writeAll(in_, line + "\n")) return gone("cannot write");
  std::string reply;
  // running() also collects a child that has exited, so later commands stop at "not running".
  if (!readLine(reply)) return gone(running() ? "no reply in time" : "exited");
  return reply;
}

json DriverClient::cmd(const std::string& line) {
  std::string raw = cmdRaw(line);
  // With exceptions switched off, bad text gives a discarded value, which is turned into an error
  // object below.
  json j = json::parse(raw, nullptr, false);
  if (j.is_discarded() || !j.is_object())
    return json{{"ok", false}, {"error", "reply is not a JSON object: " + raw}};
  return j;
}

int DriverClient::close() {
  // Closing the input first gives the driver end of file, and its output stays open until it has
  // ended so that late writes still have a reader. A second call finds everything closed and
  // returns the stored status.
  if (in_ >= 0) {
    ::close(in_);
    in_ = -1;
  }
  if (!exited_ && pid_ > 0) {
    status_ = waitFor(pid_, timeoutSeconds);
    exited_ = true;
  }
  if (out_ >= 0) {
    ::close(out_);
    out_ = -1;
  }
  return status_;
}

bool DriverClient::running() {
  if (exited_ || pid_ <= 0) return false;
  int status = 0;
  // WNOHANG returns 0 while the child still runs and its pid once it has ended; that one answer
  // carries the exit status, so it is kept here for close().
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    status_ = decodeStatus(status);
    exited_ = true;
    return false;
  }
  return r == 0;
}

std::string DriverClient::log() const { return readFile(logFile_); }

// ---------------------------------------------------------------- runEscape
RunResult runEscape(const std::vector<std::string>& args, const std::string& input, double timeoutSeconds) {
  RunResult res;
  TempDir tmp;
  std::string errFile = tmp.file("stderr.txt");
  int in = -1, out = -1;
  pid_t pid = spawn(args, errFile, in, out);
  if (pid < 0) {
    res.err = "cannot start " ESCAPE_BIN;
    return res;
  }
  // Feed the input and drain the output together so neither pipe fills up.
  size_t written = 0;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  if (input.empty()) {
    ::close(in);
    in = -1;
  }
  while (out >= 0 && std::chrono::steady_clock::now() < end) {
    pollfd p[2];
    int n = 0;
    p[n++] = {out, POLLIN, 0};
    if (in >= 0) p[n++] = {in, POLLOUT, 0};
    // The short poll of 100 ms brings the loop back to its deadline check even when the child is
    // silent.
    if (poll(p, nfds_t(n), 100) < 0 && errno != EINTR) break;
    if (in >= 0 && (p[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = ::write(in, input.data() + written, input.size() - written);
      if (w > 0) written += size_t(w);
      // Closing after the last byte tells the child that its input is complete; a failed write
      // ends the feeding too.
      if (w <= 0 || written == input.size()) {
        ::close(in);
        in = -1;
      }
    }
    if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char tmpb[65536];
      ssize_t r = ::read(out, tmpb, sizeof tmpb);
      // Zero bytes means every write end is closed, so the output is complete and the loop can
      // end.
      if (r <= 0) {
        ::close(out);
        out = -1;
      } else {
        res.out.append(tmpb, size_t(r));
      }
    }
  }
  if (in >= 0) ::close(in);
  if (out >= 0) ::close(out);
  // The exit shares the deadline of the output: with 10 s allowed and output ending after 9.5 s,
  // half a second is left. Once the time is used up, 0.01 s still lets a child that is just
  // finishing report its code.
  double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
  res.exitCode = waitFor(pid, left > 0 ? left : 0.01);
  // Read only after the child has ended, when its stderr is complete, and before tmp removes the
  // folder on return.
  res.err = readFile(errFile);
  return res;
}

}  // namespace testsupport
