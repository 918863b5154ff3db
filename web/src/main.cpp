// The web page: the game on a canvas that fills the viewport, played by touch (or mouse), with
// WebAudio, a localStorage save, and the page's visibility as the app lifecycle. The clock is
// the page's own (requestAnimationFrame's timestamp in a frame, performance.now() in a timeout),
// whatever the display's rate. A still page does nothing: an animation frame is asked for only
// while a tween runs or a clip plays, and to show what a step drew. The game's timers (its
// clocks' ticks, the network check, an ad's answer) run from a timeout of the page at their
// time, which asks for an animation frame only when what they did shows; input or a page event
// wakes the page at once.
//
// For tests the page offers window.escape.command(line): the headless driver's read-only
// commands (get, clip, find, screen, text, tree, names), answered with the same JSON text.
//
// Input follows the frontend kit's rules (frontend/input.h): one finger at a time, and with a
// keyboard Tab / Shift+Tab move a focus ring through the places a touch can reach, Enter or
// Space taps the focused one, the left and right arrow keys tap the shell's arrows, and Escape
// presses the Back of a close-up or a panel's page (a page is not left by a key: elsewhere
// Escape is a key like another).
// A screen reader finds every place as a button of the page, and hears the game in a live region
// (a11y.h).
// The session is recorded as driver commands from the start (frontend/recorder.h):
// window.escape.recording() gives the text, window.escape.downloadRecording() (Ctrl+Shift+S, or
// the page's small "rec" link, which shows only on a page opened with ?rec or after the first
// Ctrl+Shift+S) saves it as a file.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/input.h"
#include "frontend/queries.h"
#include "frontend/recorder.h"
#include "frontend/session.h"
#include "frontend/startup.h"
#include "platform/sim.h"
#include "render/renderer.h"
#include "render/stretch.h"
#include "a11y.h"
#include "web_platform.h"

namespace {

constexpr const char* kAssets = "/assets";

// While a screen stands, the glyphs of the texts its clips show on their other frames are made
// ahead, in short slices (Renderer::prepareText), a little after it settled: the first draw of
// the screen a tap leads to then has its text ready. A frame or a draw on the way stops them.
constexpr double kPrepareAfterMs = 200, kPrepareSliceMs = 4;

// Copies the changed rectangle of the picture to the canvas. The first one is marked on the
// page's timeline ("escape-first-frame"), for measurements of the start-up.
EM_JS(void, js_present, (const unsigned char* rgba, int w, int h, int x, int y, int rw, int rh), {
  var c = Module.canvas;
  if (!c) return;
  if (!Module.escapeCtx) {
    Module.escapeCtx = c.getContext('2d');
    if (window.performance && performance.mark) performance.mark('escape-first-frame');
  }
  var img = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
  var g = Module.escapeCtx;
  g.putImageData(img, 0, 0, x, y, rw, rh);
  // A picture smaller than the canvas (fitCanvasElement) has its last column and row copied once
  // more beside it: the browser's smoothing at the viewport's edge then reads the picture's own
  // edge, as it does where the picture is the whole canvas, and not what an earlier one left.
  var right = w < c.width && x + rw === w, bottom = h < c.height && y + rh === h;
  if (right) g.putImageData(img, 1, 0, w - 1, y, 1, rh);
  if (bottom) g.putImageData(img, 0, 1, x, h - 1, rw, 1);
  if (right && bottom) g.putImageData(img, 1, 1, w - 1, h - 1, 1, 1);
});

// Canvas pixels per stage unit: the whole multiple of the stage (1 to 3) nearest to the
// canvas's size in device pixels, so that text stays sharp at 2 or 3 device pixels per CSS pixel.
EM_JS(int, js_pixel_scale, (int stageW, int stageH), {
  var r = window.devicePixelRatio || 1;
  var k = Math.max(window.innerWidth * r / stageW, window.innerHeight * r / stageH);
  return Math.max(1, Math.min(3, Math.round(k)));
});

// How fast the game's clock runs against the real one: 1, or the page's ?speed=N (1 to 20),
// which lets a test go through the timed splash without waiting it out.
EM_JS(double, js_clock_speed, (), {
  var m = /[?&]speed=([0-9.]+)/.exec(window.location.search);
  var v = m ? Number(m[1]) : 1;
  return v >= 1 && v <= 20 ? v : 1;
});

EM_JS(void, js_set_hand, (int on), {
  if (Module.canvas) Module.canvas.classList.toggle('hand', !!on);
});

// A hidden page runs nothing: the browser gives it no animation frame until it shows again.
EM_JS(int, js_page_hidden, (), { return document.hidden ? 1 : 0; });

EM_JS(void, js_status, (const char* text), {
  var s = document.getElementById('status');
  if (s) s.textContent = UTF8ToString(text);
});

// Page events that html5.h does not cover; they call back into escape_page_event.
EM_JS(void, js_listen_page, (), {
  var send = function(kind) { Module._escape_page_event(kind); };
  window.addEventListener('pagehide', function() { send(1); });
  window.addEventListener('pageshow', function(e) { if (e.persisted) send(2); });
  window.addEventListener('online', function() { send(3); });
  window.addEventListener('offline', function() { send(3); });
  window.addEventListener('resize', function() { Module._escape_resized(); });
});

EM_JS(void, js_expose_commands, (), {
  window.escape = {
    ready: true,
    command: function(line) { return Module.ccall('escape_command', 'string', ['string'], [String(line)]); },
    recording: function() { return Module.ccall('escape_recording', 'string', [], []); },
    downloadRecording: function() {
      var rec = document.getElementById('rec');
      if (rec) rec.classList.add('shown');
      var blob = new Blob([window.escape.recording()], {type: 'text/plain'});
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = 'escape-session-' + new Date().toISOString().replace(/[:.]/g, '-') + '.txt';
      document.body.appendChild(a);
      a.click();
      setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    },
    frameTimes: function() { return JSON.parse(Module.ccall('escape_frame_times', 'string', [], [])); },
    stats: function() {
      return { draws: Module._escape_draws(), frames: Module._escape_frames(), wakes: Module._escape_wakes(),
               width: Module.escapePicture ? Module.escapePicture.width : Module.canvas.width,
               height: Module.escapePicture ? Module.escapePicture.height : Module.canvas.height };
    }
  };
  var b = document.getElementById('rec');
  if (b) {
    b.addEventListener('click', function(e) { e.preventDefault(); window.escape.downloadRecording(); });
    if (/[?&]rec(=|&|$)/.test(window.location.search)) b.classList.add('shown');
  }
  if (window.escapeStarted) window.escapeStarted();
});

// The keyboard's focus ring: a box over the canvas, in percent of the stage (the canvas fills the
// viewport), so that it never touches the game's partly redrawn picture.
EM_JS(void, js_focus, (int shown, double x, double y, double w, double h, double sw, double sh), {
  var f = document.getElementById('focus');
  if (!f) return;
  if (!shown) { f.style.display = 'none'; return; }
  f.style.left = 'calc(' + (100 * x / sw) + 'vw - 5px)';
  f.style.top = 'calc(' + (100 * y / sh) + 'vh - 5px)';
  f.style.width = 'calc(' + (100 * w / sw) + 'vw + 10px)';
  f.style.height = 'calc(' + (100 * h / sh) + 'vh + 10px)';
  f.style.display = 'block';
});

EM_JS(void, js_download_recording, (), {
  if (window.escape && window.escape.downloadRecording) window.escape.downloadRecording();
});

// The saves as they are in localStorage, for the head of a recording.
EM_JS(char*, js_saved_text, (const char* key), {
  var v = null;
  try { v = window.localStorage.getItem(UTF8ToString(key)); } catch (e) {}
  if (v === null) return 0;
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

struct Page {
  web::ConsoleLog log;
  std::unique_ptr<web::WebAudio> audio;
  web::WebApp appl;
  web::WebNetwork network;
  std::unique_ptr<web::WebBrowser> browser;
  frontend::GameSession session;
  std::unique_ptr<frontend::Inspector> inspector;
  std::unique_ptr<frontend::Input> input;
  std::unique_ptr<frontend::FrameStep> step;
  std::unique_ptr<web::AccessibilityLayer> a11y;
  std::unique_ptr<frontend::SessionRecorder> recorder;
  std::string recording;
  std::unique_ptr<frontend::ContentLoading> loading;
  bool stopped = false;  // a problem found after the first frame stopped the game
  render::Canvas canvas;
  int shownW = 0, shownH = 0;  // the picture's size on the canvas
  int backW = 0, backH = 0;    // the canvas element's own size: the largest picture so far
  int pixelScale = 0;          // canvas pixels a stage unit; 0 until looked at (again)
  double speed = 1;     // the game's ms per real ms
  double lastTime = -1;  // the page's clock (ms) at the last step
  // Real ms the page chose to sleep before the step to come (infinity: nothing was due).
  double sleptMs = 0;
  bool frameAsked = false;
  render::PixelRect unshown;  // drawn into the picture by steps since the last animation frame
  bool laterStarted = false;  // the start-up's later slices (after the first frame)
  long wakeTimer = 0;
  long prepareTimer = 0;     // the next slice of texts prepared ahead
  long preparedAt = -1;      // `draws` when the texts of the standing screen were prepared
  long preparing = -1;       // and when those being prepared were looked up
  long draws = 0, frames = 0;
  long wakes = 0;  // steps run from a timeout (the game's timers), outside animation frames
};

Page* page = nullptr;

// Only once the pictures are checked (see startSlice) does input reach the game.
bool playable() { return page && page->loading && page->loading->done() && !page->stopped; }

void advanceTo(Page& p, double now);
// Input about to reach the game: its clock is brought to the present first, so that what the
// input starts starts now, and the next frame does not run it through by the time slept.
bool takesInput() {
  if (!playable()) return false;
  if (page->step) advanceTo(*page, emscripten_get_now());
  return true;
}

void prepareSlice(void*) {
  Page& p = *page;
  p.prepareTimer = 0;
  if (p.stopped || p.frameAsked) return;
  render::Renderer& r = p.session.painter->renderer();
  if (p.preparing != p.draws) {
    r.prepareText(*p.session.stage);
    p.preparing = p.draws;
  }
  const double end = emscripten_get_now() + kPrepareSliceMs;
  bool more = true;
  while (more && emscripten_get_now() < end) more = r.prepareSomeText(2);
  if (more) p.prepareTimer = emscripten_set_timeout(prepareSlice, 0, nullptr);
  else p.preparedAt = p.draws;
}

EM_BOOL onFrame(double time, void*);
void onWakeTimer(void*);
void laterSlice(void*);

void askFrame() {
  Page& p = *page;
  if (p.frameAsked) return;
  if (p.wakeTimer) emscripten_clear_timeout(p.wakeTimer);
  p.wakeTimer = 0;
  p.frameAsked = true;
  emscripten_request_animation_frame(onFrame, nullptr);
}

// Input or a page event came: what it changed shows in the next animation frame.
void wake(bool changed = true) {
  if (changed) page->session.stage->markChanged();
  askFrame();
}

rt::Point toStage(double cssX, double cssY) {
  double w = 0, h = 0;
  emscripten_get_element_css_size("#canvas", &w, &h);
  // The picture is the element's top-left part when the element is larger (fitCanvasElement).
  if (page->backW > 0 && page->backH > 0)
    w *= double(page->shownW) / page->backW, h *= double(page->shownH) / page->backH;
  return render::windowToStage(cssX, cssY, w, h, page->session.stage->width(), page->session.stage->height());
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  if (!takesInput()) return EM_TRUE;
  frontend::Input& in = *page->input;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    rt::Point at = toStage(t.targetX, t.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: in.fingerDown(t.identifier, at); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: in.fingerMove(t.identifier, at); break;
      case EMSCRIPTEN_EVENT_TOUCHEND: in.fingerUp(t.identifier, at); break;
      default: in.fingerCancel(t.identifier); break;
    }
  }
  wake(false);
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  // The left button is the finger. The canvas sits at the viewport's top-left corner, so client
  // coordinates are canvas ones.
  if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
  if (!takesInput()) return EM_FALSE;
  rt::Point at = toStage(e->clientX, e->clientY);
  frontend::Input& in = *page->input;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) in.mouseDown(at);
  else if (type == EMSCRIPTEN_EVENT_MOUSEUP) in.mouseUp(at);
  else in.mouseMove(at);
  wake(false);
  return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  page->appl.setActive(!e->hidden);
  wake();
  return EM_FALSE;
}

// A browser key code as the kit's key.
frontend::Key keyOf(const EmscriptenKeyboardEvent& e) {
  using K = frontend::Key;
  K key;
  key.code = int(e.keyCode);
  key.shift = e.shiftKey;
  key.repeat = e.repeat;
  switch (e.keyCode) {
    case 9: key.name = K::Tab; break;
    case 13: key.name = K::Enter; break;
    case 32: key.name = K::Space; break;
    case 37: key.name = K::Left; break;
    case 39: key.name = K::Right; break;
    case 27: key.name = K::Escape; break;
    default: key.name = K::Other; break;
  }
  return key;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
  if (!takesInput()) return EM_FALSE;
  if (e->ctrlKey && e->shiftKey && e->keyCode == 83) {  // Ctrl+Shift+S
    js_download_recording();
    return EM_TRUE;
  }
  // A play key stays in the page (Tab would move the browser's focus off the canvas).
  const bool taken = page->input->key(keyOf(*e));
  wake(false);
  return taken ? EM_TRUE : EM_FALSE;
}

// The work of each animation frame that drew (advance, draw, present), in ms, kept for
// measurements until window.escape.frameTimes() takes them. The work of a step run from a
// timeout that drew counts in the frame that shows what it drew.
struct FrameTimes {
  std::vector<double> ms;
  double start = 0;
  double carried = 0;  // the work of steps from timeouts since the last frame that drew
  void begin() { start = emscripten_get_now(); }
  void carry(double since) { carried += emscripten_get_now() - since; }
  void drew() {
    if (ms.size() < 100000) ms.push_back(emscripten_get_now() - start + carried);
    carried = 0;
  }
} frameTimes;

// Stretches the canvas element so that its top-left w x h pixels fill the viewport (all of it
// when the element is that size), and tells the page's hooks the picture's size.
EM_JS(void, js_fit_picture, (int w, int h, int elementW, int elementH), {
  var c = Module.canvas;
  if (!c) return;
  c.style.width = w === elementW ? '' : (100 * elementW / w) + 'vw';
  c.style.height = h === elementH ? '' : (100 * elementH / h) + 'vh';
  Module.escapePicture = { width: w, height: h };
});

// After a draw that changed the picture's size (the renderer resizes the picture in place,
// keeping its memory, and draws it whole then) the canvas shows it anew. The browser makes the
// canvas's own bitmap afresh whenever the element changes size, which costs about as much as
// drawing the whole picture at a phone's resolution; so the element only grows, to the largest
// picture so far, and a smaller picture is put in its top-left corner, the element stretched
// so that this corner fills the viewport. The picture sizes are all the stage times 1, 2 or 3:
// the largest holds every other.
void fitCanvasElement(Page& p) {
  if (p.canvas.width == p.shownW && p.canvas.height == p.shownH) return;
  p.shownW = p.canvas.width, p.shownH = p.canvas.height;
  if (p.shownW > p.backW || p.shownH > p.backH) {
    p.backW = std::max(p.backW, p.shownW), p.backH = std::max(p.backH, p.shownH);
    emscripten_set_canvas_element_size("#canvas", p.backW, p.backH);
  }
  js_fit_picture(p.shownW, p.shownH, p.backW, p.backH);
}

render::PixelRect united(const render::PixelRect& a, const render::PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// The game's clock moved on to `now` (the page's clock), as far as the step allows after a sleep.
void advanceTo(Page& p, double now) {
  const double elapsed = p.lastTime < 0 ? 0 : std::max(0.0, now - p.lastTime);
  p.lastTime = std::max(p.lastTime, now);
  p.step->advance(elapsed * p.speed, p.sleptMs * p.speed);
  p.sleptMs = 0;
}

// One step of the game at `now` on the page's clock (ms): the game's clock moves on by the time
// since the last step, what changed is drawn into the picture (the next animation frame shows
// it), and the cursor, the focus ring and the page's buttons follow. True when it drew.
bool stepAt(Page& p, double now) {
  advanceTo(p, now);
  const frontend::FrameStep::Result f = p.step->run(p.canvas);
  p.unshown = united(p.unshown, f.drawn);
  if (f.handChanged) js_set_hand(p.step->hand() ? 1 : 0);
  if (f.ringMoved) {
    const rt::Rect r = p.step->ring().value_or(rt::Rect{});
    js_focus(p.step->ring() ? 1 : 0, r.x, r.y, r.w, r.h, p.session.stage->width(), p.session.stage->height());
  }
  if (playable()) p.a11y->afterStep(f.ringMoved);
  return !f.drawn.empty();
}

// After a step, the next one: in the next animation frame while a tween runs or a clip plays, or
// when the step drew something to show; else from a timeout at the game's next timer; with
// nothing due, none until input or a page event.
void scheduleNext(Page& p) {
  if (!p.unshown.empty() || std::isfinite(p.session.stage->nextFrameDue())) {
    askFrame();
    return;
  }
  const double due = p.step->untilDue() / p.speed;
  if (std::isfinite(due)) {
    p.sleptMs = due;
    // In whole ms and one more: the browser's timeouts and its clock round differently, and a
    // timeout a hair early by the clock would find the timer not yet due.
    p.wakeTimer = emscripten_set_timeout(onWakeTimer, std::ceil(due) + 1, nullptr);
  } else {
    p.sleptMs = std::numeric_limits<double>::infinity();
  }
  if (p.preparedAt != p.draws && !p.prepareTimer && playable())
    p.prepareTimer = emscripten_set_timeout(prepareSlice, kPrepareAfterMs, nullptr);
}

void onWakeTimer(void*) {
  Page& p = *page;
  p.wakeTimer = 0;
  if (p.stopped) return;
  if (js_page_hidden()) {
    askFrame();  // comes when the page shows again
    return;
  }
  ++p.wakes;
  const double now = emscripten_get_now();
  if (stepAt(p, now)) frameTimes.carry(now);
  scheduleNext(p);
}

EM_BOOL onFrame(double time, void*) {
  frameTimes.begin();
  Page& p = *page;
  p.frameAsked = false;
  if (p.stopped) return EM_FALSE;
  ++p.frames;
  // Looked at after a resize only: reading the viewport's size costs the browser a style pass.
  if (p.pixelScale == 0) {
    p.pixelScale = js_pixel_scale(int(p.session.stage->width()), int(p.session.stage->height()));
    if (p.pixelScale != p.session.painter->renderer().pixelScale()) {
      p.session.painter->renderer().setPixelScale(p.pixelScale);
      p.session.stage->markChanged();
    }
  }
  stepAt(p, time);
  fitCanvasElement(p);
  if (!p.unshown.empty()) {
    const render::PixelRect& r = p.unshown;
    js_present(p.canvas.rgba.data(), p.canvas.width, p.canvas.height, r.x, r.y, r.w, r.h);
    p.unshown = {};
    ++p.draws;
    frameTimes.drew();
  }
  // What the first frame does not need follows it: started from the first frame rather than
  // beside it, the slices would run before the browser gets to the frame.
  if (!p.laterStarted) {
    p.laterStarted = true;
    emscripten_set_immediate(laterSlice, nullptr);
  }
  scheduleNext(p);
  return EM_FALSE;
}

void fail(const std::string& message) {
  std::string text = "The game cannot start: " + message;
  js_status(text.c_str());
  web::ConsoleLog().error(text);
}

}  // namespace

extern "C" {

// Kinds: 1 pagehide, 2 pageshow (from the back-forward cache), 3 online or offline.
EMSCRIPTEN_KEEPALIVE void escape_page_event(int kind) {
  if (!page || !page->session.stage) return;
  if (kind == 1) page->appl.setActive(false);
  else if (kind == 2) page->appl.setActive(true);
  else if (kind == 3) page->network.notify();
  wake();
}

// Drawn frames, animation-frame callbacks, and steps run from a timeout since the page started
// (for measurements).
EMSCRIPTEN_KEEPALIVE double escape_draws() { return page ? double(page->draws) : 0; }
EMSCRIPTEN_KEEPALIVE double escape_frames() { return page ? double(page->frames) : 0; }
EMSCRIPTEN_KEEPALIVE double escape_wakes() { return page ? double(page->wakes) : 0; }

// The window was resized or turned: the canvas's pixel scale is looked at again.
EMSCRIPTEN_KEEPALIVE void escape_resized() {
  if (!page || !page->session.stage) return;
  page->pixelScale = 0;
  wake();
}

EMSCRIPTEN_KEEPALIVE const char* escape_command(const char* line) {
  static std::string reply;
  frontend::Command c;
  nlohmann::json r;
  if (!page || !page->inspector) {
    r = frontend::errorReply("the game is not running");
  } else if (!line || !frontend::parseCommand(line, c)) {
    r = frontend::errorReply("empty command");
  } else {
    try {
      auto answer = page->inspector->answer(c);
      r = answer ? *answer : frontend::errorReply("not available in the web page: " + c.name);
    } catch (const std::exception& e) {
      r = frontend::errorReply(std::string("internal error: ") + e.what());
    }
  }
  reply = r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return reply.c_str();
}

// The work times of the frames that drew since the last call (a JSON array of ms).
EMSCRIPTEN_KEEPALIVE const char* escape_frame_times() {
  static std::string text;
  text = "[";
  for (size_t i = 0; i < frameTimes.ms.size(); ++i) text += (i ? "," : "") + std::to_string(frameTimes.ms[i]);
  text += "]";
  frameTimes.ms.clear();
  return text.c_str();
}

// The session so far, as driver commands, ending with `store` (the recording goes on).
EMSCRIPTEN_KEEPALIVE const char* escape_recording() {
  static std::string text;
  text = page ? page->recording : std::string();
  text += "store\n";
  return text.c_str();
}

}  // extern "C"

namespace {

// Start-up in slices of the main thread, none long: the content is read and checked a file at
// a time, one step a slice (startSlice), the game starts in a slice of its own and draws its
// first frame, and then, between frames, the pictures are checked and the sounds decoded
// (laterSlice, as many steps as fit in kSliceMs). A problem found stops the game before play
// starts: input waits for the pictures' check.
constexpr double kSliceMs = 12;

void startGame();

void laterSlice(void*) {
  Page& p = *page;
  const double end = emscripten_get_now() + kSliceMs;
  bool more = true;
  while (more && emscripten_get_now() < end) {
    if (!p.loading->done()) {
      p.loading->step();
      if (p.loading->failed()) {
        p.stopped = true;
        fail(p.loading->error());
        return;
      }
    } else {
      more = p.audio->loadNext();
    }
  }
  if (more) emscripten_set_immediate(laterSlice, nullptr);
}

void startGameSlice(void*) {
  std::string error;
  if (!page->session.finishLoading("", error)) {
    fail(error);
    return;
  }
  startGame();
}

void startSlice(void*) {
  Page& p = *page;
  p.loading->step();
  if (p.loading->failed()) fail(p.loading->error());
  else emscripten_set_immediate(p.loading->checked() ? startGameSlice : startSlice, nullptr);
}

}  // namespace

int main() {
  page = new Page();  // lives as long as the page
  page->loading = page->session.beginLoading(kAssets);
  emscripten_set_immediate(startSlice, nullptr);
  return 0;
}

namespace {

void startGame() {
  Page& p = *page;
  frontend::GameSession& s = p.session;
  p.audio = std::make_unique<web::WebAudio>(std::string(kAssets) + "/sounds", &p.log);
  p.browser = std::make_unique<web::WebBrowser>(&p.log);
  // The hints page is served beside the game.
  std::string hintsPage = frontend::useShippedPages(kAssets, s.settings, true);
  if (!hintsPage.empty()) p.browser->allowShippedPage(hintsPage);
  // The saves as they are before the launch (which counts itself in the rating prompt's store),
  // for the head of the recording.
  std::vector<std::string> savedAtStart;
  for (const char* name : {"quovelt", platform::SimServices::kRatingStateStore}) {
    std::string key = std::string("escape.") + name;
    if (char* v = js_saved_text(key.c_str())) {
      savedAtStart.push_back(frontend::SessionRecorder::storeLine(name, v));
      free(v);
    }
  }
  platform::Platform services;
  services.log = &p.log;
  services.audio = p.audio.get();
  services.app = &p.appl;
  services.network = &p.network;
  services.browser = p.browser.get();
  services.openStore = [&p](const std::string& name) -> std::unique_ptr<platform::StoreDevice> {
    return std::make_unique<web::LocalStorageDevice>(name, &p.log);
  };
  s.launch(kAssets, services);
  p.inspector = std::make_unique<frontend::Inspector>(*s.stage, s.game.get());
  p.input = std::make_unique<frontend::Input>(*s.stage, p.appl, frontend::Input::Options{/*escapeIsBack=*/false});
  p.inspector->watchFocus(&p.input->focus());
  p.step = std::make_unique<frontend::FrameStep>(*s.stage, *s.painter, p.input->focus());
  p.a11y = std::make_unique<web::AccessibilityLayer>(*s.stage, *p.input, takesInput, [] { wake(false); });
  p.speed = js_clock_speed();
  p.recorder = std::make_unique<frontend::SessionRecorder>(*s.stage, p.appl, &p.network,
                                                      [&p](const std::string& l) { p.recording += l + "\n"; });
  p.recorder->raw("# A session played in the web page, as headless driver commands. The saves it began");
  p.recorder->raw("# from follow as \"#store NAME TEXT\" lines; replay it on them with");
  p.recorder->raw("#   tools/replay_recording.sh FILE");
  for (const std::string& line : savedAtStart) p.recorder->raw(line);
  p.input->record(p.recorder.get());

  emscripten_set_touchstart_callback("#canvas", nullptr, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback("#canvas", nullptr, EM_TRUE, onTouch);
  emscripten_set_touchend_callback("#canvas", nullptr, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback("#canvas", nullptr, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback("#canvas", nullptr, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
  js_listen_page();

  js_status("");
  js_expose_commands();
  askFrame();
}

}  // namespace
