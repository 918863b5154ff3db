// The simulated rating prompt: it decides by itself when to ask, from the numbers it was
// created with and the launches reported to it, and remembers across runs.
#include <cmath>
#include <ctime>

#include "platform/sim.h"
#include "rt/stage.h"

namespace platform {

namespace {
// Seconds in a day: the waits given to create() are in days, the clock and the stored times in
// seconds.
constexpr double kDay = 86400.0;
// More launches than anyone makes: a count beyond it in the file is damage, and counting stops
// there rather than running over.
constexpr int32_t kMaxLaunches = 1000000;
// The latest time (seconds since 1970, in the year 2286) a stored time may name.
constexpr double kLatestTime = 1e10;
}

SimRating::SimRating(const Settings& s, std::unique_ptr<StoreDevice> state, Log* log)
    : SimExtensionBase(s.simDelayMs) {
  setLog(log);
  setMode(s.ratingMode);
  pageUrl_ = s.ratingUrl;
  // With no device given, the prompt keeps its state in a MemoryDevice.
  if (!state) state = std::make_unique<MemoryDevice>();
  state_ = std::make_unique<KeyValueStore>("rating prompt", std::move(state), log);
  // Comes before any use of the stored values, so due() and reportLaunch() can rely on their kinds
  // and ranges.
  checkState(log);
  clock_ = [] { return static_cast<double>(std::time(nullptr)); };
}

// What the file holds is checked key by key, as any save is: a value of the wrong kind or out of
// its range is said and replaced (or dropped), never read as 0 or false in silence.
void SimRating::checkState(Log* log) {
  // Reads the value from the store to quote it, so it has to be called before the value is
  // replaced or erased.
  auto said = [&](const std::string& key, const std::string& problem, const std::string& then) {
    if (log) {
      const Value* v = state_->get(key);
      std::string shown = !v ? "" : std::holds_alternative<bool>(*v) ? (std::get<bool>(*v) ? "true" : "false")
                              : std::holds_alternative<int32_t>(*v) ? std::to_string(std::get<int32_t>(*v))
                              : std::holds_alternative<double>(*v)  ? std::to_string(std::get<double>(*v))
                              : std::holds_alternative<std::string>(*v) ? "\"" + quoteForLog(std::get<std::string>(*v), 40) + "\""
                                                                        : std::string("a list");
      log->error("rating prompt: the stored \"" + key + "\" (" + shown + ") " + problem + "; " + then);
    }
  };
  if (const Value* v = state_->get("launches")) {
    // Only a whole number passes: a stored 3.0 is a real and is refused like a text.
    const int32_t* n = std::get_if<int32_t>(v);
    if (!n) {
      said("launches", "is no whole number of launches", "it starts again from 0");
      state_->set("launches", int32_t(0));
    } else if (*n < 0 || *n > kMaxLaunches) {
      said("launches", "is outside 0.." + std::to_string(kMaxLaunches), "it starts again from 0");
      state_->set("launches", int32_t(0));
    }
  }
  if (const Value* v = state_->get("stopped"); v && !std::holds_alternative<bool>(*v)) {
    said("stopped", "is no flag", "the prompt is taken as not stopped");
    state_->data().erase("stopped");
  }
  // Times are seconds since 1970: a time before then or past kLatestTime is none the prompt wrote.
  for (const char* key : {"firstLaunch", "laterAt"}) {
    const Value* v = state_->get(key);
    if (!v) continue;
    // A time may be stored as an integer or a real. The -1 for other kinds only fills the
    // expression; the test below sends those to "is no time".
    double t = std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v)
               : std::holds_alternative<double>(*v) ? std::get<double>(*v)
                                                      : -1;
    if (std::holds_alternative<int32_t>(*v) || std::holds_alternative<double>(*v)) {
      // 1.7e9 is kept; -5, 2e10 and a NaN are dropped.
      if (std::isfinite(t) && t >= 0 && t <= kLatestTime) continue;
      said(key, "is no time the prompt could have written", std::string("it is dropped") +
           (std::string(key) == "firstLaunch" ? " (the next launch is counted as the first)" : ""));
    } else {
      said(key, "is no time", "it is dropped");
    }
    // Erased rather than set to 0, because presence has a meaning: reportLaunch() writes
    // firstLaunch only when there is none, and due() applies the wait after "later" only when
    // laterAt exists.
    state_->data().erase(key);
  }
}

SimRating::~SimRating() { removeOverlay(dialog_); }

bool SimRating::setMode(const std::string& mode) {
  if (mode == "supported") supported_ = true;
  else if (mode == "unsupported") supported_ = false;
  else return false;
  return true;
}

void SimRating::create(const std::string& appId, const RatingTexts& texts, int a, int b, int c) {
  record("create " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
  appId_ = appId;
  texts_ = texts;
  a_ = a;
  b_ = b;
  c_ = c;
  created_ = true;
}

int SimRating::launches() const { return state_->getInt("launches"); }
bool SimRating::stopped() const { return state_->getBool("stopped"); }

// All conditions must hold at once. With a = 3, b = 5, c = 2 the prompt is due from the fifth
// launch on, but not before day 3. If the player answers "later" on day 3, the launches start
// again from 0, so it takes five more of them and at least day 5.
bool SimRating::due() const {
  if (!created_ || stopped()) return false;
  double now = clock_();
  if (launches() < b_) return false;
  if (now - state_->getReal("firstLaunch") < a_ * kDay) return false;
  if (state_->has("laterAt") && now - state_->getReal("laterAt") < c_ * kDay) return false;
  return true;
}

void SimRating::reportLaunch() {
  record("reportLaunch");
  if (!supported_) return;
  // Written before due() is asked, which measures the days from it.
  if (!state_->has("firstLaunch")) state_->set("firstLaunch", clock_());
  if (launches() < kMaxLaunches) state_->set("launches", launches() + 1);
  state_->flush();
  // One prompt at a time: none is timed while a dialog is up or another is on its way.
  if (due() && !dialog_ && !showTimer_)
    showTimer_ = later([this] {
      showTimer_ = 0;
      // Asked again, as an answer sent through emitEvent() during the delay may have stopped or
      // postponed the prompt.
      if (due()) showDialog();
    });
}

void SimRating::openRatingPage() {
  record("openRatingPage");
  if (supported_) openPage();
}

// Apart from openRatingPage() so that the page opened by a "rate" answer does not go on record as
// a call of the game.
void SimRating::openPage() {
  if (browser_ && !pageUrl_.empty()) browser_->open(pageUrl_);
  else logInfo("rating prompt: the store's rating page of app " + appId_ + " would open now");
}

void SimRating::showDialog() {
  // A second "shown" while the dialog is up neither draws another nor sends the event again.
  if (dialog_) return;
  rt::Clip* c = addOverlay("SimRatingDialog", true);
  if (c) {
    dialog_ = c;
    setText(c, "title", texts_.title);
    setText(c, "message", texts_.message);
    setText(c->findDescendant("rateNowBtn"), "label", texts_.rate);
    setText(c->findDescendant("laterBtn"), "label", texts_.later);
    setText(c->findDescendant("neverBtn"), "label", texts_.never);
    onClick(c, "rateNowBtn", [this] { press(Button::Rate); });
    onClick(c, "laterBtn", [this] { press(Button::Later); });
    onClick(c, "neverBtn", [this] { press(Button::Never); });
  }
  // Sent even when nothing could be drawn. dialog_ is then empty and press() refuses, so an answer
  // can only come through emitEvent().
  event.emit(RatingEvent::Shown);
}

void SimRating::closeDialog() { removeOverlay(dialog_); }

// The one path for answers, from a button or from emitEvent(); it needs no open dialog. "Later"
// restarts both the count and the wait, while "rated" and "never" stop the prompt for good.
void SimRating::answer(RatingEvent e) {
  if (e == RatingEvent::Later) {
    state_->set("launches", 0);
    state_->set("laterAt", clock_());
  } else if (e == RatingEvent::Rated || e == RatingEvent::Never) {
    state_->set("stopped", true);
  }
  // The answer is stored and the dialog gone before the page opens and listeners hear of it, so a
  // listener that looks at the state finds the new one.
  state_->flush();
  closeDialog();
  if (e == RatingEvent::Rated) openPage();
  event.emit(e);
}

// Acts as the player's tap would, so it is refused when no dialog is on screen.
bool SimRating::press(Button b) {
  if (!dialog_) return false;
  answer(b == Button::Rate ? RatingEvent::Rated : b == Button::Later ? RatingEvent::Later : RatingEvent::Never);
  return true;
}

bool SimRating::emitEvent(const std::string& ev, const std::string&, std::string& error) {
  if (ev == "rated") answer(RatingEvent::Rated);
  else if (ev == "later") answer(RatingEvent::Later);
  else if (ev == "never") answer(RatingEvent::Never);
  else if (ev == "networkunavailable") event.emit(RatingEvent::NetworkUnavailable);
  else if (ev == "shown") showDialog();
  else {
    error = "unknown rating event \"" + ev + "\" (rated, later, never, networkunavailable, shown)";
    return false;
  }
  return true;
}

}  // namespace platform
