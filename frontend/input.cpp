#include "frontend/input.h"

namespace frontend {

namespace {
// Where a cancelled touch ends: off the stage, so that it clicks nothing.
constexpr rt::Point kOffStage{-1e6, -1e6};
}  // namespace

Input::Input(rt::Stage& stage, platform::App& app, Options options)
    : stage_(stage), app_(app), options_(options), focus_(stage) {}

void Input::down(rt::Point p) {
  if (recorder_) recorder_->touch(SessionRecorder::Touch::Down, p);
  stage_.touchDown(p);
}

void Input::up(rt::Point p) {
  if (recorder_) recorder_->touch(SessionRecorder::Touch::Up, p);
  stage_.touchUp(p);
}

void Input::tapAt(rt::Point p) {
  if (fingerOn()) return;  // a finger is on the glass: it plays, not the keys
  stage_.touchMove(p);
  down(p);
  up(p);
}

bool Input::activate(rt::Clip* clip) {
  auto p = tapPlaceOf(stage_, clip);
  if (!p || fingerOn()) return false;
  focus_.focusOn(clip);
  tapAt(p->at);
  return true;
}

void Input::fingerDown(int64_t id, rt::Point at) {
  if (fingerOn()) return;
  fingerDown_ = true;
  finger_ = id;
  focus_.hide();
  down(at);
}

void Input::fingerMove(int64_t id, rt::Point at) {
  if (fingerDown_ && id == finger_) stage_.touchMove(at);
}

void Input::fingerUp(int64_t id, rt::Point at) {
  if (!fingerDown_ || id != finger_) return;
  fingerDown_ = false;
  up(at);
}

void Input::fingerCancel(int64_t id) { fingerUp(id, kOffStage); }

void Input::mouseDown(rt::Point at) {
  if (fingerOn()) return;
  mouseDown_ = true;
  focus_.hide();
  down(at);
}

void Input::mouseMove(rt::Point at) {
  if (!fingerDown_) stage_.touchMove(at);
}

void Input::mouseUp(rt::Point at) {
  if (!mouseDown_) return;
  mouseDown_ = false;
  up(at);
}

bool Input::key(const Key& k) {
  if (!k.repeat) {
    // What the app's handlers do may show (the back key leaves the app).
    stage_.markChanged();
    if (k.name == Key::Escape)
      if (rt::Clip* back = stage_.backControl()) {
        app_.keyDown.emit(k.code);
        // Under the input lock, or under a dialog, it presses nothing, as a finger would not.
        if (auto p = tapPlaceOf(stage_, back)) tapAt(p->at);
        return true;
      }
    if ((k.name == Key::Escape || k.name == Key::Back) && options_.escapeIsBack) {
      app_.pressBack();
      return false;
    }
    app_.keyDown.emit(k.code);
  }
  if (k.name == Key::Escape && stage_.backControl()) return true;  // held on a screen's Back
  switch (k.name) {
    case Key::Tab:
      if (k.shift) focus_.previous();
      else focus_.next();
      return true;
    case Key::Enter:
    case Key::Space:
      if (!k.repeat)
        if (auto p = focus_.activate()) tapAt(*p);
      return true;
    case Key::Left:
    case Key::Right:
      if (!k.repeat)
        if (auto p = focus_.named(k.name == Key::Left ? kLeftArrow : kRightArrow)) tapAt(*p);
      return true;
    default:
      return false;
  }
}

}  // namespace frontend
