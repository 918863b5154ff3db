/*
 * Builds command lines and passes them through cmd, which records a test failure unless the reply
 * says ok, to send, which Local answers from an in-process driver.
 */
#include "inventory/inv_support.h"

#include "app/driver.h"

namespace invtest {

json Player::cmd(const std::string& line) {
  json r = send(line);
  EXPECT_TRUE(r.value("ok", false)) << line << " -> " << r.dump();
  return r;
}

void Player::wait(double ms) {
  std::string n = std::to_string(ms);
  cmd("wait " + n);
}

void Player::tap(const std::string& path) {
  json r = cmd("tap " + path);
  EXPECT_EQ(r["hit"], path) << "tap " << path;
}

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void Player::newGame() {
  wait(kSplashMs);
  send("tap ^overlay/SimInterstitial/closeBtn");  // only there when the splash showed one
  tap("play_btn");
  wait(1000);
  tap("next_btn");
  wait(400);
  ASSERT_EQ(cmd("screen")["label"], "main");
}

void Player::give(int id, double ms) {
  cmd("give " + std::to_string(id));
  wait(ms);
  ASSERT_FALSE(locked()) << "the pickup of item " << id << " is still running";
}

Local::Local() {
  std::string error;
  d_ = app::Driver::create({ESCAPE_ASSETS, "", ""}, error);
  if (!d_) ADD_FAILURE() << "the game did not start: " << error;
}

// Defined here because unique_ptr needs the complete Driver type to delete it.
Local::~Local() = default;

// Malformed replies yield a discarded value instead of throwing.
json Local::send(const std::string& line) {
  if (!d_) return json{{"ok", false}, {"error", "no game"}};
  return json::parse(d_->handle(line), nullptr, false);
}

}  // namespace invtest
