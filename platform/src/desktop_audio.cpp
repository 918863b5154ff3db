// Sound on the desktop: every sound file of the sound folder (WAV, Ogg Vorbis, a score) converted once to mono 16-bit at
// 22050 Hz, and any number of channels mixed into one SDL audio device.
#include <dirent.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "platform/desktop.h"
#include "platform/read_file.h"
#include "platform/sound_file.h"
#include "platform/synth.h"

namespace platform {

// Loads a folder of sounds as sample vectors and mixes the playing channels into the buffers SDL
// asks for. The constructor converts WAV and Ogg files at once but only queues scores, then starts
// one thread to render them and opens the device last. After that, play adds a channel pointing
// into the loaded samples, and the device's callback runs mix, which advances the channels and
// drops finished ones. The sound map, the channels and the set of scores still rendering are
// shared between threads under mutex_.
SdlAudio::SdlAudio(const std::string& folder, Log* log, bool openDevice) : log_(log) {
  if (DIR* d = ::opendir(folder.c_str())) {
    std::vector<std::string> files;
    while (struct dirent* e = ::readdir(d)) {
      std::string n = e->d_name, stem;
      if (soundFileName(n, stem)) files.push_back(n);
    }
    ::closedir(d);
    // readdir gives names in no set order; sorting makes the load order, and so which of two WAV
    // or Ogg files with the same stem wins, repeatable.
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
      std::string stem;
      soundFileName(f, stem);
      load(folder + "/" + f, stem);
    }
  } else if (log_) {
    log_->error("sound: cannot open the sound folder " + folder + ": " + std::strerror(errno));
  }
  // Started only after the last load, because renderScores walks scores_ without the lock and
  // nothing may append to it meanwhile.
  if (!scores_.empty()) renderer_ = std::thread(&SdlAudio::renderScores, this);
  if (!openDevice) return;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (log_) log_->error(std::string("sound: no audio (") + SDL_GetError() + "); the game plays silently");
      return;
    }
    // Remembered so that the destructor shuts down only a subsystem started here, not one that was
    // already running.
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  SDL_AudioSpec have;
  // With no changes allowed (the last 0), SDL converts for the hardware itself, so mix can rely on
  // mono 16-bit at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    if (log_) log_->error(std::string("sound: cannot open an audio device (") + SDL_GetError() + "); the game plays silently");
    return;
  }
  // SDL opens a device paused; the callback starts running only after this call.
  SDL_PauseAudioDevice(device_, 0);
}

// The scores, one after the other, each put in place the moment it is ready: channels already
// waiting for it (a loop asked for early) play from there.
// Quitting stops it between slices.
void SdlAudio::renderScores() {
  for (auto& [name, score] : scores_) {
    ScoreRender r(std::move(score));
    while (!r.step(200000))
      if (quitting_) return;
    std::vector<int16_t> pcm = r.take();
    // Locked only for the hand-over, so mixing goes on while a score renders.
    std::lock_guard<std::mutex> lock(mutex_);
    // Filling the existing entry keeps its address, so channels that took a pointer to it while it
    // was empty now find the samples.
    sounds_[name] = std::move(pcm);
    rendering_.erase(name);
    rendered_.notify_all();
  }
}

SdlAudio::~SdlAudio() {
  // The flag comes before the join, or the join would wait for every remaining score. Both the
  // thread and the device's callback must have ended before the members they use are destroyed.
  quitting_ = true;
  if (renderer_.joinable()) renderer_.join();
  if (device_) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::load(const std::string& path, const std::string& name) {
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // An Ogg Vorbis file is decoded and a score rendered, then read as a WAV from memory.
  std::vector<uint8_t> decoded;
  auto endsWith = [&](const char* ext) {
    size_t n = std::strlen(ext);
    return path.size() > n && path.compare(path.size() - n, n, ext) == 0;
  };
  if (endsWith(".ogg") || endsWith(".score")) {
    std::vector<int16_t> pcm;
    int channels = 1, rate = 0;
    if (endsWith(".score")) {
      Score score;
      std::string why;
      if (!readScore(path, score, why)) {
        if (log_) log_->error("sound: cannot load " + path + ": " + why);
        return false;
      }
      // Rendered samples go into sounds_ without the rate conversion other files get, so the rate
      // must match already.
      if (score.rate != kRate) {
        if (log_) log_->error("sound: cannot load " + path + ": a score must be at " + std::to_string(kRate) + " Hz");
        return false;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      // The empty entry makes has and names know the sound at once and gives play something to
      // point a waiting loop at.
      sounds_[name].clear();
      rendering_.insert(name);
      scores_.emplace_back(name, std::move(score));
      return true;
    }
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes) || !decodeVorbis(bytes, pcm, channels, rate)) {
      if (log_) log_->error("sound: cannot load " + path + ": not a readable Ogg Vorbis file");
      return false;
    }
    decoded = wavFile(pcm, channels, rate);
  }
  if (!decoded.empty() ? !SDL_LoadWAV_RW(SDL_RWFromConstMem(decoded.data(), int(decoded.size())), 1, &wav, &buf, &len)
                       : !SDL_LoadWAV(path.c_str(), &wav, &buf, &len)) {
    if (log_) log_->error("sound: cannot load " + path + ": " + SDL_GetError());
    return false;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 1, kRate) < 0) {
    if (log_) log_->error("sound: cannot convert " + path + ": " + SDL_GetError());
    SDL_FreeWAV(buf);
    return false;
  }
  // SDL converts in place, so the buffer needs room for the growth: 1000 bytes of 8-bit mono at
  // 11025 Hz become about 4000.
  std::vector<Uint8> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    if (log_) log_->error("sound: cannot convert " + path + ": " + SDL_GetError());
    return false;
  }
  size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  // An odd last byte is dropped: 2001 bytes give 1000 samples, and 2000 bytes are copied.
  std::vector<int16_t> pcm(bytes / 2);
  std::memcpy(pcm.data(), work.data(), pcm.size() * 2);
  std::lock_guard<std::mutex> lock(mutex_);
  sounds_[name] = std::move(pcm);
  return true;
}

bool SdlAudio::has(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sounds_.count(name) != 0;
}

std::vector<std::string> SdlAudio::names() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& s : sounds_) out.push_back(s.first);
  return out;
}

size_t SdlAudio::samples(const std::string& name) const {
  std::unique_lock<std::mutex> lock(mutex_);
  // Waits for all scores, not just the named one; the wait releases the mutex, which the renderer
  // needs to store its result.
  rendered_.wait(lock, [this] { return rendering_.empty(); });
  auto it = sounds_.find(name);
  return it == sounds_.end() ? 0 : it->second.size();
}

int SdlAudio::play(const std::string& name, double startMs, int repeat) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return 0;
  // A loop whose score is still rendering waits for it; an effect would only come late.
  const bool waiting = it->second.empty() && rendering_.count(name) && repeat > 1;
  if (it->second.empty() && !waiting) return 0;
  // For example, 500 ms at 22050 Hz is sample 11025; a negative start counts as 0.
  double startSample = startMs > 0 ? startMs * kRate / 1000.0 : 0;
  if (!waiting && startSample >= static_cast<double>(it->second.size())) return 0;
  Channel c;
  c.id = nextId_++;
  // Points at the map's own vector, not a copy, so an entry must not be erased while a channel
  // uses it.
  c.pcm = &it->second;
  c.start = static_cast<size_t>(startSample);
  c.pos = c.start;
  // repeat counts total plays: 3 leaves 2 after the first, while 0 and 1 both play once.
  c.repeatsLeft = repeat > 1 ? repeat - 1 : 0;
  channels_.push_back(c);
  return c.id;
}

void SdlAudio::stopAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  channels_.clear();
}

int SdlAudio::activeChannels() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(channels_.size());
}

void SdlAudio::mix(int16_t* out, int n) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (n <= 0) return;
  // Sums are wider than 16 bits and clamped only at the end: two samples of 30000 add up to 60000
  // and go out as 32767.
  acc_.assign(static_cast<size_t>(n), 0);
  for (Channel& c : channels_) {
    const std::vector<int16_t>& pcm = *c.pcm;
    if (pcm.empty()) continue;  // a loop waiting for its score
    if (c.start >= pcm.size()) c.start = c.pos = 0;  // it asked for a start past the end
    int i = 0;
    while (i < n) {
      // A short loop can wrap several times in one buffer: 400 samples into 1024 go as 400, 400
      // and 224. Each repeat begins at c.start, not at 0.
      if (c.pos >= pcm.size()) {
        if (c.repeatsLeft <= 0) break;
        --c.repeatsLeft;
        c.pos = c.start;
      }
      size_t take = std::min(static_cast<size_t>(n - i), pcm.size() - c.pos);
      for (size_t k = 0; k < take; ++k) acc_[static_cast<size_t>(i) + k] += pcm[c.pos + k];
      c.pos += take;
      i += static_cast<int>(take);
    }
  }
  // A loop waiting for its score also has pos at the end of its empty vector, but it survives
  // because waiting requires repeat > 1, which leaves repeatsLeft above 0.
  channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                 [](const Channel& c) { return c.pos >= c.pcm->size() && c.repeatsLeft <= 0; }),
                  channels_.end());
  for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::clamp(acc_[static_cast<size_t>(i)], -32768, 32767));
}

void SdlAudio::callback(void* self, uint8_t* stream, int len) {
  // SDL gives the length in bytes, two for each mono sample.
  static_cast<SdlAudio*>(self)->mix(reinterpret_cast<int16_t*>(stream), len / 2);
}

}  // namespace platform
