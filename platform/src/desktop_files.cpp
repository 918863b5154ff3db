// The store as a file in the user's data folder, written so that a crash or a full disk in the
// middle of a save leaves the previous save whole: write a temporary file of its own in the same
// folder, sync it, rename it over the old file, then sync the folder so that the new name is
// durable. Every change of the file happens under a lock on the folder's lock file, so two
// copies of the game saving at the same moment take turns instead of running their saves into
// one another.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/desktop.h"

namespace platform {

namespace {

std::string errnoText(int e) { return std::strerror(e); }

// Turns a store name into a single path component: "a/b" becomes "a_b", and ".." becomes "_..". An
// empty name becomes "_". No result starts with a dot, which keeps the dot-prefixed temporary
// names apart from real ones.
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
  // lstat does not follow links, so a dangling link also counts as an existing name.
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
    // Exactly `limit` bytes are accepted. The check follows the append, so the text can exceed the
    // limit by at most one buffer before reading stops.
    if (text.size() > limit) {
      err = 0;
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

// An exclusive flock on a lock file, held while the object lives; blocks until it is had.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
      err_ = errno;
      return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      err_ = errno;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~WriteLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool held() const { return fd_ >= 0; }
  int error() const { return err_; }

 private:
  int fd_ = -1;
  int err_ = 0;
};

// A temporary file name no other write shares: the process and a count of its writes, with a
// further count when a file of that name is there all the same (O_EXCL finds it).
std::string tempName(const std::string& prefix, int attempt) {
  static std::atomic<unsigned long> serial{0};
  return prefix + std::to_string(static_cast<long>(::getpid())) + "-" + std::to_string(++serial) +
         (attempt ? "-" + std::to_string(attempt) : std::string());
}

// Removes temporary files that writers which died mid-save left in the folder. Only called
// under the write lock, so no live write owns one of them.
void removeLeftovers(const std::string& folder, const std::string& namePrefix) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  std::vector<std::string> stale;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n.compare(0, namePrefix.size(), namePrefix) == 0) stale.push_back(folder + "/" + n);
  }
  ::closedir(d);
  for (const std::string& p : stale) ::unlink(p.c_str());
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

// Logs and counts the operation, then decides whether it fails. Counting starts at 1, and a
// failAt_ of 0 turns failures off. In a FileDevice::write whose data goes out in one piece, the
// fifth operation is the rename. With crash_ set, the operations after that one fail too,
// including the clean-up unlink, so the temporary file stays behind as after a real crash.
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
    // Set again because the real close in between may have changed errno.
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
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/escape";
  const char* home = std::getenv("HOME");
  std::string h = home && home[0] ? home : "";
  if (h.empty()) {
    // With HOME unset or empty, the home folder comes from the user database.
    if (struct passwd* pw = ::getpwuid(::getuid())) h = pw->pw_dir ? pw->pw_dir : "";
  }
  if (h.empty()) h = "/tmp";
  return h + "/.local/share/escape";
}

// Creates each missing level from the top down, open to the owner only. For "/a/b" the passes make
// "/a" and then "/a/b"; the search starts after the first character, so the leading slash is not
// tried by itself.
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
    // EEXIST also comes back when a plain file has the name, so it is passed over here and the
    // stat below settles whether the full path is a folder.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot make folder " + part + ": " + errnoText(errno);
      return false;
    }
  }
  struct stat st;
  // stat follows links, so a link to a folder is accepted.
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = path + " is not a folder";
    return false;
  }
  return true;
}

// The returned factory owns its copy of the folder but holds only the pointer to the log, so the
// log must outlive the factory and the devices it makes.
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
  tempName_ = "." + file + ".tmp-";
  lock_ = folder_ + "/." + file + ".lock";
}

std::optional<std::string> FileDevice::read(std::string& error) {
  // Without blocking, so that a FIFO in the save's place cannot hang start-up; only a regular
  // file is read.
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    error = path_ + ": " + errnoText(errno);
    return std::nullopt;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int e = errno;
    bool statFailed = ::fstat(fd, &st) != 0;
    ::close(fd);
    error = path_ + (statFailed ? ": " + errnoText(e)
                                : S_ISDIR(st.st_mode) ? std::string(": is a folder, not a regular file")
                                                      : std::string(": is not a regular file"));
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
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
  WriteLock lock(lock_);
  if (!lock.held()) {
    error = "cannot lock " + lock_ + ": " + errnoText(lock.error());
    return false;
  }
  removeLeftovers(folder_, tempName_);
  std::string temp;
  auto fail = [&](const std::string& what, int fd) {
    int e = errno;
    if (fd >= 0) ops_->close(fd);
    if (!temp.empty()) ops_->unlink(temp);  // best effort: a leftover is removed by the next save
    error = what + ": " + errnoText(e);
    return false;
  };
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string candidate = folder_ + "/" + tempName(tempName_, attempt);
    fd = ops_->open(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) temp = candidate;
    else if (errno != EEXIST) return fail("cannot create " + candidate, -1);
  }
  if (fd < 0) return fail("cannot create a temporary file in " + folder_, -1);
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ops_->write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return fail("cannot write " + temp, fd);
    }
    done += static_cast<size_t>(n);
  }
  if (ops_->fsync(fd) != 0) return fail("cannot sync " + temp, fd);
  if (ops_->close(fd) != 0) return fail("cannot close " + temp, -1);
  if (ops_->rename(temp, path_) != 0) return fail("cannot rename " + temp + " to " + path_, -1);
  // The new copy is in place, so the save is done; syncing the folder makes its name survive
  // a power cut, and a failure there is only worth a line in the log.
  int dfd = ops_->open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd < 0) {
    if (log_) log_->error("saved " + path_ + ", but cannot open folder " + folder_ + " to sync it: " + errnoText(errno));
    return true;
  }
  if (ops_->fsync(dfd) != 0 && log_)
    log_->error("saved " + path_ + ", but cannot sync folder " + folder_ + ": " + errnoText(errno));
  ops_->close(dfd);
  return true;
}

bool FileDevice::remove(std::string& error) {
  WriteLock lock(lock_);  // best effort: a folder that cannot hold the lock file has no save either
  bool ok = true;
  if (ops_->unlink(path_) != 0 && errno != ENOENT && errno != ENOTDIR) {
    error = "cannot remove " + path_ + ": " + errnoText(errno);
    ok = false;
  }
  if (lock.held()) removeLeftovers(folder_, tempName_);
  int dfd = ops_->open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd >= 0) {
    ops_->fsync(dfd);
    ops_->close(dfd);
  }
  return ok;
}

void FileDevice::quarantine(const std::string&) {
  quarantined_.clear();
  quarantineError_.clear();
  if (!exists(path_)) return;
  WriteLock lock(lock_);  // best effort, as for remove
  char stamp[32];
  std::time_t t = std::time(nullptr);
  struct tm tmv;
  ::localtime_r(&t, &tmv);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmv);
  std::string target = path_ + ".bad-" + stamp;
  for (int n = 2; exists(target); ++n) target = path_ + ".bad-" + stamp + "-" + std::to_string(n);
  if (ops_->rename(path_, target) != 0) {
    quarantineError_ = "cannot rename it to " + target + ": " + errnoText(errno);
    return;
  }
  quarantined_ = target;
}

// ---------------------------------------------------------------- the running copy's lock
std::unique_ptr<FolderLock> FolderLock::take(const std::string& folder, std::string& error) {
  std::string path = folder + "/.running.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    // A folder that cannot be written (a read-only disk, another user's folder): the game still
    // starts, continues the save it finds and says so when a save fails. flock needs no write
    // access, so the lock is taken on the lock file opened for reading when there is one, else
    // on the folder itself: every copy started on this folder takes the same one.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) fd = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
  }
  if (fd < 0) {
    error = "cannot open " + path + ": " + errnoText(errno);
    return nullptr;
  }
  int r;
  while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r != 0) {
    int e = errno;
    ::close(fd);
    error = e == EWOULDBLOCK ? "the save folder " + folder + " is in use by another copy of the game that is running"
                             : "cannot lock " + path + ": " + errnoText(e);
    return nullptr;
  }
  std::unique_ptr<FolderLock> lock(new FolderLock());
  lock->fd_ = fd;
  return lock;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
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
