/*
 * Converts sound data in memory: an Ogg Vorbis stream is decoded into interleaved 16-bit samples,
 * and such samples can be wrapped in a 44-byte WAV header. A separate helper recognises sound
 * files by their extension. The functions share no state.
 */
#include "platform/sound_file.h"

#include <cstdlib>
#include <cstring>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-value"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#endif
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include "stb_vorbis.h"
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

bool decodeVorbis(const std::vector<uint8_t>& bytes, std::vector<int16_t>& pcm, int& channels, int& rate) {
  pcm.clear();
  channels = rate = 0;
  // The 1 GiB limit keeps the size within the int that the decoder takes.
  if (bytes.empty() || bytes.size() > (size_t(1) << 30)) return false;
  int ch = 0, sr = 0;
  short* out = nullptr;
  // The result counts samples per channel, so 1000 stereo frames mean 2000 values. The decoder
  // allocates `out` with malloc, and it must be freed here on both paths.
  int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &ch, &sr, &out);
  if (frames < 0 || !out || ch <= 0 || sr <= 0) {
    std::free(out);
    return false;
  }
  pcm.assign(out, out + size_t(frames) * size_t(ch));
  std::free(out);
  channels = ch;
  rate = sr;
  return true;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& pcm, int channels, int rate) {
  std::vector<uint8_t> w;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    w.push_back(uint8_t(v));
    w.push_back(uint8_t(v >> 8));
  };
  const uint32_t data = uint32_t(pcm.size() * 2);
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  u32(36 + data);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(uint16_t(channels));
  u32(uint32_t(rate));
  u32(uint32_t(rate * channels * 2));
  u16(uint16_t(channels * 2));
  u16(16);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  u32(data);
  for (int16_t s : pcm) u16(uint16_t(s));
  return w;
}

bool soundFileName(const std::string& file, std::string& stem) {
  for (const char* ext : {".ogg", ".wav", ".score"}) {
    size_t n = std::strlen(ext);
    // The strict comparison refuses a bare ".ogg", so a stem is never empty; "door.ogg" gives
    // "door". Case matters.
    if (file.size() > n && file.compare(file.size() - n, n, ext) == 0) {
      stem = file.substr(0, file.size() - n);
      return true;
    }
  }
  return false;
}

}  // namespace platform
