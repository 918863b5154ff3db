// A full save of a store the size of the game's record (about 400 keys: flags, counters, lists
// and a few texts and reals) to a real file: encoding, temporary file, fsync, rename and folder
// fsync, as the desktop does when the app is left. Also the encoding alone, and the load.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/desktop.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// About what a save of the game holds: ~300 flags, ~60 integers, the inventory order, seven
// hotspot lists and some scratch lists, two clock texts and a real.
std::map<std::string, Value> gameSizedRecord() {
  std::map<std::string, Value> d;
  for (int i = 0; i < 300; ++i) d["item" + std::to_string(i) + (i % 2 ? "_taken" : "_hitted")] = (i % 3) == 0;
  for (int i = 0; i < 60; ++i) d["counter" + std::to_string(i) + "Count"] = int32_t(i * 7);
  List inventory;
  for (int i = 1; i <= 22; ++i) inventory.emplace_back(int32_t(i * 2));
  d["array"] = inventory;
  for (int k = 1; k <= 7; ++k) {
    List l{std::string()};
    for (int i = 1; i <= 9; ++i) l.emplace_back(int32_t(i));
    d["MArr" + std::to_string(k)] = l;
  }
  for (const char* k : {"clueArr", "backArray", "ksk", "objectTaken", "ans", "pFrame", "gesec", "puzzlearry",
                        "arr", "sub", "mm", "InwArr", "dummy1", "dummy2", "dummy3", "dummy4", "dummy5", "dummy6",
                        "dummy7", "dummy8", "dummy9", "dummy10", "dummy11", "dummy12", "dummy13"})
    d[k] = List{std::monostate{}, int32_t(3), std::string("a"), int32_t(12)};
  d["min"] = std::string("07");
  d["sec"] = std::string("42");
  d["timeCnt"] = 213.0;
  d["score"] = int32_t(3017);
  d["timerunss"] = int32_t(431);
  d["lastFrame"] = int32_t(7);
  return d;
}

struct TempFolder {
  std::string path;
  TempFolder() {
    char tmpl[] = "/tmp/bench_store_XXXXXX";
    path = mkdtemp(tmpl) ? tmpl : "/tmp";
  }
  ~TempFolder() {
    std::remove((path + "/quovelt.json").c_str());
    ::rmdir(path.c_str());
  }
};

void BM_FullSaveToFile(benchmark::State& state) {
  TempFolder dir;
  KeyValueStore store("quovelt", std::make_unique<FileDevice>(dir.path, "quovelt"), nullptr);
  store.data() = gameSizedRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    // The game writes every key before it flushes.
    for (auto& [k, v] : gameSizedRecord()) store.set(k, v);
    if (!store.flush()) state.SkipWithError("the save failed");
    bytes = store.size();
  }
  state.counters["keys"] = double(store.data().size());
  state.counters["bytes_written"] = double(bytes);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_FullSaveToFile)->Unit(benchmark::kMicrosecond);

void BM_EncodeOnly(benchmark::State& state) {
  auto data = gameSizedRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = KeyValueStore::encode(data);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
  TempFolder dir;
  {
    KeyValueStore store("quovelt", std::make_unique<FileDevice>(dir.path, "quovelt"), nullptr);
    store.data() = gameSizedRecord();
    store.flush();
  }
  for (auto _ : state) {
    KeyValueStore store("quovelt", std::make_unique<FileDevice>(dir.path, "quovelt"), nullptr);
    benchmark::DoNotOptimize(store.data().size());
  }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
