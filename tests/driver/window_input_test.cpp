// The window's input path (app/window_input.*, the function the desktop loop hands every SDL
// event to, and the frontend kit's input rules behind it) over the whole game: keyboard play from the menu into a room, a close-up, a pickup
// and back; and a session recorded through that path, played again by the headless driver from
// a copy of the saves it began with, reaching the same saved game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/driver.h"
#include "app/window_input.h"
#include "frontend/focus.h"
#include "frontend/recorder.h"
#include "render/stretch.h"
#include "support/driver_client.h"

namespace {

using nlohmann::json;
using testsupport::TempDir;
namespace fs = std::filesystem;

constexpr const char* kAdClose = "^overlay/SimInterstitial/closeBtn";
constexpr const char* kBack = "dorBox/Down_btn";

// The game in-process, with the window's input in front of it. The window is twice the stage's
// size, so the stretch from window pixels to the stage is exercised. Keys reach the app through
// the input rules (every key press is a key-down the game hears).
struct Window {
  explicit Window(const std::string& storeDir = "") {
    std::string error;
    d = app::Driver::create({ESCAPE_ASSETS, storeDir, "", ""}, error);
    if (!d) throw std::runtime_error(error);
    inspector = std::make_unique<frontend::Inspector>(d->stage(), &d->game());
    input = std::make_unique<app::WindowInput>(
        d->stage(), d->sim().app, [](double x, double y) { return render::windowToStage(x, y, 1600, 960, 800, 480); },
        [this](const SDL_Event& e) { others.push_back(e.type); });
  }

  json ask(const std::string& line) { return json::parse(d->handle(line)); }
  rt::Clip* clip(const std::string& path) {
    std::string e;
    return inspector->resolve(path, e);
  }
  std::string focusedPath() {
    rt::Clip* f = input->focus().focused();
    return f ? inspector->pathOf(f) : "";
  }

  void key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    input->handle(e);
    e.type = SDL_KEYUP;
    input->handle(e);
  }
  // A left click at the centre of a clip, in window pixels.
  void click(const std::string& path) {
    rt::Clip* c = clip(path);
    ASSERT_NE(c, nullptr) << path;
    rt::Point p = c->visibleBounds().centre();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(p.x * 2);
    e.button.y = int(p.y * 2);
    input->handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    input->handle(e);
  }
  // Tab until the ring stands on the clip at `path`: it must come round within one lap.
  void tabTo(const std::string& path) {
    rt::Clip* want = clip(path);
    ASSERT_NE(want, nullptr) << path;
    size_t lap = frontend::tapPlaces(d->stage()).size() + 1;
    for (size_t i = 0; i < lap && input->focus().focused() != want; ++i) key(SDLK_TAB);
    ASSERT_EQ(input->focus().focused(), want) << "Tab never reached " << path << "; it stands on " << focusedPath();
    ASSERT_TRUE(input->focus().ring().has_value());
  }
  void settle() { ASSERT_EQ(ask("settle")["ok"], true); }
  // Through the menu (its interstitial closed) and the introduction into the Hall, by the
  // driver's taps.
  void intoTheHall() {
    settle();
    if (clip(kAdClose)) ask(std::string("tap ") + kAdClose);
    ask("tap play_btn");
    settle();
    ask("tap next_btn");
    ASSERT_EQ(ask("settle 20000")["ok"], true);
    ASSERT_EQ(ask("screen")["label"], "main");
  }

  std::unique_ptr<app::Driver> d;
  std::unique_ptr<frontend::Inspector> inspector;
  std::unique_ptr<app::WindowInput> input;
  std::vector<Uint32> others;  // the types of the events passed on
};

TEST(KeyboardPlay, MenuIntoARoomACloseUpAPickupAndBack) {
  Window w;
  w.settle();
  ASSERT_EQ(w.ask("screen")["label"], "playpage");
  EXPECT_FALSE(w.input->focus().shown());  // no ring before a key is pressed
  EXPECT_FALSE(w.input->focus().ring().has_value());

  // The interstitial over the menu covers it: its close button is the one place to tap.
  if (w.clip(kAdClose)) {
    std::vector<frontend::TapPlace> places = frontend::tapPlaces(w.d->stage());
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].clip, w.clip(kAdClose));
    ASSERT_NO_FATAL_FAILURE(w.tabTo(kAdClose));
    w.key(SDLK_RETURN);
    EXPECT_EQ(w.clip(kAdClose), nullptr);
  }
  ASSERT_NO_FATAL_FAILURE(w.tabTo("play_btn"));
  // Shift+Tab goes back the way Tab came.
  std::string onPlay = w.focusedPath();
  w.key(SDLK_TAB);
  EXPECT_NE(w.focusedPath(), onPlay);
  w.key(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(w.focusedPath(), onPlay);
  w.key(SDLK_SPACE);
  w.settle();
  ASSERT_EQ(w.ask("screen")["label"], "inst");
  ASSERT_NO_FATAL_FAILURE(w.tabTo("next_btn"));
  w.key(SDLK_KP_ENTER);
  ASSERT_EQ(w.ask("settle 20000")["ok"], true);
  ASSERT_EQ(w.ask("screen")["frame"], 4);

  // The arrow keys walk between the rooms.
  w.key(SDLK_RIGHT);
  w.settle();
  EXPECT_EQ(w.ask("screen")["label"], "f1");
  w.key(SDLK_LEFT);
  w.settle();
  ASSERT_EQ(w.ask("screen")["label"], "main");

  // The box of the Hall: open it, take the button inside, go back.
  const std::string view = "@Symbol9_91/m4/view";
  ASSERT_NO_FATAL_FAILURE(w.tabTo("@Symbol9_91/d4"));
  w.key(SDLK_RETURN);
  w.settle();
  ASSERT_EQ(w.ask("clip @Symbol9_91/m4")["frame"], 2);  // the close-up is open
  // No walking away while a close-up is open: the arrows are hidden.
  w.key(SDLK_RIGHT);
  w.settle();
  EXPECT_EQ(w.ask("screen")["label"], "main");
  ASSERT_NO_FATAL_FAILURE(w.tabTo(view + "/mc"));
  w.key(SDLK_RETURN);
  w.settle();
  EXPECT_EQ(w.ask("get open17")["value"], true);
  ASSERT_NO_FATAL_FAILURE(w.tabTo(view + "/pt1"));
  w.key(SDLK_RETURN);
  w.settle();
  EXPECT_EQ(w.ask("get button3_taken")["value"], true);
  json bar = w.ask("get array")["value"];
  EXPECT_NE(std::find(bar.begin(), bar.end(), json(48)), bar.end()) << bar;
  // The item in the bar is a place to tap too.
  EXPECT_NE(w.clip("pannals/content/md48"), nullptr);
  ASSERT_NO_FATAL_FAILURE(w.tabTo(kBack));
  w.key(SDLK_RETURN);
  w.settle();
  EXPECT_NE(w.ask("clip @Symbol9_91/m4")["frame"], 2);  // closed again, showing the box open
  EXPECT_EQ(w.ask("clip dorBox")["visible"], true);
  EXPECT_EQ(w.ask("screen")["label"], "main");

  // A touch hides the ring; the next key shows it where it was before moving on.
  ASSERT_NO_FATAL_FAILURE(w.tabTo("Right_btn"));
  w.click("mute_btn");
  EXPECT_FALSE(w.input->focus().shown());
  EXPECT_FALSE(w.input->focus().ring().has_value());
}

// The places a touch can act on: nothing while the input lock is on; a place under a cover is
// not one; reading order is rows from the top, left to right.
TEST(KeyboardPlay, PlacesAreWhatATouchReachesInReadingOrder) {
  Window w;
  w.settle();
  if (w.clip(kAdClose)) w.ask(std::string("tap ") + kAdClose);
  std::vector<frontend::TapPlace> menu = frontend::tapPlaces(w.d->stage());
  ASSERT_FALSE(menu.empty());
  for (size_t i = 1; i < menu.size(); ++i) {
    const rt::Rect &a = menu[i - 1].bounds, &b = menu[i].bounds;
    EXPECT_TRUE(a.y <= b.y || (std::abs(a.y - b.y) < 12 && a.x <= b.x)) << i;
  }
  for (const frontend::TapPlace& p : menu) {
    EXPECT_TRUE(p.bounds.contains(p.at));
    // A tap at the place's point reaches the clip or one inside it.
    const rt::Clip* hit = w.d->stage().hitTest(p.at);
    while (hit && hit != p.clip) hit = hit->parent();
    EXPECT_EQ(hit, p.clip) << w.inspector->pathOf(p.clip);
  }
  w.ask("tap play_btn");
  // Play locks input for the fade: no place at all, and Enter taps nothing.
  ASSERT_EQ(w.ask("screen")["lock"], true);
  EXPECT_TRUE(frontend::tapPlaces(w.d->stage()).empty());
  w.key(SDLK_TAB);
  EXPECT_EQ(w.input->focus().focused(), nullptr);
  EXPECT_FALSE(w.input->focus().ring().has_value());
}

// The window's keys as the app hears them: each press once (held down, once), Escape and
// Android's back key as the back key, which leaves the app.
TEST(WindowKeys, TheAppHearsEachPressOnceAndTheBackKeyLeaves) {
  struct Case {
    SDL_Keycode key;
    bool repeat;
    std::string heard;
    bool leaves;
  };
  const Case cases[] = {
      {SDLK_a, false, "key" + std::to_string(SDLK_a) + " ", false},
      {SDLK_TAB, false, "key" + std::to_string(SDLK_TAB) + " ", false},
      {SDLK_RIGHT, false, "key" + std::to_string(SDLK_RIGHT) + " ", false},
      {SDLK_a, true, "", false},
      {SDLK_ESCAPE, false, "back deactivate ", true},
      {SDLK_AC_BACK, false, "back deactivate ", true},
      {SDLK_ESCAPE, true, "", false},
  };
  for (const Case& c : cases) {
    Window w;
    std::string heard;
    platform::App& app = w.d->sim().app;
    app.keyDown.connect([&](int k) { heard += k == platform::App::kBackKey ? "back " : "key" + std::to_string(k) + " "; });
    app.deactivate.connect([&] { heard += "deactivate "; });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = c.key;
    e.key.repeat = c.repeat ? 1 : 0;
    w.input->handle(e);
    EXPECT_EQ(heard, c.heard) << SDL_GetKeyName(c.key) << (c.repeat ? " held" : "");
    EXPECT_EQ(w.d->finished(), c.leaves) << SDL_GetKeyName(c.key) << (c.repeat ? " held" : "");
    EXPECT_TRUE(w.others.empty()) << "keys are input, not passed on";
  }
}

// Escape on a screen with a Back of its own presses that Back, exactly as a tap on it does, and
// the game goes on; each press goes back one screen. On a room with nothing open it stays the
// back key, which leaves the game.
TEST(WindowKeys, EscapePressesTheBackOfTheScreenShownAndLeavesOnlyFromARoom) {
  const std::string box = "@Symbol9_91/m4", buttons = "@Symbol9_91/m6";
  struct Case {
    const char* where;
    std::function<void(Window&)> open;
    // What each Escape in turn must leave showing; the last one must be the room as it was.
    std::vector<std::function<void(Window&)>> afterEach;
  };
  auto inRoom = [](Window& w) {
    EXPECT_FALSE(w.d->finished()) << "the game was left";
    EXPECT_EQ(w.ask("screen")["label"], "main");
    EXPECT_EQ(w.ask("clip dorBox/Down_btn")["visible"], false);
    EXPECT_EQ(w.ask("clip Right_btn")["visible"], true);  // the arrows are back: play goes on
    EXPECT_EQ(w.ask("clip panel")["frame"], 1);
    EXPECT_EQ(w.ask("get Ads.mutStart")["value"], false);
  };
  const Case cases[] = {
      {"a close-up",
       [&](Window& w) {
         w.ask("tap @Symbol9_91/d4");
         w.settle();
         ASSERT_EQ(w.ask("clip " + box)["frame"], 2);
       },
       {[&](Window& w) {
          inRoom(w);
          EXPECT_EQ(w.ask("clip " + box)["frame"], 1);
          // The box opens again as it did.
          w.ask("tap @Symbol9_91/d4");
          w.settle();
          EXPECT_EQ(w.ask("clip " + box)["frame"], 2);
        },
        [&](Window& w) { inRoom(w); }}},
      {"the closer look of the button panel, then its close-up",
       [&](Window& w) {
         w.ask("tap @Symbol9_91/d6");
         w.settle();
         w.ask("tap " + buttons + "/view/mc");
         w.settle();
         ASSERT_EQ(w.ask("clip " + buttons + "/view")["frame"], 2);
         ASSERT_EQ(w.ask("clip dorBox/Down_btn")["visible"], false);  // the closer look has its own
       },
       {[&](Window& w) {
          EXPECT_EQ(w.ask("clip " + buttons)["frame"], 2);  // still in the close-up
          EXPECT_EQ(w.ask("clip " + buttons + "/view")["frame"], 1);
          EXPECT_EQ(w.ask("clip dorBox/Down_btn")["visible"], true);
        },
        [&](Window& w) {
          inRoom(w);
          EXPECT_EQ(w.ask("clip " + buttons)["frame"], 1);
        }}},
      {"a page of the inspection panel over a close-up",
       [&](Window& w) {
         w.ask("tap @Symbol9_91/d4");
         w.settle();
         ASSERT_EQ(w.ask("give 1")["ok"], true);  // the stick, which has a page
         w.settle();
         w.ask("tap pannals/content/md1");
         w.settle();
         ASSERT_NE(w.ask("clip panel")["frame"], 1);
       },
       {[&](Window& w) {
          EXPECT_EQ(w.ask("clip panel")["frame"], 1);
          EXPECT_EQ(w.ask("clip " + box)["frame"], 2);  // the close-up under it stays
          EXPECT_EQ(w.ask("clip pannals/content/md1")["frame"], 1);  // put down, as the closer does
        },
        [&](Window& w) { inRoom(w); }}},
      {"the sound panel",
       [&](Window& w) {
         w.ask("tap mute_btn");
         w.settle();
         ASSERT_EQ(w.ask("get Ads.mutStart")["value"], true);
       },
       {[&](Window& w) { inRoom(w); }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Window w;
    ASSERT_NO_FATAL_FAILURE(w.intoTheHall());
    ASSERT_NO_FATAL_FAILURE(c.open(w));
    for (const auto& check : c.afterEach) {
      w.key(SDLK_ESCAPE);
      w.settle();
      ASSERT_FALSE(w.d->finished()) << "Escape left the game";
      check(w);
    }
    // Now on the room: Escape is the back key, and the game is left.
    w.key(SDLK_ESCAPE);
    EXPECT_TRUE(w.d->finished());
  }
}

// Under the input lock (a pickup flying to the bar) Escape in a close-up presses nothing, as a
// finger would not, and never leaves the game from inside it.
TEST(WindowKeys, EscapeInACloseUpUnderTheInputLockWaits) {
  Window w;
  ASSERT_NO_FATAL_FAILURE(w.intoTheHall());
  w.ask("tap @Symbol9_91/d4");
  w.settle();
  w.ask("tap @Symbol9_91/m4/view/mc");
  w.settle();
  w.ask("tap @Symbol9_91/m4/view/pt1");  // the button flies to the bar under the input lock
  ASSERT_EQ(w.ask("screen")["lock"], true);
  w.key(SDLK_ESCAPE);
  EXPECT_FALSE(w.d->finished());
  w.settle();
  EXPECT_EQ(w.ask("clip @Symbol9_91/m4")["frame"], 2);  // still open
  EXPECT_EQ(w.ask("get button3_taken")["value"], true);
  w.key(SDLK_ESCAPE);
  w.settle();
  EXPECT_NE(w.ask("clip @Symbol9_91/m4")["frame"], 2);  // closed, showing the box open
  EXPECT_EQ(w.ask("clip dorBox/Down_btn")["visible"], false);
  EXPECT_FALSE(w.d->finished());
}

// One finger plays at a time: a second finger, and the mouse while a finger is down (or a finger
// while the mouse button is), are no touch; SDL's mouse copies of touches are left out; the
// window's own events go on to the app.
TEST(WindowInput, OneFingerPlaysAtATime) {
  Window w;
  w.settle();
  std::vector<std::string> touches;
  frontend::SessionRecorder rec(w.d->stage(), w.d->sim().app, &w.d->sim().network, [&](const std::string& l) {
    if (l.rfind("down ", 0) == 0 || l.rfind("up ", 0) == 0) touches.push_back(l);
  });
  w.input->record(&rec);
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    w.input->handle(e);
  };
  auto mouse = [&](Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    w.input->handle(e);
  };
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);  // stage 400, 120
  finger(SDL_FINGERDOWN, 2, 0.125f, 0.125f);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  finger(SDL_FINGERUP, 2, 0.125f, 0.125f);
  finger(SDL_FINGERUP, 1, 0.5f, 0.25f);
  mouse(SDL_MOUSEBUTTONUP, 100, 100);  // its press was no touch
  mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONDOWN, 200, 480);  // the window is twice the stage: stage 100, 240
  finger(SDL_FINGERDOWN, 3, 0.875f, 0.875f);
  finger(SDL_FINGERUP, 3, 0.875f, 0.875f);
  mouse(SDL_MOUSEBUTTONUP, 200, 480);
  EXPECT_EQ(touches, (std::vector<std::string>{"down 400 120", "up 400 120", "down 100 240", "up 100 240"}));
  EXPECT_TRUE(w.others.empty());

  SDL_Event shown{};
  shown.type = SDL_WINDOWEVENT;
  shown.window.event = SDL_WINDOWEVENT_EXPOSED;
  w.input->handle(shown);
  EXPECT_EQ(w.others, std::vector<Uint32>{SDL_WINDOWEVENT});
}

// A touch the system takes away (the page's touchcancel) ends off the stage: the hotspot under
// it, which acts on a click, is not clicked; the same touch lifted there is.
TEST(InputRules, ACancelledTouchClicksNothing) {
  Window w;
  ASSERT_NO_FATAL_FAILURE(w.intoTheHall());
  frontend::Input in(w.d->stage(), w.d->sim().app, {});
  std::vector<std::string> touches;
  frontend::SessionRecorder rec(w.d->stage(), w.d->sim().app, &w.d->sim().network, [&](const std::string& l) {
    if (l.rfind("down ", 0) == 0 || l.rfind("up ", 0) == 0) touches.push_back(l);
  });
  in.record(&rec);
  const rt::Point box = w.clip("@Symbol9_91/d4")->visibleBounds().centre();

  in.fingerDown(7, box);
  in.fingerCancel(7);
  in.fingerCancel(7);  // already over: nothing more
  w.settle();
  EXPECT_NE(w.ask("clip @Symbol9_91/m4")["frame"], 2) << "the close-up opened on a cancelled touch";
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[1], "up -1000000 -1000000");

  in.fingerDown(8, box);
  in.fingerUp(8, box);
  w.settle();
  EXPECT_EQ(w.ask("clip @Symbol9_91/m4")["frame"], 2);
}

// A player's session through the window's input path (mouse and keys) on a saved game, recorded;
// the driver plays the recording on a copy of the saves it began from and saves the same game.
TEST(RecordedSession, ReplaysToTheSameSavedGame) {
  TempDir saves, out;
  {
    // An earlier game: into the Hall, the cupboard's pickup taken, left (saved).
    testsupport::DriverClient d(saves.path());
    ASSERT_EQ(d.cmd("settle")["ok"], true);
    if (d.cmd(std::string("clip ") + kAdClose)["ok"] == true) d.cmd(std::string("tap ") + kAdClose);
    d.cmd("tap play_btn");
    d.cmd("settle");
    d.cmd("tap next_btn");
    ASSERT_EQ(d.cmd("settle 20000")["ok"], true);
    d.cmd("tap @Symbol9_91/d3");
    d.cmd("settle");
    d.cmd("tap @Symbol9_91/m3/view/mc");
    d.cmd("settle");
    d.cmd("tap @Symbol9_91/m3/view/pt1");
    d.cmd("settle");
    ASSERT_EQ(d.value("get eqipe_taken", "value"), true);
    d.cmd("wait 4321");
    ASSERT_EQ(d.cmd("event deactivate")["ok"], true);
    ASSERT_EQ(d.close(), 0);
  }
  const std::string recording = out.file("session.txt");
  const std::string copy = recording + ".store";
  std::string error;
  ASSERT_TRUE(frontend::copyStores(saves.path(), copy, error)) << error;
  ASSERT_TRUE(fs::exists(fs::path(copy) / "quovelt.json"));

  json saved;
  {
    Window w(saves.path());
    std::ofstream file(recording);
    frontend::SessionRecorder rec(w.d->stage(), w.d->sim().app, &w.d->sim().network,
                             [&](const std::string& l) { file << l << '\n'; });
    rec.raw("# recorded by a test");
    w.input->record(&rec);
    w.settle();
    if (w.clip(kAdClose)) w.click(kAdClose);
    w.click("loadbtn");  // Continue
    w.ask("wait 1500");
    ASSERT_EQ(w.ask("screen")["frame"], 4);
    // Keys and the mouse: the box's button, then the chest is opened and left mid-way.
    ASSERT_NO_FATAL_FAILURE(w.tabTo("@Symbol9_91/d4"));
    w.key(SDLK_RETURN);
    w.settle();
    w.ask("wait 700");
    w.click("@Symbol9_91/m4/view/mc");
    w.ask("wait 333.3");
    w.click("@Symbol9_91/m4/view/pt1");
    w.settle();
    w.click(kBack);
    w.settle();
    ASSERT_EQ(w.ask("clip Right_btn")["visible"], true);
    w.ask("wait 2500");
    w.key(SDLK_RIGHT);
    w.ask("wait 4000");
    w.d->sim().app.deactivate.emit();  // the window is closed: the game saves
    rec.finish();
    file.close();
    saved = w.ask("store")["device"];
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["button3_taken"], true);
    EXPECT_EQ(saved["eqipe_taken"], true);  // from the saves it began with
    EXPECT_EQ(saved["lastFrame"], 5);
  }

  // The recording is driver commands: touches at stage coordinates with the waits between.
  std::vector<std::string> rec = testsupport::lines(testsupport::readFile(recording));
  ASSERT_FALSE(rec.empty());
  EXPECT_EQ(rec.front(), "# recorded by a test");
  EXPECT_EQ(rec.back(), "store");
  int downs = 0, keys = 0;
  for (const std::string& l : rec) {
    downs += l.rfind("down ", 0) == 0;
    keys += l.rfind("event key ", 0) == 0;
  }
  EXPECT_GE(downs, 6);
  EXPECT_GE(keys, 3);

  // Played again on a copy of the saves: every key of the saved game is the same.
  TempDir replay;
  fs::copy(copy, replay.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  auto r = testsupport::runEscape({"--headless", "--store", replay.path(), "--script", recording});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> replies = testsupport::lines(r.out);
  ASSERT_FALSE(replies.empty());
  for (const std::string& l : replies) EXPECT_EQ(json::parse(l)["ok"], true) << l;
  json last = json::parse(replies.back());
  EXPECT_EQ(last["device"], saved);
}

// The recording's numbers read back as the very doubles the game had (a replay keeps to the
// same clock and the same points), and whole numbers read as they are.
TEST(RecordedSession, NumbersReadBackExactly) {
  for (double v : {400.0, 764.0, 0.0, 0.5, 290.1333333333333, 15848.372026000307, 1e-7, 1.0 / 3, 86400000.0})
    EXPECT_EQ(std::strtod(frontend::SessionRecorder::number(v).c_str(), nullptr), v) << frontend::SessionRecorder::number(v);
  EXPECT_EQ(frontend::SessionRecorder::number(400), "400");
  EXPECT_EQ(frontend::SessionRecorder::number(36.5), "36.5");
}

// A recording that carries its saves (the page's) holds each as one comment line that the
// replay script turns back into the saved text.
TEST(RecordedSession, SavesAreOneLineEach) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"{\"a\":1}", "#store quovelt {\"a\":1}"},
      {"two\nlines", "#store quovelt two\\nlines"},
      {"a \\n is not a newline", "#store quovelt a \\\\n is not a newline"},
      {"crlf\r\n", "#store quovelt crlf\\n"},
      {"", "#store quovelt "},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::SessionRecorder::storeLine("quovelt", c.text), c.line) << c.text;
}

// Bad recordings are refused in the window's options, before any window opens.
TEST(RecordedSession, RecordIsForTheWindowAndNeedsAWritableFile) {
  auto r = testsupport::runEscape({"--headless", "--record", "x.txt"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--record is for the window"), std::string::npos) << r.err;
  TempDir dir;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  r = testsupport::runEscape({"--store", dir.path(), "--record", dir.file("no/such/folder/rec.txt")}, "", 30);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
  // A short run in the window records its launch-time set-up and ends with `store`.
  r = testsupport::runEscape({"--store", dir.path(), "--record", dir.file("rec.txt"), "--run-for", "600"}, "", 30);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> rec = testsupport::lines(testsupport::readFile(dir.file("rec.txt")));
  ASSERT_GE(rec.size(), 3u);
  EXPECT_EQ(rec.front().rfind("# ", 0), 0u);
  EXPECT_EQ(rec.back(), "store");
  EXPECT_TRUE(fs::is_directory(dir.file("rec.txt.store")));
  auto replayed = testsupport::runEscape({"--headless", "--script", dir.file("rec.txt")});
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
}

}  // namespace
