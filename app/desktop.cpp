#include "desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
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
  log.info("saves in " + folder);
  // A recording starts from the saves as they are now: a copy of them goes beside it.
  std::string storeCopy;
  if (!o.recordFile.empty()) {
    storeCopy = o.recordFile + ".store";
    std::ofstream probe(o.recordFile, std::ios::trunc);
    if (!probe) {
      std::fprintf(stderr, "escape: --record %s: cannot be written\n", o.recordFile.c_str());
      return 1;
    }
    if (!copyStores(folder, storeCopy, error)) {
      std::fprintf(stderr, "escape: --record: the saves cannot be copied: %s\n", error.c_str());
      return 1;
    }
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "escape: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch reaches the game once, as touch events; the copies SDL makes as mouse events are
  // left out below.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

  const int stageW = 800, stageH = 480;
  int result = 0;
  {
    Window w;
    w.window = SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageW, stageH,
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
      // Focus, minimise, close and keys (Escape is the back key) go on to the app.
      WindowInput input(stage, toStage, [&](const SDL_Event& e) { appl.handleSdlEvent(e); });
      std::unique_ptr<SessionRecorder> recorder;
      std::ofstream recording;
      if (!o.recordFile.empty()) {
        recording.open(o.recordFile, std::ios::trunc);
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

      while (!appl.quitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.handle(e);
        if (appl.quitRequested()) break;

        Uint64 now = SDL_GetPerformanceCounter();
        double ms = double(now - last) * 1000.0 / double(freq);
        last = now;
        stage.advance(std::min(ms, kMaxStepMs));
        sincePoll += ms;
        if (sincePoll >= kNetworkPollMs) {
          sincePoll = 0;
          network.poll();
        }

        bool hand = stage.handCursorAt(stage.pointer());
        if (hand != handShown) {
          SDL_SetCursor(hand ? w.hand : w.arrow);
          handShown = hand;
        }

        painter.draw(stage, canvas);
        input.drawFocus(canvas);
        SDL_UpdateTexture(w.texture, nullptr, canvas.rgba.data(), canvas.width * 4);
        SDL_RenderClear(w.renderer);
        SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);  // stretched over the window
        SDL_RenderPresent(w.renderer);

        // Without vsync (a virtual display) keep to about 60 frames a second.
        double frameMs = double(SDL_GetPerformanceCounter() - now) * 1000.0 / double(freq);
        if (frameMs < 16) SDL_Delay(Uint32(16 - frameMs));

        if (o.runForMs > 0 && !leftOnTimer &&
            double(SDL_GetPerformanceCounter() - started) * 1000.0 / double(freq) >= o.runForMs) {
          // Leave the app as closing the window does: deactivate, then quit.
          leftOnTimer = true;
          SDL_Event close{};
          close.type = SDL_QUIT;
          SDL_PushEvent(&close);
        }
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
