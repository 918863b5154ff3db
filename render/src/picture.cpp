// Pictures from the assets folder: their size read from the header before anything is decoded,
// so that a picture too large to draw costs neither the memory nor the time of decoding it.
#include <cstring>

#include "render/renderer.h"
#include "stb_image.h"

namespace render {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

bool pictureSize(const uint8_t* data, size_t size, int& w, int& h) {
  w = h = 0;
  if (!data || size == 0) return false;
  // A PNG's first chunk is its header: the size is at bytes 16-23, whatever follows.
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size >= 8 && std::memcmp(data, kPng, 8) == 0) {
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    uint32_t pw = bigEndian32(data + 16), ph = bigEndian32(data + 20);
    if (pw == 0 || ph == 0 || pw > 0x7fffffff || ph > 0x7fffffff) return false;
    w = int(pw);
    h = int(ph);
    return true;
  }
  if (size > 0x7fffffff) return false;
  int n = 0;
  if (!stbi_info_from_memory(data, int(size), &w, &h, &n) || w <= 0 || h <= 0) return false;
  return true;
}

std::string decodePicture(const uint8_t* data, size_t size, Picture& out) {
  out = Picture{};
  int w = 0, h = 0;
  if (!pictureSize(data, size, w, h)) return "does not decode as a PNG or JPEG picture";
  if (w > kMaxPictureSide || h > kMaxPictureSide)
    return "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, larger than " +
           std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
  int n = 0;
  stbi_uc* px = stbi_load_from_memory(data, int(size), &w, &h, &n, 4);
  if (!px) return std::string("does not decode (") + (stbi_failure_reason() ? stbi_failure_reason() : "damaged") + ")";
  // The header said one size and the data another: not believed either.
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
    stbi_image_free(px);
    return "does not decode (its size changes while it is read)";
  }
  out.w = w;
  out.h = h;
  out.rgba.assign(px, px + size_t(w) * h * 4);
  stbi_image_free(px);
  return {};
}

}  // namespace render
