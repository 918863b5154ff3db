// Sound: the recording backend the driver reports from, and the SDL mixer of the desktop with
// the game's own sound files.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "platform/desktop.h"
#include "platform/sim.h"
#include "platform/sound_file.h"

#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace {
const std::string kSounds = std::string(ESCAPE_ASSETS) + "/sounds";
constexpr int kLoop = INT32_MAX;  // the background loop's repeat count

// Pulling n samples also moves playback on by n, so the tests without a device use this as their
// clock.
std::vector<int16_t> mixAll(SdlAudio& a, size_t n) {
  std::vector<int16_t> out(n);
  a.mix(out.data(), static_cast<int>(n));
  return out;
}
// The loudest sample in [from, to), with to cut back to the buffer's length; an empty range gives
// 0.
int peak(const std::vector<int16_t>& v, size_t from = 0, size_t to = SIZE_MAX) {
  int p = 0;
  for (size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::abs(int(v[i])));
  return p;
}
}  // namespace

TEST(Audio, RecordingKeepsEffectsSinceLastAskAndTheLoopUntilStopAll) {
  RecordingAudio a;
  for (const char* n : {"bgSound", "button", "object", "click"}) EXPECT_TRUE(a.has(n)) << n;
  EXPECT_FALSE(a.has("missing"));
  EXPECT_EQ(a.play("missing"), 0);
  EXPECT_GT(a.play("button"), 0);
  EXPECT_FALSE(a.musicPlaying());
  EXPECT_GT(a.play("bgSound", 0, kLoop), 0);
  a.play("click");
  a.play("click");
  EXPECT_TRUE(a.musicPlaying());
  // The loop was started between these effects but is reported through musicPlaying instead, and
  // asking empties the list.
  EXPECT_EQ(a.takePlayed(), (std::vector<std::string>{"button", "click", "click"}));
  EXPECT_TRUE(a.takePlayed().empty());
  a.stopAll();
  EXPECT_FALSE(a.musicPlaying());
  a.play("object");
  EXPECT_EQ(a.takePlayed(), std::vector<std::string>{"object"});
  // Neither takePlayed nor stopAll clears the history. The five entries are button, bgSound,
  // click, click, object; the failed "missing" leaves none, so index 1 is the loop.
  ASSERT_EQ(a.history().size(), 5u);
  EXPECT_EQ(a.history()[1].repeat, kLoop);
}

TEST(Audio, TheGamesSoundsLoadFromTheSoundFolder) {
  MemoryLog log;
  SdlAudio a(kSounds, &log, false);
  EXPECT_EQ(log.errors(), 0) << ::testing::PrintToString(log.lines);
  for (const char* n : {"bgSound", "button", "object", "click", "gate", "escape"}) EXPECT_TRUE(a.has(n)) << n;
  // Effects are short; the music is a loop of 45 s or more.
  EXPECT_LT(a.samples("click"), size_t(SdlAudio::kRate / 5));
  EXPECT_LT(a.samples("button"), size_t(SdlAudio::kRate / 5));
  EXPECT_LT(a.samples("object"), size_t(SdlAudio::kRate));
  // The gate sounds from the escape's 8th frame and the ending, at its 57th (30 a second),
  // stops all sound: the creak and clank are over by then.
  EXPECT_LE(a.samples("gate"), size_t(SdlAudio::kRate * 49 / 30));
  EXPECT_LT(a.samples("escape"), size_t(SdlAudio::kRate * 6));  // a moment, not a piece
  EXPECT_GE(a.samples("bgSound"), size_t(SdlAudio::kRate * 45));
}

TEST(Audio, EffectsOverlapAndEndOnTheirOwn) {
  SdlAudio a(kSounds, nullptr, false);
  size_t n = a.samples("object");
  a.play("object");
  std::vector<int16_t> one = mixAll(a, n);
  EXPECT_EQ(a.activeChannels(), 0) << "an effect played once ends after its length";
  a.play("object");
  a.play("object");
  EXPECT_EQ(a.activeChannels(), 2);
  std::vector<int16_t> two = mixAll(a, n);
  EXPECT_EQ(a.activeChannels(), 0);
  // A silent recording would pass the doubling check below without proving anything.
  ASSERT_GT(peak(one), 1000);
  // Both copies start together, so each sample doubles and is clamped: 20000 must give 32767, not
  // wrap round to a negative value.
  for (size_t i = 0; i < n; i += 97) EXPECT_EQ(two[i], std::clamp(2 * int(one[i]), -32768, 32767)) << i;
  // Silence once nothing plays.
  EXPECT_EQ(peak(mixAll(a, 1000)), 0);
}

TEST(Audio, RepeatCountsStartPositionsAndStopAll) {
  SdlAudio a(kSounds, nullptr, false);
  size_t n = a.samples("button");
  a.play("button", 0, 3);
  // Stopping one sample short pins the exact end: a count of 3 means three plays in total, not
  // three extra ones.
  mixAll(a, 3 * n - 1);
  EXPECT_EQ(a.activeChannels(), 1) << "three plays in a row last three lengths";
  mixAll(a, 1);
  EXPECT_EQ(a.activeChannels(), 0);
  // From 40 ms on: the rest of the sound only.
  a.play("button", 40);
  // 40 ms is kRate * 40 / 1000 samples, which would be 1764 at a rate of 44100.
  mixAll(a, n - SdlAudio::kRate * 40 / 1000);
  EXPECT_EQ(a.activeChannels(), 0);
  EXPECT_EQ(a.play("button", 10000), 0) << "a start beyond the end plays nothing";
  EXPECT_EQ(a.play("nothing"), 0);
  // The background loop goes on for good, until stopAll silences everything at once.
  a.play("bgSound", 0, kLoop);
  a.play("object");
  // The extra 17 samples stop inside the sixth round, long after "object" has run out, so the one
  // channel left is the loop.
  mixAll(a, a.samples("bgSound") * 5 + 17);
  EXPECT_EQ(a.activeChannels(), 1);
  a.play("click");
  a.stopAll();
  EXPECT_EQ(a.activeChannels(), 0);
  EXPECT_EQ(peak(mixAll(a, 500)), 0);
}

TEST(Audio, TheBackgroundLoopJoinsWithoutAGap) {
  SdlAudio a(kSounds, nullptr, false);
  size_t n = a.samples("bgSound");
  a.play("bgSound", 0, kLoop);
  // Two lengths in one buffer put the join between out[n - 1] and out[n].
  std::vector<int16_t> out = mixAll(a, 2 * n);
  int biggestStep = 0;
  // Ends before n, so the join is not measured against itself.
  for (size_t i = 1; i < n; ++i) biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
  int joinStep = std::abs(out[n] - out[n - 1]);
  EXPECT_LE(joinStep, biggestStep) << "the join jumps further than any step inside the loop";
  // Silence on both sides would also make a small step, so the 400 samples around the join must
  // carry sound.
  EXPECT_GT(peak(out, n - 200, n + 200), 300) << "no silent gap at the join";
}

TEST(Audio, PlaysThroughADeviceWithTheDummyDriver) {
  // Must be set before SdlAudio starts SDL's audio, which picks its driver then; the dummy one
  // needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MemoryLog log;
  SdlAudio a(kSounds, &log, true);
  ASSERT_TRUE(a.deviceOpen()) << ::testing::PrintToString(log.lines);
  a.play("click");
  a.play("button");
  // Not exactly 2, because the device may already have finished one of them.
  EXPECT_GE(a.activeChannels(), 1);
  // The device pulls samples in real time: both effects run out within a second or so.
  for (int i = 0; i < 300 && a.activeChannels() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait gives up after 300 naps of 10 ms, about 3 seconds, so a stalled device fails here
  // instead of hanging the test.
  EXPECT_EQ(a.activeChannels(), 0);
}

TEST(Audio, AMissingFolderLoadsNothingAndPlaysNothing) {
  MemoryLog log;
  SdlAudio a("/nonexistent/sounds", &log, false);
  // One error for the folder, not one for each sound.
  EXPECT_EQ(log.errors(), 1);
  EXPECT_FALSE(a.has("button"));
  EXPECT_EQ(a.play("button"), 0);
}

// The shipped sounds are Ogg Vorbis; a damaged one is reported by name and left out, and the
// others still load. The decoder turns down bytes that are not Ogg Vorbis, and what it decodes
// makes a WAV that reads back as the same samples.
TEST(Audio, OggVorbisSoundsDecodeAndADamagedOneIsLeftOut) {
  std::vector<uint8_t> ogg;
  {
    FILE* f = std::fopen((kSounds + "/object.ogg").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    int c;
    while ((c = std::fgetc(f)) != EOF) ogg.push_back(uint8_t(c));
    std::fclose(f);
  }
  std::vector<int16_t> pcm;
  int channels = 0, rate = 0;
  ASSERT_TRUE(decodeVorbis(ogg, pcm, channels, rate));
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(rate, SdlAudio::kRate);
  EXPECT_GT(pcm.size(), size_t(1000));
  std::vector<uint8_t> wav = wavFile(pcm, channels, rate);
  EXPECT_EQ(wav.size(), 44 + pcm.size() * 2);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");

  std::vector<uint8_t> damaged(ogg.begin(), ogg.begin() + long(ogg.size() / 3));
  for (size_t i = 0; i < 64 && i < damaged.size(); ++i) damaged[i] ^= 0x5A;
  EXPECT_FALSE(decodeVorbis(damaged, pcm, channels, rate));
  EXPECT_TRUE(pcm.empty());
  EXPECT_FALSE(decodeVorbis({}, pcm, channels, rate));

  char dir[] = "/tmp/escape-sounds-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string folder = dir;
  auto put = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  };
  put("object.ogg", ogg);
  put("button.ogg", damaged);
  put("notes.txt", {'h', 'i'});
  MemoryLog log;
  {
    SdlAudio a(folder, &log, false);
    EXPECT_TRUE(a.has("object"));
    EXPECT_FALSE(a.has("button"));
    EXPECT_FALSE(a.has("notes"));
  }
  ASSERT_EQ(log.errors(), 1);
  EXPECT_NE(::testing::PrintToString(log.lines).find("button.ogg"), std::string::npos);
  for (const char* n : {"object.ogg", "button.ogg", "notes.txt"}) std::remove((folder + "/" + n).c_str());
  ::rmdir(dir);
}
