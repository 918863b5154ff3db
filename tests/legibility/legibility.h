// How legible every text on the screen is: the contrast of each text, as drawn, against what
// lies under and around its glyphs (WCAG 2.2 relative luminance and contrast ratio).
//
// A text is found in the tree (a text shape of a clip's current frame, or a text field), then
// the stage is drawn four times: as it is, without that text, and with the text in white and
// in black. White minus black gives how much of each pixel the glyphs cover (their own
// opacity, masks and whatever lies above them included); the drawing without the text gives
// the ground. The text's colour is what the screen shows in the glyphs' cores; the ground is
// every pixel under a glyph or within 2 px of one. The ratio told is the one that 95 % of those
// ground pixels reach, so one stray pixel of an outline does not decide it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/renderer.h"
#include "rt/stage.h"

namespace legibility {

// WCAG 2.2 relative luminance of an sRGB colour (0xRRGGBB; alpha ignored).
double luminance(uint32_t rgb);
// Contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21.
double contrast(uint32_t a, uint32_t b);

struct Reading {
  std::string text;    // what it says
  std::string where;   // the clip that draws it (a driver PATH)
  std::string symbol;  // that clip's symbol
  double size = 0;     // font size in stage pixels
  bool bold = false;
  uint32_t ink = 0;    // the colour its glyphs show (0xRRGGBB)
  double ratio = 0;    // contrast against its ground
  // Large text (24 px, or 18.7 px bold) needs 3 : 1, any other 4.5 : 1.
  bool large() const { return size >= 24 || (bold && size >= 18.7); }
  double needed() const { return large() ? 3.0 : 4.5; }
  bool legible() const { return ratio >= needed(); }
};

// Every text the screen shows now, measured. A text that does not show (hidden, wholly
// transparent, off the stage, or under something that covers more than half of it) is left
// out. The stage's content is changed for a moment while it is measured and put back.
std::vector<Reading> measure(const rt::Stage& stage, render::Renderer& renderer,
                             const std::function<std::string(const rt::Clip&)>& pathOf);

}  // namespace legibility
