#include "playthrough/player.h"

#include <algorithm>
#include <regex>

#include "frontend/accessible.h"
#include "support/game_driver.h"

namespace playthrough {

namespace {
const char* const kInterstitial = "^overlay/SimInterstitial";
}  // namespace

std::vector<std::string> progressFlags(const std::string& myVarHeader) {
  std::string text = testsupport::readFile(myVarHeader);
  std::vector<std::string> out;
  auto start = text.find("#define MYVAR_FLAGS(F)");
  if (start == std::string::npos) return out;
  // The macro runs on while its lines end in a backslash.
  size_t end = start;
  while (true) {
    size_t nl = text.find('\n', end);
    if (nl == std::string::npos) break;
    size_t last = text.find_last_not_of(" \t", nl - 1);
    end = nl + 1;
    if (last == std::string::npos || text[last] != '\\') break;
  }
  std::string body = text.substr(start, end - start);
  std::regex f(R"(F\((\w+)\))");
  for (std::sregex_iterator it(body.begin(), body.end(), f), e; it != e; ++it)
    if ((*it)[1] != "F") out.push_back((*it)[1]);
  return out;
}

// The game, with every tap of the route written down by the name of the place it landed on.
class Player::NamingGame : public testsupport::SpawnedGame {
 public:
  NamingGame(const std::string& dir, Player& p) : SpawnedGame(dir), p_(p) {}
  json send(const std::string& line) override {
    if (!p_.script_ || p_.inChores_ || line.rfind("tap ", 0) != 0) return SpawnedGame::send(line);
    json places = SpawnedGame::send("names")["places"];
    for (const json& place : places)
      EXPECT_NE(place["name"], frontend::kUnnamedPlace) << p_.where_ << ": " << place["path"] << " has no name";
    json r = SpawnedGame::send(line);
    const json& hit = r["hit"];
    if (!r.value("ok", false) || !hit.is_string()) return r;
    int same = 0;
    for (const json& place : places) {
      if (place["path"] != hit) continue;
      const std::string name = place["name"].get<std::string>();
      for (const json& q : places) {
        if (q["name"] == name) ++same;
        if (&q == &place) break;
      }
      p_.script_->push_back("press " + name + (same > 1 ? " #" + std::to_string(same) : ""));
      return r;
    }
    ADD_FAILURE() << p_.where_ << ": " << line << " landed on " << hit << ", which is not among the places named";
    return r;
  }

 private:
  Player& p_;
};

Player::Player(const std::string& dir, std::vector<std::string> flags, Hands hands)
    : dir_(dir), flags_(std::move(flags)), hands_(hands) {
  start();
}

json Player::cmd(const std::string& line) {
  json r = d_->send(line);
  EXPECT_TRUE(r.value("ok", false)) << where_ << ": " << line << " -> " << r.dump();
  return r;
}

void Player::start() {
  d_ = std::make_unique<NamingGame>(dir_, *this);
  d_->keyboard = hands_ == Hands::Keyboard;
  inGame_ = false;
  cmd("wait " + std::to_string(testsupport::kSplashMs));
  chores();
  EXPECT_EQ(cmd("screen")["label"], "playpage") << where_;
}

double Player::playedMs() { return playedBefore_ + (inGame_ ? now() - segmentStart_ : 0); }

// A dialog of the simulated extensions when it shows: the interstitial's close button, the
// rating prompt's "later".
bool Player::dismiss(const std::string& dialog, const std::string& button) {
  json c = d_->send("clip " + dialog);
  if (!c.value("ok", false) || !c.value("visible", false)) return false;
  d_->where = where_;
  json hit = d_->tapHit(dialog + "/" + button);
  EXPECT_TRUE(hit.is_string()) << where_ << ": " << dialog << "/" << button << " took no tap";
  return true;
}

bool Player::onBreak() { return d_->send("clip nMc").value("label", json()) == "adv"; }

// Runs the clock until everything is still, a quarter of a second at a time so that the ending
// is noticed when it comes (the clock stops there; the ending screen may go on moving). Whether
// any time passed.
bool Player::settle() {
  double waited = 0;
  for (int i = 0; i < 240; ++i) {
    json r = d_->send("settle 250");
    if (inGame_ && d_->send("screen").value("label", json()) == "finalpages") {
      playedBefore_ = playedMs();
      inGame_ = false;
    }
    if (r.value("ok", false)) return waited + r.value("waited", 0.0) > 0;
    if (r.value("error", "") != "timeout") {
      ADD_FAILURE() << where_ << ": settle -> " << r.dump();
      return false;
    }
    waited += 250;
  }
  ADD_FAILURE() << where_ << ": the game does not come to rest within a minute";
  return false;
}

void Player::chores() {
  // What the game interrupts with comes at its own times: a player by names deals with it as it
  // comes, as this one does, and the route's script leaves it out.
  inChores_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{inChores_};
  for (int round = 0; round < 200; ++round) {
    if (onBreak()) {
      // The break screen: nothing to do but wait for it to end; the interstitial that every
      // break's end asks for is then on its way.
      ++breaks_;
      for (int waited = 0; waited < 60000 && onBreak(); waited += 500) cmd("wait 500");
      if (onBreak()) ADD_FAILURE() << where_ << ": the break screen does not end within a minute";
      cmd("wait 1000");
      continue;
    }
    if (dismiss(kInterstitial, "closeBtn")) {
      ++interstitials_;
      continue;
    }
    if (dismiss("^overlay/SimRatingDialog", "laterBtn")) continue;
    // Settling runs the clock: something may have come up meanwhile.
    if (settle()) continue;
    return;
  }
  ADD_FAILURE() << where_ << ": the game keeps interrupting";
}

void Player::tapClip(const std::string& path) {
  d_->where = where_;
  json hit = d_->tapHit(path);
  if (!hit.is_string()) {
    ADD_FAILURE() << where_ << ": tap " << path << " took no clip";
    return;
  }
  // It must land on the clip meant or inside it, not on something standing over it.
  EXPECT_TRUE(testsupport::tapLanded(path, hit, testsupport::Landing::Inside))
      << where_ << ": tap " << path << " landed on " << hit.get<std::string>();
}

void Player::select(int id) {
  if (d_->selected(id)) return;  // a second tap would put it down
  d_->where = where_;
  d_->tapInBar(id);
  cmd("settle 60000");
}

void Player::walk(const std::string& scene) {
  int target = sceneNumber(scene);
  for (int steps = 0; steps < 8; ++steps) {
    int here = sceneNumber(cmd("screen")["label"].get<std::string>());
    if (!here) break;
    if (here == target) return;
    tapClip(target > here ? "Right_btn" : "Left_btn");
    cmd("settle 60000");
    chores();
  }
  ADD_FAILURE() << where_ << ": cannot walk to " << scene << " (on " << cmd("screen")["label"] << ")";
}

void Player::play(const Step& s) {
  where_ = "route line " + std::to_string(s.line) + " (" + s.text + ")";
  const auto& a = s.args;
  if (s.action == "newgame") {
    tapClip("play_btn");
    cmd("wait 1000");
    tapClip("next_btn");
    cmd("wait 400");
    enteredGame();
  } else if (s.action == "walk") {
    walk(a[0]);
  } else if (s.action == "tap") {
    int times = a.size() == 2 ? std::stoi(a[1]) : 1;
    for (int i = 0; i < times; ++i) {
      if (i > 0) cmd("settle 60000");  // a button that sinks and rises under the input lock
      tapClip(expandPath(a[0]));
    }
  } else if (s.action == "use") {
    select(std::stoi(a[0]));
    tapClip(expandPath(a[1]));
  } else if (s.action == "inspect") {
    select(std::stoi(a[0]));
  } else if (s.action == "back") {
    tapClip("dorBox/Down_btn");
  } else if (s.action == "close") {
    tapClip("panel/close_btn");
  } else if (s.action == "wait") {
    if (script_) script_->push_back("wait " + a[0]);
    // Second by second, as a player sees it: a break screen that comes meanwhile is waited out.
    for (int left = std::stoi(a[0]); left > 0; left -= 1000) {
      cmd("wait " + std::to_string(std::min(left, 1000)));
      chores();
    }
  }
  chores();
}

Snapshot Player::snapshot() {
  Snapshot s;
  json record = cmd("record")["record"];  // the whole record in one reply
  for (const json& id : record["array"]) s.bar.insert(id.get<int>());
  for (int k = 1; k <= 7; ++k) {
    std::vector<int>& list = s.lists[k];  // there even when every hotspot has retired
    for (const json& h : record["MArr" + std::to_string(k)])
      if (h.is_number()) list.push_back(h.get<int>());
  }
  for (const std::string& f : flags_) {
    const json& v = record[f];
    EXPECT_TRUE(v.is_boolean()) << where_ << ": the record has no flag " << f;
    if (v.is_boolean() && v.get<bool>()) s.set.insert(f);
  }
  s.screen = cmd("screen")["label"].get<std::string>();
  return s;
}

bool Player::atRest() {
  json screen = cmd("screen");
  int frame = screen["frame"].get<int>();
  if (frame < 4 || frame > 10 || cmd("clip panel")["frame"] != 1) return false;
  // No close-up open: every zoom view of the scene on its closed look (a close-up that has
  // retired its own hotspot, or a nested one that hides the back button, is still open).
  std::string manager = managerOf(sceneNumber(screen["label"].get<std::string>()));
  for (int n = 1; n <= 9; ++n) {
    json z = d_->send("clip @" + manager + "/m" + std::to_string(n));
    if (z.value("ok", false) && z["frame"] == 2) return false;
  }
  return true;
}

void Player::leaveAndContinue() {
  where_ = "leaving and continuing";
  cmd("event deactivate");  // the app goes to the background: the game is saved
  playedBefore_ = playedMs();
  inGame_ = false;
  cmd("quit");
  ++relaunches_;
  start();
  tapClip("loadbtn");
  cmd("wait 200");
  enteredGame();
  cmd("wait 800");
  chores();
}

}  // namespace playthrough
