// Text set in the bundled TrueType fonts: layout (lines, word wrap, alignment, kerning) and
// glyph bitmaps cached by size.
#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "raster.h"
#include "rt/geom.h"

struct stbtt_fontinfo;

namespace render {

class Font {
 public:
  Font();
  ~Font();
  bool load(std::vector<uint8_t> bytes);
  bool loaded() const { return loaded_; }
  // Metrics at a font size (pixels per em): ascent above the baseline, descent below (positive),
  // and the distance between baselines.
  double ascent(double size) const;
  double descent(double size) const;
  double lineHeight(double size) const;
  double advance(uint32_t cp, double size) const;
  double kern(uint32_t a, uint32_t b, double size) const;
  double width(const std::string& utf8Line, double size) const;
  // Glyphs are drawn up to this size (pixels per em) on either axis; larger ones draw nothing.
  static constexpr double kMaxGlyphSize = 2000;
  // Draws one glyph whose pen origin (on the baseline) lies at stage point (x, y), scaled by
  // size * sx horizontally and size * sy vertically. A glyph that cannot reach the clip draws
  // nothing, whatever its coordinates.
  void drawGlyph(uint32_t cp, double x, double y, double sizeX, double sizeY, const Target& t,
                 const IRect& clip, const Paint& p);
  // Makes the bitmap that drawGlyph() at pen x (any y) would draw, ahead of that draw.
  void prepareGlyph(uint32_t cp, double x, double sizeX, double sizeY);
  // The glyph bitmaps kept; past kMostGlyphs they are all let go.
  size_t glyphsKept() const { return cache_.size(); }
  static constexpr size_t kMostGlyphs = 8192;

 private:
  struct Glyph {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    std::vector<uint8_t> px;
  };
  const Glyph& glyph(uint32_t cp, double sizeX, double sizeY, int shift);
  // Whether a glyph of this code point and size has a bitmap to make (a space, a size out of
  // bounds or no font have none).
  bool inks(uint32_t cp, double sizeX, double sizeY) const;
  static int shiftOf(double x, double& fx);
  double scaleFor(double size) const;
  // Advances and kerning in font units, looked up in the font once each (layout asks for them
  // again for every line it tries and every draw).
  int advanceUnits(uint32_t cp) const;
  int kernUnits(uint32_t a, uint32_t b) const;
  static constexpr uint32_t kFewCodes = 512;
  static constexpr int kUnknown = INT32_MIN;
  mutable std::array<int, kFewCodes> advances_;
  mutable std::unordered_map<uint32_t, int> moreAdvances_;
  mutable std::unordered_map<uint64_t, int> kerns_;

  std::vector<uint8_t> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  bool loaded_ = false;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  // The glyphs drawn so far by code point, size across and down (quarters of a pixel) and
  // shift (quarters of a pixel), found by a hash: a screen of text looks up every glyph at
  // every draw.
  using GlyphKey = std::tuple<uint32_t, int, int, int>;
  struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
      uint64_t h = (uint64_t(std::get<0>(k)) << 2 | uint64_t(std::get<3>(k) & 3)) * 0x9E3779B97F4A7C15ull;
      h ^= (uint64_t(uint32_t(std::get<1>(k))) << 32 | uint32_t(std::get<2>(k))) * 0xC2B2AE3D27D4EB4Full;
      return size_t(h ^ (h >> 29));
    }
  };
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> cache_;
};

std::vector<uint32_t> decodeUtf8(const std::string& s);

// A laid-out block of text: lines (code points) with their widths, in local units.
struct TextLayout {
  struct Line {
    std::vector<uint32_t> cps;
    double width = 0;
  };
  std::vector<Line> lines;
  double lineHeight = 0, ascent = 0;
};
// Splits at "\n" and wraps at spaces where a line would be wider than `wrapWidth` (<= 0: never).
TextLayout layoutText(const Font& f, const std::string& text, double size, double wrapWidth);

// Draws text in a local box: aligned horizontally (0 left, 1 centre, 2 right) and centred
// vertically; `tf` maps local to stage coordinates.
void drawTextBox(Font& f, const std::string& text, double size, int align, const rt::Rect& box,
                 bool wrap, const rt::Transform& tf, const Target& t, const IRect& clip, const Paint& p);
// Makes ahead the glyph bitmaps that drawTextBox() with these arguments draws.
void prepareTextBox(Font& f, const std::string& text, double size, int align, const rt::Rect& box, bool wrap,
                    const rt::Transform& tf);

// Stage-space bounds that drawTextBox would ink at most (the laid-out lines).
rt::Rect textBounds(const Font& f, const std::string& text, double size, int align, const rt::Rect& box,
                    bool wrap);

}  // namespace render
