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
#include <string>

#include "shell/Ads.h"
#include "state/Fields.h"

namespace game {

namespace {

void logError(const std::string& msg) {
  if (platform::Log* l = plat().log) l->error(msg);
}

// Loads one field from the store; the field's start value when the key is missing or unfit.
void loadField(const platform::KeyValueStore& so, const FieldDesc& f) {
  const platform::Value* v = so.get(f.name);
  if (!v) {
    f.toStart();
    return;
  }
  std::string why;
  if (!fieldFromValue(f, *v, why)) {
    logError(std::string("saved game: key \"") + f.name + "\" " + why + "; it starts afresh");
    f.toStart();
  }
}

}  // namespace

void Ads::saveFun() {
  if (!once) return;
  platform::KeyValueStore* so = MyVar::so;
  if (!so) return;
  for (const FieldDesc& f : MyVar::fields())
    if (f.saved) so->set(f.name, fieldToValue(f));
  for (const FieldDesc& f : fields())
    if (f.saved) so->set(f.name, fieldToValue(f));
  // A failed flush is logged by the store; the game goes on.
  so->flush();
}

void Ads::loadFun() {
  platform::KeyValueStore* so = MyVar::so;
  if (!so) return;
  for (const FieldDesc& f : MyVar::fields())
    if (f.saved) loadField(*so, f);
  for (const FieldDesc& f : fields())
    if (f.saved) loadField(*so, f);
  array = MyVar::array;
  dummyarry = arr;
  // "once" is never written, so it reads back as false; a hand-written true is not believed
  // either: the first-entry set-up must run in the continued scene.
  once = false;
}

int32_t Ads::storedLastFrame() {
  const platform::KeyValueStore* so = MyVar::so;
  const FieldDesc* field = MyVar::field("lastFrame");
  const platform::Value* v = so && field ? so->get("lastFrame") : nullptr;
  if (!v) return 0;
  // The record's own field description, pointed at a local: same kinds, same range.
  int32_t frame = 0;
  FieldDesc probe = *field;
  probe.ptr = &frame;
  std::string why;
  return fieldFromValue(probe, *v, why) ? frame : 0;
}

void Ads::clearStore() {
  if (MyVar::so) MyVar::so->clear();
}

}  // namespace game
