// stage_ending: the headless driver with one more command, `ending`, which shows the ending
// screen the way the final escape view of scene "f6" does at the end of its animation. That view
// is not built yet, so this is how the ending's screenshot is made (tools/make_screenshots.sh).
//
//   stage_ending [--assets DIR] [--store DIR] < session.txt
//
// Every other line is an ordinary driver command (see app/driver.h), answered with one line of
// JSON on standard output, as `escape --headless` does.
#include <cstdio>
#include <iostream>
#include <string>

#include "driver.h"
#include "shell/Ads.h"
#include "startup.h"
#include "state/MyVar.h"

namespace {

const char* kUsage = "usage: stage_ending [--assets DIR] [--store DIR] < session.txt\n";

// What the escape does once its animation is over: the clocks stop, the bar is disarmed and
// the shell shows "finalpages", whose script writes the score.
std::string showEnding() {
  game::Ads* d = game::doc();
  if (!d) return R"({"error":"no game","ok":false})";
  int frame = d->currentFrame();
  if (frame < 4 || frame > 10) return R"({"error":"not in a scene","ok":false})";
  if (d->Left_btn) d->Left_btn->visible = false;
  d->stopBreakTimer();
  game::MyVar::TopCount = 0;
  d->gameStatus = true;
  d->EnabledFunc();
  d->stopGameClock();
  d->allremovedfuns();
  d->gotoAndStop("finalpages");
  return R"({"ok":true})";
}

}  // namespace

int main(int argc, char** argv) {
  std::string assetsOption, store;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--assets" || a == "--store") && i + 1 < argc) {
      (a == "--assets" ? assetsOption : store) = argv[++i];
    } else {
      std::fprintf(stderr, "stage_ending: unknown option: %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  std::string assets = app::findAssets(assetsOption, argc > 0 ? argv[0] : "");
  if (assets.empty()) {
    std::fprintf(stderr, "stage_ending: no assets folder found\n");
    return 1;
  }
  std::string error;
  auto driver = app::Driver::create({assets, store, "", ""}, error);
  if (!driver) {
    std::fprintf(stderr, "stage_ending: %s\n", error.c_str());
    return 1;
  }
  std::string line;
  while (!driver->finished() && std::getline(std::cin, line)) {
    std::string reply = line == "ending" ? showEnding() : driver->handle(line);
    if (reply.empty()) continue;
    std::fputs(reply.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  return 0;
}
