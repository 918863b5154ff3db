/*
 * Plays nothing and keeps a record instead: a known name goes into the history and, by its repeat
 * count, becomes either the running loop or an entry for takePlayed().
 */
#include "platform/sim.h"

namespace platform {

RecordingAudio::RecordingAudio() : names_{"bgSound", "button", "object", "click", "gate", "escape"} {}
RecordingAudio::RecordingAudio(std::set<std::string> names) : names_(std::move(names)) {}

bool RecordingAudio::has(const std::string& name) const { return names_.count(name) != 0; }

int RecordingAudio::play(const std::string& name, double startMs, int repeat) {
  // An unknown name gets channel 0 and leaves no trace in the lists.
  if (!has(name)) return 0;
  history_.push_back({name, startMs, repeat});
  sinceStop_.push_back(name);
  if (repeat > 1) {
    loopRunning_ = true;
    loopName_ = name;
  } else {
    played_.push_back(name);
  }
  return nextChannel_++;
}

// history_ and played_ outlast a stop.
void RecordingAudio::stopAll() {
  loopRunning_ = false;
  loopName_.clear();
  sinceStop_.clear();
  ++stops_;
}

std::vector<std::string> RecordingAudio::takePlayed() {
  std::vector<std::string> out;
  out.swap(played_);
  return out;
}

}  // namespace platform
