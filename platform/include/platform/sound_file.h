// Sound files: the game's effects ship as Ogg Vorbis (small to download) and its music as a score;
// both become 16-bit samples once, when the sounds load, on the desktop and in the web page alike.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Decodes the bytes of an Ogg Vorbis file into interleaved 16-bit samples. False (and nothing
// in the outputs) when they are not a readable Ogg Vorbis stream.
bool decodeVorbis(const std::vector<uint8_t>& bytes, std::vector<int16_t>& pcm, int& channels, int& rate);

// The bytes of a 16-bit PCM WAV file holding the samples.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& pcm, int channels, int rate);

// True when a file name ends in ".ogg", ".wav" or ".score" (the sound files a sound folder may
// hold; a score is music for the synthesiser, platform/synth.h); `stem` gets the name without
// the extension.
bool soundFileName(const std::string& file, std::string& stem);

}  // namespace platform
