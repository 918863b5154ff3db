/*
 * Answers questions about items from one constant table and ties its rows to the live game state.
 * Every lookup by id goes through `item`, which relies on the rows standing in id order without
 * gaps. The table holds flags and counters only as field names; `sharedUseFlags` and `counter`
 * look these up in `MyVar` on each call and hand out access to the fields themselves, so a caller
 * sees later changes and can write to them. The other functions read nothing but the table. No
 * setup call is needed, as `items` builds its list on first use.
 */
#include "inventory/Catalogue.h"

#include <iterator>

namespace game::catalogue {

namespace {

using W = Where;
using K = UseKind;
using L = Leaves;

// One row per item: id, key, caption, givers, places, how it leaves, panel frame, clue, counter,
// completion flag, slow pop-in. tools/make_inventory.py reads the first three fields of each row.
const Item kItems[] = {
    {1, "stick", "Wooden stick",
     {{"Symbol63_126", W::Loose, {"stick_taken"}}},
     {{"wqSymbol28_177", W::Page, K::Inspect, {}}},
     L::OwnPage, 2},
    {2, "stone", "Stone",
     {{"oiuSymbol8_835", W::F5, {"stone_taken"}}},
     {{"uiSymbol10_563", W::F1, K::Shared, {"stone2_hitted"}},
      {"wqSymbol28_177", W::Page, K::Shared, {"stone1_hitted"}}},
     L::LastUse},
    {3, "glass", "Magnifying glass",
     {{"uiSymbol10_563", W::F1, {"glass_taken"}}},
     {{"uySymbol16_796", W::F4, K::Shared, {"glass1_hitted"}},
      {"wqSymbol14_112", W::Main, K::Shared, {"glass3_hitted"}},
      {"wqSymbol18_114", W::Main, K::Shared, {"glass2_hitted"}}},
     L::LastUse},
    {4, "rope", "Rope",
     {{"uySymbol16_796", W::F4, {"roap_taken"}}},
     {{"wqSymbol28_177", W::Page, K::Shared, {"roap1_hitted"}},
      {"wqSymbol32_231", W::Page, K::Shared, {"roap2_hitted"}}},
     L::LastUse},
    {5, "hammer", "Hammer",
     {{"wqSymbol28_177", W::Page, {"hammer_taken"}}},
     {{"rrSymbol5_877", W::F6, K::Shared, {"hammer1_hitted"}},
      {"wqSymbol21copy_185", W::Page, K::Shared, {"hammer2_hitted"}}},
     L::LastUse},
    {6, "bow", "Bow",
     {{"rrSymbol5_877", W::F6, {"vill_taken"}}},
     {{"Symbol7_147", W::Loose, K::Use, {"villu_hitted"}}},
     L::Use},
    {7, "arrow", "Small arrow",
     {{"rrSymbol5_877", W::F6, {"mini_taken"}}},
     {{"Symbol7_147", W::Loose, K::Use, {"mini_hitted"}}},
     L::Use},
    {8, "piece", "Tile piece",
     {{"rrSymbol17_908", W::F6, {"piece1_taken"}}},
     {{"wqSymbol30_253", W::Page, K::Use, {"load_hitted"}}},
     L::Use},
    {9, "tile", "Broken tile",
     {{"Symbol89_854", W::Loose, {"piece2_taken"}}},
     {{"wqSymbol30_253", W::Page, K::Inspect, {}}},
     L::OwnPage, 13},
    {10, "sticks", "Sticks",
     {{"Symbol102_746", W::Loose, {"sti6_taken"}},
      {"Symbol99_743", W::Loose, {"sti5_taken"}},
      {"ku_740", W::Loose, {"sti4_taken"}},
      {"uySymbol4_762", W::F4, {"sti1_taken", "sti2_taken", "sti3_taken"}}},
     {{"wqSymbol21copy_185", W::Page, K::Collection,
       {"sti1_hitted", "sti2_hitted", "sti3_hitted", "sti4_hitted", "sti5_hitted", "sti6_hitted"}}},
     L::CountZero, 0, false, "stickCount", "Allsti"},
    {11, "crank", "Crank handle",
     {{"Symbol105_857", W::Loose, {"rumbam_taken"}},
      {"wqSymbol30_253", W::Page, {"rumbam_taken"}}},
     {{"oiuSymbol12_846", W::F5, K::Shared, {"rumbam2_hitted"}},
      {"uiSymbol19_609", W::F1, K::Shared, {"rumbam1_hitted"}}},
     L::LastUse},
    {12, "pipe", "Long pipe",
     {{"uiSymbol19_609", W::F1, {"pipe1_taken"}}},
     {{"wqSymbol21copy_185", W::Page, K::Inspect, {}}},
     L::OwnPage, 3, false, nullptr, nullptr, true},
    {13, "shortpipe", "Short pipe",
     {{"uiSymbol19_609", W::F1, {"pipe2_taken"}}},
     {{"wqSymbol21copy_185", W::Page, K::Use, {"pipe1_hitted"}}},
     L::Use},
    {14, "crowbar", "Crowbar",
     {{"uiSymbol15_604", W::F1, {"crow_taken"}}},
     {{"rrSymbol7_886", W::F6, K::Shared, {"crow1_hitted"}},
      {"trSymbol8_715", W::F3, K::Shared, {"crow_hitted"}}},
     L::LastUse},
    {15, "box", "Locked box",
     {{"trSymbol8_715", W::F3, {"on1_taken"}}},
     {{"wqSymbol29_257", W::Page, K::Inspect, {}}},
     L::OwnPage, 14},
    {16, "pin", "Pin",
     {{"uiSymbol13_583", W::F1, {"on2_taken"}}},
     {{"wqSymbol29_257", W::Page, K::Use, {"pink_hitted"}}},
     L::Use},
    {17, "ring", "Ring",
     {{"wqSymbol29_257", W::Page, {"ring_taken"}}},
     {{"iooSymbol7_621", W::F2, K::Use, {"ant_hitted"}}},
     L::Use},
    {18, "nails", "Nails",
     {{"Symbol149_129", W::Loose, {"ani8_taken"}},
      {"Symbol150_132", W::Loose, {"ani9_taken"}},
      {"Symbol151_134", W::Loose, {"ani10_taken"}},
      {"Symbol152_136", W::Loose, {"ani11_taken"}},
      {"Symbol153_138", W::Loose, {"ani12_taken"}},
      {"iooSymbol7_621", W::F2,
       {"ani1_taken", "ani2_taken", "ani3_taken", "ani4_taken", "ani5_taken", "ani6_taken",
        "ani7_taken"}}},
     {{"wqSymbol21copy_185", W::Page, K::Collection,
       {"ani1_hitted", "ani2_hitted", "ani3_hitted", "ani4_hitted", "ani5_hitted", "ani6_hitted",
        "ani7_hitted", "ani8_hitted", "ani9_hitted", "ani10_hitted", "ani11_hitted",
        "ani12_hitted"}}},
     L::CountZero, 0, false, "aniCount", "Allani"},
    {19, "ladder", "Ladder",
     {{"wqSymbol21copy_185", W::Page, {"lader_taken"}}},
     {{"wqSymbol4_105", W::Main, K::Use, {"lader_hitted"}}},
     L::Use},
    {20, "honey", "Honey jar",
     {{"wqSymbol18_114", W::Main, {"honey_taken"}}},
     {{"iooSymbol11_672", W::F2, K::Use, {"honey_hitted"}}},
     L::Use},
    {21, "redbutton", "Red button",
     {{"rrSymbol2_865", W::F6, {"button1_taken"}}},
     {{"wqSymbol25_224", W::Page, K::Socket, {"but3_hitted"}}},
     L::Use},
    {22, "bluebutton", "Blue button",
     {{"uySymbol2_756", W::F4, {"button2_taken"}}},
     {{"wqSymbol25_224", W::Page, K::Socket, {"but1_hitted"}}},
     L::Use},
    {23, "hook", "Iron hook",
     {{"oiuSymbol10_841", W::F5, {"hook1_taken"}}},
     {{"wqSymbol32_231", W::Page, K::Inspect, {}}},
     L::OwnPage, 5},
    {24, "grapnel", "Hook on a rope",
     {{"wqSymbol32_231", W::Page, {"hook2_taken"}}},
     {{"iooSymbol9_667", W::F2, K::Shared, {"hook1_hitted"}},
      {"uiSymbol14_588", W::F1, K::Shared, {"hook2_hitted"}}},
     L::LastUse},
    {25, "key", "Key",
     {{"iooSymbol9_667", W::F2, {"key_taken"}}},
     {{"uySymbol6_770", W::F4, K::Use, {"key_hitted"}}},
     L::Use},
    {26, "claypot", "Clay pot",
     {{"uySymbol6_770", W::F4, {"pot1_taken"}}},
     {{"wqSymbol27_234", W::Page, K::Inspect, {}}},
     L::OwnPage, 6},
    {27, "oilpot", "Oil pot",
     {{"uySymbol6_770", W::F4, {"pot2_taken"}}},
     {{"uiSymbol11_599", W::F1, K::Shared, {"cot3_hitted"}},
      {"wqSymbol20_237", W::Page, K::Shared, {"cot1_hitted"}}},
     L::LastUse},
    {28, "salt", "Salt",
     {{"wqSymbol27_234", W::Page, {"pot3_taken"}}},
     {{"wqSymbol33_241", W::Page, K::Use, {"salt_hitted"}}},
     L::Use},
    {29, "bucket", "Bucket",
     {{"wqSymbol17_141", W::Main, {"vaali_taken"}}},
     {{"wqSymbol20_237", W::Page, K::Inspect, {}}},
     L::OwnPage, 7},
    {30, "pestle", "Pestle stone",
     {{"wqSymbol17_141", W::Main, {"kal_taken"}}},
     {{"wqSymbol33_241", W::Page, K::Use, {"vethick_hitted"}}},
     L::Use},
    {31, "cotton", "Oiled cotton",
     {{"wqSymbol20_237", W::Page, {"cot_taken"}}},
     {{"trSymbol15_730", W::F3, K::Use, {"cot2_hitted"}}},
     L::Use},
    {32, "mortar", "Mortar",
     {{"rrSymbol9_891", W::F6, {"vethic_taken"}}},
     {{"wqSymbol33_241", W::Page, K::Inspect, {}}},
     L::OwnPage, 8},
    {33, "water", "Water bottle",
     {{"trSymbol15_730", W::F3, {"water_taken"}}},
     {{"trSymbol13_725", W::F3, K::Kept, {"water1_hitted"}},
      {"wqSymbol34_261", W::Page, K::Inspect, {}}},
     L::OwnPage, 18},
    {34, "neem", "Neem leaves",
     {{"trSymbol13_725", W::F3, {"neem_taken"}}},
     {{"wqSymbol33_241", W::Page, K::Use, {"neem_hitted"}}},
     L::Use},
    {35, "leaf", "Broad leaf",
     {{"iooSymbol5_640", W::F2, {"leaf_taken"}}},
     {{"wqSymbol33_241", W::Page, K::Use, {"leaf_hitted"}}},
     L::Use},
    {36, "paste", "Green paste",
     {{"wqSymbol33_241", W::Page, {"green_taken"}}},
     {{"wqSymbol34_261", W::Page, K::Use, {"green_hitted"}}},
     L::Use},
    {37, "potion", "Green potion",
     {{"wqSymbol34_261", W::Page, {"green1_taken"}}},
     {{"uiSymbol17_592", W::F1, K::Use, {"green1_hitted"}}},
     L::Use},
    {38, "eggs", "Eggs",
     {{"uiSymbol17_592", W::F1, {"egg1_taken", "egg2_taken", "egg3_taken"}}},
     {{"iooSymbol4_655", W::F2, K::Collection, {"egg1_hitted", "egg2_hitted", "egg3_hitted"}}},
     L::CountZero, 0, false, "eggCount", "Allegg"},
    {39, "star", "Star",
     {{"iooSymbol4_655", W::F2, {"star_taken"}}},
     {{"oiuSymbol6_830", W::F5, K::Use, {"star_hitted"}}},
     L::Use},
    {40, "disc", "Round disc",
     {{"oiuSymbol6_830", W::F5, {"circle_taken"}}},
     {{"trSymbol15_730", W::F3, K::Use, {"circle_hitted"}}},
     L::Use},
    {41, "note", "Folded note",
     {{"uiSymbol5_587", W::F1, {"paper_taken"}}},
     {{"wqSymbol31_244", W::Page, K::Inspect, {}}},
     L::Puzzle, 9, true},
    {42, "icons", "Icons",
     {{"trSymbol11_720", W::F3, {"icon3_taken"}},
      {"trSymbol6_692", W::F3, {"icon1_taken"}},
      {"wqSymbol26_246", W::Page, {"icon2_taken"}}},
     {{"uySymbol20_805", W::F4, K::Collection, {"icon1_hitted", "icon2_hitted", "icon3_hitted"}}},
     L::CountZero, 0, false, "iconCount", "Allicon"},
    {43, "pieces", "Pieces",
     {{"oiuSymbol2_820", W::F5, {"pees3_taken"}},
      {"trSymbol6_692", W::F3, {"pees1_taken"}},
      {"trSymbol9_709", W::F3, {"pees2_taken"}}},
     {{"uySymbol9_778", W::F4, K::Collection, {"pees1_hitted", "pees2_hitted", "pees3_hitted"}}},
     L::CountZero, 0, false, "peesCount", "Allpees"},
    {44, "gear", "Gear wheel",
     {{"wqSymbol16_108", W::Main, {"eqipe_taken"}}},
     {{"trSymbol11_720", W::F3, K::Use, {"one1_hitted"}}},
     L::Use},
    {45, "screwdriver", "Screwdriver",
     {{"Symbol304_911", W::Loose, {"tool_taken"}}},
     {{"uiSymbol11_599", W::F1, K::Use, {"tool_hitted"}}},
     L::Use},
    {46, "spring", "Spring",
     {{"oiuSymbol12_846", W::F5, {"zzz_taken"}}},
     {{"uiSymbol11_599", W::F1, K::Use, {"zzz_hitted"}}},
     L::Use},
    {47, "lantern", "Lantern",
     {{"uiSymbol11_599", W::F1, {"fun_taken"}}},
     {{"rrSymbol13_902", W::F6, K::Use, {"dark_hitted"}}},
     L::Use},
    {48, "buttonboard", "Button board",
     {{"wqSymbol15_101", W::Main, {"button3_taken"}}},
     {{"wqSymbol25_224", W::Page, K::Inspect, {}}},
     L::Puzzle, 4, true},
    {49, "hollowball", "Hollow ball",
     {{"trSymbol2_681", W::F3, {"boll1_taken"}}},
     {{"wqSymbol26_246", W::Page, K::Inspect, {}}},
     L::OwnPage, 10},
    {50, "ball", "Small ball",
     {{"rrSymbol7_886", W::F6, {"boll2_taken"}}},
     {{"wqSymbol26_246", W::Page, K::Use, {"boll2_hitted"}}},
     L::Use},
    {51, "glue", "Glue",
     {{"wqSymbol13_94", W::Main, {"paste_taken"}}},
     {{"wqSymbol26_246", W::Page, K::Use, {"paste_hitted"}}},
     L::Use},
    {52, "watch", "Pocket watch",
     {{"uySymbol20_805", W::F4, {"watch_taken"}}},
     {{"wqSymbol24_249", W::Page, K::Inspect, {}}},
     L::OwnPage, 11},
    {53, "photo", "Old photo",
     {{"rrSymbol11_897", W::F6, {"pats1_taken"}}},
     {{"wqSymbol23_252", W::Page, K::Inspect, {}}},
     L::Puzzle, 12, true},
    {54, "board", "Board",
     {{"oiuSymbol14_851", W::F5, {"board_taken"}}},
     {{"uySymbol18_802", W::F4, K::Use, {"board1_hitted"}}},
     L::Use},
    {55, "lever", "Lever",
     {{"uiSymbol12_578", W::F1, {"liver_taken"}}},
     {{"uySymbol9_778", W::F4, K::Use, {"liver_hitted"}}},
     L::Use},
    {56, "greenbutton", "Green button",
     {{"trSymbol15_730", W::F3, {"button4_taken"}}},
     {{"wqSymbol25_224", W::Page, K::Socket, {"but2_hitted"}}},
     L::Use},
    {57, "clockhand", "Clock hand",
     {{"iooSymbol14_645", W::F2, {"arrow_taken"}}},
     {{"wqSymbol24_249", W::Page, K::Use, {"a2_hitted"}}},
     L::Use},
    {58, "tin", "Tin can",
     {{"uySymbol11_787", W::F4, {"tin_taken"}}},
     {{"uySymbol13_792", W::F4, K::Use, {"tin_hitted"}}},
     L::Use},
    {59, "needle", "Needle",
     {{"wqSymbol9_118", W::Main, {"needle_taken"}}},
     {{"wqSymbol24_249", W::Page, K::Use, {"a1_hitted"}}},
     L::Use},
    {60, "mendedwatch", "Mended watch",
     {{"wqSymbol24_249", W::Page, {"time1_taken"}}},
     {{"rrSymbol15_905", W::F6, K::Use, {"clock_hitted"}}},
     L::Use},
    {61, "scroll", "Paper scroll",
     {{"uiSymbol16_568", W::F1, {"roll_taken"}}},
     {{"rrSymbol19_916", W::F6, K::Use, {"roll_hitted"}}},
     L::Use},
};

}  // namespace

// The result is a string literal, so a caller may keep the pointer for as long as it likes and
// must not free it.
const char* whereName(Where w) {
  // There is no `default`, so a compiler that checks switches over enums can warn when a new
  // `Where` value has no case here.
  switch (w) {
    case Where::Main: return "main";
    case Where::F1: return "f1";
    case Where::F2: return "f2";
    case Where::F3: return "f3";
    case Where::F4: return "f4";
    case Where::F5: return "f5";
    case Where::F6: return "f6";
    case Where::Loose: return "loose";
    // The one name that differs from its enumerator in more than case; code comparing these
    // strings must look for "panel", not "page".
    case Where::Page: return "panel";
  }
  // Reached only by a value that is none of the enumerators, such as one made by a cast. The
  // caller still gets a string and not null.
  return "";
}

// The list is filled on the first call and never changes afterwards, so references and pointers to
// its elements stay good until the program shuts down. `item` depends on this when it returns the
// address of an element.
const std::vector<Item>& items() {
  // Copying a row copies its `initializer_list` members as views only: the copies still refer to
  // the arrays behind `kItems`. The rows must therefore keep static storage; a table local to a
  // function would leave these lists dangling.
  static const std::vector<Item> all(std::begin(kItems), std::end(kItems));
  return all;
}

// Finds a row by index instead of searching, which works because id k stands at index k - 1. A new
// item has to go at the end with the next id, or the rows after it must be renumbered.
const Item* item(int id) {
  // Both ends are checked before the index is formed: 0 and negative ids would wrap to a huge
  // `size_t` in the subtraction below. With 61 rows, id 61 reads index 60 and id 62 gives null.
  if (id < 1 || id > static_cast<int>(items().size())) return nullptr;
  const Item& it = items()[static_cast<size_t>(id - 1)];
  // Guards the id order of the table. If two rows were swapped, their ids would give null here
  // instead of another item's data.
  return it.id == id ? &it : nullptr;
}

// The counter name in the row decides, which holds for items 10, 18, 38, 42 and 43. The name is
// not looked up in the record, so a misspelt one still counts as stacked here while `counter`
// returns null. An unknown id is not stacked.
bool isStacked(int id) {
  const Item* it = item(id);
  return it && it->counter != nullptr;
}

// A stacked item qualifies through its counter alone and needs no `slowPopIn` in its row. Item 10
// passes by the first test, item 12 by the second, and item 13 by neither.
bool popsInSlowly(int id) {
  const Item* it = item(id);
  return it && (it->counter != nullptr || it->slowPopIn);
}

// The total comes from the taken flags listed in the row, so it follows the table when a giver is
// added or removed; no separate number has to be kept in step.
int units(const Item& it) {
  // This must come before the sum. Item 11 is a single item with two givers that both name
  // `rumbam_taken`, and adding up its flags would give 2.
  if (!it.counter) return 1;
  int n = 0;
  // Flags are counted, not givers: the eggs have one giver with three flags and give 3. The sticks
  // have three givers with one flag and one with three, so 1 + 1 + 1 + 3 = 6.
  for (const Giver& g : it.given) n += static_cast<int>(g.taken.size());
  return n;
}

// Collects the flags in table order, so item 3 yields `glass1_hitted`, `glass3_hitted` and
// `glass2_hitted`. A caller asking whether all are set must treat an empty list separately, since
// a plain "all of" test is true for it.
std::vector<std::reference_wrapper<bool>> sharedUseFlags(int id) {
  // A vector cannot hold bare references; the wrapper lets each element stand for the record's own
  // bool instead of a copy taken at this moment.
  std::vector<std::reference_wrapper<bool>> flags;
  const Item* it = item(id);
  // An unknown id gives the same empty list as an item without shared places, so the caller cannot
  // tell the two apart.
  if (!it) return flags;
  for (const Place& p : it->applied) {
    // Flags of other kinds of place must stay out. Item 33 has one `Kept` and one `Inspect` place,
    // so its `water1_hitted` is skipped and its list is empty.
    if (p.kind != UseKind::Shared) continue;
    for (const char* name : p.used) {
      // The match is by name at run time, so renaming a field of the record means changing its
      // string in the table too; the compiler does not connect the two.
      const FieldDesc* f = MyVar::field(name);
      // The kind test has to come before the cast, because `ptr` carries no type of its own. A
      // name that is missing or not a bool is left out without a signal, which makes the list
      // shorter.
      if (f && f->kind == FieldKind::Bool) flags.emplace_back(*static_cast<bool*>(f->ptr));
    }
  }
  return flags;
}

// Points at the live count, so writing through the result changes the game state. For item 10 it
// resolves "stickCount"; for item 11, which has no counter name, it is null. Callers must check
// for null before use.
int32_t* counter(int id) {
  const Item* it = item(id);
  // The second test keeps a null name from reaching the field lookup, since most rows leave
  // `counter` unset.
  if (!it || !it->counter) return nullptr;
  const FieldDesc* f = MyVar::field(it->counter);
  // The whole `&&` expression is the condition of `?:`, so a missing field and one that is not an
  // int both end in null, and the cast runs only on an int field.
  return f && f->kind == FieldKind::Int ? static_cast<int32_t*>(f->ptr) : nullptr;
}

// The name is built from `key`, so item 4 gives "pic_rope". Changing a key in the table changes
// this name and the one from `itemSymbol` together, and the drawn content must follow.
std::string pictureSymbol(int id) {
  const Item* it = item(id);
  // The prefix has to become a `std::string` first, because `+` cannot join two C strings.
  return it ? std::string("pic_") + it->key : std::string();
}

// Works like `pictureSymbol` with the other prefix: item 60 gives "item_mendedwatch". This names
// the symbol, not the clip in the bar, which is found as `md60`.
std::string itemSymbol(int id) {
  const Item* it = item(id);
  return it ? std::string("item_") + it->key : std::string();
}

}  // namespace game::catalogue
