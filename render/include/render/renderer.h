// The one drawing path: a software rasteriser that draws a stage into an RGBA buffer. The
// desktop window, the web page and the headless screenshots all present this same buffer, so
// they show the same pixels.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/stage.h"

namespace render {

// A picture's bytes. A resize leaves them as they are instead of setting them to zero, and
// keeps the memory (it only grows): a picture's buffer is drawn over whole before it is read,
// and zeroing megabytes at each resize costs a frame. No loop over the bytes either, as a
// vector's growth makes where its code is built for size.
class Pixels {
 public:
  Pixels() = default;
  Pixels(size_t n, uint8_t value) {
    resize(n);
    if (n) std::memset(data(), value, n);
  }
  Pixels(const Pixels& o) { *this = o; }
  Pixels(Pixels&& o) noexcept { swap(o); }
  Pixels& operator=(const Pixels& o) {
    if (this != &o) {
      resize(o.size_);
      if (size_) std::memcpy(data(), o.data(), size_);
    }
    return *this;
  }
  Pixels& operator=(Pixels&& o) noexcept {
    swap(o);
    return *this;
  }
  void swap(Pixels& o) noexcept {
    std::swap(bytes_, o.bytes_);
    std::swap(size_, o.size_);
    std::swap(capacity_, o.capacity_);
  }
  // Takes `n` bytes: those it held stay, any more are left undefined.
  void resize(size_t n) {
    if (n > capacity_) {
      std::unique_ptr<uint8_t[]> more(new uint8_t[n]);
      if (size_) std::memcpy(more.get(), bytes_.get(), size_);
      bytes_ = std::move(more);
      capacity_ = n;
    }
    size_ = n;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  uint8_t* begin() { return data(); }
  uint8_t* end() { return data() + size_; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + size_; }
  uint8_t& operator[](size_t i) { return bytes_[i]; }
  const uint8_t& operator[](size_t i) const { return bytes_[i]; }
  friend bool operator==(const Pixels& a, const Pixels& b) {
    return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data(), b.data(), a.size_) == 0);
  }
  friend bool operator!=(const Pixels& a, const Pixels& b) { return !(a == b); }

 private:
  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0, capacity_ = 0;
};

// RGBA pixels, row-major, 4 bytes a pixel (R, G, B, A), straight alpha, opaque when finished.
struct Canvas {
  int width = 0, height = 0;
  Pixels rgba;
  Canvas() = default;
  Canvas(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  uint32_t pixel(int x, int y) const;  // 0xAARRGGBB
  // Takes another size keeping the buffer's memory (it only grows): the pixels are left
  // undefined, for a draw of the whole canvas to fill.
  void resize(int w, int h) {
    width = w, height = h;
    rgba.resize(size_t(w) * h * 4);
  }
};

// A rectangle of canvas pixels: x <= px < x + w, y <= py < y + h.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The largest side of a picture the game draws; a larger one is refused before it is decoded.
constexpr int kMaxPictureSide = 4096;

// A decoded picture: RGBA, straight alpha, row-major.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};
// A PNG's or JPEG's size in pixels from its header alone; false when it is neither.
bool pictureSize(const uint8_t* data, size_t size, int& w, int& h);
// Decodes a PNG or JPEG of at most kMaxPictureSide pixels a side (the size is read from the
// header first); "" when done, else what is wrong ("is W x H pixels, larger than ...",
// "does not decode ...").
std::string decodePicture(const uint8_t* data, size_t size, Picture& out);

// Reads an asset's bytes by path relative to assets/ (the frontend supplies file access).
using AssetReader = std::function<bool(const std::string& path, std::vector<uint8_t>& out)>;

class Renderer {
 public:
  // `fontPath` names the TrueType font under assets/ used for all text.
  Renderer(AssetReader reader, const std::string& fontPath = "fonts/DejaVuSans.ttf");
  ~Renderer();
  bool fontLoaded() const;
  // Draws the whole stage (root, then overlay) into a canvas of the stage's size, over an
  // opaque black background.
  void draw(const rt::Stage& stage, Canvas& out);
  // Redraws only the pixels of `region` (clipped to the canvas) of a canvas that already holds
  // a picture of the stage's size: the pixels inside come out exactly as a whole draw makes
  // them, those outside are left as they are.
  void draw(const rt::Stage& stage, Canvas& out, const PixelRect& region);
  // Brings `out` up to date with the stage, redrawing only what changed since the last call:
  // the old and the new pixel bounds of every clip whose look, place, opacity, mask or stacking
  // changed, or that came or went (drawn as a few rectangles when they lie apart). Returns the
  // rectangle round them; empty when nothing that shows changed (then nothing is drawn). The first call, a canvas of another size or a
  // canvas whose pixels were changed elsewhere (call forgetDrawn() then) draws everything.
  PixelRect drawChanged(const rt::Stage& stage, Canvas& out);
  // Every draw starts from a kept picture of the part of the stage (in drawing order, from the
  // bottom) that has not changed since the draws before, when there is one, and draws only
  // what lies above it; the picture is dropped as soon as anything in it changes, so the
  // pixels are always those of a draw from nothing. It costs one canvas of memory.
  // forgetDrawn() forgets what was drawn, the kept picture too.
  void forgetDrawn();
  // The outlines of shapes (curves flattened, strokes widened, edges sorted) and the coverage
  // worked out from them are kept for each clip while its shapes and their transform stay the
  // same, and taken over by a new clip that draws the same art in the same place (a view
  // opened again). forgetOutlines() drops them: the next draw makes every one afresh, as the first draw
  // of a screen does.
  void forgetOutlines();
  // Between frames, while the screen stands: makes ahead the glyphs of the texts that the clips
  // on the stage show on their other frames (the page that a button leads to, say), at their
  // present place and scale, so that the first draw of that screen does not make them.
  // prepareText() looks those texts up (leaving out those it prepared before); each
  // prepareSomeText() makes the glyphs of up to `texts` of them and says whether more remain.
  void prepareText(const rt::Stage& stage);
  bool prepareSomeText(int texts);
  // The glyph bitmaps kept, of both faces.
  size_t keptGlyphs() const;
  // The memory the kept outlines hold. They are let go once no draw used them for 30 s of the
  // stage's clock, and the least recently used first while they hold more than 8 MiB.
  size_t keptOutlineBytes() const;
  // Canvas pixels per stage unit (1 to 4; 1 unless set): a canvas of the stage's size times k,
  // for sharp pictures on screens with several device pixels per CSS pixel.
  void setPixelScale(int k);
  // What lies under a rectangle or round rectangle filled with an opaque colour at full
  // opacity, drawn before it, is drawn only around the pixels the board paints wholly (the same
  // pixels, less work). On unless set; off draws every shape whole, for comparing the two.
  void setHiding(bool on);
  int pixelScale() const;
  // Width in pixels of a text at a font size (used for tests and layout).
  double textWidth(const std::string& text, double size, bool bold = false) const;
  // Image paths that could not be read or decoded so far (drawn as a magenta placeholder);
  // frontends log them.
  std::vector<std::string> missingAssets() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// PNG encoding of a canvas.
std::vector<uint8_t> encodePng(const Canvas& c);

}  // namespace render
