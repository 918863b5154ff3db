// Scene "f1": its clip classes, registered under their symbols' names.
#include "scenes/f1/F1Views.h"

namespace game {

// Adds the scene's clip classes to reg, one call each, with the thumbnails following in hotspot
// order from uiSymbol3_582 on. The class and the string are given separately, so a misspelt string
// still compiles and leaves that symbol's name without its class.
void registerF1Views(rt::ClassRegistry& reg) {
  reg.add<uiSymbol13_583>("uiSymbol13_583");
  reg.add<uiSymbol17_592>("uiSymbol17_592");
  reg.add<uiSymbol10_563>("uiSymbol10_563");
  reg.add<uiSymbol15_604>("uiSymbol15_604");
  reg.add<uiSymbol12_578>("uiSymbol12_578");
  reg.add<uiSymbol11_599>("uiSymbol11_599");
  reg.add<uiSymbol14_588>("uiSymbol14_588");
  reg.add<uiSymbol19_609>("uiSymbol19_609");
  reg.add<uiSymbol16_568>("uiSymbol16_568");
  reg.add<uiSymbol3_582>("uiSymbol3_582");
  reg.add<uiSymbol7_591>("uiSymbol7_591");
  reg.add<uiSymbol6_561>("uiSymbol6_561");
  reg.add<uiSymbol9_602>("uiSymbol9_602");
  reg.add<uiSymbol2_576>("uiSymbol2_576");
  reg.add<uiSymbol8_597>("uiSymbol8_597");
  reg.add<uiSymbol5_587>("uiSymbol5_587");
  reg.add<uiSymbol18_608>("uiSymbol18_608");
  reg.add<uiSymbol1_566>("uiSymbol1_566");
}

}  // namespace game
