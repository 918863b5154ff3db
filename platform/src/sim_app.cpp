// The simulated app, network and browser of the headless driver and the tests.
#include "platform/sim.h"

namespace platform {

void SimApp::quit() {
  if (quit_ || leaving_) return;
  leaving_ = true;
  deactivate.emit();  // the game saves here, before the run ends
  quit_ = true;
}

SimNetwork::SimNetwork() : list_(std::vector<NetInterface>{{"sim0", true}}) {}

void SimNetwork::setOnline(bool on) {
  // An unknown or empty list has nothing to switch, so one interface is put in.
  if (!list_ || list_->empty()) list_ = std::vector<NetInterface>{{"sim0", on}};
  for (NetInterface& i : *list_) i.active = on;
  changed.emit();
}

bool SimNetwork::online() const {
  // An unknown list counts as offline.
  if (!list_) return false;
  for (const NetInterface& i : *list_)
    if (i.active) return true;
  return false;
}

void SimNetwork::setInterfaces(std::optional<std::vector<NetInterface>> list) {
  list_ = std::move(list);
  // Emitted even if the new list equals the old one.
  changed.emit();
}

bool RecordingBrowser::open(const std::string& url) {
  if (!mayOpen(url)) {
    refused_.push_back(url);
    return false;
  }
  urls_.push_back(url);
  return true;
}

}  // namespace platform
