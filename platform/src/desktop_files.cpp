// The store as a file in the user's data folder, written so that a crash or a full disk in the
// middle of a save leaves the previous save whole: write a temporary file in the same folder,
// sync it, rename it over the old file, then sync the folder so that the new name is durable.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/desktop.h"

namespace platform {

namespace {

std::string errnoText(int e) { return std::strerror(e); }

std::string fileNameFor(const std::string& name) {
  std::string out;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_' || c == '.';
    out += ok ? c : '_';
  }
  if (out.empty() || out[0] == '.') out = "_" + out;
  return out;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Reads an open file to its end, retrying interrupted reads, and closes it. False when a read
// fails (its errno in `err`) or once more than `limit` bytes have come (`err` 0).
bool readToEnd(int fd, size_t limit, std::string& text, int& err) {
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > limit) {
      err = 0;
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- file operations
int FileOps::open(const std::string& path, int flags, int mode) { return ::open(path.c_str(), flags, mode); }
ssize_t FileOps::write(int fd, const void* data, size_t n) { return ::write(fd, data, n); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }
int FileOps::unlink(const std::string& path) { return ::unlink(path.c_str()); }
FileOps& FileOps::real() {
  static FileOps ops;
  return ops;
}

bool FailingFileOps::fails(const std::string& op) {
  ops_.push_back(op);
  ++count_;
  if (failAt_ > 0 && (count_ == failAt_ || (crash_ && count_ > failAt_))) {
    errno = err_;
    return true;
  }
  return false;
}
int FailingFileOps::open(const std::string& path, int flags, int mode) {
  return fails("open " + path) ? -1 : FileOps::open(path, flags, mode);
}
ssize_t FailingFileOps::write(int fd, const void* data, size_t n) {
  return fails("write") ? -1 : FileOps::write(fd, data, n);
}
int FailingFileOps::fsync(int fd) { return fails("fsync") ? -1 : FileOps::fsync(fd); }
int FailingFileOps::close(int fd) {
  // The descriptor is released even when the close reports a failure, as close(2) does.
  bool f = fails("close");
  int r = FileOps::close(fd);
  if (f) {
    errno = err_;
    return -1;
  }
  return r;
}
int FailingFileOps::rename(const std::string& from, const std::string& to) {
  return fails("rename " + from + " " + to) ? -1 : FileOps::rename(from, to);
}
int FailingFileOps::unlink(const std::string& path) {
  return fails("unlink " + path) ? -1 : FileOps::unlink(path);
}

// ---------------------------------------------------------------- folders
std::string defaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/escape";
  const char* home = std::getenv("HOME");
  std::string h = home && home[0] ? home : "";
  if (h.empty()) {
    if (struct passwd* pw = ::getpwuid(::getuid())) h = pw->pw_dir ? pw->pw_dir : "";
  }
  if (h.empty()) h = "/tmp";
  return h + "/.local/share/escape";
}

bool makeFolders(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "no folder given";
    return false;
  }
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    std::string part = path.substr(0, pos);
    if (part.empty()) continue;
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot make folder " + part + ": " + errnoText(errno);
      return false;
    }
  }
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = path + " is not a folder";
    return false;
  }
  return true;
}

std::function<std::unique_ptr<StoreDevice>(const std::string&)> fileStores(std::string folder, Log* log) {
  return [folder = std::move(folder), log](const std::string& name) -> std::unique_ptr<StoreDevice> {
    return std::make_unique<FileDevice>(folder, name, nullptr, log);
  };
}

// ---------------------------------------------------------------- the file device
FileDevice::FileDevice(std::string folder, const std::string& name, FileOps* ops, Log* log)
    : folder_(std::move(folder)), ops_(ops ? ops : &FileOps::real()), log_(log) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  std::string file = fileNameFor(name) + ".json";
  path_ = folder_ + "/" + file;
  temp_ = folder_ + "/." + file + ".tmp";
}

std::optional<std::string> FileDevice::read(std::string& error) {
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    error = path_ + ": " + errnoText(errno);
    return std::nullopt;
  }
  std::string text;
  int err = 0;
  if (!readToEnd(fd, 64u << 20, text, err)) {
    error = path_ + (err ? ": " + errnoText(err) : std::string(": larger than 64 MiB"));
    return std::nullopt;
  }
  return text;
}

bool FileDevice::write(const std::string& data, std::string& error) {
  if (!makeFolders(folder_, error)) return false;
  auto fail = [&](const std::string& what, int fd) {
    int e = errno;
    if (fd >= 0) ops_->close(fd);
    ops_->unlink(temp_);  // best effort: a leftover temporary file is harmless
    error = what + ": " + errnoText(e);
    return false;
  };
  int fd = ops_->open(temp_, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create " + temp_, -1);
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ops_->write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return fail("cannot write " + temp_, fd);
    }
    done += static_cast<size_t>(n);
  }
  if (ops_->fsync(fd) != 0) return fail("cannot sync " + temp_, fd);
  if (ops_->close(fd) != 0) return fail("cannot close " + temp_, -1);
  if (ops_->rename(temp_, path_) != 0) return fail("cannot rename " + temp_ + " to " + path_, -1);
  // The new copy is in place; syncing the folder makes its name survive a power cut.
  int dfd = ops_->open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd < 0) {
    error = "saved, but cannot open folder " + folder_ + " to sync it: " + errnoText(errno);
    return false;
  }
  if (ops_->fsync(dfd) != 0) {
    error = "saved, but cannot sync folder " + folder_ + ": " + errnoText(errno);
    ops_->close(dfd);
    return false;
  }
  ops_->close(dfd);
  return true;
}

bool FileDevice::remove(std::string& error) {
  bool ok = true;
  if (ops_->unlink(path_) != 0 && errno != ENOENT && errno != ENOTDIR) {
    error = "cannot remove " + path_ + ": " + errnoText(errno);
    ok = false;
  }
  ops_->unlink(temp_);
  int dfd = ops_->open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd >= 0) {
    ops_->fsync(dfd);
    ops_->close(dfd);
  }
  return ok;
}

void FileDevice::quarantine(const std::string& reason) {
  if (!exists(path_)) return;
  char stamp[32];
  std::time_t t = std::time(nullptr);
  struct tm tmv;
  ::localtime_r(&t, &tmv);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
  std::string target = path_ + ".bad-" + stamp;
  for (int n = 2; exists(target); ++n) target = path_ + ".bad-" + stamp + "-" + std::to_string(n);
  if (ops_->rename(path_, target) != 0) {
    if (log_) log_->error("cannot keep aside " + path_ + " (" + reason + "): " + errnoText(errno));
    return;
  }
  quarantined_ = target;
}

bool loadSettingsFile(const std::string& path, Settings& out, std::string& error) {
  // Opened without blocking, so that a FIFO named as the file cannot hang start-up; only a
  // regular file is read, and at most 1 MiB of it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = path + ": cannot be read: " + errnoText(errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    error = path + (folder ? ": is a folder, not a settings file" : ": is not a regular file, not a settings file");
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string text;
  int err = 0;
  if (!readToEnd(fd, 1u << 20, text, err)) {
    error = path + (err ? ": cannot be read: " + errnoText(err)
                        : std::string(": larger than 1 MiB, not a settings file"));
    return false;
  }
  return parseSettings(path, text, out, error);
}

}  // namespace platform
