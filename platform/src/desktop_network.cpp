// The machine's network interfaces from getifaddrs.
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/desktop.h"

namespace platform {

DesktopNetwork::DesktopNetwork(Source source) : source_(std::move(source)) {
  // An empty source means the real system; a caller can pass its own function to supply the list
  // instead.
  if (!source_) source_ = &DesktopNetwork::readSystem;
}

// getifaddrs gives one entry per address, so entries are merged by name: eth0 with an IPv4 and an
// IPv6 address becomes one interface. It is active if any of its entries is both up and running.
// Loopback is left out.
std::vector<NetInterface> DesktopNetwork::fromIfaddrs(const struct ifaddrs* list) {
  std::vector<NetInterface> out;
  for (const struct ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
    bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    NetInterface* found = nullptr;
    for (NetInterface& i : out)
      if (i.name == a->ifa_name) found = &i;
    if (!found) {
      out.push_back({a->ifa_name, false});
      // Good only until the next push_back, which may move the elements, so it is looked up anew
      // for each entry.
      found = &out.back();
    }
    found->active = found->active || active;
  }
  return out;
}

std::optional<std::vector<NetInterface>> DesktopNetwork::readSystem() {
  struct ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  std::vector<NetInterface> out = fromIfaddrs(list);
  ::freeifaddrs(list);
  return out;
}

std::optional<std::vector<NetInterface>> DesktopNetwork::interfaces() { return source_(); }

namespace {
// The order counts: the same interfaces listed differently compare as changed.
bool same(const std::optional<std::vector<NetInterface>>& a, const std::optional<std::vector<NetInterface>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->size() != b->size()) return false;
  for (size_t i = 0; i < a->size(); ++i)
    if ((*a)[i].name != (*b)[i].name || (*a)[i].active != (*b)[i].active) return false;
  return true;
}
}  // namespace

void DesktopNetwork::poll() {
  std::optional<std::vector<NetInterface>> now = source_();
  // The first poll only stores a starting point and emits nothing.
  bool changedNow = last_.has_value() && !same(*last_, now);
  // Stored before the signal, so a listener that polls again compares with the new list.
  last_ = now;
  if (changedNow) changed.emit();
}

}  // namespace platform
