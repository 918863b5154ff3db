/*
 * Turns UTF-8 text into positioned, cached glyph bitmaps and blends them onto a target. Layout
 * decodes the string, splits it into paragraphs, wraps them and measures lines from font-unit
 * advances and kerning. One shared walk then places each pen origin through the transform, and
 * either draws the glyph there or only fills the bitmap cache. A font must have loaded
 * successfully before any of this yields output, and a new load drops every cached metric and
 * bitmap.
 */
#include "text.h"

#include <algorithm>
#include <cmath>

#include "stb_truetype.h"

namespace render {

Font::Font() : info_(std::make_unique<stbtt_fontinfo>()) { advances_.fill(kUnknown); }
Font::~Font() = default;

bool Font::load(std::vector<uint8_t> bytes) {
  // stb_truetype keeps a pointer into the font data instead of copying it, so the bytes must sit
  // in the member before stbtt_InitFont and stay unchanged while info_ is in use.
  bytes_ = std::move(bytes);
  cache_.clear();
  advances_.fill(kUnknown);
  moreAdvances_.clear();
  kerns_.clear();
  // Stays false until parsing succeeds, so after a failed load the scale is 0 and nothing is
  // measured or drawn.
  loaded_ = false;
  if (bytes_.empty()) return false;
  int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info_.get(), bytes_.data(), offset)) return false;
  stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
  loaded_ = true;
  return true;
}

double Font::scaleFor(double size) const {
  return loaded_ ? stbtt_ScaleForMappingEmToPixels(info_.get(), float(size)) : 0;
}
double Font::ascent(double size) const { return ascent_ * scaleFor(size); }
// stb_truetype gives descent as a negative number below the baseline; the sign is flipped to
// return a positive distance.
double Font::descent(double size) const { return -descent_ * scaleFor(size); }
double Font::lineHeight(double size) const { return (ascent_ - descent_ + lineGap_) * scaleFor(size); }

// Works in unscaled font units, so one cached value serves every text size. Low code points use a
// flat array with kUnknown marking unmeasured entries, the rest a map. Once the map holds 65536
// entries, further code points are measured on each call. The caches are written even though the
// method is const.
int Font::advanceUnits(uint32_t cp) const {
  if (cp < kFewCodes && advances_[cp] != kUnknown) return advances_[cp];
  if (cp >= kFewCodes) {
    auto it = moreAdvances_.find(cp);
    if (it != moreAdvances_.end()) return it->second;
  }
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(info_.get(), int(cp), &adv, &lsb);
  if (cp < kFewCodes) advances_[cp] = adv;
  else if (moreAdvances_.size() < 65536) moreAdvances_[cp] = adv;
  return adv;
}

int Font::kernUnits(uint32_t a, uint32_t b) const {
  // The first code point fills the upper 32 bits, so the pair (a, b) has a different key from (b,
  // a).
  const uint64_t key = (uint64_t(a) << 32) | b;
  auto it = kerns_.find(key);
  if (it != kerns_.end()) return it->second;
  const int k = stbtt_GetCodepointKernAdvance(info_.get(), int(a), int(b));
  if (kerns_.size() < 65536) kerns_.emplace(key, k);
  return k;
}

double Font::advance(uint32_t cp, double size) const {
  if (!loaded_) return 0;
  return advanceUnits(cp) * scaleFor(size);
}

double Font::kern(uint32_t a, uint32_t b, double size) const {
  if (!loaded_) return 0;
  return kernUnits(a, b) * scaleFor(size);
}

double Font::width(const std::string& utf8Line, double size) const {
  auto cps = decodeUtf8(utf8Line);
  double w = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    w += advance(cps[i], size);
    if (i + 1 < cps.size()) w += kern(cps[i], cps[i + 1], size);
  }
  return w;
}

// Finds or rasterises one bitmap. The returned reference lives in the cache, which a later call
// may clear, so use it before asking for another glyph. The font must be loaded; callers check
// that through inks().
const Font::Glyph& Font::glyph(uint32_t cp, double sizeX, double sizeY, int shift) {
  // Sizes are keyed in quarter pixels: 12.1 becomes 48, which is 12.0. The bitmap is rendered at
  // that rounded size too, so it doesn't depend on which nearby size asked first.
  auto key = std::make_tuple(cp, int(std::lround(sizeX * 4)), int(std::lround(sizeY * 4)), shift);
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  if (cache_.size() > kMostGlyphs) cache_.clear();  // an animated text size must not grow it for ever
  Glyph g;
  float sx = float(scaleFor(std::get<1>(key) / 4.0)), sy = float(scaleFor(std::get<2>(key) / 4.0));
  float fx = shift / 4.0f;
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBoxSubpixel(info_.get(), int(cp), sx, sy, fx, 0, &x0, &y0, &x1, &y1);
  // The offsets lead from the pen origin to the bitmap's top left corner; yoff is negative for ink
  // above the baseline.
  g.w = x1 - x0, g.h = y1 - y0, g.xoff = x0, g.yoff = y0;
  if (g.w > 0 && g.h > 0 && g.w < 4096 && g.h < 4096) {
    g.px.assign(size_t(g.w) * g.h, 0);
    stbtt_MakeCodepointBitmapSubpixel(info_.get(), g.px.data(), g.w, g.h, g.w, sx, sy, fx, 0, int(cp));
  } else {
    // Empty and oversized glyphs are cached with zero size as well, so they are not measured again
    // and drawGlyph skips them.
    g.w = g.h = 0;
  }
  return cache_.emplace(key, std::move(g)).first->second;
}

bool Font::inks(uint32_t cp, double sizeX, double sizeY) const {
  return loaded_ && sizeX > 0 && sizeY > 0 && sizeX <= kMaxGlyphSize && sizeY <= kMaxGlyphSize && cp != ' ';
}

void Font::drawGlyph(uint32_t cp, double x, double y, double sizeX, double sizeY, const Target& t,
                     const IRect& clip, const Paint& p) {
  if (!inks(cp, sizeX, sizeY)) return;
  // A glyph inks within a few ems of its pen origin. One whose origin lies farther than that
  // outside the clip draws nothing, and leaving it out keeps every pixel coordinate below well
  // within an int, however far off the stage the text was moved (and skips NaN).
  const double reach = 4 * std::max(sizeX, sizeY) + 8;
  if (!(x > clip.x0 - reach && x < clip.x1 + reach && y > clip.y0 - reach && y < clip.y1 + reach)) return;
  double fx = std::floor(x);
  // shiftOf may move fx on by one pixel, so fx must not be used for the position until this call
  // is done. Only x has subpixel steps; y is rounded to a whole row.
  const Glyph& g = glyph(cp, sizeX, sizeY, shiftOf(x, fx));
  if (g.w == 0) return;
  blendMask(t, clip, int(fx) + g.xoff, int(std::lround(y)) + g.yoff, g.w, g.h, g.px.data(), g.w, p);
}

// Takes no y because the cache key doesn't depend on it.
void Font::prepareGlyph(uint32_t cp, double x, double sizeX, double sizeY) {
  if (!inks(cp, sizeX, sizeY) || !std::isfinite(x) || std::abs(x) > 1e9) return;
  double fx = std::floor(x);
  glyph(cp, sizeX, sizeY, shiftOf(x, fx));
}

// The glyph's shift (quarters of a pixel) at pen x, which starts in pixel `fx` (moved on when the
// shift rounds to a whole pixel).
int Font::shiftOf(double x, double& fx) {
  // For x = 10.3 this gives int(1.2 + 0.5) = 1. For x = 10.9 it gives int(3.6 + 0.5) = 4, which
  // becomes shift 0 in pixel 11.
  int shift = int((x - fx) * 4 + 0.5);
  if (shift == 4) shift = 0, fx += 1;
  return shift;
}

// The lead byte tells how many continuation bytes follow, each adding six bits. C3 A9 starts with
// cp = 3, then (3 << 6) | 0x29 gives 0xE9.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c >> 5) == 6) {
      n = 1, cp = c & 0x1F;
    } else if ((c >> 4) == 14) {
      n = 2, cp = c & 0x0F;
    } else if ((c >> 3) == 30) {
      n = 3, cp = c & 0x07;
    } else {
      out.push_back(0xFFFD);  // a stray byte shows as the replacement mark
      ++i;
      continue;
    }
    // Checks that the last continuation byte exists before the loop reads any.
    bool ok = i + n < s.size();
    for (int k = 1; ok && k <= n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: C3
      // 41 gives the replacement mark, then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

static double lineWidth(const Font& f, const std::vector<uint32_t>& cps, double size) {
  double w = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    w += f.advance(cps[i], size);
    if (i + 1 < cps.size()) w += f.kern(cps[i], cps[i + 1], size);
  }
  return w;
}

// A wrapWidth of zero or less turns wrapping off. There is at least one line, even for empty text,
// and a trailing newline adds an empty one.
TextLayout layoutText(const Font& f, const std::string& text, double size, double wrapWidth) {
  TextLayout out;
  out.lineHeight = f.lineHeight(size);
  out.ascent = f.ascent(size);
  std::vector<uint32_t> all = decodeUtf8(text);
  std::vector<std::vector<uint32_t>> paragraphs(1);
  for (uint32_t cp : all) {
    if (cp == '\n') paragraphs.emplace_back();
    else if (cp != '\r') paragraphs.back().push_back(cp == '\t' ? ' ' : cp);
  }
  for (auto& para : paragraphs) {
    // A paragraph that fits keeps its spaces as they are; one that is wrapped has runs of spaces
    // reduced to one.
    if (wrapWidth <= 0 || lineWidth(f, para, size) <= wrapWidth) {
      out.lines.push_back({para, lineWidth(f, para, size)});
      continue;
    }
    // Greedy wrap at spaces; a word wider than the box stands on a line of its own.
    std::vector<uint32_t> line;
    size_t i = 0;
    while (i < para.size()) {
      size_t j = i;
      while (j < para.size() && para[j] != ' ') ++j;
      std::vector<uint32_t> trial = line;
      if (!trial.empty()) trial.push_back(' ');
      trial.insert(trial.end(), para.begin() + i, para.begin() + j);
      // The test for an empty line lets an overlong word be placed instead of pushing a blank line
      // before it.
      if (!line.empty() && lineWidth(f, trial, size) > wrapWidth) {
        out.lines.push_back({line, lineWidth(f, line, size)});
        line.assign(para.begin() + i, para.begin() + j);
      } else {
        line = std::move(trial);
      }
      i = j;
      while (i < para.size() && para[i] == ' ') ++i;
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still
    // pending here.
    out.lines.push_back({line, lineWidth(f, line, size)});
  }
  return out;
}

static double lineLeft(const TextLayout::Line& l, int align, const rt::Rect& box) {
  // With box.x = 10, box.w = 100 and a 60 wide line, centre (1) gives 30, right (2) gives 50 and
  // any other value gives 10.
  return align == 1 ? box.x + (box.w - l.width) / 2 : align == 2 ? box.right() - l.width : box.x;
}

// Calls `glyph(cp, pen origin on the canvas, sizeX, sizeY)` for each glyph of the text box.
template <class F>
static void eachGlyph(Font& f, const std::string& text, double size, int align, const rt::Rect& box, bool wrap,
                      const rt::Transform& tf, F&& glyph) {
  // Layout uses the untransformed size and box, so line breaks don't change with the scale of tf.
  TextLayout lay = layoutText(f, text, size, wrap ? box.w : 0);
  double blockH = lay.lineHeight * lay.lines.size();
  // Centres the block vertically: two lines of 30 in a box 100 high start 20 below its top. A
  // block taller than the box sticks out equally at both ends.
  double top = box.y + (box.h - blockH) / 2;
  const double sizeX = size * std::abs(tf.sx), sizeY = size * std::abs(tf.sy);
  if (!std::isfinite(sizeX) || !std::isfinite(sizeY) || sizeX < 0.5 || sizeY < 0.5 || sizeX > Font::kMaxGlyphSize ||
      sizeY > Font::kMaxGlyphSize)
    return;
  for (size_t li = 0; li < lay.lines.size(); ++li) {
    const auto& line = lay.lines[li];
    double penX = lineLeft(line, align, box);
    double baseY = top + lay.ascent + li * lay.lineHeight;
    for (size_t i = 0; i < line.cps.size(); ++i) {
      glyph(line.cps[i], tf.apply(rt::Point{penX, baseY}), sizeX, sizeY);
      penX += f.advance(line.cps[i], size);
      if (i + 1 < line.cps.size()) penX += f.kern(line.cps[i], line.cps[i + 1], size);
    }
  }
}

void drawTextBox(Font& f, const std::string& text, double size, int align, const rt::Rect& box,
                 bool wrap, const rt::Transform& tf, const Target& t, const IRect& clip, const Paint& p) {
  if (!f.loaded() || text.empty() || p.a <= 0) return;
  eachGlyph(f, text, size, align, box, wrap, tf, [&](uint32_t cp, rt::Point o, double sizeX, double sizeY) {
    f.drawGlyph(cp, o.x, o.y, sizeX, sizeY, t, clip, p);
  });
}

// Goes through the same walk as drawTextBox, so with equal arguments it asks for the same cache
// keys. Having no clip, it also prepares glyphs that drawing would leave out.
void prepareTextBox(Font& f, const std::string& text, double size, int align, const rt::Rect& box, bool wrap,
                    const rt::Transform& tf) {
  if (!f.loaded() || text.empty()) return;
  eachGlyph(f, text, size, align, box, wrap, tf, [&](uint32_t cp, rt::Point o, double sizeX, double sizeY) {
    f.prepareGlyph(cp, o.x, sizeX, sizeY);
  });
}

// The result is in the box's own coordinates, before any transform.
rt::Rect textBounds(const Font& f, const std::string& text, double size, int align, const rt::Rect& box,
                    bool wrap) {
  if (!f.loaded() || text.empty()) return {};
  TextLayout lay = layoutText(f, text, size, wrap ? box.w : 0);
  double blockH = lay.lineHeight * lay.lines.size();
  double top = box.y + (box.h - blockH) / 2;
  rt::Rect r;
  for (size_t li = 0; li < lay.lines.size(); ++li) {
    const auto& l = lay.lines[li];
    // Pads each side by a fifth of the size, since ink can reach past the advance width: at size
    // 20 the rectangle starts 4 further left and is 8 wider.
    r = r.united({lineLeft(l, align, box) - size * 0.2, top + li * lay.lineHeight, l.width + size * 0.4,
                  lay.lineHeight});
  }
  return r;
}

}  // namespace render
