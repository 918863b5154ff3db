#include "state/MyVar.h"

#include <memory>

namespace game {

namespace {

// Hotspot count of each scene's hotspot list ("main" has 7: hotspot 7 is added during play).
int hotspotCount(const std::string& list) {
  static const char* names[] = {"MArr1", "MArr2", "MArr3", "MArr4", "MArr5", "MArr6", "MArr7"};
  static const int counts[] = {7, 9, 6, 8, 9, 6, 9};
  for (int i = 0; i < 7; ++i)
    if (list == names[i]) return counts[i];
  return 0;
}

// What each field may hold when it comes back from the store.
FieldRule ruleFor(const std::string& name, FieldKind kind) {
  FieldRule r;
  // Integers that index clips or frames: a value outside these ranges names nothing.
  if (name == "lastFrame") {
    r.lo = 0;
    r.hi = 10;
  } else if (name == "bgf") {
    r.lo = 1;
    r.hi = 3;
  } else if (name == "TopCount") {
    r.lo = 0;
    r.hi = 9;
  } else if (name == "total") {
    r.lo = r.hi = kItemCount;
  } else if (name == "Ntotal") {
    r.lo = r.hi = 21;
  } else if (name == "array") {
    r.lo = 1;
    r.hi = kItemCount;
    r.unique = true;
    r.maxLen = kItemCount;
  } else if (name == "InwArr") {
    r.lo = 1;
    r.hi = kItemCount;
    r.unique = true;
  } else if (kind == FieldKind::Slots) {
    r.lo = 1;
    r.hi = hotspotCount(name);
    // Only hotspot 7 of "main" is ever added, and only once; allow a few repeats anyway.
    r.maxLen = 1 + 2 * static_cast<size_t>(r.hi);
  }
  return r;
}

std::vector<FieldDesc> buildFields() {
  std::vector<FieldDesc> v;
#define MYVAR_DESC(saved, kind, name, ...)                                          \
  v.push_back({#name, FieldKind::kind, &MyVar::name, saved != 0, ruleFor(#name, FieldKind::kind), \
               [] { MyVar::name = MYVAR_TYPE_##kind{__VA_ARGS__}; }});
#define MYVAR_DESC_FLAG(name) \
  v.push_back({#name, FieldKind::Bool, &MyVar::name, true, {}, [] { MyVar::name = false; }});
  MYVAR_FLOW_FIELDS(MYVAR_DESC)
  MYVAR_MAIN_FIELDS(MYVAR_DESC)
  MYVAR_FLAGS(MYVAR_DESC_FLAG)
#undef MYVAR_DESC
#undef MYVAR_DESC_FLAG
  return v;
}

std::unique_ptr<platform::KeyValueStore>& storeHolder() {
  static std::unique_ptr<platform::KeyValueStore> s;
  return s;
}

}  // namespace

void MyVar::reset_fun() {
#define MYVAR_RESET(saved, kind, name, ...) name = MYVAR_TYPE_##kind{__VA_ARGS__};
#define MYVAR_RESET_FLAG(name) name = false;
  MYVAR_FLOW_FIELDS(MYVAR_RESET)
  MYVAR_MAIN_FIELDS(MYVAR_RESET)
  MYVAR_FLAGS(MYVAR_RESET_FLAG)
#undef MYVAR_RESET
#undef MYVAR_RESET_FLAG
  ZoomClip = nullptr;
}

const std::vector<FieldDesc>& MyVar::fields() {
  static const std::vector<FieldDesc> table = buildFields();
  return table;
}

const FieldDesc* MyVar::field(const std::string& name) {
  for (const auto& f : fields())
    if (name == f.name) return &f;
  return nullptr;
}

platform::KeyValueStore* MyVar::openStore(platform::Platform& p) {
  auto& holder = storeHolder();
  if (!holder) {
    if (!p.openStore) return nullptr;
    auto device = p.openStore("quovelt");
    if (!device) return nullptr;
    holder = std::make_unique<platform::KeyValueStore>("quovelt", std::move(device), p.log);
  }
  so = holder.get();
  return so;
}

void MyVar::closeStore() {
  storeHolder().reset();
  so = nullptr;
}

}  // namespace game
