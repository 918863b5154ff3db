// MyVar: the one record of a game in progress. Every field is a static member, read and written
// directly by name by every part of the game; the field names are also the keys of the saved
// game (see state/SaveStore.cpp).
//
// Lists:
//  - `array` (inventory order, newest first) and `ObjArr` are plain lists of integers.
//  - The hotspot lists MArr1..MArr7 and the inspectable-item list InwArr are "slot" lists:
//    element 0 is the empty placeholder and elements from 1 on are hotspot numbers or item
//    ids. The placeholder is held as the integer 0 (never a valid hotspot number or item id),
//    so game code simply starts its loops at 1. Towards the store and the headless driver the
//    placeholder is shown as the empty text "" (a std::monostate in a platform::List).
//  - Lists are values: reset_fun assigns a new list, so a copy taken earlier keeps the old
//    contents.
//
// Every field is written once, in the X-macro lists below, with its kind and start value; the
// declarations, reset_fun and the reflection table used by saving, loading and the driver are
// all generated from them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace rt {
class Clip;
}

namespace game {

// The kinds of field the record and the shell carry.
enum class FieldKind {
  Bool,   // flag
  Int,    // 32-bit integer
  Real,   // double
  Text,   // std::string
  Ids,    // std::vector<int>: plain list of integers
  Slots,  // std::vector<int>: element 0 is the placeholder (held as 0, shown as "")
  Any,    // platform::List: scratch list of integers, texts and placeholders
};

// What a field may hold when it is loaded or set from outside (anything else is refused, and a
// load then puts the field's start value in its place).
struct FieldRule {
  int32_t lo = INT32_MIN, hi = INT32_MAX;  // allowed range of an integer, or of each list number
  bool unique = false;                     // list: each number at most once
  size_t maxLen = SIZE_MAX;                // list: longest allowed (placeholder included);
                                           // text: longest allowed in bytes
  size_t maxItemText = SIZE_MAX;           // list of integers and texts: longest text item
};

// One reflected field: its name (= save key), kind, address, whether it is saved, and its
// start value: `number` for a flag, an integer or a number, `text` for a text, `list` (of
// `listLen` numbers, the placeholder of a hotspot list included as 0) for a list of numbers;
// a list of integers and texts starts as `listLen` empty elements.
struct FieldDesc {
  const char* name;
  FieldKind kind;
  void* ptr;
  bool saved;
  FieldRule rule;
  double number;
  const char* text;
  const int* list;
  int listLen;
  void toStart() const;  // puts the field's start value back
};

// The number of items of the game: ids 1 to 61, each with its item clip md<id> in the bar and its
// row of the catalogue; the record's `total`.
constexpr int kItemCount = 61;

// ---------------------------------------------------------------- the field lists
// X(saved, Kind, name, start...) — saved is 1 or 0; the start value follows as braced contents.

// Flow fields: never saved (a continued game starts with them false).
#define MYVAR_FLOW_FIELDS(X)      \
  X(0, Bool, yes_Clicked, false)  \
  X(0, Bool, no_Clicked, false)   \
  X(0, Bool, screenDismiss, false) \
  X(0, Bool, Hint_clicked, false) \
  X(0, Bool, monopen, false)      \
  X(0, Bool, monVal, false)

// Position, inventory and hotspot fields.
#define MYVAR_MAIN_FIELDS(X)                                            \
  X(1, Int, lastFrame, 0)                                               \
  X(1, Text, ZoomCount, "")                                             \
  X(1, Int, bgf, 1)                                                     \
  X(1, Int, TopCount, 0)                                                \
  X(1, Bool, HitClip, false)                                            \
  X(1, Ids, array)                                                      \
  X(1, Slots, InwArr, 0, 1, 12, 48, 23, 26, 29, 32, 41, 49, 52, 53, 9, 15) \
  X(1, Int, total, kItemCount)                                          \
  X(1, Int, Ntotal, 21)                                                 \
  X(1, Ids, ObjArr)                                                     \
  X(1, Slots, MArr1, 0, 1, 2, 3, 4, 5, 6)                               \
  X(1, Slots, MArr2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9)                      \
  X(1, Slots, MArr3, 0, 1, 2, 3, 4, 5, 6)                               \
  X(1, Slots, MArr4, 0, 1, 2, 3, 4, 5, 6, 7, 8)                         \
  X(1, Slots, MArr5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9)                      \
  X(1, Slots, MArr6, 0, 1, 2, 3, 4, 5, 6)                               \
  X(1, Slots, MArr7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9)                      \
  X(1, Int, stickCount, 0)                                              \
  X(1, Int, aniCount, 0)                                                \
  X(1, Int, eggCount, 0)                                                \
  X(1, Int, iconCount, 0)                                               \
  X(1, Int, peesCount, 0)                                               \
  X(1, Bool, DragClip, false)                                           \
  X(1, Real, panelFrame, 1)                                             \
  X(1, Int, cframe, 1)                                                  \
  X(1, Int, NCount, 0)                                                  \
  X(1, Int, cnt, 0)                                                     \
  X(1, Int, ClueCount, 0)                                               \
  X(1, Bool, menu_clicked, false)                                       \
  X(1, Bool, EntClip, false)                                            \
  X(1, Bool, ShotClip, false)                                           \
  X(1, Int, INVCount, 100)                                              \
  X(1, Int, down_num, 0)

// Progress, collected-set and item flags: all saved, all false at start.
#define MYVAR_FLAGS(F)                                                                       \
  F(open1) F(open2) F(open3) F(open4) F(open5) F(open6) F(open7) F(open8) F(open9)          \
  F(open10) F(open11) F(open12) F(open13) F(open14) F(open15) F(open16) F(open17)           \
  F(open18) F(open19) F(open20) F(open21) F(open22) F(open23) F(open24) F(open25)           \
  F(puzzlesolved1) F(puzzlesolved2) F(puzzlesolved3) F(puzzlesolved4) F(puzzlesolved5)      \
  F(puzzlesolved6) F(puzzlesolved7) F(seen_1) F(seen_2)                                     \
  /* collected sets */                                                                       \
  F(Allsti) F(sti1_taken) F(sti2_taken) F(sti3_taken) F(sti4_taken) F(sti5_taken)          \
  F(sti6_taken) F(sti1_hitted) F(sti2_hitted) F(sti3_hitted) F(sti4_hitted) F(sti5_hitted)  \
  F(sti6_hitted)                                                                             \
  F(Allani) F(ani1_taken) F(ani2_taken) F(ani3_taken) F(ani4_taken) F(ani5_taken)           \
  F(ani6_taken) F(ani7_taken) F(ani8_taken) F(ani9_taken) F(ani10_taken) F(ani11_taken)     \
  F(ani12_taken) F(ani1_hitted) F(ani2_hitted) F(ani3_hitted) F(ani4_hitted) F(ani5_hitted) \
  F(ani6_hitted) F(ani7_hitted) F(ani8_hitted) F(ani9_hitted) F(ani10_hitted)               \
  F(ani11_hitted) F(ani12_hitted)                                                            \
  F(Allegg) F(egg1_taken) F(egg2_taken) F(egg3_taken) F(egg1_hitted) F(egg2_hitted)         \
  F(egg3_hitted)                                                                             \
  F(Allicon) F(icon1_taken) F(icon2_taken) F(icon3_taken) F(icon1_hitted) F(icon2_hitted)   \
  F(icon3_hitted)                                                                            \
  F(Allpees) F(pees1_taken) F(pees2_taken) F(pees3_taken) F(pees1_hitted) F(pees2_hitted)   \
  F(pees3_hitted)                                                                            \
  F(but1_hitted) F(but2_hitted) F(but3_hitted) F(Allbut)                                    \
  /* taken flags of single items (56) */                                                     \
  F(pipe1_taken) F(pipe2_taken) F(stick_taken) F(stone_taken) F(glass_taken) F(roap_taken)  \
  F(hammer_taken) F(vill_taken) F(mini_taken) F(piece1_taken) F(piece2_taken)               \
  F(rumbam_taken) F(crow_taken) F(on1_taken) F(on2_taken) F(lader_taken) F(hook1_taken)     \
  F(hook2_taken) F(honey_taken) F(key_taken) F(pot1_taken) F(pot2_taken) F(pot3_taken)      \
  F(button1_taken) F(button2_taken) F(button3_taken) F(button4_taken) F(vaali_taken)        \
  F(kal_taken) F(cot_taken) F(water_taken) F(vethic_taken) F(neem_taken) F(leaf_taken)      \
  F(green_taken) F(green1_taken) F(star_taken) F(circle_taken) F(paper_taken)               \
  F(eqipe_taken) F(tool_taken) F(zzz_taken) F(fun_taken) F(boll1_taken) F(boll2_taken)      \
  F(paste_taken) F(watch_taken) F(pats1_taken) F(board_taken) F(liver_taken)                \
  F(arrow_taken) F(tin_taken) F(needle_taken) F(time1_taken) F(roll_taken) F(ring_taken)    \
  /* used flags of single items (49) */                                                      \
  F(pipe1_hitted) F(stone1_hitted) F(stone2_hitted) F(glass1_hitted) F(glass2_hitted)       \
  F(glass3_hitted) F(roap1_hitted) F(roap2_hitted) F(hammer1_hitted) F(hammer2_hitted)      \
  F(rumbam1_hitted) F(rumbam2_hitted) F(villu_hitted) F(mini_hitted) F(crow_hitted)         \
  F(crow1_hitted) F(ant_hitted) F(lader_hitted) F(honey_hitted) F(hook1_hitted)             \
  F(hook2_hitted) F(key_hitted) F(cot1_hitted) F(cot2_hitted) F(cot3_hitted)                \
  F(salt_hitted) F(water1_hitted) F(neem_hitted) F(leaf_hitted) F(vethick_hitted)           \
  F(green_hitted) F(green1_hitted) F(star_hitted) F(circle_hitted) F(tool_hitted)           \
  F(zzz_hitted) F(dark_hitted) F(boll2_hitted) F(paste_hitted) F(one1_hitted)               \
  F(board1_hitted) F(liver_hitted) F(tin_hitted) F(a1_hitted) F(a2_hitted)                  \
  F(clock_hitted) F(roll_hitted) F(load_hitted) F(pink_hitted)

// C++ type of each kind.
#define MYVAR_TYPE_Bool bool
#define MYVAR_TYPE_Int int32_t
#define MYVAR_TYPE_Real double
#define MYVAR_TYPE_Text std::string
#define MYVAR_TYPE_Ids std::vector<int>
#define MYVAR_TYPE_Slots std::vector<int>
#define MYVAR_TYPE_Any platform::List

class MyVar {
 public:
#define MYVAR_DECLARE(saved, kind, name, ...) static inline MYVAR_TYPE_##kind name{__VA_ARGS__};
#define MYVAR_DECLARE_FLAG(name) static inline bool name = false;
  MYVAR_FLOW_FIELDS(MYVAR_DECLARE)
  MYVAR_MAIN_FIELDS(MYVAR_DECLARE)
  MYVAR_FLAGS(MYVAR_DECLARE_FLAG)
#undef MYVAR_DECLARE
#undef MYVAR_DECLARE_FLAG

  // Carried with the record; no rule sets it. Not saved: a clip of one run means nothing to the
  // next.
  static inline rt::Clip* ZoomClip = nullptr;

  // The key-value store "quovelt" of the saved game, opened by openStore (Game::start does it
  // before the shell is created). Not touched by reset_fun.
  static inline platform::KeyValueStore* so = nullptr;

  // Every game field back to its start value; each list becomes a new list with its start
  // contents. The store handle is left alone.
  static void reset_fun();

  // Every field of the record, in declaration order (flow fields first).
  static const std::vector<FieldDesc>& fields();
  static const FieldDesc* field(const std::string& name);

  // Opens "quovelt" through the platform (once per process; later calls with the same
  // platform keep the open store). Returns the store, or null when the platform cannot open it.
  static platform::KeyValueStore* openStore(platform::Platform& p);
  // Closes the store (tests that simulate a new process call this before openStore).
  static void closeStore();
};

}  // namespace game
