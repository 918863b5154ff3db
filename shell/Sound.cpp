// Sound: effects by name, the background loop, its restart after interruptions, and the mute
// panel with its music and effects switches.
#include "shell/Ads.h"

namespace game {

// The effects switch is tested only when an effect starts, so an effect already playing runs on
// after ef_mut is set.
void Ads::playSound(const std::string& name) {
  if (ef_mut) return;
  if (platform::Audio* a = plat().audio) lastEffect = a->play(name, 0, 1);
}

void Ads::startBgLoop() {
  // Set before the mute test so that a loop asked for while muted is still on record; soundFun_new
  // starts nothing without it.
  bgSndObj = true;
  if (bg_mut) return;
  if (platform::Audio* a = plat().audio) bgChannel = a->play("bgSound", 0, kLoopForever);
}

void Ads::soundFun_new() {
  if (!gametimeStart || !bgSndObj || timedeactive || MyVar::monVal || MyVar::Hint_clicked || bg_mut)
    return;
  // The old loop may still be running, and a second play would sound on top of it. This cuts off
  // running effects too.
  stopAllSound();
  if (platform::Audio* a = plat().audio) bgChannel = a->play("bgSound", 0, kLoopForever);
}

void Ads::stopAllSound() {
  if (platform::Audio* a = plat().audio) a->stopAll();
  bgChannel = 0;
}

void Ads::mutefun(rt::TouchEvent&) {
  // mutStart makes a repeated tap do nothing until cls_fun clears it.
  if (mutStart || !mute_bg || !stage()) return;
  mutStart = true;
  gametimePause = true;
  DisabledFunc();
  // Input was disabled above and comes back only in this callback, once the slide has ended.
  stage()->tween(mute_bg, rt::TweenTo().setXY(0, 0), 50, rt::Easing::Default, [this] { EnabledFunc(); });
}

void Ads::bg_fun(rt::TouchEvent&) {
  rt::Clip* sw = mute_bg ? mute_bg->child("bg_snd") : nullptr;
  if (!bg_mut) {
    bg_mut = true;
    stopAllSound();
    if (sw) sw->gotoAndStop(2);
  } else {
    bg_mut = false;
    BgonFun();
  }
}

void Ads::BgonFun() {
  if (platform::Audio* a = plat().audio) bgChannel = a->play("bgSound", 0, kLoopForever);
  if (rt::Clip* sw = mute_bg ? mute_bg->child("bg_snd") : nullptr) sw->gotoAndStop(1);
}

void Ads::e_fun(rt::TouchEvent&) {
  // Frame 2 of the switch shows muted, frame 1 shows on.
  ef_mut = !ef_mut;
  if (rt::Clip* sw = mute_bg ? mute_bg->child("e_snd") : nullptr) sw->gotoAndStop(ef_mut ? 2 : 1);
}

void Ads::cls_fun(rt::TouchEvent&) {
  if (rt::Clip* c = mute_bg ? mute_bg->child("cls") : nullptr) c->gotoAndStop(2);
  mutStart = false;
  gametimePause = false;
  // The two flags are cleared before this return, so the pause ends even when there is no panel or
  // stage to slide.
  if (!mute_bg || !stage()) return;
  DisabledFunc();
  stage()->tween(mute_bg, rt::TweenTo().setXY(0, -650), 50, rt::Easing::Default, [this] { EnabledFunc(); });
}

}  // namespace game
