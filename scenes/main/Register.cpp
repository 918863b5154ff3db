// Scene "main": its clip classes, registered under their symbols' names.
#include "scenes/main/MainViews.h"

namespace game {

// Ties the scene's fourteen scripted clips, close-ups, ladder spot and thumbnails, to their
// symbols through one add call each. The string repeats the class name letter for letter;
// wqZoom_m7, which has no script, gets no entry.
void registerMainViews(rt::ClassRegistry& reg) {
  reg.add<wqSymbol14_112>("wqSymbol14_112");
  reg.add<wqSymbol17_141>("wqSymbol17_141");
  reg.add<wqSymbol16_108>("wqSymbol16_108");
  reg.add<wqSymbol15_101>("wqSymbol15_101");
  reg.add<wqSymbol13_94>("wqSymbol13_94");
  reg.add<wqSymbol9_118>("wqSymbol9_118");
  reg.add<wqSymbol18_114>("wqSymbol18_114");
  reg.add<wqSymbol4_105>("wqSymbol4_105");
  reg.add<wqSymbol6_111>("wqSymbol6_111");
  reg.add<wqSymbol7_140>("wqSymbol7_140");
  reg.add<wqSymbol5_107>("wqSymbol5_107");
  reg.add<wqSymbol3_99>("wqSymbol3_99");
  reg.add<wqSymbol2_92>("wqSymbol2_92");
  reg.add<wqSymbol1_117>("wqSymbol1_117");
}

}  // namespace game
