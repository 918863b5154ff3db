// Reads the driver's input one line at a time from a descriptor, with a bound on a line's
// length: a line longer than any command (a runaway writer, a device that never ends a line)
// is reported instead of filling memory, and a read that fails is reported instead of taken as
// the end of the input.
#pragma once
#include <cstddef>
#include <string>

namespace app {

// The longest driver line taken: far above any command (a `set` of the longest list is a few
// KiB).
constexpr size_t kMaxDriverLine = 64u << 10;

class LineReader {
 public:
  enum class Result {
    Line,     // a whole line (its end of line taken off)
    Cut,      // the input's last bytes, with no end of line after them
    End,      // the end of the input, nothing left
    TooLong,  // a line went past the bound; nothing more is read
    Failed,   // a read failed (error()); nothing more is read
  };
  LineReader(int fd, size_t maxLine) : fd_(fd), max_(maxLine) {}
  Result next(std::string& line);
  int error() const { return error_; }

 private:
  bool fill();  // false at the end of the input or on a failure
  int fd_;
  size_t max_;
  std::string buf_;
  size_t pos_ = 0;
  bool done_ = false;
  int error_ = 0;
};

}  // namespace app
