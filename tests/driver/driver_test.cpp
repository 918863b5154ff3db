// The headless driver as a program: one JSON reply per command, errors that never stop it,
// relaunches on the same store, start-up failures, screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/driver.h"
#include "frontend/startup.h"
#include "render/renderer.h"
#include "shell/Game.h"
#include "support/driver_client.h"

namespace {

using nlohmann::json;
using testsupport::DriverClient;
using testsupport::TempDir;
namespace fs = std::filesystem;

// The splash ends on an interstitial ad over the menu; a player closes it.
constexpr const char* kAdClose = "^overlay/SimInterstitial/closeBtn";
void closeAd(DriverClient& d) {
  if (d.cmd(std::string("clip ") + kAdClose)["ok"] == true)
    ASSERT_EQ(d.value(std::string("tap ") + kAdClose, "hit"), kAdClose);
}

// Menu → introduction → scene "main", as a player: wait out the splash, Play, Next.
void playToMain(DriverClient& d) {
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  ASSERT_EQ(d.value("screen", "label"), "playpage");
  closeAd(d);
  ASSERT_EQ(d.value("tap play_btn", "hit"), "play_btn");
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  ASSERT_EQ(d.value("screen", "label"), "inst");
  ASSERT_EQ(d.value("tap next_btn", "hit"), "next_btn");
  ASSERT_EQ(d.cmd("settle 20000")["ok"], true);
  ASSERT_EQ(d.value("screen", "frame"), 4);
}

TEST(Driver, EveryLineGetsExactlyOneJsonObject) {
  TempDir dir;
  // Blank lines and comments get no reply; errors get one, and the run goes on.
  std::string script =
      "# start\n"
      "\n"
      "wait 100\n"
      "   \n"
      "fly to the moon\n"
      "wait 50\n"
      "clip no/such/clip\n"
      "screen\n";
  auto r = testsupport::runEscape({"--headless", "--store", dir.path()}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto out = testsupport::lines(r.out);
  ASSERT_EQ(out.size(), 5u) << r.out;
  std::vector<json> replies;
  for (auto& l : out) {
    json j = json::parse(l, nullptr, false);
    ASSERT_TRUE(j.is_object()) << l;
    replies.push_back(j);
  }
  EXPECT_EQ(replies[0], json::parse(R"({"ok":true,"t":100.0})"));
  EXPECT_EQ(replies[1]["ok"], false);
  EXPECT_NE(replies[1]["error"].get<std::string>().find("unknown command"), std::string::npos);
  EXPECT_DOUBLE_EQ(replies[2]["t"].get<double>(), 150);
  EXPECT_EQ(replies[3], json::parse(R"({"ok":false,"error":"no such clip"})"));
  EXPECT_EQ(replies[4]["ok"], true);
}

TEST(Driver, ScriptFileRunsLikeStandardInput) {
  TempDir dir;
  std::string script = dir.write("s.txt", "wait 40\n# note\nscreen\n");
  auto r = testsupport::runEscape({"--headless", "--script", script}, "wait 99999\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto out = testsupport::lines(r.out);
  ASSERT_EQ(out.size(), 2u) << r.out;
  EXPECT_EQ(json::parse(out[0])["t"], 40.0);
}

TEST(Driver, BadArgumentsAreRefusedAndTheRunGoesOn) {
  TempDir dir;
  DriverClient d(dir.path());
  const char* bad[] = {
      "wait",         "wait -5",          "wait 1e12",      "settle 1e12",          "wait soon",      "wait 1 2",        "settle x",
      "settle -1",    "touch 1",          "touch a b",      "tap",             "down",
      "up a b",       "give",             "give x",         "give 0",          "give 62",
      "set",          "set MyVar.score",  "set MyVar.score {bad", "get",       "get a b",
      "clip",         "text",             "find",           "screen 1",        "store now",
      "event",        "event sleep",      "event key xyz",  "event activate now",
      "network",      "network maybe",    "ext",            "ext nope calls",  "ext ads",
      "ext ads bogus", "ext rating fill", "ext ads event",  "ext ads event nonsense",
      "sounds loud",  "opened x",         "screenshot",     "quit now",        "get MyVar.noSuchField",
      "ext ads delay", "ext ads delay -1", "ext video delay 600001", "ext rating delay soon",
      "ext rating delay 5 6", "ext ads delay nan",       "record all",
  };
  for (const char* line : bad) {
    json r = d.cmd(line);
    EXPECT_EQ(r["ok"], false) << line << " -> " << r;
    ASSERT_TRUE(r["error"].is_string()) << line << " -> " << r;
    EXPECT_FALSE(r["error"].get<std::string>().empty()) << line;
    EXPECT_EQ(r.size(), 2u) << line << " -> " << r;
  }
  // Still alive and unchanged by all that.
  EXPECT_EQ(d.value("screen", "frame"), 1);
  EXPECT_DOUBLE_EQ(d.value("wait 0", "t").get<double>(), 0);
  EXPECT_TRUE(d.running());
}

// Numbers are decimal: a leading 0 is no octal and 0x no hex. A number that does not fit the
// field is refused rather than wrapped, and a last line the input cut off (no end of line) is
// refused rather than run half-written.
TEST(Driver, NumbersAreDecimalAndCutOrOverlongInputIsRefused) {
  TempDir dir;
  DriverClient d(dir.path());
  for (const char* line : {"wait 0x10", "settle 0x10", "touch 0x10 5", "ext ads delay 0x10",
                           "give 0x3", "event key 0x41", "wait 1e3x"}) {
    json r = d.cmd(line);
    EXPECT_EQ(r["ok"], false) << line << " -> " << r;
  }
  EXPECT_DOUBLE_EQ(d.value("wait 010", "t").get<double>(), 10);
  for (const char* line : {"set MyVar.stickCount 18446744073709551615", "set MyVar.stickCount 4294967295",
                           "set MyVar.score 2147483648", "set MyVar.MArr1 [\"\", 18446744073709551615]"}) {
    json r = d.cmd(line);
    EXPECT_EQ(r["ok"], false) << line << " -> " << r;
  }
  EXPECT_EQ(d.value("get MyVar.stickCount", "value"), 0);
  EXPECT_EQ(d.value("get MyVar.MArr1", "value"), json::parse(R"(["",1,2,3,4,5,6])"));
  playToMain(d);
  ASSERT_EQ(d.cmd("give 012")["ok"], true);
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  EXPECT_EQ(d.value("get MyVar.array", "value"), json::array({12}));
  EXPECT_EQ(d.value("get MyVar.stickCount", "value"), 0);

  auto r = testsupport::runEscape({"--headless"}, "wait 5\nwait 7");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto out = testsupport::lines(r.out);
  ASSERT_EQ(out.size(), 2u) << r.out;
  EXPECT_EQ(json::parse(out[0])["t"], 5.0);
  json cut = json::parse(out[1]);
  EXPECT_EQ(cut["ok"], false) << out[1];
  EXPECT_NE(cut.value("error", "").find("end of line"), std::string::npos) << out[1];
}

// One running copy of the game per save folder: a second one, window or driver, started on a
// folder that a running one holds says so in one line and stops, leaving the first one's save
// alone; once the first has ended the folder is free again.
TEST(Driver, ASecondCopyOnASaveFolderInUseSaysSoAndStops) {
  TempDir dir;
  {
    DriverClient first(dir.path());
    ASSERT_EQ(first.value("screen", "ok"), true);
    auto r = testsupport::runEscape({"--headless", "--store", dir.path()}, "screen\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("in use by another copy of the game"), std::string::npos) << r.err;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    r = testsupport::runEscape({"--store", dir.path(), "--run-for", "500"}, "", 30);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("in use by another copy of the game"), std::string::npos) << r.err;
    EXPECT_EQ(first.value("screen", "ok"), true) << "the first copy plays on";
  }
  DriverClient again(dir.path());
  EXPECT_EQ(again.value("screen", "ok"), true);
}

TEST(Driver, BadPathsSayWhy) {
  TempDir dir;
  DriverClient d(dir.path());
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  EXPECT_EQ(d.value("tap nothing_here", "error"), "no such clip");
  EXPECT_EQ(d.value("clip play_btn/nothing", "error"), "no such clip");
  EXPECT_EQ(d.value("clip ..", "error"), "no such clip");
  EXPECT_NE(d.value("clip play_btn//x", "error").get<std::string>().find("bad path"), std::string::npos);
  // The connectivity pop-up is hidden while online: a finger cannot reach it.
  EXPECT_EQ(d.value("tap popUp", "error"), "not visible");
  EXPECT_EQ(d.value("text play_btn", "error"), "not a text field");
}

TEST(Driver, RepliesHaveTheirShapes) {
  TempDir dir;
  DriverClient d(dir.path());
  json s = d.cmd("screen");
  EXPECT_EQ(s["ok"], true);
  EXPECT_EQ(s["frame"], 1);
  EXPECT_TRUE(s["lock"].is_boolean());

  json w = d.cmd("wait 1000");
  EXPECT_DOUBLE_EQ(w["t"].get<double>(), 1000);
  json st = d.cmd("settle");
  ASSERT_EQ(st["ok"], true) << st;
  // The splash holds 5 s before its animation.
  EXPECT_GE(st["waited"].get<double>(), 4000);
  EXPECT_DOUBLE_EQ(d.value("settle", "waited").get<double>(), 0);  // nothing left to wait for
  EXPECT_EQ(d.value("screen", "label"), "playpage");

  json c = d.cmd("clip play_btn");
  ASSERT_EQ(c["ok"], true) << c;
  for (const char* k : {"class", "frame", "label", "frames", "playing", "visible", "x", "y", "scaleX",
                        "scaleY", "alpha", "bounds", "armed", "glow"})
    EXPECT_TRUE(c.contains(k)) << k;
  EXPECT_TRUE(c["glow"].is_null());
  EXPECT_EQ(c["visible"], true);
  EXPECT_EQ(c["armed"], json::array({"press"}));
  EXPECT_EQ(c["bounds"].size(), 4u);

  json f = d.cmd("find Ads");
  EXPECT_EQ(f["paths"], json::array({"Ads"}));
  json t = d.cmd("tree");
  EXPECT_EQ(t["tree"]["class"], "Ads");
  EXPECT_TRUE(t["tree"]["children"].is_array());

  json g = d.cmd("get MyVar.bgf");
  ASSERT_EQ(g["ok"], true) << g;
  EXPECT_TRUE(g.contains("value"));

  json so = d.cmd("sounds");
  EXPECT_TRUE(so["played"].is_array());
  EXPECT_EQ(so["music"], false);
  EXPECT_EQ(d.value("opened", "urls"), json::array());
  json sto = d.cmd("store");
  EXPECT_TRUE(sto.contains("memory"));
  EXPECT_TRUE(sto.contains("device"));
  json calls = d.cmd("ext ads calls");
  EXPECT_TRUE(calls["calls"].is_array()) << calls;
  EXPECT_EQ(d.cmd("ext ads nofill")["ok"], true);
  EXPECT_EQ(d.cmd("network offline")["ok"], true);
  EXPECT_EQ(d.cmd("network online")["ok"], true);
  EXPECT_EQ(d.cmd("event activate")["ok"], true);

  // The interstitial at the end of the splash covers the menu until it is closed.
  EXPECT_EQ(d.value("tap play_btn", "hit"), "^overlay/SimInterstitial");
  EXPECT_EQ(d.value("screen", "label"), "playpage");
  closeAd(d);
  json tap = d.cmd("tap play_btn");
  EXPECT_EQ(tap["hit"], "play_btn");
  EXPECT_EQ(d.value("sounds", "played"), json::array({"button"}));
  EXPECT_EQ(d.value("sounds", "played"), json::array());  // since the last ask
  // A touch on nothing that listens still reports what it hit, or null off the stage.
  EXPECT_TRUE(d.value("touch -50 -50", "hit").is_null());
}

TEST(Driver, SettleGivesUpAfterMax) {
  TempDir dir;
  DriverClient d(dir.path());
  // The splash's 5 s hold is pending: 100 ms cannot settle it.
  EXPECT_EQ(d.cmd("settle 100"), json::parse(R"({"ok":false,"error":"timeout"})"));
  double t = d.value("wait 0", "t").get<double>();
  EXPECT_GE(t, 100);
  EXPECT_LT(t, 200);
  EXPECT_EQ(d.cmd("settle 0")["error"], "timeout");
}

// A click control (the ad's close button) acts when the finger is lifted over it; down and up
// are the two halves of a tap.
TEST(Driver, DownAndUpAreTheTwoHalvesOfATap) {
  TempDir dir;
  DriverClient d(dir.path());
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  const std::string close = kAdClose;
  ASSERT_EQ(d.cmd("clip " + close)["ok"], true);
  EXPECT_EQ(d.value("down " + close, "hit"), close);
  EXPECT_EQ(d.cmd("clip " + close)["ok"], true);  // still up: nothing happens on the press
  EXPECT_EQ(d.value("up " + close, "hit"), close);
  EXPECT_EQ(d.value("clip " + close, "error"), "no such clip");  // closed on the release

  // Play acts on the press alone.
  EXPECT_EQ(d.value("down play_btn", "hit"), "play_btn");
  EXPECT_EQ(d.value("sounds", "played"), json::array({"button"}));
  EXPECT_EQ(d.value("touch 400 -100", "hit"), nullptr);  // lifting off the stage
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  EXPECT_EQ(d.value("screen", "label"), "inst");
}

TEST(Driver, AppEventsAndExtensionsAnswer) {
  TempDir dir;
  DriverClient d(dir.path());
  EXPECT_EQ(d.cmd("event invoke"), json::parse(R"({"ok":true})"));
  EXPECT_EQ(d.cmd("event key 13"), json::parse(R"({"ok":true,"key":13})"));
  EXPECT_EQ(d.cmd("event deactivate")["ok"], true);
  EXPECT_EQ(d.cmd("event activate")["ok"], true);
  EXPECT_TRUE(d.running());
  for (const char* ext : {"ads", "video", "rating"}) {
    json c = d.cmd(std::string("ext ") + ext + " calls");
    EXPECT_EQ(c["ok"], true) << ext;
    EXPECT_TRUE(c["calls"].is_array()) << ext;
    // Asked again: only what came since.
    EXPECT_EQ(d.value(std::string("ext ") + ext + " calls", "calls"), json::array()) << ext;
    EXPECT_EQ(d.cmd(std::string("ext ") + ext + " unsupported")["ok"], true) << ext;
    EXPECT_EQ(d.cmd(std::string("ext ") + ext + " supported")["ok"], true) << ext;
  }
  EXPECT_EQ(d.cmd("ext ads event received")["ok"], true);
}

// A phone's platform delivers activate at launch: keep-awake is on from the splash on, and the
// return handler that runs with it starts no music before a game is under way.
TEST(Driver, LaunchDeliversActivateWithoutStartingMusic) {
  std::string error;
  auto d = app::Driver::create({ESCAPE_ASSETS, "", "", ""}, error);
  ASSERT_NE(d, nullptr) << error;
  platform::SimServices& sim = d->sim();
  EXPECT_TRUE(sim.app.keepAwake());
  EXPECT_TRUE(sim.audio.history().empty());
  EXPECT_FALSE(sim.audio.musicPlaying());
  auto ask = [&](const std::string& line) { return json::parse(d->handle(line)); };
  EXPECT_EQ(ask("get Ads.timedeactive")["value"], false);
  // The splash runs on to the menu as always, in silence.
  ASSERT_EQ(ask("settle")["ok"], true);
  EXPECT_EQ(ask("screen")["label"], "playpage");
  EXPECT_FALSE(sim.audio.musicPlaying());
  for (const auto& p : sim.audio.history()) EXPECT_NE(p.name, "bgSound");
  EXPECT_TRUE(sim.app.keepAwake());
}

// The launches the rating prompt has counted, from its file beside the save (0 when it has
// none yet).
int ratingLaunches(const TempDir& dir) {
  json state = json::parse(testsupport::readFile(dir.file("rating-prompt.json")), nullptr, false);
  if (!state.is_object() || !state.contains("launches")) return 0;
  return state["launches"].get<int>();
}

// The rating prompt's launch count from its file is believed only within a sane bound: a
// hand-edited count at the top of the integers neither wraps negative nor sticks there.
TEST(Driver, RatingLaunchCountFromItsFileStaysWithinItsBound) {
  for (int64_t stored : {int64_t(2147483647), int64_t(-5), int64_t(1000001)}) {
    SCOPED_TRACE(stored);
    TempDir dir;
    dir.write("rating-prompt.json", json({{"launches", stored}, {"firstLaunch", 0.0}}).dump());
    DriverClient d(dir.path());
    EXPECT_EQ(d.value("wait 10", "ok"), true);
    EXPECT_EQ(d.close(), 0);
    EXPECT_EQ(ratingLaunches(dir), 1);
    EXPECT_NE(d.log().find("launches"), std::string::npos) << d.log();
  }
  TempDir dir;
  dir.write("rating-prompt.json", json({{"launches", 1000000}, {"firstLaunch", 0.0}}).dump());
  DriverClient d(dir.path());
  EXPECT_EQ(d.close(), 0);
  EXPECT_EQ(ratingLaunches(dir), 1000000);
}

// A phone's system delivers invoke when it launches the app, and the game reports each launch
// to the rating prompt; told 0, 3, 0, the prompt shows itself on the third launch.
TEST(Driver, EveryLaunchIsReportedAndTheRatingPromptShowsOnTheThird) {
  const std::string dialog = "clip ^overlay/SimRatingDialog";
  TempDir dir;
  for (int launch = 1; launch <= 3; ++launch) {
    DriverClient d(dir.path());
    ASSERT_EQ(d.cmd("wait 1000")["ok"], true);  // past the extension's answer delay
    EXPECT_EQ(d.value(dialog, "ok"), launch == 3) << "launch " << launch;
    EXPECT_EQ(ratingLaunches(dir), launch);
    EXPECT_EQ(d.close(), 0);
  }

  // `event invoke` is the system bringing the app up again: it counts as a launch too.
  TempDir fresh;
  DriverClient d(fresh.path());
  for (int invoked = 1; invoked <= 2; ++invoked) {
    ASSERT_EQ(d.cmd("wait 1000")["ok"], true);
    EXPECT_EQ(d.value(dialog, "ok"), false) << "launches reported: " << invoked;
    ASSERT_EQ(d.cmd("event invoke")["ok"], true);
  }
  ASSERT_EQ(d.cmd("wait 1000")["ok"], true);
  EXPECT_EQ(d.value(dialog, "ok"), true);
  EXPECT_EQ(ratingLaunches(fresh), 3);
}

// The simulated extensions answer after the delay of the settings file, or of `ext NAME delay`.
TEST(Driver, ExtensionDelayIsSetPerExtension) {
  std::string error;
  auto d = app::Driver::create({ESCAPE_ASSETS, "", "", ""}, error);
  ASSERT_NE(d, nullptr) << error;
  auto ask = [&](const std::string& line) { return json::parse(d->handle(line)); };
  const double built = d->sim().settings.simDelayMs;
  std::map<std::string, double> expected{{"ads", built}, {"video", built}, {"rating", built}};
  for (auto [name, ms] : std::vector<std::pair<std::string, std::string>>{{"ads", "0"}, {"video", "1250.5"}, {"rating", "600000"}}) {
    EXPECT_EQ(ask("ext " + name + " delay " + ms), json::parse(R"({"ok":true})")) << name;
    expected[name] = std::stod(ms);
    for (const auto& [n, want] : expected)  // that one only
      EXPECT_DOUBLE_EQ(d->sim().extension(n)->delay(), want) << "after setting " << name << ": " << n;
  }

  // The rating prompt, due on the third launch, shows only once its delay has run.
  TempDir dir;
  DriverClient c(dir.path());
  const std::string dialog = "clip ^overlay/SimRatingDialog";
  ASSERT_EQ(c.cmd("ext rating delay 3000")["ok"], true);
  ASSERT_EQ(c.cmd("event invoke")["ok"], true);
  ASSERT_EQ(c.cmd("event invoke")["ok"], true);
  ASSERT_EQ(c.cmd("wait 2900")["ok"], true);
  EXPECT_EQ(c.value(dialog, "ok"), false);
  ASSERT_EQ(c.cmd("wait 200")["ok"], true);
  EXPECT_EQ(c.value(dialog, "ok"), true);
}

TEST(Driver, PlayAndNextReachTheFirstScene) {
  TempDir dir;
  DriverClient d(dir.path());
  playToMain(d);
  json s = d.cmd("screen");
  EXPECT_EQ(s, json::parse(R"({"ok":true,"frame":4,"label":"main","lock":false})"));
}

// The driver's hooks into the game: fields read and written as JSON, items given as a pickup
// spot gives them, text fields read as shown.
TEST(Driver, FieldsTextsAndItems) {
  TempDir dir;
  DriverClient d(dir.path());
  EXPECT_EQ(d.value("get MyVar.MArr1", "value"), json::parse(R"(["",1,2,3,4,5,6])"));  // "" placeholder
  EXPECT_EQ(d.cmd("set MyVar.stickCount 3")["ok"], true);
  EXPECT_EQ(d.value("get MyVar.stickCount", "value"), 3);
  EXPECT_EQ(d.cmd("set MyVar.stickCount \"three\"")["ok"], false);  // the field keeps its type
  EXPECT_EQ(d.value("get MyVar.stickCount", "value"), 3);
  EXPECT_EQ(d.value("get Ads.score", "value"), 0);

  playToMain(d);
  EXPECT_EQ(d.value("text tmt/timer_txt", "text"), "00:00");
  EXPECT_EQ(d.value("get MyVar.array", "value"), json::array());
  EXPECT_EQ(d.cmd("give 1")["ok"], true);
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  EXPECT_EQ(d.value("get MyVar.array", "value"), json::array({1}));

  // The whole record at once holds every field as get gives it.
  EXPECT_EQ(d.cmd("set MyVar.open9 true")["ok"], true);
  json record = d.value("record", "record");
  ASSERT_TRUE(record.is_object());
  for (const char* f : {"array", "MArr1", "stickCount", "open9", "lastFrame", "ZoomCount", "TopCount"})
    EXPECT_TRUE(record.contains(f)) << f;
  for (const auto& [name, value] : record.items())
    EXPECT_EQ(value, d.value("get MyVar." + name, "value")) << name;
  EXPECT_EQ(record["open9"], true);
  EXPECT_FALSE(record.contains("score"));  // the shell's fields are not the record's
}

TEST(Driver, RelaunchOnTheSameStoreSeesWhatWasSaved) {
  TempDir dir;
  {
    DriverClient d(dir.path());
    playToMain(d);
    // Leaving the app saves the game.
    ASSERT_EQ(d.cmd("event deactivate")["ok"], true);
    json st = d.cmd("store");
    ASSERT_TRUE(st["device"].is_object()) << st;
    EXPECT_EQ(st["device"]["lastFrame"], 4);
    EXPECT_EQ(d.cmd("quit")["ok"], true);
    EXPECT_EQ(d.close(), 0);
  }
  DriverClient again(dir.path());
  json st = again.cmd("store");
  ASSERT_TRUE(st["device"].is_object()) << st;
  EXPECT_EQ(st["device"]["lastFrame"], 4);
  ASSERT_EQ(again.cmd("settle")["ok"], true);
  // The menu offers Continue.
  EXPECT_EQ(again.value("clip loadbtn", "armed"), json::array({"click"}));
}

TEST(Driver, QuitSendsNoAppEventSoNothingNewIsSaved) {
  TempDir dir;
  {
    DriverClient d(dir.path());
    playToMain(d);
    json r = d.cmd("quit");
    EXPECT_EQ(r, json::parse(R"({"ok":true})"));
    // The run is over: the process ends without waiting for more input.
    EXPECT_EQ(d.cmd("screen")["ok"], false);
  }
  DriverClient again(dir.path());
  EXPECT_TRUE(again.value("store", "device").is_null());
}

TEST(Driver, BackKeyLeavesTheAppAndSaves) {
  TempDir dir;
  {
    DriverClient d(dir.path());
    playToMain(d);
    EXPECT_EQ(d.cmd("event key back")["ok"], true);
    EXPECT_EQ(d.close(), 0);
  }
  DriverClient again(dir.path());
  EXPECT_EQ(again.value("store", "device")["lastFrame"], 4);
}

TEST(Driver, ScreenshotWritesAPngOfTheStage) {
  TempDir dir;
  DriverClient d(dir.path());
  ASSERT_EQ(d.cmd("settle")["ok"], true);
  std::string file = dir.file("menu.png");
  json r = d.cmd("screenshot " + file);
  ASSERT_EQ(r["ok"], true) << r;
  std::string png = testsupport::readFile(file);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
  };
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(16), 800u);
  EXPECT_EQ(be32(20), 480u);
  EXPECT_EQ(d.value("screenshot " + dir.file("no/such/folder/x.png"), "ok"), false);
}

// Where the assets come from: --assets, then $ESCAPE_ASSETS, then beside the program (an
// installed copy: bin/escape with share/escape/assets), then the source tree. Each place is
// shown to be used by putting a broken copy of the assets there.
TEST(Driver, AssetsAreFoundByOptionEnvironmentAndBesideTheProgram) {
  TempDir dir;
  auto brokenCopy = [&](const fs::path& where, const std::string& tag) {
    fs::create_directories(where.parent_path());
    fs::copy(ESCAPE_ASSETS, where, fs::copy_options::recursive);
    std::ofstream(where / "content" / ("zz_" + tag + ".json")) << "{ not json";
  };
  fs::path installed = fs::path(dir.path()) / "prefix";
  fs::create_directories(installed / "bin");
  fs::copy_file(ESCAPE_BIN, installed / "bin" / "escape");
  brokenCopy(installed / "share" / "escape" / "assets", "installed");
  brokenCopy(fs::path(dir.path()) / "env-assets", "env");
  brokenCopy(fs::path(dir.path()) / "opt-assets", "option");

  auto run = [&](const std::string& bin, std::vector<std::string> args) {
    std::string cmd;
    for (auto& a : args) cmd += " '" + a + "'";
    std::string out = dir.file("out.txt");
    int rc = std::system((bin + cmd + " --headless </dev/null >/dev/null 2>'" + out + "'").c_str());
    return std::make_pair(rc, testsupport::readFile(out));
  };
  std::string bin = (installed / "bin" / "escape").string();
  unsetenv("ESCAPE_ASSETS");
  auto [rc1, err1] = run(bin, {});
  EXPECT_NE(rc1, 0);
  EXPECT_NE(err1.find("zz_installed.json"), std::string::npos) << err1;

  setenv("ESCAPE_ASSETS", (fs::path(dir.path()) / "env-assets").c_str(), 1);
  auto [rc2, err2] = run(bin, {});
  EXPECT_NE(err2.find("zz_env.json"), std::string::npos) << err2;
  auto [rc3, err3] = run(bin, {"--assets", (fs::path(dir.path()) / "opt-assets").string()});
  EXPECT_NE(err3.find("zz_option.json"), std::string::npos) << err3;
  unsetenv("ESCAPE_ASSETS");

  // The program in the build tree falls back on the source tree's assets and starts.
  auto [rc4, err4] = run(ESCAPE_BIN, {});
  EXPECT_EQ(rc4, 0) << err4;
}

// docs/driver-example.md: every `> command` line is followed by the reply the driver gives.
TEST(Driver, DocumentedSessionHolds) {
  std::string doc = testsupport::readFile((fs::path(ESCAPE_ASSETS).parent_path() / "docs" / "driver-example.md").string());
  ASSERT_FALSE(doc.empty());
  TempDir dir;
  DriverClient d(dir.path());
  auto all = testsupport::lines(doc);
  int checked = 0;
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i].rfind("> ", 0) != 0) continue;
    std::string command = all[i].substr(2);
    json expected = json::parse(all[i + 1], nullptr, false);
    ASSERT_FALSE(expected.is_discarded()) << "no reply under `" << command << "` in the document";
    EXPECT_EQ(d.cmd(command), expected) << command;
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

// The settings file is read as the window reads it: a file that is too large, a folder or a
// missing file each stop start-up with one line that says which, and a long bad value is cut
// short in that line.
TEST(Driver, SettingsFileProblemsSayWhatIsWrongInOneShortLine) {
  TempDir dir;
  struct Case {
    std::string file, says;
  };
  std::string huge = "{\"walkthroughUrl\": \"" + std::string(5u << 20, 'a');  // 5 MiB, never closed
  const std::vector<Case> cases = {
      {dir.write("huge.json", huge), "larger than 1 MiB"},
      {"/dev/zero", "not a regular file"},
      {dir.write("longkey.json", "{\"" + std::string(100000, 'k') + "\": 1}"), "unknown key"},
      {dir.path(), "is a folder"},
      {dir.file("missing.json"), "No such file or directory"},
      {dir.write("long.json", "{\"walkthroughUrl\": \"ftp://" + std::string(100000, 'x') + "\"}"),
       "key \"walkthroughUrl\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto r = testsupport::runEscape({"--headless", "--settings", c.file}, "screen\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 400);
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err.substr(0, 400);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 400);
    EXPECT_LT(r.err.size(), 400u + c.file.size()) << r.err.substr(0, 400);
  }
}

TEST(Driver, StartupProblemsStopWithOneMessage) {
  TempDir dir;
  // A settings file with a value of the wrong kind names the file.
  std::string settings = dir.write("settings.json", R"({"bannerUnitId": 42})");
  auto r = testsupport::runEscape({"--headless", "--settings", settings}, "screen\n");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find("settings.json"), std::string::npos) << r.err;

  // A broken content file: copy the assets and spoil one file.
  fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
  std::ofstream(assets / "content" / "zz_broken.json") << R"({"symbols": [{"name": "Broken", "frames": 0}]})";
  r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find("zz_broken.json"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Broken"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

  r = testsupport::runEscape({"--headless", "--bogus"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--bogus"), std::string::npos);
  r = testsupport::runEscape({"--headless", "--assets", dir.file("nowhere")});
  EXPECT_NE(r.exitCode, 0);
}

// Art that cannot be drawn is reported, not only left out: a missing font at start-up, a
// missing picture once, the first time a draw needs it.
// A PNG of w x h pixels.
void writePng(const fs::path& file, int w, int h) {
  render::Canvas c(w, h);
  std::vector<uint8_t> png = render::encodePng(c);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// Puts a picture into the shell's own art in a copy of the assets.
void placePicture(const fs::path& assets, const std::string& src) {
  fs::path shell = assets / "content" / "shell.json";
  json content = json::parse(testsupport::readFile(shell.string()));
  bool placed = false;
  for (json& symbol : content["symbols"])
    if (symbol["name"] == "Ads") {
      symbol["art"].push_back(json::parse(R"({"shapes": [{"type": "image", "box": [0, 0, 40, 40], "src": ")" + src +
                                          R"("}]})"));
      placed = true;
    }
  ASSERT_TRUE(placed);
  std::ofstream(shell) << content.dump(1);
}

TEST(Driver, MissingFontAndPicturesAreLogged) {
  TempDir dir;
  auto count = [](const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  // The shipped assets have all they need: nothing to report.
  auto r = testsupport::runEscape({"--headless"}, "screenshot " + dir.file("whole.png") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;

  fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
  fs::remove(assets / "fonts" / "DejaVuSans.ttf");
  r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(count(r.err, "fonts/DejaVuSans.ttf"), 1) << r.err;
  EXPECT_EQ(json::parse(r.out, nullptr, false)["ok"], true) << r.out;  // the game plays on

  // The shell's background shows a picture. One that is there and decodes is drawn; one that
  // goes missing after start-up is logged once, at the first draw that needs it.
  fs::copy_file(ESCAPE_ASSETS "/fonts/DejaVuSans.ttf", assets / "fonts" / "DejaVuSans.ttf");
  fs::create_directories(assets / "pictures");
  writePng(assets / "pictures" / "lost.png", 8, 8);
  placePicture(assets, "pictures/lost.png");
  DriverClient d("", {"--assets", assets.string()});
  ASSERT_EQ(d.value("screen", "ok"), true) << d.log();
  fs::remove(assets / "pictures" / "lost.png");
  EXPECT_EQ(d.value("screenshot " + dir.file("a.png"), "ok"), true);
  EXPECT_EQ(d.value("wait 100", "ok"), true);
  EXPECT_EQ(d.value("screenshot " + dir.file("b.png"), "ok"), true);
  d.close();
  EXPECT_EQ(count(d.log(), "pictures/lost.png"), 1) << d.log();
  EXPECT_EQ(count(d.log(), "DejaVuSans"), 0) << d.log();
}

// A copy of the assets in `dir` whose shell draws the picture pictures/p.png (not made yet).
fs::path assetsWithPicture(const TempDir& dir) {
  fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
  fs::create_directories(assets / "pictures");
  placePicture(assets, "pictures/p.png");
  return assets;
}

// Every picture the content names is checked at start-up, not first when it is drawn: one that
// is missing, does not decode, is larger than a picture may be, or lies outside the assets
// folder (through a link) stops start-up with one line naming the file, the symbol and the
// picture.
TEST(Driver, PicturesAreCheckedAtStartUp) {
  TempDir dir;
  const fs::path assets = assetsWithPicture(dir);
  fs::path pic = assets / "pictures" / "p.png";
  struct Case {
    std::string what, says;
    std::function<void()> make;
  };
  const std::vector<Case> cases = {
      {"missing", "cannot be read", [&] { fs::remove(pic); }},
      {"not a picture", "does not decode", [&] { std::ofstream(pic) << "GIF? no, just text"; }},
      {"too large", "pixels", [&] { writePng(pic, 5000, 4); }},
      {"outside the assets", "outside the assets folder",
       [&] {
         writePng(dir.file("elsewhere.png"), 4, 4);
         fs::create_symlink(dir.file("elsewhere.png"), pic);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(pic);
    c.make();
    auto r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    for (const std::string& part : {std::string("content/shell.json"), std::string("symbol Ads"),
                                    std::string("pictures/p.png"), c.says})
      EXPECT_NE(r.err.find(part), std::string::npos) << part << " in " << r.err;
  }
  fs::remove(pic);
  writePng(pic, 16, 16);
  auto r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(json::parse(r.out, nullptr, false)["ok"], true) << r.out;
}

// The page loads the content in steps between its frames: the library is whole and checked
// (the game may start) before the pictures are, each content file is a step of its own, and a
// picture that does not decode still ends the loading with the message start-up gives.
TEST(Driver, ContentLoadedInStepsIsCheckedBeforeItsPicturesAndFailsAsStartUpDoes) {
  TempDir dir;
  const fs::path assets = assetsWithPicture(dir);
  const size_t files = frontend::contentFiles(assets.string()).size();
  ASSERT_GT(files, 1u);
  rt::ClassRegistry classes;
  game::registerClasses(classes);
  for (bool good : {true, false}) {
    SCOPED_TRACE(good ? "a good picture" : "a picture that does not decode");
    if (good) writePng(assets / "pictures" / "p.png", 16, 16);
    else std::ofstream(assets / "pictures" / "p.png") << "not a picture";
    rt::Library lib;
    frontend::ContentLoading loading(assets.string(), classes, lib);
    size_t steps = 0, stepsWhenChecked = 0;
    for (bool more = true; more;) {
      more = loading.step();
      ++steps;
      if (loading.checked() && !stepsWhenChecked) stepsWhenChecked = steps;
      EXPECT_EQ(loading.done(), !more);
    }
    EXPECT_GT(stepsWhenChecked, files) << "one step a file, then the check";
    EXPECT_LT(stepsWhenChecked, steps) << "the pictures come after the check";
    rt::Library whole;
    std::string error;
    const bool loaded = frontend::loadContent(assets.string(), classes, whole, error);
    EXPECT_EQ(loaded, good);
    EXPECT_EQ(loading.failed(), !good);
    EXPECT_EQ(loading.error(), error);
    if (!good) EXPECT_NE(error.find("pictures/p.png"), std::string::npos) << error;
    EXPECT_EQ(lib.symbols().size(), whole.symbols().size());
  }
}

TEST(Driver, ContentThatRenamesAnInstanceTheCodeLooksUpIsRefused) {
  struct Case {
    std::string symbol, instance, path, reached;
  };
  const std::vector<Case> cases = {
      {"TmtClock", "timer_txt", "tmt/timer_txt", "tmt"},               // the game clock's text
      {"InvContent", "nn34", "pannals/content/nn34", "pannals/content"},  // the last slot marker
      {"item_icons", "gtxt", "pannals/content/md42/gtxt", "pannals/content/md42"},  // a stacked item's count
      {"InvContent", "md61", "pannals/content/md61", "pannals/content"},  // the last item's clip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TempDir dir;
    fs::path assets = fs::path(dir.path()) / "assets";
    fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
    int renamed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "content")) {
      if (entry.path().extension() != ".json") continue;
      json content = json::parse(testsupport::readFile(entry.path().string()));
      bool changed = false;
      for (json& symbol : content["symbols"]) {
        if (symbol["name"] != c.symbol || !symbol.contains("children")) continue;
        for (json& child : symbol["children"])
          if (child.value("name", "") == c.instance) {
            child["name"] = c.instance + "_old";
            changed = true;
            ++renamed;
          }
      }
      if (changed) std::ofstream(entry.path()) << content.dump(1);
    }
    ASSERT_EQ(renamed, 1);
    auto r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty()) << r.out;
    for (const std::string& part : std::vector<std::string>{"content/shell.json", "symbol Ads", "\"" + c.path + "\"",
                                    "\"" + c.symbol + "\"", "\"" + c.reached + "\"", "\"" + c.instance + "\""})
      EXPECT_NE(r.err.find(part), std::string::npos) << part << " in " << r.err;
  }
}

// Labels the views' code shows or plays are declared by their classes, so content that renames
// one stops start-up naming the file, the symbol and the label, instead of a view that would stay
// on frame 1 with its flag set and nothing armed.
TEST(Driver, ContentWithoutALabelTheCodeJumpsToIsRefused) {
  struct Case {
    std::string file, symbol, label;
  };
  const std::vector<Case> cases = {
      {"scenes/main.json", "wqSymbol7_140", "s1"},  // a thumbnail row: the chest, open
      {"scenes/f1.json", "uiSymbol11_599", "dd"},   // a close-up: the music box's last sequence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    TempDir dir;
    fs::path assets = fs::path(dir.path()) / "assets";
    fs::copy(ESCAPE_ASSETS, assets, fs::copy_options::recursive);
    fs::path file = assets / "content" / c.file;
    json content = json::parse(testsupport::readFile(file.string()));
    int renamed = 0;
    for (json& symbol : content["symbols"])
      if (symbol["name"] == c.symbol && symbol.contains("labels") && symbol["labels"].contains(c.label)) {
        symbol["labels"][c.label + "_old"] = symbol["labels"][c.label];
        symbol["labels"].erase(c.label);
        ++renamed;
      }
    ASSERT_EQ(renamed, 1);
    std::ofstream(file) << content.dump(1);
    auto r = testsupport::runEscape({"--headless", "--assets", assets.string()}, "screen\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.out.empty()) << r.out;
    for (const std::string& part : {"content/" + c.file, "symbol " + c.symbol, "label \"" + c.label + "\""})
      EXPECT_NE(r.err.find(part), std::string::npos) << part << " in " << r.err;
  }
}

}  // namespace

namespace {

// The window itself, on SDL's dummy video and audio drivers: it starts with no configuration
// but a store folder, plays on the real clock and leaves as a closed window does.
// Where no window can be opened (no display, as over a remote shell) the window ends at once
// with one line that says so and how to play instead, rather than playing unseen on an
// offscreen video driver; ./play says the same before it builds anything.
TEST(Desktop, WithoutADisplayTheWindowAndPlaySayHowToPlayInstead) {
  struct Saved {
    std::string name;
    bool had;
    std::string value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = getenv(name);
    saved.push_back({name, v != nullptr, v ? v : ""});
    unsetenv(name);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir dir;
  auto r = testsupport::runEscape({"--store", dir.path()}, "", 15);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("no window can be opened"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("./play --web"), std::string::npos) << r.err;

  // The script, from the source tree, before it builds anything.
  fs::path root = fs::path(ESCAPE_ASSETS).parent_path();
  std::string out = dir.file("play.out");
  int status = std::system(("timeout 20 bash " + (root / "play").string() + " > " + out + " 2>&1").c_str());
  std::string said = testsupport::readFile(out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << ": " << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no window can be opened"), std::string::npos) << said;
  EXPECT_NE(said.find("./play --web"), std::string::npos) << said;

  for (const Saved& s : saved)
    if (s.had) setenv(s.name.c_str(), s.value.c_str(), 1);
}

TEST(Desktop, WindowStartsAndLeavesCleanlyWithoutADisplay) {
  TempDir dir;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto r = testsupport::runEscape({"--store", dir.path(), "--run-for", "1200"}, "", 30);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
  // Still on the splash: leaving before the first scene saves nothing.
  EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "quovelt.json"));
  // The window is a launch like any other: the rating prompt has counted it.
  EXPECT_EQ(ratingLaunches(dir), 1);

  r = testsupport::runEscape({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("--headless"), std::string::npos);
}

}  // namespace
