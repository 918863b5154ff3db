/*
 * Splits a descriptor's bytes into lines: next() searches the buffer for a newline and calls
 * fill() for another chunk when it finds none.
 */
#include "line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace app {

bool LineReader::fill() {
  if (done_) return false;
  if (pos_ > 0) {
    buf_.erase(0, pos_);
    pos_ = 0;
  }
  char chunk[16384];
  for (;;) {
    ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buf_.append(chunk, size_t(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    done_ = true;
    return false;
  }
}

LineReader::Result LineReader::next(std::string& line) {
  if (error_) return Result::Failed;
  size_t searched = pos_;
  for (;;) {
    size_t nl = buf_.find('\n', searched);
    if (nl != std::string::npos) {
      // The bound leaves out the newline: exactly max_ bytes pass and one more is TooLong. pos_
      // stays put, so a later call answers TooLong again.
      if (nl - pos_ > max_) return Result::TooLong;
      line.assign(buf_, pos_, nl - pos_);
      pos_ = nl + 1;
      return Result::Line;
    }
    if (buf_.size() - pos_ > max_) return Result::TooLong;
    searched = buf_.size();
    size_t before = pos_;
    if (!fill()) break;
    searched -= before;  // fill() moved the unread part to the front
  }
  if (error_) return Result::Failed;
  if (pos_ >= buf_.size()) return Result::End;
  // pos_ moves to the end here, so the call after a Cut returns End.
  line.assign(buf_, pos_, std::string::npos);
  pos_ = buf_.size();
  return Result::Cut;
}

}  // namespace app
