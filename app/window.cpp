#include "window.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/recorder.h"
#include "frontend/session.h"
#include "frontend/startup.h"
#include "platform/desktop.h"
#include "platform/sim.h"
#include "render/renderer.h"
#include "render/stretch.h"
#include "shell/Game.h"
#include "window_input.h"

namespace app {

namespace {

constexpr double kNetworkPollMs = 3000;
constexpr const char* kHowInstead = "; to play in a browser instead, run ./play --web";

// SDL's video, quit once everything made with it has gone.
struct SdlVideo {
  bool up = false;
  ~SdlVideo() {
    if (up) SDL_Quit();
  }
};

// The window and what presents the stage's picture in it.
struct SdlWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;  // the stage's canvas, stretched over the window
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  ~SdlWindow() {
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// Whether an accelerated renderer is asked for. The picture is drawn in software whatever
// presents it, so a GPU would only stretch it, and SDL loads a whole GL stack (about 100 MB)
// to do so. The window draws through SDL's window surface unless SDL_RENDER_DRIVER names
// another renderer.
bool acceleratedWanted() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && *driver && std::strcmp(driver, "software") != 0;
}

// The keyboard's focus ring over the presented picture (never into the stage's canvas, which is
// redrawn in parts): a bright frame with a dark edge, in the renderer's output pixels.
void drawRing(SDL_Renderer* r, const rt::Rect& at, double stageW, double stageH) {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(r, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  double sx = ow / stageW, sy = oh / stageH;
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

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One run of the window, step by step in the order of start-up. A step that fails has said why
// on standard error; the run then ends with nothing opened or written beyond what it made.
class WindowRun {
 public:
  explicit WindowRun(const DesktopOptions& o) : o_(o) {}

  bool checkDisplay();
  bool loadContent();
  bool lockFolder();
  bool startRecording();
  bool openWindow();
  void wire();
  void loop();
  void printStatistics() const;
  void finish();

 private:
  bool fail(const std::string& message) const {
    std::fprintf(stderr, "escape: %s\n", platform::quoteForLog(message, 4096).c_str());
    return false;
  }
  void present();
  double elapsedMs() const {
    return double(SDL_GetPerformanceCounter() - started_) * 1000.0 / double(SDL_GetPerformanceFrequency());
  }

  const DesktopOptions& o_;
  bool driverChosen_ = false;  // SDL_VIDEODRIVER names a video driver on purpose
  std::chrono::steady_clock::time_point entered_;
  platform::StderrLog log_;
  std::string folder_;
  std::unique_ptr<platform::FolderLock> running_;
  std::string storeCopy_;
  std::ofstream recording_;

  // Declared in the order of making, so that each goes before what it uses.
  SdlVideo video_;
  SdlWindow w_;
  std::unique_ptr<platform::SdlAudio> audio_;
  platform::DesktopApp appl_;
  platform::DesktopNetwork network_;
  std::unique_ptr<platform::DesktopBrowser> browser_;
  frontend::GameSession session_;
  render::Canvas canvas_;
  std::unique_ptr<WindowInput> input_;
  std::unique_ptr<frontend::FrameStep> step_;
  std::unique_ptr<frontend::SessionRecorder> recorder_;

  Uint64 started_ = 0;
  bool presentDue_ = true;  // the window needs its picture again
  struct {
    long draws = 0, presents = 0, tailDraws = 0, tailPresents = 0;
    double tailCpu = -1, firstFrameMs = -1;
    bool tailStarted = false;
  } stats_;
};

// A window nobody can see is no game: without a display SDL may settle for its offscreen or
// dummy driver, which is taken only when SDL_VIDEODRIVER names it on purpose.
bool WindowRun::checkDisplay() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  driverChosen_ = asked && *asked;
  if (!driverChosen_ && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return fail(std::string("no window can be opened here (no display: DISPLAY and WAYLAND_DISPLAY are not set)") +
                kHowInstead);
  return true;
}

bool WindowRun::loadContent() {
  entered_ = std::chrono::steady_clock::now();  // start-up is counted from here
  std::string error;
  if (!session_.load(o_.assetsDir, o_.settingsFile, error)) return fail(error);
  return true;
}

// One running copy per save folder: a second would save over the first one's game.
bool WindowRun::lockFolder() {
  folder_ = o_.storeDir.empty() ? platform::defaultDataFolder() : o_.storeDir;
  std::string error;
  if (!platform::makeFolders(folder_, error)) return fail(folder_ + ": " + error);
  running_ = platform::FolderLock::take(folder_, error);
  if (!running_) return fail(error);
  log_.info("saves in " + folder_);
  return true;
}

// A recording starts from the saves as they are now: a copy of them goes beside it.
bool WindowRun::startRecording() {
  if (o_.recordFile.empty()) return true;
  storeCopy_ = o_.recordFile + ".store";
  recording_.open(o_.recordFile, std::ios::trunc);
  if (!recording_) return fail("--record " + o_.recordFile + ": cannot be written");
  std::string error;
  if (!frontend::copyStores(folder_, storeCopy_, error)) return fail("--record: the saves cannot be copied: " + error);
  return true;
}

bool WindowRun::openWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no window can be opened here (") + SDL_GetError() + ")" + kHowInstead);
  video_.up = true;
  if (const char* used = SDL_GetCurrentVideoDriver(); !driverChosen_ && used &&
      (std::strcmp(used, "offscreen") == 0 || std::strcmp(used, "dummy") == 0))
    return fail(std::string("no window can be opened here (no display; SDL offers only its ") + used +
                " video driver)" + kHowInstead);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch reaches the game once, as touch events; WindowInput leaves out the copies SDL makes
  // as mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The window surface is SDL's own pixels in the window unless this is set before the window
  // is made: else SDL fills it through a GL texture.
  const bool accelerated = acceleratedWanted();
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  const int stageW = int(rt::kStageWidth), stageH = int(rt::kStageHeight);
  w_.window = SDL_CreateWindow("Seven Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageW, stageH,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (w_.window && accelerated) w_.renderer = SDL_CreateRenderer(w_.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (w_.window && !w_.renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // none there: the surface after all
    w_.renderer = SDL_CreateRenderer(w_.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (w_.renderer)
    w_.texture = SDL_CreateTexture(w_.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, stageW, stageH);
  if (!w_.texture) return fail(std::string("cannot open a window: ") + SDL_GetError());
  w_.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  w_.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  canvas_ = render::Canvas(stageW, stageH);
  return true;
}

// The platform's desktop services, the game on its stage, the window's input and the recorder.
void WindowRun::wire() {
  audio_ = std::make_unique<platform::SdlAudio>(o_.assetsDir + "/sounds", &log_);
  appl_.setArchitecture(o_.architecture.empty() ? "ARM" : o_.architecture);
  browser_ = std::make_unique<platform::DesktopBrowser>("xdg-open", &log_);
  std::string hintsPage = frontend::useShippedPages(o_.assetsDir, session_.settings);
  if (!hintsPage.empty()) browser_->allowShippedPage(hintsPage);
  platform::Platform services;
  services.log = &log_;
  services.audio = audio_.get();
  services.app = &appl_;
  services.network = &network_;
  services.browser = browser_.get();
  services.openStore = platform::fileStores(folder_, &log_);
  session_.launch(o_.assetsDir, services);
  network_.poll();  // takes note of the interfaces; changes fire from the next poll on

  rt::Stage& stage = *session_.stage;
  const double stageW = stage.width(), stageH = stage.height();
  auto toStage = [this, stageW, stageH](double wx, double wy) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w_.window, &ww, &wh);
    return render::windowToStage(wx, wy, ww, wh, stageW, stageH);  // the stretch, undone
  };
  // Focus, minimise and close go on to the app. Their handlers may change what shows; a window
  // shown, uncovered or resized needs its picture.
  input_ = std::make_unique<WindowInput>(stage, appl_, toStage, [this](const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) presentDue_ = true;
    appl_.handleSdlEvent(e);
    session_.stage->markChanged();
  });
  step_ = std::make_unique<frontend::FrameStep>(stage, *session_.painter, input_->focus());
  if (!o_.recordFile.empty()) {
    recorder_ = std::make_unique<frontend::SessionRecorder>(stage, appl_, &network_, [this](const std::string& line) {
      recording_ << line << '\n';
      recording_.flush();  // a crash keeps what was played up to it
    });
    for (const std::string& line : recordingHeader(o_, storeCopy_)) recorder_->raw(line);
    input_->record(recorder_.get());
  }
}

void WindowRun::present() {
  SDL_RenderClear(w_.renderer);
  SDL_RenderCopy(w_.renderer, w_.texture, nullptr, nullptr);  // stretched over the window
  if (step_->ring()) drawRing(w_.renderer, *step_->ring(), session_.stage->width(), session_.stage->height());
  SDL_RenderPresent(w_.renderer);
  presentDue_ = false;
  ++stats_.presents;
  if (stats_.tailStarted) ++stats_.tailPresents;
  if (stats_.firstFrameMs < 0)
    stats_.firstFrameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - entered_).count();
}

// Drawn only when something that shows changed; presented only after a draw or when the window
// needs its picture again. Between, the loop sleeps in the event wait until input comes or the
// next thing is due (the frame step says when), the next network poll or the end of a timed run.
void WindowRun::loop() {
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  started_ = last;
  double sincePoll = 0, slept = 0;
  bool leftOnTimer = false;
  const std::string videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool headlessVideo = videoDriver == "dummy" || videoDriver == "offscreen";

  while (!appl_.quitRequested()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double ms = double(now - last) * 1000.0 / freq;
    last = now;
    // The game's clock first, then the input that woke the loop, at the time it came.
    step_->advance(ms, slept);
    slept = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->handle(e);
    if (appl_.quitRequested()) break;

    sincePoll += ms;
    if (sincePoll >= kNetworkPollMs) {
      sincePoll = 0;
      network_.poll();
      session_.stage->markChanged();
    }
    const frontend::FrameStep::Result f = step_->run(canvas_);
    if (f.handChanged) SDL_SetCursor(step_->hand() ? w_.hand : w_.arrow);
    if (!f.drawn.empty()) {
      const render::PixelRect& r = f.drawn;
      SDL_Rect rect{r.x, r.y, r.w, r.h};
      SDL_UpdateTexture(w_.texture, &rect, canvas_.rgba.data() + (size_t(r.y) * canvas_.width + r.x) * 4,
                        canvas_.width * 4);
      ++stats_.draws;
      if (stats_.tailStarted) ++stats_.tailDraws;
      presentDue_ = true;
    }
    if (f.ringMoved) presentDue_ = true;
    if (presentDue_) present();

    const double runMs = elapsedMs();
    const double tailFrom = o_.runForMs - o_.statsTailMs;
    if (o_.stats && !stats_.tailStarted && o_.runForMs > 0 && runMs >= tailFrom) {
      stats_.tailStarted = true;
      stats_.tailCpu = cpuSeconds();
    }
    if (o_.runForMs > 0 && !leftOnTimer && runMs >= o_.runForMs) {
      // Leave the app as closing the window does: deactivate, then quit.
      leftOnTimer = true;
      SDL_Event close{};
      close.type = SDL_QUIT;
      SDL_PushEvent(&close);
      continue;
    }

    double wait = std::min(step_->untilDue(), kNetworkPollMs - sincePoll);
    if (o_.runForMs > 0) wait = std::min(wait, o_.runForMs - runMs);
    if (!stats_.tailStarted && o_.stats && o_.runForMs > 0) wait = std::min(wait, tailFrom - runMs);
    wait -= double(SDL_GetPerformanceCounter() - now) * 1000.0 / freq;  // this pass's own time
    if (wait >= 1) {
      slept = std::min(wait, 60000.0);
      // Without a display (the dummy and offscreen drivers) no input can come, and SDL's wait
      // would poll every millisecond: sleep instead.
      if (headlessVideo) SDL_Delay(Uint32(slept));
      else SDL_WaitEventTimeout(nullptr, int(slept));
    }
  }
}

void WindowRun::printStatistics() const {
  if (!o_.stats) return;
  const auto& s = stats_;
  std::printf("{\"draws\":%ld,\"presents\":%ld,\"tailDraws\":%ld,\"tailPresents\":%ld,\"tailSeconds\":%.3f,"
              "\"tailCpuSeconds\":%.4f,\"firstFrameMs\":%.1f}\n",
              s.draws, s.presents, s.tailDraws, s.tailPresents, o_.statsTailMs / 1000.0,
              s.tailCpu >= 0 ? cpuSeconds() - s.tailCpu : -1.0, s.firstFrameMs);
  std::fflush(stdout);
}

// The recording closed, the sound stopped, the overlays off the stage, the browsers started
// given time to take their addresses; what is left goes in the reverse order of its making.
void WindowRun::finish() {
  if (recorder_) {
    recorder_->finish();
    recorder_.reset();
    if (!recording_) log_.error("the recording could not be written whole: " + o_.recordFile);
    else log_.info("session recorded in " + o_.recordFile);
  }
  audio_->stopAll();
  session_.extensions->setStage(nullptr);
  browser_->waitAll(2000);
}

}  // namespace

int runDesktop(const DesktopOptions& options) {
  WindowRun run(options);
  if (!run.checkDisplay() || !run.loadContent() || !run.lockFolder() || !run.startRecording() || !run.openWindow())
    return 1;
  run.wire();
  run.loop();
  run.printStatistics();
  run.finish();
  return 0;
}

}  // namespace app
