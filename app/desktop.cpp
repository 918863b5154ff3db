#include "desktop.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim.h"
#include "render/renderer.h"
#include "render/stretch.h"
#include "shell/Game.h"
#include "recorder.h"
#include "startup.h"
#include "window_input.h"

namespace app {

namespace {

constexpr double kNetworkPollMs = 3000;
constexpr double kMaxStepMs = 250;  // after a stall the game does not jump ahead by more

// Owns the SDL handles and frees them in reverse order of creation, since the texture belongs to
// the renderer and the renderer to the window. Handles that were never made stay null and are
// skipped.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  ~Window() {
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// The keyboard's focus ring over the presented picture (never into the stage's canvas, which is
// redrawn in parts): a bright frame with a dark edge, in the renderer's output pixels.
void drawRing(SDL_Renderer* r, const rt::Rect& at, int stageW, int stageH) {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  double sx = double(ow) / stageW, sy = double(oh) / stageH;
  auto frame = [&](int grow, int thick, Uint8 red, Uint8 green, Uint8 blue) {
    int x0 = int(at.x * sx) - grow, y0 = int(at.y * sy) - grow;
    int x1 = int((at.x + at.w) * sx) + grow, y1 = int((at.y + at.h) * sy) + grow;
    SDL_SetRenderDrawColor(r, red, green, blue, 255);
    SDL_Rect sides[4] = {{x0 - thick, y0 - thick, x1 - x0 + 2 * thick, thick},
                         {x0 - thick, y1, x1 - x0 + 2 * thick, thick},
                         {x0 - thick, y0, thick, y1 - y0},
                         {x1, y0, thick, y1 - y0}};
    SDL_RenderFillRects(r, sides, 4);
  };
  frame(2, 3, 0xff, 0xd2, 0x1f);
  frame(5, 2, 0x1a, 0x1a, 0x1a);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
}

// The comment lines a recording opens with: how to play it again.
std::vector<std::string> recordingHeader(const DesktopOptions& o, const std::string& storeCopy) {
  std::string options;
  if (!o.settingsFile.empty()) options += " --settings " + o.settingsFile;
  if (!o.architecture.empty()) options += " --arch " + o.architecture;
  return {
      "# A session played in the game's window, as headless driver commands.",
      "# The saves as they were when it began are in " + storeCopy + "/; replay it on a copy of them:",
      "#   cp -r " + storeCopy + " /tmp/replay && escape --headless --store /tmp/replay" + options +
          " --script " + o.recordFile,
  };
}

}  // namespace

int runDesktop(const DesktopOptions& o) {
  // A window nobody can see is no game: without a display SDL may settle for its offscreen or
  // dummy driver, which is taken only when SDL_VIDEODRIVER names it on purpose.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  bool driverChosen = asked && *asked;
  const char* howInstead = "; to play in a browser instead, run ./play --web";
  if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "escape: no window can be opened here (no display: DISPLAY and WAYLAND_DISPLAY are not set)%s\n",
                 howInstead);
    return 1;
  }
  const auto entered = std::chrono::steady_clock::now();  // start-up is counted from here
  platform::StderrLog log;
  rt::ClassRegistry classes;
  game::registerClasses(classes);
  rt::Library lib;
  std::string error;
  if (!loadContent(o.assetsDir, classes, lib, error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return 1;
  }
  platform::Settings settings;
  if (!loadSettings(o.settingsFile, settings, error)) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return 1;
  }
  std::string folder = o.storeDir.empty() ? platform::defaultDataFolder() : o.storeDir;
  if (!platform::makeFolders(folder, error)) {
    std::fprintf(stderr, "escape: %s: %s\n", folder.c_str(), error.c_str());
    return 1;
  }
  // One running copy per save folder: a second would save over the first one's game.
  std::unique_ptr<platform::FolderLock> running = platform::FolderLock::take(folder, error);
  if (!running) {
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return 1;
  }
  log.info("saves in " + folder);
  // A recording starts from the saves as they are now: a copy of them goes beside it.
  std::string storeCopy;
  std::ofstream recording;
  if (!o.recordFile.empty()) {
    storeCopy = o.recordFile + ".store";
    recording.open(o.recordFile, std::ios::trunc);
    if (!recording) {
      std::fprintf(stderr, "escape: --record %s: cannot be written\n", o.recordFile.c_str());
      return 1;
    }
    if (!copyStores(folder, storeCopy, error)) {
      std::fprintf(stderr, "escape: --record: the saves cannot be copied: %s\n", error.c_str());
      return 1;
    }
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "escape: no window can be opened here (%s)%s\n", SDL_GetError(), howInstead);
    return 1;
  }
  if (const char* used = SDL_GetCurrentVideoDriver(); !driverChosen && used &&
      (std::strcmp(used, "offscreen") == 0 || std::strcmp(used, "dummy") == 0)) {
    std::fprintf(stderr, "escape: no window can be opened here (no display; SDL offers only its %s video driver)%s\n",
                 used, howInstead);
    SDL_Quit();
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch reaches the game once, as touch events; the copies SDL makes as mouse events are
  // left out below.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

  const int stageW = int(rt::kStageWidth), stageH = int(rt::kStageHeight);
  int result = 0;
  {
    Window w;
    w.window = SDL_CreateWindow("Seven Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageW, stageH,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (w.window && !w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (w.renderer)
      w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, stageW, stageH);
    if (!w.texture) {
      std::fprintf(stderr, "escape: cannot open a window: %s\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
    w.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    w.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    platform::SdlAudio audio(o.assetsDir + "/sounds", &log);
    platform::DesktopApp appl;
    appl.setArchitecture(o.architecture.empty() ? "ARM" : o.architecture);
    platform::DesktopNetwork network;
    platform::DesktopBrowser browser("xdg-open", &log);
    std::string hintsPage = useShippedPages(o.assetsDir, settings);
    if (!hintsPage.empty()) browser.allowShippedPage(hintsPage);
    auto stores = platform::fileStores(folder, &log);
    platform::SimExtensions extensions(settings, stores(platform::SimServices::kRatingStateStore), &log);

    platform::Platform p;
    p.log = &log;
    p.audio = &audio;
    p.app = &appl;
    p.network = &network;
    p.browser = &browser;
    extensions.plugInto(p);
    p.settings = &settings;
    p.openStore = stores;

    Painter painter(o.assetsDir, &log);
    render::Canvas canvas(stageW, stageH);

    {
      // Declared before the stage, so that the stage (and its clips) goes first.
      auto game = std::make_unique<game::Game>(p);
      rt::Stage stage(lib, classes, stageW, stageH);
      extensions.setStage(&stage);
      launchGame(*game, stage, appl);
      network.poll();  // takes note of the interfaces; changes fire from the next poll on

      auto toStage = [&](double wx, double wy) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w.window, &ww, &wh);
        return render::windowToStage(wx, wy, ww, wh, stageW, stageH);  // the stretch, undone
      };
      bool present = true;  // the window needs its picture again
      RingShown ring;
      // Focus, minimise, close and keys (Escape is the back key) go on to the app. Their
      // handlers may change what shows; a window shown, uncovered or resized needs its picture.
      WindowInput input(stage, toStage, [&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT) present = true;
        appl.handleSdlEvent(e);
        stage.markChanged();
      });
      std::unique_ptr<SessionRecorder> recorder;
      if (!o.recordFile.empty()) {
        recorder = std::make_unique<SessionRecorder>(stage, appl, &network, [&](const std::string& line) {
          recording << line << '\n';
          recording.flush();  // a crash keeps what was played up to it
        });
        for (const std::string& line : recordingHeader(o, storeCopy)) recorder->raw(line);
        input.record(recorder.get());
      }
      bool handShown = false;
      Uint64 freq = SDL_GetPerformanceFrequency();
      Uint64 last = SDL_GetPerformanceCounter(), started = last;
      double sincePoll = 0;
      bool leftOnTimer = false;

      // Drawn only when something that shows changed; presented only after a draw or when the
      // window needs its picture again. Between, the loop sleeps in the event wait until input
      // comes or the next timer, tween or frame of an animation is due.
      uint64_t drawnRevision = ~uint64_t(0);
      long draws = 0, presents = 0, tailDraws = 0, tailPresents = 0;
      double tailCpu = -1, firstFrameMs = -1;
      bool tailStarted = false;
      double slept = 0;
      const std::string videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      const bool headlessVideo = videoDriver == "dummy" || videoDriver == "offscreen";
      auto cpuSeconds = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
      };
      auto elapsedMs = [&] { return double(SDL_GetPerformanceCounter() - started) * 1000.0 / double(freq); };

      while (!appl.quitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.handle(e);
        if (appl.quitRequested()) break;

        Uint64 now = SDL_GetPerformanceCounter();
        double ms = double(now - last) * 1000.0 / double(freq);
        last = now;
        // A stall does not make the game jump ahead; a sleep the loop chose itself counts whole.
        stage.advance(std::min(ms, slept + kMaxStepMs));
        slept = 0;
        sincePoll += ms;
        if (sincePoll >= kNetworkPollMs) {
          sincePoll = 0;
          network.poll();
          stage.markChanged();
        }

        bool hand = stage.handCursorAt(stage.pointer());
        if (hand != handShown) {
          SDL_SetCursor(hand ? w.hand : w.arrow);
          handShown = hand;
        }

        if (stage.revision() != drawnRevision) {
          drawnRevision = stage.revision();
          render::PixelRect r = painter.drawChanged(stage, canvas);
          if (!r.empty()) {
            SDL_Rect rect{r.x, r.y, r.w, r.h};
            SDL_UpdateTexture(w.texture, &rect, canvas.rgba.data() + (size_t(r.y) * canvas.width + r.x) * 4,
                              canvas.width * 4);
            ++draws;
            if (tailStarted) ++tailDraws;
            present = true;
          }
        }
        // The keyboard's focus ring follows its place, which may move or go away.
        if (ring.update(input.focus().ring())) present = true;
        if (present) {
          SDL_RenderClear(w.renderer);
          SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);  // stretched over the window
          if (ring.at) drawRing(w.renderer, *ring.at, stageW, stageH);
          SDL_RenderPresent(w.renderer);
          present = false;
          ++presents;
          if (tailStarted) ++tailPresents;
          if (firstFrameMs < 0)
            firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - entered).count();
        }

        double runMs = elapsedMs();
        if (o.stats && !tailStarted && o.runForMs > 0 && runMs >= o.runForMs - o.statsTailMs) {
          tailStarted = true;
          tailCpu = cpuSeconds();
        }
        if (o.runForMs > 0 && !leftOnTimer && runMs >= o.runForMs) {
          // Leave the app as closing the window does: deactivate, then quit.
          leftOnTimer = true;
          SDL_Event close{};
          close.type = SDL_QUIT;
          SDL_PushEvent(&close);
          continue;
        }

        // Sleep until input, or until the next thing is due: the stage's next event, the next
        // network poll, the end of a timed run. At most a frame while an animation plays.
        double wait = stage.nextDue() - stage.now();
        wait = std::min(wait, kNetworkPollMs - sincePoll);
        if (o.runForMs > 0) wait = std::min(wait, o.runForMs - runMs);
        if (tailStarted == false && o.stats && o.runForMs > 0) wait = std::min(wait, o.runForMs - o.statsTailMs - runMs);
        double spent = double(SDL_GetPerformanceCounter() - now) * 1000.0 / double(freq);
        wait -= spent;
        if (wait >= 1) {
          slept = std::min(wait, 60000.0);
          // Without a display (the dummy and offscreen drivers) no input can come, and SDL's
          // wait would poll every millisecond: sleep instead.
          if (headlessVideo) SDL_Delay(Uint32(slept));
          else SDL_WaitEventTimeout(nullptr, int(slept));
        }
      }
      if (o.stats) {
        double tailS = o.statsTailMs / 1000.0;
        std::printf("{\"draws\":%ld,\"presents\":%ld,\"tailDraws\":%ld,\"tailPresents\":%ld,\"tailSeconds\":%.3f,"
                    "\"tailCpuSeconds\":%.4f,\"firstFrameMs\":%.1f}\n",
                    draws, presents, tailDraws, tailPresents, tailS, tailCpu >= 0 ? cpuSeconds() - tailCpu : -1.0,
                    firstFrameMs);
        std::fflush(stdout);
      }
      if (recorder) {
        recorder->finish();
        recorder.reset();
        if (!recording) log.error("the recording could not be written whole: " + o.recordFile);
        else log.info("session recorded in " + o.recordFile);
      }
      audio.stopAll();
      extensions.setStage(nullptr);
      browser.waitAll(2000);
    }
  }
  SDL_Quit();
  return result;
}

}  // namespace app
