// The saved game in the key-value store "quovelt": one key per saved field, under the field's
// own name.
//
//  - Record keys: every field of MyVar except the six flow fields (yes_Clicked, no_Clicked,
//    screenDismiss, Hint_clicked, monopen, monVal), which a continued game starts false.
//  - Shell keys: timeCnt, gameStatus, min, sec, timerunss, score and the scratch values clueArr,
//    backArray, ksk, objectTaken, ans, pFrame, gesec, puzzlearry, arr, sub, mm. "array" holds
//    the record's inventory order (MyVar.array) and is read back into the shell's copy as well;
//    "arr" is read back into dummyarry as well.
//  - The running handles (sound channels, timer ids, the last tapped clip) are not stored: a
//    later run has no use for them.
//
// The load does not trust the store: it may have been written by an older version, edited by
// hand or damaged. A missing key, a value of the wrong type, a number out of range or a list
// holding something other than the item ids or hotspot numbers that belong there loads as the
// field's start value (and is logged), so a bad save can never break the game that continues it.
// The open view number (TopCount) is checked against the saved scene's hotspot list as well.
#include <cmath>
#include <cctype>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "inventory/Catalogue.h"
#include "shell/Ads.h"
#include "state/Fields.h"

namespace game {

namespace {

void logError(const std::string& msg) {
  if (platform::Log* l = plat().log) l->error(msg);
}

// Loads one field from the store; the field's start value when the key is missing or unfit
// (false then, so that a caller can do better than the start value). A list with a few bad
// elements is mended element by element and kept.
bool loadField(const platform::KeyValueStore& so, const FieldDesc& f, bool logUnfit = true) {
  const platform::Value* v = so.get(f.name);
  if (!v) {
    f.toStart();
    return true;
  }
  std::string why, mended;
  if (!fieldFromValueMending(f, *v, why, mended)) {
    if (logUnfit) logError(std::string("saved game: key \"") + f.name + "\" " + why + "; it starts afresh");
    f.toStart();
    return false;
  }
  if (!mended.empty()) logError(std::string("saved game: key \"") + f.name + "\": " + mended + "; the rest is kept");
  return true;
}

// The stacked items' counters (the catalogue's items with a counter): a counter is the units
// taken less the units put in place, which is what a counter that did not load is counted again
// from.
const catalogue::Item* stackedItemCounting(const std::string& field) {
  for (const catalogue::Item& it : catalogue::items())
    if (it.counter && field == it.counter) return &it;
  return nullptr;
}

// A stored value as a message quotes it: JSON, cut short when long.
std::string quotedValue(const platform::Value& v) {
  return platform::quoteForLog(valueToJson(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 120);
}

bool flagValue(const std::string& name) {
  const FieldDesc* f = MyVar::field(name);
  return f && f->kind == FieldKind::Bool && *static_cast<const bool*>(f->ptr);
}

void recount(const catalogue::Item& it, const platform::Value& stored) {
  const FieldDesc* f = MyVar::field(it.counter);
  if (!f) return;
  int held = 0;
  for (const catalogue::Giver& g : it.given)
    for (const char* taken : g.taken) held += flagValue(taken) ? 1 : 0;
  for (const catalogue::Place& p : it.applied)
    if (p.kind == catalogue::UseKind::Collection)
      for (const char* used : p.used) held -= flagValue(used) ? 1 : 0;
  if (held < 0) held = 0;
  *static_cast<int32_t*>(f->ptr) = held;
  logError(std::string("saved game: key \"") + it.counter + "\" (" + quotedValue(stored) +
           ") is no count of the " + std::to_string(catalogue::units(it)) +
           " units of its item; it is counted again from the units taken and put in place (" +
           std::to_string(held) + ")");
}

// The open view belongs to the saved scene: 0 (none), or a hotspot still listed for the scene
// at "lastFrame" (MArr1 for "main" at frame 4 .. MArr7 for "f6" at frame 10). Anything else
// would open a view of that number in whichever scene is entered next.
void checkOpenView() {
  int32_t top = MyVar::TopCount;
  if (top == 0) return;
  int k = MyVar::lastFrame - 3;
  const FieldDesc* list = k >= 1 && k <= 7 ? MyVar::field("MArr" + std::to_string(k)) : nullptr;
  if (list) {
    const auto& hotspots = *static_cast<const std::vector<int>*>(list->ptr);
    for (size_t i = 1; i < hotspots.size(); ++i)
      if (hotspots[i] == top) return;
  }
  logError("saved game: key \"TopCount\" (" + std::to_string(top) + ") is no open hotspot of " +
           (list ? std::string("the saved scene (") + list->name + ")" : std::string("any saved scene")) +
           "; it starts afresh");
  MyVar::TopCount = 0;
}

}  // namespace

void Ads::saveFun() {
  if (!once) return;
  platform::KeyValueStore* so = MyVar::so;
  if (!so) return;
  // The save holds the game's keys and nothing else: a key no field owns (an older version's,
  // or a hand-edited one) is not carried on.
  std::set<std::string> keys;
  for (const FieldDesc& f : MyVar::fields())
    if (f.saved) {
      so->set(f.name, fieldToValue(f));
      keys.insert(f.name);
    }
  for (const FieldDesc& f : fields())
    if (f.saved) {
      so->set(f.name, fieldToValue(f));
      keys.insert(f.name);
    }
  for (auto it = so->data().begin(); it != so->data().end();)
    it = keys.count(it->first) ? std::next(it) : so->data().erase(it);
  // A failed flush is logged by the store; the game goes on.
  so->flush();
}

void Ads::loadFun() {
  platform::KeyValueStore* so = MyVar::so;
  if (!so) return;
  std::vector<const catalogue::Item*> pendingRecount;
  for (const FieldDesc& f : MyVar::fields()) {
    if (!f.saved) continue;
    if (std::string(f.name) == "lastFrame") {
      // Read as the menu read it when it offered Continue (and said there what was repaired).
      MyVar::lastFrame = storedLastFrame();
      continue;
    }
    if (std::string(f.name) == "InwArr") {
      // The inspectable items are fixed: never changed in play, so never read back.
      f.toStart();
      continue;
    }
    const catalogue::Item* stacked = stackedItemCounting(f.name);
    if (!loadField(*so, f, !stacked) && stacked) pendingRecount.push_back(stacked);
  }
  for (const FieldDesc& f : fields())
    if (f.saved) loadField(*so, f);
  // Counted after every flag has loaded.
  for (const catalogue::Item* it : pendingRecount) recount(*it, *so->get(it->counter));
  checkOpenView();
  array = MyVar::array;
  dummyarry = arr;
  // "once" is never written, so it reads back as false; a hand-written true is not believed
  // either: the first-entry set-up must run in the continued scene.
  once = false;
}

int32_t Ads::storedLastFrame(std::string* repair) {
  const platform::KeyValueStore* so = MyVar::so;
  const platform::Value* v = so ? so->get("lastFrame") : nullptr;
  if (!v) return 0;
  constexpr int32_t kFirstScene = 4, kLastScene = 10;
  double frame = -1;
  if (auto* i = std::get_if<int32_t>(v)) frame = *i;
  else if (auto* d = std::get_if<double>(v)) frame = *d;
  else if (auto* t = std::get_if<std::string>(v)) {
    // A number written as text: the whole text must be the number.
    try {
      size_t used = 0;
      double n = std::stod(*t, &used);
      if (used == t->size() && used > 0 && !std::isspace(static_cast<unsigned char>((*t)[0]))) frame = n;
    } catch (const std::exception&) {
    }
  }
  if (std::isfinite(frame) && frame == std::floor(frame) && frame >= kFirstScene && frame <= kLastScene) {
    if (repair && !std::holds_alternative<int32_t>(*v))
      *repair = "saved game: key \"lastFrame\" (" + quotedValue(*v) + ") is read as frame " +
                std::to_string(int32_t(frame));
    return int32_t(frame);
  }
  if (repair)
    *repair = "saved game: key \"lastFrame\" (" + quotedValue(*v) +
              ") is no scene's frame; the game continues in the Hall (frame 4)";
  return kFirstScene;
}

void Ads::clearStore() {
  if (MyVar::so) MyVar::so->clear();
}

}  // namespace game
