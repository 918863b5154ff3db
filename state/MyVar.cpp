#include "state/MyVar.h"

#include <algorithm>
#include <iterator>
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
  } else if (name == "stickCount" || name == "aniCount" || name == "eggCount" || name == "iconCount" ||
             name == "peesCount") {
    // A counter holds units of its stacked item: at most as many as there are to find.
    r.lo = 0;
    r.hi = name == "stickCount" ? 6 : name == "aniCount" ? 12 : 3;
  } else if (kind == FieldKind::Slots) {
    r.lo = 1;
    r.hi = hotspotCount(name);
    // Only hotspot 7 of "main" is ever added, and only once; allow a few repeats anyway.
    r.maxLen = 1 + 2 * static_cast<size_t>(r.hi);
  }
  return r;
}

// The start values of the list fields, each with one leading element that is not part of it
// (so that an empty list is still an array).
#define MYVAR_START_LIST_Bool(name, ...)
#define MYVAR_START_LIST_Int(name, ...)
#define MYVAR_START_LIST_Real(name, ...)
#define MYVAR_START_LIST_Text(name, ...)
#define MYVAR_START_LIST_Any(name, ...)
#define MYVAR_START_LIST_Ids(name, ...) const int kStart_##name[] = {-1, __VA_ARGS__};
#define MYVAR_START_LIST_Slots(name, ...) const int kStart_##name[] = {-1, __VA_ARGS__};
#define MYVAR_START_LIST(saved, kind, name, ...) MYVAR_START_LIST_##kind(name, __VA_ARGS__)
MYVAR_FLOW_FIELDS(MYVAR_START_LIST)
MYVAR_MAIN_FIELDS(MYVAR_START_LIST)
#undef MYVAR_START_LIST

// The rest of a row after the rule: number, text, list, list length.
#define MYVAR_START_Bool(name, ...) (__VA_ARGS__) ? 1.0 : 0.0, nullptr, nullptr, 0
#define MYVAR_START_Int(name, ...) double(__VA_ARGS__), nullptr, nullptr, 0
#define MYVAR_START_Real(name, ...) double(__VA_ARGS__), nullptr, nullptr, 0
#define MYVAR_START_Text(name, ...) 0, __VA_ARGS__, nullptr, 0
#define MYVAR_START_Any(name, ...) 0, nullptr, nullptr, 0
#define MYVAR_START_Ids(name, ...) 0, nullptr, kStart_##name + 1, int(sizeof(kStart_##name) / sizeof(int)) - 1
#define MYVAR_START_Slots(name, ...) MYVAR_START_Ids(name, __VA_ARGS__)

// The table itself is data: one row per field, the rules filled in once by fields().
const FieldDesc kFieldRows[] = {
#define MYVAR_ROW(saved, kind, name, ...) \
  {#name, FieldKind::kind, &MyVar::name, saved != 0, {}, MYVAR_START_##kind(name, __VA_ARGS__)},
#define MYVAR_ROW_FLAG(name) {#name, FieldKind::Bool, &MyVar::name, true, {}, 0, nullptr, nullptr, 0},
    MYVAR_FLOW_FIELDS(MYVAR_ROW) MYVAR_MAIN_FIELDS(MYVAR_ROW) MYVAR_FLAGS(MYVAR_ROW_FLAG)
#undef MYVAR_ROW
#undef MYVAR_ROW_FLAG
};

std::vector<FieldDesc> buildFields() {
  std::vector<FieldDesc> v(std::begin(kFieldRows), std::end(kFieldRows));
  for (FieldDesc& f : v) f.rule = ruleFor(f.name, f.kind);
  return v;
}

std::unique_ptr<platform::KeyValueStore>& storeHolder() {
  static std::unique_ptr<platform::KeyValueStore> s;
  return s;
}

}  // namespace

void FieldDesc::toStart() const {
  switch (kind) {
    case FieldKind::Bool: *static_cast<bool*>(ptr) = number != 0; break;
    case FieldKind::Int: *static_cast<int32_t*>(ptr) = static_cast<int32_t>(number); break;
    case FieldKind::Real: *static_cast<double*>(ptr) = number; break;
    case FieldKind::Text: *static_cast<std::string*>(ptr) = text ? text : ""; break;
    case FieldKind::Ids:
    case FieldKind::Slots: static_cast<std::vector<int>*>(ptr)->assign(list, list + listLen); break;
    case FieldKind::Any: static_cast<platform::List*>(ptr)->assign(size_t(std::max(listLen, 0)), platform::ListItem{}); break;
  }
}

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
    holder = std::make_unique<platform::KeyValueStore>("quovelt", std::move(device), p.log, p.notify);
  }
  so = holder.get();
  return so;
}

void MyVar::closeStore() {
  storeHolder().reset();
  so = nullptr;
}

}  // namespace game
