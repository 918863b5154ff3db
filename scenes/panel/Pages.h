// The pages of the inspection panel: one clip class per page, placed on the panel's frames
// (assets/content/inventory.json places them, assets/content/panel.json draws them):
//
//   panel frame  item  page class            applied, in order                gives
//    2            1    wqSymbol28_177        2 (shared), 4 (shared)           5
//    3           12    wqSymbol21copy_185    13; six 10; twelve 18; 5 (shared) 19
//    4           48    wqSymbol25_224        22, 56, 21 in any order          sets seen_1
//    5           23    wqSymbol32_231        4 (shared)                       24
//    6           26    wqSymbol27_234        a tap                            28
//    7           29    wqSymbol20_237        27 (shared)                      31
//    8           32    wqSymbol33_241        28, 34, 35, 30                   36
//    9           41    wqSymbol31_244        a tap                            sets open14
//   10           49    wqSymbol26_246        50, 51                           a unit of 42
//   11           52    wqSymbol24_249        59, 57                           60
//   12           53    wqSymbol23_252        (nothing: being shown is enough) sets seen_2
//   13            9    wqSymbol30_253        8                                11
//   14           15    wqSymbol29_257        16                               17
//   18           33    wqSymbol34_261        36                               37
//
// Every page is built afresh each time the panel shows its frame and resumes from the record
// through its state chain; its result pickup takes the inspected item out of the bar and closes
// the panel. The spots are the children `mc`, `mc1`..`mc5` and `pt1`; `s1`..`s12` are slot
// clips (frame 1 empty, last frame filled).
#pragma once
#include <array>

#include "rt/clip.h"

namespace game {

// Page of item 1: the stick takes the stone, then the rope, and becomes the hammer.
class wqSymbol28_177 : public rt::Clip {
 public:
  wqSymbol28_177();
  rt::Clip* mc = nullptr;   // where the stone goes (frame 1)
  rt::Clip* mc1 = nullptr;  // where the rope goes ("s1")
  rt::Clip* pt1 = nullptr;  // the hammer ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame8();
  void frame9();
};

class Symbol117_196;
class Symbol176_220;

// Page of item 12, the ladder page: the long pipe takes the short pipe, six sticks, twelve nails
// and the hammer, and becomes the ladder.
class wqSymbol21copy_185 : public rt::Clip {
 public:
  wqSymbol21copy_185();
  rt::Clip* mc1 = nullptr;  // the joint for the short pipe (frame 1)
  rt::Clip* mc2 = nullptr;  // collection spot for the sticks ("s1")
  rt::Clip* mc3 = nullptr;  // collection spot for the nails ("d1")
  rt::Clip* mc5 = nullptr;  // where the hammer strikes ("d2")
  rt::Clip* pt1 = nullptr;  // the ladder ("end")
  // Slot clips s1..s6 of the stick row ("s1") and s1..s12 of the nail row ("d1"); index 0 unused.
  std::array<Symbol117_196*, 7> stickSlot{};
  std::array<Symbol176_220*, 13> nailSlot{};
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame40();
  void frame41();
  // Completion tests, called by the slot clips when they show their filled frame.
  void checks();   // all six sticks: Allsti, frame 3
  void checks1();  // all twelve nails: Allani, frame 4
};

// A stick slot of the ladder page: frame 1 empty, frame 2 filled (calls the page's checks).
class Symbol117_196 : public rt::Clip {
 public:
  Symbol117_196();
  void frame1();
  void frame2();
};

// A nail slot of the ladder page: frame 1 empty, frame 2 filled (calls the page's checks1).
class Symbol176_220 : public rt::Clip {
 public:
  Symbol176_220();
  void frame1();
  void frame2();
};

// Page of item 48, the button page: a board with three sockets for the blue, green and red
// buttons; with all three in it lights up and shows the code.
class wqSymbol25_224 : public rt::Clip {
 public:
  wqSymbol25_224();
  rt::Clip* mc2 = nullptr;  // the socket (frame 1)
  rt::Clip* s1 = nullptr;   // slot of item 22
  rt::Clip* s2 = nullptr;   // slot of item 56
  rt::Clip* s3 = nullptr;   // slot of item 21
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 23: the iron hook takes the rope and becomes the hook on a rope.
class wqSymbol32_231 : public rt::Clip {
 public:
  wqSymbol32_231();
  rt::Clip* mc1 = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 26: the clay pot's lid comes off; inside is the salt.
class wqSymbol27_234 : public rt::Clip {
 public:
  wqSymbol27_234();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
};

// Page of item 29: the bucket takes the oil pot; the cotton in it soaks up the oil.
class wqSymbol20_237 : public rt::Clip {
 public:
  wqSymbol20_237();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 32: the mortar takes salt, neem leaves, the broad leaf and the pestle stone, and
// gives the green paste.
class wqSymbol33_241 : public rt::Clip {
 public:
  wqSymbol33_241();
  rt::Clip* mc = nullptr;   // salt (frame 1)
  rt::Clip* mc1 = nullptr;  // neem leaves ("s1")
  rt::Clip* mc2 = nullptr;  // broad leaf ("s2")
  rt::Clip* mc4 = nullptr;  // pestle stone ("s3")
  rt::Clip* pt1 = nullptr;  // the paste ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame6();
  void frame7();
  void frame10();
  void frame11();
};

// Page of item 41, a clue page: the folded note opens and shows the order of the tiles.
class wqSymbol31_244 : public rt::Clip {
 public:
  wqSymbol31_244();
  rt::Clip* mc = nullptr;
  void frame1();
  void frame2();
  void frame3();
  void frame4();
};

// Page of item 49: the hollow ball takes the small ball, then the glue, and gives an icon.
class wqSymbol26_246 : public rt::Clip {
 public:
  wqSymbol26_246();
  rt::Clip* mc = nullptr;   // the opening for the small ball (frame 1)
  rt::Clip* mc1 = nullptr;  // the seam for the glue ("s1")
  rt::Clip* pt1 = nullptr;  // the icon ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
};

// Page of item 52: the pocket watch takes the needle, then the clock hand, and is mended.
class wqSymbol24_249 : public rt::Clip {
 public:
  wqSymbol24_249();
  rt::Clip* mc = nullptr;   // the centre pin (frame 1)
  rt::Clip* mc2 = nullptr;  // the hand's place ("s1")
  rt::Clip* pt1 = nullptr;  // the mended watch ("end")
  void frame1();
  void frame2();
  void frame3();
  void frame5();
  void frame6();
};

// The clue on the page of item 53 (the old photo): showing it is enough.
class wqSymbol23_252 : public rt::Clip {
 public:
  wqSymbol23_252();
  void frame1();
};

// Page of item 9: the broken tile takes the missing piece; the crank handle was hidden under it.
class wqSymbol30_253 : public rt::Clip {
 public:
  wqSymbol30_253();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 15: the pin opens the locked box; inside is the ring.
class wqSymbol29_257 : public rt::Clip {
 public:
  wqSymbol29_257();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

// Page of item 33: the water bottle takes the green paste and becomes the green potion.
class wqSymbol34_261 : public rt::Clip {
 public:
  wqSymbol34_261();
  rt::Clip* mc = nullptr;
  rt::Clip* pt1 = nullptr;
  void frame1();
  void frame2();
  void frame4();
  void frame5();
};

void registerPanelPages(rt::ClassRegistry& reg);

}  // namespace game
