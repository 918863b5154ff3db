/*
 * Turns a player's steps into command lines and judges the JSON replies. GameDriver's commands
 * leave through the virtual send(), so the same steps work on whatever game stands behind it, and
 * cmd() adds the check that the reply is ok. Taps go through tapReply(), by finger or keyboard,
 * and tapLanded() compares the clip reached with the path asked for. Longer walks build on shorter
 * ones: newGame() starts with toMenu() and select() with tapInBar(), and a fatal failure in the
 * inner walk ends the outer one.
 */
#include "support/game_driver.h"

#include <algorithm>

#include "app/driver.h"

namespace testsupport {

namespace {
// The foot of the bar's window in stage units (the pages of item clips scroll behind it).
constexpr double kBarBottom = 432;

// The size check must come first: for a shorter `s` the unsigned subtraction would wrap round.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool tapLanded(const std::string& path, const json& hit, Landing landing) {
  if (!hit.is_string()) return false;
  const std::string got = hit.get<std::string>();
  if (got == path) return true;
  if (landing == Landing::Exactly) return false;
  const std::string last = path.substr(path.find_last_of('/') + 1);
  if (last.empty()) return false;
  // A last segment that names a class, an overlay or an index: the driver's path cannot say it
  // the same way, so any clip reached counts.
  if (last[0] == '@' || last[0] == '#' || last[0] == '^') return true;
  const bool plain = path.find_first_of("@#^") == std::string::npos;
  // A path such as ^overlay/SimRatingDialog/laterBtn is matched by "laterBtn" alone, as the whole
  // hit or after a slash, so a clip called xlaterBtn does not pass.
  const bool itself = plain ? got == path : got == last || endsWith(got, "/" + last);
  if (itself) return true;
  if (landing != Landing::Inside) return false;
  // rfind from position 0 tests for a prefix only. The added slash keeps a tap on a/d1 from
  // accepting a/d10.
  return plain ? got.rfind(path + "/", 0) == 0
               : got.rfind(last + "/", 0) == 0 || got.find("/" + last + "/") != std::string::npos;
}

json GameDriver::cmd(const std::string& line) {
  json r = send(line);
  // The failure is not fatal: the test goes on and the caller still gets the reply.
  EXPECT_TRUE(r.value("ok", false)) << where << (where.empty() ? "" : ": ") << line << " -> " << r.dump();
  return r;
}

std::string GameDriver::label() {
  json l = cmd("screen")["label"];
  return l.is_string() ? l.get<std::string>() : "";
}

void GameDriver::wait(double ms) { cmd("wait " + std::to_string(ms)); }

json GameDriver::tapReply(const std::string& path) { return keyboard ? keyTap(*this, path) : send("tap " + path); }

// Asks first which clip a tap would reach, then walks the focus ring there, reading the focus
// again from each key's reply instead of trusting a count.
json keyTap(GameDriver& g, const std::string& path) {
  auto error = [](const std::string& e) { return json{{"ok", false}, {"error", e}}; };
  json h = g.send("hit " + path);
  if (!h.value("ok", false)) return h;
  const json target = h["hit"];
  if (!target.is_string()) return json{{"ok", true}, {"hit", nullptr}};  // a finger would reach nothing either
  json f = g.send("focus");
  if (!f.value("ok", false)) return f;
  std::vector<std::string> places;
  for (const json& p : f["places"]) places.push_back(p.get<std::string>());
  auto indexOf = [&](const json& clip) {
    auto it = clip.is_string() ? std::find(places.begin(), places.end(), clip.get<std::string>()) : places.end();
    return it == places.end() ? -1L : long(it - places.begin());
  };
  const long want = indexOf(target);
  if (want < 0) return error("the focus ring does not reach " + target.get<std::string>() + " (a tap on " + path + ")");
  const long n = long(places.size());
  json on = f["focus"];
  // A lap and the press that shows the ring.
  for (long presses = 0; presses <= n + 1 && on != target; ++presses) {
    const long at = indexOf(on);
    // Presses forward to the target, wrapping past the end: with 5 places, from 4 to 1 is (1 - 4 +
    // 5) % 5 = 2, against 3 back, so Tab. With no known place the ring counts as standing just
    // before the first one.
    const long ahead = at < 0 ? want + 1 : (want - at + n) % n;
    on = g.send(ahead <= n - ahead ? "key tab" : "key shift+tab")["focus"];
  }
  if (on != target) return error("Tab does not bring the ring to " + target.get<std::string>() + "; it stands on " + on.dump());
  json enter = g.send("key enter");
  if (!enter.value("ok", false)) return enter;
  return json{{"ok", true}, {"hit", target}};
}

void GameDriver::tap(const std::string& path, Landing landing) {
  json hit = tapHit(path);
  EXPECT_TRUE(tapLanded(path, hit, landing)) << where << (where.empty() ? "" : ": ") << "tap " << path
                                            << " landed on " << hit.dump();
}

void GameDriver::toMenu() {
  wait(kSplashMs);
  // Only there when the splash had one ready, or on the third launch.
  if (send("clip ^overlay/SimInterstitial/closeBtn").value("visible", false))
    tap("^overlay/SimInterstitial/closeBtn", Landing::OnIt);
  if (send("clip ^overlay/SimRatingDialog").value("visible", false))
    tap("^overlay/SimRatingDialog/laterBtn", Landing::OnIt);
  ASSERT_EQ(label(), "playpage") << where << ": the splash does not lead to the menu";
}

void GameDriver::newGame() {
  ASSERT_NO_FATAL_FAILURE(toMenu());
  tap("play_btn");
  wait(1000);
  tap("next_btn");
  wait(400);
  ASSERT_EQ(label(), "main") << where << ": Play and Next do not lead to scene \"main\"";
}

void GameDriver::tapInBar(int id) {
  for (int tries = 0; tries < 16; ++tries) {
    json r = tapReply(md(id));
    if (r.value("ok", false)) return;
    // Only "not visible" leads to paging; another error ends the search at once.
    ASSERT_EQ(r.value("error", ""), "not visible") << where << ": item " << id << ": " << r.dump();
    // The bar shows a page of items at a time: page it towards the item with its scroll buttons.
    double y = clip(md(id))["bounds"][1].get<double>();
    tap(y >= kBarBottom ? "pannals/mov_up1" : "pannals/mov_dwn", Landing::Inside);
    settle();
  }
  ADD_FAILURE() << where << ": item " << id << " cannot be brought into view";
}

void GameDriver::select(int id) {
  if (selected(id)) return;  // a second tap would put it down again
  // When paging runs out, tapInBar() reports a non-fatal failure, so control still reaches the
  // check below, which then fails too.
  ASSERT_NO_FATAL_FAILURE(tapInBar(id));
  ASSERT_TRUE(selected(id)) << where << ": item " << id << " is not selected";
}

void GameDriver::turnTo(const std::string& path, int target) {
  json c = clip(path);
  ASSERT_TRUE(c.value("ok", false)) << where << ": no clip " << path << " to turn";
  const int frames = c.value("frames", 0);
  ASSERT_GE(target, 1) << path;
  // The frame is read before each tap, so a clip already at `target` is not tapped.
  for (int taps = 0; taps <= frames && frame(path) != target; ++taps) tap(path, Landing::Inside);
  ASSERT_EQ(frame(path), target) << where << ": " << path << " does not come to frame " << target << " within "
                                 << frames << " taps";
}

InProcessGame::InProcessGame() {
  std::string error;
  d_ = app::Driver::create({ESCAPE_ASSETS, "", "", ""}, error);
  if (!d_) ADD_FAILURE() << "the game did not start: " << error;
}

// Defined here because the header only declares app::Driver, and unique_ptr needs the complete
// type to delete it.
InProcessGame::~InProcessGame() = default;

json InProcessGame::send(const std::string& line) {
  if (!d_) return json{{"ok", false}, {"error", "no game"}};
  // With exceptions off, a reply that is not JSON gives a discarded value instead of throwing.
  return json::parse(d_->handle(line), nullptr, false);
}

}  // namespace testsupport
