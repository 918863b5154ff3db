// Opening a web address in the user's browser through the system's opener, started directly
// (posix_spawnp, no shell) with the address as its one argument.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/desktop.h"

// Starts the opener program as a child process for each address that passes mayOpen, and keeps the
// ids of the children. reap collects those that have ended, without blocking; it runs at every
// open, in waitAll and on destruction.
extern char** environ;

namespace platform {

DesktopBrowser::DesktopBrowser(std::string opener, Log* log) : opener_(std::move(opener)), log_(log) {}

DesktopBrowser::~DesktopBrowser() { reap(); }

std::vector<std::string> DesktopBrowser::argv(const std::string& opener, const std::string& url) {
  return {opener, url};
}

bool DesktopBrowser::open(const std::string& url) {
  reap();
  if (!mayOpen(url)) {
    if (log_) log_->error("browser: not an http or https address, not opened: " + url);
    return false;
  }
  std::vector<std::string> args = argv(opener_, url);
  std::vector<char*> cargs;
  // These pointers lead into args, which must stay alive and unchanged until the spawn returns.
  for (std::string& a : args) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  pid_t pid = 0;
  // The error comes back as the return value, not in errno. Zero means only that the child was
  // started, not that a page opened.
  int rc = ::posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, cargs.data(), environ);
  if (rc != 0) {
    if (log_) log_->error("browser: cannot start " + opener_ + ": " + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopBrowser::reap() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](pid_t p) {
                                   int status;
                                   pid_t r = ::waitpid(p, &status, WNOHANG);
                                   // A running child gives 0 and stays listed. ECHILD means there
                                   // is nothing left to wait for, so that id goes too, or waitAll
                                   // could never see an empty list.
                                   return r == p || (r < 0 && errno == ECHILD);
                                 }),
                  children_.end());
}

bool DesktopBrowser::waitAll(int ms) {
  // Checks before each sleep, so 0 ms still checks once, and 25 ms checks at 0, 10, 20 and 30.
  for (int waited = 0;; waited += 10) {
    reap();
    if (children_.empty()) return true;
    if (waited >= ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace platform
