// render_digest: draws symbol "Root" of a content file as the renderer of every frontend does,
// whole at one and three canvas pixels a stage unit and then again in bands, and prints a digest
// of each canvas's pixels, one line a draw. Built natively and for the page (WebAssembly, run
// by node), so that a test can hold the two builds' pixels to be the same: the gradients', the
// shadows' and the feathered edges' arithmetic included.
//
//   render_digest CONTENT.json
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "render/renderer.h"
#include "rt/stage.h"

namespace {

// FNV-1a over the canvas's bytes.
uint64_t digest(const render::Canvas& c) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : c.rgba) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_digest CONTENT.json\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::fprintf(stderr, "render_digest: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  rt::Library lib;
  rt::ClassRegistry classes;
  rt::ContentError err;
  if (!rt::parseContent(argv[1], text, lib, err)) {
    std::fprintf(stderr, "render_digest: %s\n", err.message().c_str());
    return 1;
  }
  rt::Stage stage(lib, classes);
  if (!stage.setRoot("Root")) {
    std::fprintf(stderr, "render_digest: no symbol Root\n");
    return 1;
  }
  for (int scale : {1, 3}) {
    render::Renderer whole([](const std::string&, std::vector<uint8_t>&) { return false; });
    whole.setPixelScale(scale);
    render::Canvas canvas;
    whole.draw(stage, canvas);
    std::printf("%dx whole %016llx\n", scale, static_cast<unsigned long long>(digest(canvas)));
    render::Renderer bands([](const std::string&, std::vector<uint8_t>&) { return false; });
    bands.setPixelScale(scale);
    render::Canvas banded = canvas;
    std::fill(banded.rgba.begin(), banded.rgba.end(), uint8_t(0x5a));  // none of the whole draw left
    for (int y = 0; y < banded.height; y += 61) bands.draw(stage, banded, render::PixelRect{0, y, banded.width, 61});
    std::printf("%dx bands %016llx\n", scale, static_cast<unsigned long long>(digest(banded)));
  }
  return 0;
}
