// The game's sounds from their scores: reading the music's score, rendering its minute-long
// loop in one go (as the desktop's loader thread does) and in the page's slices, and the
// escape's chord.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/synth.h"

using namespace platform;

namespace {

std::string score(const char* name) {
  std::ifstream f(std::string(ESCAPE_ASSETS) + "/sounds/" + name + ".score");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void BM_ReadMusicScore(benchmark::State& state) {
  const std::string text = score("bgSound");
  for (auto _ : state) {
    Score sc;
    std::string error;
    benchmark::DoNotOptimize(parseScore(text, sc, error));
  }
}
BENCHMARK(BM_ReadMusicScore)->Unit(benchmark::kMicrosecond);

// Real time per rendering; the counter gives it per second of music.
void BM_RenderScore(benchmark::State& state, const char* name) {
  Score sc;
  std::string error;
  parseScore(score(name), sc, error);
  const double seconds = double(sc.lengthSamples()) / sc.rate;
  for (auto _ : state) {
    std::vector<int16_t> pcm;
    renderScore(sc, pcm);
    benchmark::DoNotOptimize(pcm.data());
  }
  state.counters["music_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_RenderScore, music, "bgSound")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderScore, escape, "escape")->Unit(benchmark::kMillisecond);

// The whole loop in the page's slices (100 000 samples' worth of synthesis each): what slicing
// costs beside one go.
void BM_RenderMusicInPageSlices(benchmark::State& state) {
  Score sc;
  std::string error;
  parseScore(score("bgSound"), sc, error);
  for (auto _ : state) {
    state.PauseTiming();
    ScoreRender r(sc);
    state.ResumeTiming();
    while (!r.step(100000)) {
    }
  }
}
BENCHMARK(BM_RenderMusicInPageSlices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
