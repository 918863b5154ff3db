// The one drawing path: a software rasteriser that draws a stage into an RGBA buffer. The
// desktop window, the web page and the headless screenshots all present this same buffer, so
// they show the same pixels.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/stage.h"

namespace render {

// RGBA pixels, row-major, 4 bytes a pixel (R, G, B, A), straight alpha, opaque when finished.
struct Canvas {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Canvas() = default;
  Canvas(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  uint32_t pixel(int x, int y) const;  // 0xAARRGGBB
};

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
