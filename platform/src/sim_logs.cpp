/*
 * Two log sinks: one prints each message to stderr, the other stores it in memory with its level
 * as a prefix and passes it on to a further log if there is one.
 */
#include <cstdio>

#include "platform/sim.h"

namespace platform {

void StderrLog::info(const std::string& msg) { std::fprintf(stderr, "[escape] info: %s\n", msg.c_str()); }
void StderrLog::error(const std::string& msg) { std::fprintf(stderr, "[escape] error: %s\n", msg.c_str()); }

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
