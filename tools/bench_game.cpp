// bench_game: timings of the real game in-process, on the headless driver's simulated clock,
// printed as one line of JSON (./bench makes the README's table of them):
//   fullDrawMs      a whole draw of the busiest screen: a close-up open over a room, the bar
//                   full, an item selected (the best of 7 batches of 60), from nothing: the
//                   renderer forgets its still picture before each draw, and keeps the
//                   outlines of shapes that did not move
//   coldDrawMs      the same with the outlines forgotten too: every shape made afresh, as on
//                   the first draw of a screen. forgetOutlines() is timed with it: it only
//                   marks the slots free, and their memory is taken for the outlines made
//                   next, as after unused outlines are let go in play (a renderer's very first
//                   draw allocates it besides)
//   fullDraw3Ms, coldDraw3Ms   the same two at three canvas pixels a stage unit (a phone's
//                   screen: 2400 x 1440)
//   stillDrawMs     the same over the still room: the close-up's panel changes before each
//                   draw (its opacity goes between 1 and 0.999), so it and everything over it
//                   (the close-up, the clock, the bar, the inspection panel, the banner) are
//                   drawn again over the renderer's kept picture of the room under it
//   repeatDrawMs    the same screen drawn again unchanged: the kept picture of all of it
//   regionFrameMs   a frame under region drawing while a pickup flies to the bar (the median,
//                   and the largest as regionFrameMaxMs)
//   regionShare     the mean part of the stage those frames redrew
//   fullDraw, coldDraw, fullDraw3, coldDraw3   [min, median, max] of the batches' means
//   softDraw, softCold, softDraw3, softCold3   [min, median, max] of the batches' means of
//                   whole draws of a room drawn with gradients, shadows and feathered edges on
//                   most of its shapes (tests/render/soft_room.json, written by
//                   tools/make_bench_room.py), as fullDraw and coldDraw: kept, then first draws
//                   (the masks of shadows and feathered edges made afresh too), at 1x and 3x
//   startupMs       loading and checking the content and launching the game
//   saveMs          a full save of the record and the shell to a store on disk (the best of 30)
//
//   bench_game [--assets DIR] [--store DIR] [--room FILE] [--only NAME --seconds S] [--digests 1]
//
// With --only, only the draws of one row (fullDraw, coldDraw, fullDraw3, coldDraw3, softDraw,
// softCold, softDraw3, softCold3) are made, over and over for S seconds (10 unless told), and
// their mean is printed: a run to profile that one row alone. With --digests, nothing is timed:
// each row's screen is drawn three times its way (the first draw, then twice after what the row
// forgets) and a digest of the pixels of every draw is printed, one line a draw, the region
// frames of the pickup's flight first: the same lines before and after a change to the renderer
// say that it draws the same pixels.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "driver.h"
#include "frontend/startup.h"
#include "render/renderer.h"
#include "rt/stage.h"
#include "shell/Ads.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// FNV-1a over a canvas's bytes.
uint64_t digestOf(const render::Canvas& c) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : c.rgba) h = (h ^ b) * 1099511628211ull;
  return h;
}

bool ok(app::Driver& d, const std::string& line) {
  std::string r = d.handle(line);
  if (r.find("\"ok\":true") == std::string::npos) {
    std::fprintf(stderr, "bench_game: %s: %s\n", line.c_str(), r.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Without --store the saves go to a folder of its own, removed at the end; a named one is kept.
  std::string assets, room, only, store = "/tmp/escape-bench-" + std::to_string(::getpid());
  double seconds = 10;
  bool ownStore = true, digests = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--assets") assets = argv[i + 1];
    else if (a == "--room") room = argv[i + 1];
    else if (a == "--only") only = argv[i + 1];
    else if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (a == "--digests") digests = std::atoi(argv[i + 1]) != 0;
    else if (a == "--store") {
      store = argv[i + 1];
      ownStore = false;
    }
  }
  assets = frontend::findAssets(assets, argv[0]);
  if (assets.empty()) {
    std::fprintf(stderr, "bench_game: no assets folder\n");
    return 1;
  }
  std::string error;
  auto t0 = Clock::now();
  auto d = app::Driver::create({assets, store, "", ""}, error);
  double startupMs = msSince(t0);
  if (!d) {
    std::fprintf(stderr, "bench_game: %s\n", error.c_str());
    return 1;
  }
  frontend::Painter painter(assets, nullptr);
  render::Canvas canvas;

  // To scene "main", through the menu as a player goes.
  for (const char* line : {"wait 14000", "tap ^overlay/SimInterstitial/closeBtn", "tap play_btn", "wait 1800",
                           "tap next_btn", "settle"})
    if (!ok(*d, line)) return 1;

  // A pickup flying to the bar, drawn frame by frame as the window does.
  painter.drawChanged(d->stage(), canvas);
  if (!ok(*d, "tap dorBox/dor/stick/pt1")) return 1;
  std::vector<double> frames;
  double share = 0;
  for (int i = 0; i < 90; ++i) {
    d->stage().advance(1000.0 / 60);
    auto t = Clock::now();
    render::PixelRect r = painter.drawChanged(d->stage(), canvas);
    double ms = msSince(t);
    if (digests) std::printf("region %d %016llx\n", i, (unsigned long long)digestOf(canvas));
    if (!r.empty()) {
      frames.push_back(ms);
      share += double(r.w) * r.h / (double(canvas.width) * canvas.height);
    }
  }
  if (!ok(*d, "settle")) return 1;
  // The median frame (the machine may be busy with other work now and then) and the largest.
  double regionMedian = 0, regionMax = 0;
  if (!frames.empty()) {
    share /= double(frames.size());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    regionMedian = sorted[sorted.size() / 2];
    regionMax = sorted.back();
  }

  // The busiest screen: the bar full (22 items), one selected, a close-up open over the room.
  for (int id = 2; id <= 23; ++id) d->handle("give " + std::to_string(id));
  if (!ok(*d, "settle") || !ok(*d, "tap dorBox/dor/d1") || !ok(*d, "settle") ||
      !ok(*d, "tap pannals/content/md23") || !ok(*d, "settle"))
    return 1;
  // The mean draw of each of several batches; the best of them, for the same reason, and the
  // median and the largest beside it (`spread`).
  std::string spread;
  double onlyMs = -1;
  long onlyDraws = 0;
  auto batchesOf = [&](const std::function<void()>& before, const std::function<void()>& draw, const char* name,
                       const render::Canvas& drawn) {
    std::vector<double> batches;
    if (digests) {
      for (int i = 0; i < 3; ++i) {
        if (i) before();
        draw();
        if (name) std::printf("%s %d %016llx\n", name, i, (unsigned long long)digestOf(drawn));
      }
      return 0.0;
    }
    if (!only.empty()) {
      if (!name || only != name) return 0.0;
      draw();
      auto t1 = Clock::now();
      do {
        before();
        draw();
        ++onlyDraws;
      } while (msSince(t1) < seconds * 1000);
      onlyMs = msSince(t1) / double(onlyDraws);
      return onlyMs;
    }
    draw();
    for (int batch = 0; batch < 7; ++batch) {
      const int n = 60;
      auto t1 = Clock::now();
      for (int i = 0; i < n; ++i) {
        before();
        draw();
      }
      batches.push_back(msSince(t1) / n);
    }
    std::sort(batches.begin(), batches.end());
    if (name) {
      char text[160];
      std::snprintf(text, sizeof text, ",\"%s\":[%.3f,%.3f,%.3f]", name, batches.front(),
                    batches[batches.size() / 2], batches.back());
      spread += text;
    }
    return batches.front();
  };
  auto bestOf = [&](const std::function<void()>& before, const char* name = nullptr) {
    return batchesOf(before, [&] { painter.draw(d->stage(), canvas); }, name, canvas);
  };
  const auto forgetDrawn = [&] { painter.renderer().forgetDrawn(); };
  const auto forgetAll = [&] {
    painter.renderer().forgetDrawn();
    painter.renderer().forgetOutlines();
  };
  double fullMs = bestOf(forgetDrawn, "fullDraw");
  double coldMs = bestOf(forgetAll, "coldDraw");
  rt::Clip* closeUp = nullptr;
  if (rt::Clip* box = d->stage().root()->child("dorBox"))
    if (rt::Clip* dor = box->child("dor")) closeUp = dor->child("m1");
  if (!closeUp) {
    std::fprintf(stderr, "bench_game: no close-up dorBox/dor/m1 open\n");
    return 1;
  }
  int turn = 0;
  double stillMs = bestOf([&] { closeUp->alpha = ++turn % 2 ? 0.999 : 1.0; });
  closeUp->alpha = 1.0;
  double repeatMs = bestOf([] {});
  // The same two at three canvas pixels a stage unit, as on a phone's screen.
  painter.renderer().setPixelScale(3);
  double full3Ms = bestOf(forgetDrawn, "fullDraw3");
  double cold3Ms = bestOf(forgetAll, "coldDraw3");
  painter.renderer().setPixelScale(1);

  // The room drawn with gradients, shadows and feathered edges, on a stage of its own.
  if (room.empty()) room = assets + "/../tests/render/soft_room.json";
  std::ifstream roomFile(room, std::ios::binary);
  const std::string roomText((std::istreambuf_iterator<char>(roomFile)), std::istreambuf_iterator<char>());
  rt::Library roomLib;
  rt::ClassRegistry roomClasses;
  rt::ContentError roomError;
  if (!rt::parseContent(room, roomText, roomLib, roomError)) {
    std::fprintf(stderr, "bench_game: %s\n", roomError.message().c_str());
    return 1;
  }
  rt::Stage roomStage(roomLib, roomClasses);
  roomStage.setRoot("Root");
  render::Renderer roomRenderer([](const std::string&, std::vector<uint8_t>&) { return false; });
  render::Canvas roomCanvas;
  const auto drawRoom = [&] { roomRenderer.draw(roomStage, roomCanvas); };
  const auto roomKept = [&] { roomRenderer.forgetDrawn(); };
  const auto roomCold = [&] {
    roomRenderer.forgetDrawn();
    roomRenderer.forgetOutlines();
  };
  batchesOf(roomKept, drawRoom, "softDraw", roomCanvas);
  batchesOf(roomCold, drawRoom, "softCold", roomCanvas);
  roomRenderer.setPixelScale(3);
  batchesOf(roomKept, drawRoom, "softDraw3", roomCanvas);
  batchesOf(roomCold, drawRoom, "softCold3", roomCanvas);

  // A full save, as leaving the app makes it.
  double saveMs = 1e9;
  for (int i = 0; i < 30; ++i) {
    auto t2 = Clock::now();
    if (game::Ads* a = game::doc()) a->saveFun();
    saveMs = std::min(saveMs, msSince(t2));
  }

  if (digests) {
  } else if (!only.empty() && onlyMs < 0) std::fprintf(stderr, "bench_game: no row named %s\n", only.c_str());
  else if (!only.empty()) std::printf("{\"%s\":%.4f,\"draws\":%ld}\n", only.c_str(), onlyMs, onlyDraws);
  else
    std::printf("{\"fullDrawMs\":%.3f,\"coldDrawMs\":%.3f,\"fullDraw3Ms\":%.3f,\"coldDraw3Ms\":%.3f,\"stillDrawMs\":%.3f,\"repeatDrawMs\":%.3f,\"regionFrameMs\":%.3f,\"regionFrameMaxMs\":%.3f,\"regionFrames\":%zu,"
              "\"regionShare\":%.3f,\"startupMs\":%.1f,\"saveMs\":%.3f%s}\n",
              fullMs, coldMs, full3Ms, cold3Ms, stillMs, repeatMs, regionMedian, regionMax, frames.size(), share, startupMs, saveMs, spread.c_str());
  std::error_code gone;
  if (ownStore) std::filesystem::remove_all(store, gone);
  return !only.empty() && onlyMs < 0 ? 1 : 0;
}
