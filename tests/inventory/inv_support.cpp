/*
 * Drives the game in this process by command lines; a failed start leaves no driver, which later
 * sends report as an error reply.
 */
#include "inventory/inv_support.h"

#include "app/driver.h"

namespace invtest {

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

Local::~Local() = default;

// A reply that is not valid JSON comes back as a discarded value, not an exception.
json Local::send(const std::string& line) {
  if (!d_) return json{{"ok", false}, {"error", "no game"}};
  return json::parse(d_->handle(line), nullptr, false);
}

}  // namespace invtest
