// The game clock (play time as mm:ss and the score, 7 points a counted second) and the break
// timer (a break screen every kBreakSeconds, 480 counted seconds).
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "shell/Ads.h"

namespace game {

namespace {

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s = "0" + s;
  return s;
}

// A countdown value as the break display shows it: whole numbers without a decimal point.
std::string numberText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  char text[32];  // a stream's default: six significant digits
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

bool Ads::clocksPaused() const {
  return !gametimeStart || timedeactive || gametimePause || MyVar::monVal || MyVar::Hint_clicked ||
         (nMc && nMc->currentLabel() == "adv");
}

std::string Ads::clockText(int32_t seconds) {
  int t = seconds < 0 ? 0 : seconds;
  return twoDigits(t / 60) + ":" + twoDigits(t % 60);
}

void Ads::showClock() {
  int t = timerunss;
  if (t < 0) t = 0;
  min = twoDigits(t / 60);
  sec = twoDigits(t % 60);
  if (!tmt) return;
  if (auto* tt = dynamic_cast<rt::TextField*>(tmt->child("timer_txt"))) tt->text = min + ":" + sec;
}

// Play time and score stop at the largest 32-bit integer (some 68 years of play) rather than
// run over into negative numbers; only a damaged save starts near it.
void Ads::gametimer() {
  if (clocksPaused()) return;
  if (timerunss < INT32_MAX) timerunss += 1;
  score = score > INT32_MAX - 7 ? INT32_MAX : score + 7;
  showClock();
}

void Ads::timerFun() {
  if (clocksPaused() || gameStatus) return;
  timeCnt -= 1;
  if (txt1) txt1->text = numberText(timeCnt);
  if (timeCnt <= 0) {
    timeCnt = kBreakSeconds;
    if (nMc) nMc->gotoAndStop("adv");
    stopBreakTimer();
    startBreakTimer();
  }
}

void Ads::initAds() {
  if (!gameStatus) {
    timeCnt = kBreakSeconds;
    startBreakTimer();
  } else {
    stopBreakTimer();
  }
}

void Ads::startGameClock() {
  if (!stage()) return;
  stopGameClock();
  gid = stage()->setInterval(1000, [this] { gametimer(); }, this);
}

void Ads::stopGameClock() {
  if (gid && stage()) stage()->clearTimer(gid);
  gid = 0;
}

void Ads::startBreakTimer() {
  if (!stage()) return;
  stopBreakTimer();
  tInt = stage()->setInterval(1000, [this] { timerFun(); }, this);
}

void Ads::stopBreakTimer() {
  if (tInt && stage()) stage()->clearTimer(tInt);
  tInt = 0;
}

}  // namespace game
