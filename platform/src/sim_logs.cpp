#include <cstdio>

#include "platform/sim.h"

namespace platform {

// Each message is one line on a terminal: whatever it quotes, no control character gets through
// and no line runs on for pages.
void StderrLog::info(const std::string& msg) {
  std::fprintf(stderr, "[escape] info: %s\n", quoteForLog(msg, kMaxLine).c_str());
}
void StderrLog::error(const std::string& msg) {
  std::fprintf(stderr, "[escape] error: %s\n", quoteForLog(msg, kMaxLine).c_str());
}

void MemoryLog::info(const std::string& msg) {
  lines.push_back("info: " + msg);
  if (next_) next_->info(msg);
}
void MemoryLog::error(const std::string& msg) {
  lines.push_back("error: " + msg);
  if (next_) next_->error(msg);
}
int MemoryLog::errors() const { return count("error: "); }
// Counts matching lines, not matches; the level prefix is searched too, which errors() relies on.
int MemoryLog::count(const std::string& part) const {
  int n = 0;
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace platform
