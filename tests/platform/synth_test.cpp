// The synthesiser that plays the game's music from its score: its own arithmetic, the loop that
// goes round without a seam, the same samples every time, and a score it cannot read reported
// by line and by file.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/desktop.h"
#include "platform/sim.h"
#include "platform/synth.h"

using namespace platform;

namespace {
const std::string kScore = std::string(ESCAPE_ASSETS) + "/sounds/bgSound.score";

std::string readText(const std::string& path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<int16_t> render(const std::string& text) {
  std::vector<int16_t> pcm;
  int rate = 0;
  std::string error;
  EXPECT_TRUE(renderScoreText(text, pcm, rate, error)) << error;
  return pcm;
}

// The largest step between neighbouring samples inside the loop, and the step across its seam
// (last sample to first), for the first and the second difference.
struct Steps {
  int inside1 = 0, inside2 = 0, seam1 = 0, seam2 = 0;
};
Steps steps(const std::vector<int16_t>& v) {
  Steps s;
  const size_t n = v.size();
  auto at = [&](size_t i) { return int(v[i % n]); };
  for (size_t i = 2; i < n; ++i) {
    s.inside1 = std::max(s.inside1, std::abs(at(i) - at(i - 1)));
    s.inside2 = std::max(s.inside2, std::abs(at(i) - 2 * at(i - 1) + at(i - 2)));
  }
  s.seam1 = std::abs(at(n) - at(n - 1));
  s.seam2 = std::max(std::abs(at(n) - 2 * at(n - 1) + at(n - 2)), std::abs(at(n + 1) - 2 * at(n) + at(n - 1)));
  return s;
}

// The loop joins without a click: across the seam no step, first or second difference, is
// larger than the largest inside it.
void expectSeamless(const std::vector<int16_t>& v) {
  Steps s = steps(v);
  EXPECT_LE(s.seam1, s.inside1);
  EXPECT_LE(s.seam2, s.inside2);
}

// The loudest sample of [from, to).
int peak(const std::vector<int16_t>& v, size_t from, size_t to) {
  int p = 0;
  for (size_t i = from; i < to && i < v.size(); ++i) p = std::max(p, std::abs(int(v[i])));
  return p;
}

// A four-beat loop at 60 beats a minute: a beat is exactly one second of samples.
std::string loopOf(const std::string& notes, const std::string& extra = "") {
  return "tempo 60\nlength 4\n" + extra +
         "voice v fm ratio=2 index=1.5 bright=0.4 decay=0.6 sustain=0.3 release=0.3\n"
         "voice p saw detune=0.004 cutoff=1200 attack=0.3 sustain=0.8 release=0.5 hold=1\n" +
         notes;
}
}  // namespace

TEST(Synth, ItsOwnSineAndExponentialAgreeWithTheLibrarys) {
  for (double turns : {-3.3, -0.5, -0.25, -0.01, 0.0, 0.1, 0.25, 0.3, 0.49, 0.75, 0.999, 12.345})
    EXPECT_NEAR(sinTurns(turns), std::sin(turns * 2 * M_PI), 1e-12) << turns;
  for (double x : {-60.0, -9.2, -1.0, -1e-6, 0.0, 0.5, 0.693, 1.0, 10.0, 300.0})
    EXPECT_NEAR(expOf(x) / std::exp(x), 1.0, 1e-13) << x;
  EXPECT_EQ(expOf(-1000), 0.0);
}

TEST(Synth, NotesReadAsTheirPitchesLengthsAndLevels) {
  Score sc;
  std::string error;
  ASSERT_TRUE(parseScore(loopOf("v 0: A4:0.5 C#5 Bb3:2/0.25 r:0.5 E2+A2+C#3:0.5\n"
                                "voice low fm octave=-1\nlow 3.5: A4\n"),
                         sc, error))
      << error;
  struct Want {
    double beat, beats, hz, level;
  };
  const std::vector<Want> want = {{0, 0.5, 440, 1},          {0.5, 0.5, 554.365, 1}, {1, 2, 233.082, 0.25},
                                  {3.5, 0.5, 82.407, 1},     {3.5, 0.5, 110, 1},     {3.5, 0.5, 138.591, 1},
                                  {3.5, 1, 220, 1}};
  ASSERT_EQ(sc.notes.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(sc.notes[i].beat, want[i].beat) << i;
    EXPECT_EQ(sc.notes[i].beats, want[i].beats) << i;
    EXPECT_NEAR(sc.notes[i].hz, want[i].hz, 0.001) << i;
    EXPECT_EQ(sc.notes[i].level, want[i].level) << i;
  }
  EXPECT_EQ(sc.lengthSamples(), size_t(4 * 22050));
}

// A note that runs past the loop's end carries on at its start: moving every note a beat later
// turns the same samples a beat round the loop, exactly.
TEST(Synth, ANoteRunningPastTheEndCarriesOnAtTheStart) {
  const std::vector<int16_t> early = render(loopOf("v 0: E4:1 r:2 A4:2\np 2: C3+G3:2\n"));
  const std::vector<int16_t> late = render(loopOf("v 1: E4:1\nv 0: A4:2\np 3: C3+G3:2\n"));
  ASSERT_EQ(early.size(), size_t(4 * 22050));
  ASSERT_EQ(late.size(), early.size());
  const size_t beat = 22050;
  int differ = 0;
  for (size_t i = 0; i < early.size(); ++i) differ += late[(i + beat) % late.size()] != early[i];
  EXPECT_EQ(differ, 0);
  // The A4 that crosses the end is heard through the loop's first beat.
  EXPECT_GT(peak(early, 0, beat), 3000);
  expectSeamless(early);
}

// The room's echo rings on from the loop's end into its start as well.
TEST(Synth, TheReverbsTailCarriesOnAtTheStart) {
  const std::vector<int16_t> pcm = render(loopOf("v 2: A4:1 C#5:0.5 E5:0.5\n", "reverb 0.5 0.85\n"));
  ASSERT_EQ(pcm.size(), size_t(4 * 22050));
  EXPECT_GT(peak(pcm, 0, 22050 / 2), 200) << "the last notes' echo is heard at the start";
  expectSeamless(pcm);
}

// A sound played once (the escape's chord) keeps nothing of a loop: what runs past its end is
// cut, nothing is heard before its first note, and it fades to silence.
TEST(Synth, ASoundPlayedOnceEndsAtItsEndAndCarriesNothingToItsStart) {
  const std::vector<int16_t> pcm = render(loopOf("v 1: A4:1 r:1 E5:2\np 2: C3+G3:4\n", "once\nreverb 0.4 0.85\n"));
  ASSERT_EQ(pcm.size(), size_t(4 * 22050));
  EXPECT_EQ(peak(pcm, 0, 22050), 0);
  EXPECT_GT(peak(pcm, 22050, pcm.size()), 10000);
  EXPECT_EQ(pcm.back(), 0);
  int lastSteps = 0;
  for (size_t i = pcm.size() - 200; i < pcm.size(); ++i) lastSteps = std::max(lastSteps, std::abs(pcm[i] - pcm[i - 1]));
  EXPECT_LT(lastSteps, 400) << "it fades out rather than stopping dead";
}

// However the rendering is sliced (as the page does it, between its tasks), the samples are the
// ones rendered in one go.
TEST(Synth, RenderingInSlicesGivesTheSameSamples) {
  Score sc;
  std::string error;
  ASSERT_TRUE(parseScore(loopOf("v 0: E4:1 r:2 A4:2\np 2: C3+G3:2\n", "reverb 0.3 0.8\n"), sc, error)) << error;
  std::vector<int16_t> whole;
  renderScore(sc, whole);
  for (size_t work : {size_t(1), size_t(777), size_t(100000)}) {
    ScoreRender r(sc);
    int steps = 0;
    while (!r.step(work)) ++steps;
    EXPECT_TRUE(r.done());
    EXPECT_GT(steps, 0) << work;
    EXPECT_EQ(r.take(), whole) << work;
  }
}

// A loop asked for while its score still renders starts once it is ready (whichever comes
// first here, the result is the same: the music plays from its start).
TEST(Synth, TheMusicAskedForWhileItRendersPlaysFromItsStart) {
  SdlAudio a(std::string(ESCAPE_ASSETS) + "/sounds", nullptr, false);
  ASSERT_TRUE(a.has("bgSound"));
  EXPECT_GT(a.play("bgSound", 0, INT32_MAX), 0);
  std::vector<int16_t> pcm;
  int rate = 0;
  std::string error;
  ASSERT_TRUE(renderScoreText(readText(kScore), pcm, rate, error)) << error;
  ASSERT_EQ(a.samples("bgSound"), pcm.size());  // waits for the rendering
  std::vector<int16_t> out(4096);
  a.mix(out.data(), int(out.size()));
  EXPECT_TRUE(std::equal(out.begin(), out.end(), pcm.begin()));
  EXPECT_EQ(a.activeChannels(), 1);
}

// The game's music: the same samples every time it is made (and the same on every platform,
// since only exact arithmetic is used), a loop of 45 s or more that never drops out and
// joins without a click.
TEST(Synth, TheGamesMusicLoopsForAMinuteTheSameEveryTime) {
  const std::string text = readText(kScore);
  ASSERT_FALSE(text.empty()) << kScore;
  const std::vector<int16_t> a = render(text), b = render(text);
  ASSERT_EQ(a, b);
  const size_t rate = 22050;
  EXPECT_GE(a.size(), 45 * rate);
  expectSeamless(a);
  // Every second of it is heard (RMS above -40 dB of full scale), none of it clips.
  for (size_t from = 0; from + rate <= a.size(); from += rate) {
    double sum = 0;
    for (size_t i = from; i < from + rate; ++i) sum += double(a[i]) * a[i];
    EXPECT_GT(std::sqrt(sum / rate), 32767 * 0.01) << "silent second at " << from / rate << " s";
  }
  EXPECT_LT(peak(a, 0, a.size()), 32767);
}

// A score it cannot read: what is wrong, and on which line.
TEST(Synth, ABrokenScoreIsReportedByLine) {
  const std::string voice = "voice v fm\n";
  struct Case {
    std::string text, error;
  };
  const std::vector<Case> cases = {
      {"tempo 80\n" + voice + "v 0: A4\n", "the score has no length"},
      {"length 4\n" + voice + "v 0: H4\n", "line 3: \"H4\" is not a note"},
      {"length 4\n" + voice + "v 0: A4:0\n", "line 3: \"A4:0\": a length is more than 0 beats"},
      {"length 4\n" + voice + "v 0: A4/2\n", "line 3: \"A4/2\": a level is from 0 to 1"},
      {"length 4\n" + voice + "v 3: A4 B4\n", "line 3: \"B4\" starts past the loop's end"},
      {"length 4\n" + voice + "v A4\n", "line 3: a voice's notes begin with the beat they start at"},
      {"length 4\n" + voice + "w 0: A4\n", "line 3: \"w\" is neither a statement nor a voice"},
      {"length 4\nvoice v organ\n", "line 2: \"organ\" is not a kind of voice"},
      {"length 4\nvoice v fm colour=3\n", "line 2: \"colour\" is not a voice key"},
      {"length 4\nvoice v fm gain=9\n", "line 2: gain is from 0 to 4"},
      {"length 4\nvoice v fm gain\n", "line 2: \"gain\" is not key=number"},
      {"length 4\nvoice v fm\nvoice v saw\n", "line 3: \"v\" is already the name of a voice"},
      {"length 4\nvoice tempo fm\n", "line 2: \"tempo\" is a statement"},
      {"tempo fast\n", "line 1: tempo takes one number"},
      {"length 4\nreverb 0.5\n", "line 2: reverb takes a wet share"},
      {"length 4\n" + voice, "the score has no notes"},
      {"tempo 20\nlength 2000\n" + voice + "v 0: A4\n", "the loop is longer than ten minutes"},
      {"", "the score has no length"},
      {"once now\n", "line 1: once takes nothing"},
  };
  for (const Case& c : cases) {
    std::vector<int16_t> pcm{1, 2, 3};
    int rate = 7;
    std::string error;
    EXPECT_FALSE(renderScoreText(c.text, pcm, rate, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nfor: " << c.text;
    EXPECT_TRUE(pcm.empty());
    EXPECT_EQ(rate, 0);
  }
  // A comment starts with a '#' that starts a word; a sharp is not one.
  Score sc;
  std::string error;
  ASSERT_TRUE(parseScore("length 4  # four beats\n# a voice:\n" + voice + "v 0: C#4 # the end\n", sc, error)) << error;
  ASSERT_EQ(sc.notes.size(), 1u);
  EXPECT_NEAR(sc.notes[0].hz, 277.183, 0.001);
}

// The sound loader renders a score among the effects; a broken one is named in the log, with
// its line, and the other sounds still load.
TEST(Synth, TheSoundFolderPlaysAScoreAndNamesABrokenOne) {
  char dir[] = "/tmp/escape-score-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string folder = dir;
  auto put = [&](const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name) << text;
  };
  put("tune.score", loopOf("v 0: A4:2 E5:2\n"));
  put("broken.score", "length 4\nvoice v fm\nv 0: A4 Q9\n");
  MemoryLog log;
  {
    SdlAudio a(folder, &log, false);
    EXPECT_TRUE(a.has("tune"));
    EXPECT_EQ(a.samples("tune"), size_t(4 * SdlAudio::kRate));
    EXPECT_FALSE(a.has("broken"));
  }
  ASSERT_EQ(log.errors(), 1);
  const std::string lines = ::testing::PrintToString(log.lines);
  EXPECT_NE(lines.find(folder + "/broken.score: line 3: \\\"Q9\\\" is not a note"), std::string::npos) << lines;
  for (const char* n : {"tune.score", "broken.score"}) std::remove((folder + "/" + n).c_str());
  ::rmdir(dir);
}
