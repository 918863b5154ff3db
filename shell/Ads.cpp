// The shell: construction, start-up, menu, introduction, the fade into the game, the first-entry
// set-up, the ending, Play again, the input lock and the app lifecycle.
#include "shell/Ads.h"

#include "inventory/BarParts.h"
#include "shell/ShellClips.h"

namespace game {

using rt::TouchKind;

Ads::Ads() {
  bindChildren();
  // The screens the shell shows by label: the menu, the introduction and the seven scenes (the
  // arrows' targets come from the scene table, Navigation.cpp).
  for (const char* label : {"playpage", "inst", "main", "f1", "f2", "f3", "f4", "f5", "f6"})
    requireLabel(label);
  addFrameScript(1, &Ads::frame1);
  addFrameScript(2, &Ads::frame2);
  addFrameScript(3, &Ads::frame3);
  for (int f = 4; f <= 10; ++f) addFrameScript(f, &Ads::sceneEntry);
  addFrameScript(11, &Ads::frame11);
}

Ads::~Ads() {
  for (auto& d : disconnects_) d();
  if (doc() == this) setDoc(nullptr);
}

void Ads::bindChildren() {
  bind("splash", splash, 1, 1);
  bind("play_btn", play_btn, 2, 2);
  bind("loadbtn", loadbtn, 2, 2);
  bind("next_btn", next_btn, 3, 3);
  bind("again_btn", again_btn, 11, 11);
  bind("total_txt", total_txt, 11, 11);
  bind("time_txt", time_txt, 11, 11);
  bind("rateBtn", rateBtn);  // menu, introduction and ending
  bind("BlackTw1", BlackTw1, 2, 4);
  bind("BlackTween1", BlackTween1, 4, 10);
  bind("popUp", popUp, 1, 11);
  bind("nMc", nMc, 1, 11);
  bind("watch_vid", watch_vid, 4, 10);
  bind("walk_btn", walk_btn, 4, 10);
  bind("Right_btn", Right_btn, 4, 10);
  bind("Left_btn", Left_btn, 4, 10);
  bind("Down_btn", Down_btn, 4, 10);
  bind("mute_btn", mute_btn, 4, 10);
  bind("mute_bg", mute_bg, 4, 10);
  bind("pannals", pannals, 4, 10);
  bind("panel", panel, 4, 10);
  bind("tmt", tmt, 4, 10);
  bind("txt1", txt1, 4, 10);
  bind("ntxt", ntxt, 4, 10);
  bind("called", called, 4, 10);
  bind("drops", drops, 4, 10);
  bind("called1", called1, 4, 10);
  bind("ftxt", ftxt, 1, 11);
  bind("ctxt", ctxt, 1, 11);

  // Clips the shell's code finds by name below its children, on the frames it looks for them:
  // the start-up check refuses content where one of them is missing or renamed.
  require("tmt/timer_txt", 4, 10);  // the game clock's text (Clocks.cpp)
  for (const char* name : {"bg_snd", "e_snd", "cls"})
    require(std::string("mute_bg/") + name, 4, 10);  // the mute panel's switches (Sound.cpp)
  require("nMc/ins", 1, 11);                         // the break countdown
  bar::requireParts(*this);                          // the inventory bar's items and slots
}

// The shell has been built on a stage: it becomes the document, and the outside services are set
// up before frame 1 runs.
void Ads::onBuilt() {
  setDoc(this);
  initServices();
}

// ---------------------------------------------------------------- input lock

void Ads::DisabledFunc() {
  mouseEnabled = false;
  mouseChildren = false;
}

void Ads::EnabledFunc() {
  mouseEnabled = true;
  mouseChildren = true;
}

// ---------------------------------------------------------------- frame 1: start-up

void Ads::frame1() {
  platform::Platform& p = plat();
  // Connectivity: check once now and again on every change of the network.
  if (popUp) popUp->visible = false;
  isConnectionOn();
  if (p.network) listen(p.network->changed, [this] { onNetwork_ChangeHandler(); });

  stop();
  gameStatus = false;
  gametimePause = false;
  timedeactive = false;
  gametimeStart = false;
  timeCnt = 0;

  if (p.app) {
    listen(p.app->activate, [this] { onResume(); });
    // Leaving the app saves the game on every platform we ship (desktop window, web page and
    // the headless driver alike); closing the window or hiding the page counts as leaving.
    listen(p.app->activate, [this] { handleActivate(); });
    listen(p.app->deactivate, [this] { handleDeactivate(); });
    listen(p.app->keyDown, [this](int key) { handleKeys(key); });
  }

  mutStart = false;
  bg_mut = false;
  ef_mut = false;
  Rstr.clear();
  Tstr.clear();
  score = 0;
  timerunss = 0;
  once = false;
  array.clear();
  // The splash clip on this frame runs by itself from here.
}

// ---------------------------------------------------------------- frame 2: menu

void Ads::frame2() {
  stop();
  if (rateBtn) rateBtn->addListener(TouchKind::Press, this, &Ads::rateFun);
  if (BlackTw1) BlackTw1->visible = false;
  if (play_btn) play_btn->addListener(TouchKind::Press, this, &Ads::playNow1);

  // Continue is offered for a saved game: a store that holds something and a scene frame
  // under "lastFrame", read as the load will read it.
  platform::KeyValueStore* so = MyVar::so;
  if (!so || so->size() == 0) return;
  std::string repair;
  int32_t last = storedLastFrame(&repair);
  if (!repair.empty()) {
    if (platform::Log* l = plat().log) l->error(repair);
  }
  if (last >= 4 && last <= 10 && loadbtn) {
    loadbtn->gotoAndStop(2);
    loadbtn->visible = true;
    loadbtn->addListener(TouchKind::Click, this, &Ads::loadbtn_fun);
  }
}

void Ads::playNow1(rt::TouchEvent&) {
  playSound("button");
  // Play and Continue exclude each other until the menu shows again: Continue's way to the
  // saved scene has no lock, so the other button would still be armed under the finger.
  if (play_btn) play_btn->removeListener(TouchKind::Press, this, &Ads::playNow1);
  if (loadbtn) loadbtn->removeListener(TouchKind::Click, this, &Ads::loadbtn_fun);
  DisabledFunc();
  // A save the menu could not offer to continue (no scene in it) is kept aside rather than
  // cleared: it is damage, and the player may want it back.
  if (MyVar::so && MyVar::so->size() > 0 && storedLastFrame() == 0)
    MyVar::so->keepAside("holds no scene to continue in, and a new game was started");
  clearStore();
  if (BlackTw1) BlackTw1->visible = true;
  if (stage())
    stage()->setTimeout(100, [this] { if (BlackTw1) BlackTw1->gotoAndPlay(2); }, this);
}

void Ads::loadbtn_fun(rt::TouchEvent&) {
  if (loadbtn) loadbtn->removeListener(TouchKind::Click, this, &Ads::loadbtn_fun);
  if (play_btn) play_btn->removeListener(TouchKind::Press, this, &Ads::playNow1);
  MyVar::monopen = true;
  gametimeStart = true;
  startBreakTimer();  // the countdown goes on from the loaded value
  showSmartBanner();
  loadFun();
  if (stage())
    stage()->setTimeout(200, [this] {
      if (MyVar::lastFrame >= 4 && MyVar::lastFrame <= 10) gotoAndStop(MyVar::lastFrame);
    }, this);
}

// ---------------------------------------------------------------- frame 3: introduction

void Ads::frame3() {
  stop();
  if (rateBtn) rateBtn->addListener(TouchKind::Press, this, &Ads::rateFun);
  if (stage()) stage()->setTimeout(800, [this] { ttd(); }, this);
}

void Ads::ttd() {
  if (BlackTw1) BlackTw1->visible = false;
  if (next_btn) next_btn->addListener(TouchKind::Press, this, &Ads::nxtpage);
}

void Ads::nxtpage(rt::TouchEvent&) {
  playSound("button");
  MyVar::monopen = true;
  if (next_btn) next_btn->removeListener(TouchKind::Press, this, &Ads::nxtpage);
  gameStatus = false;
  timeCnt = 0;
  gametimeStart = true;
  DisabledFunc();
  if (BlackTw1) BlackTw1->visible = true;
  MyVar::bgf = 2;
  initAds();
  showSmartBanner();
  if (stage())
    stage()->setTimeout(100, [this] { if (BlackTw1) BlackTw1->gotoAndPlay(2); }, this);
}

// ---------------------------------------------------------------- first entry of a game

void Ads::coomonfunscalls() {
  if (once) return;
  if (BlackTw1) BlackTw1->visible = false;
  if (BlackTween1) BlackTween1->visible = false;
  once = true;

  startBgLoop();

  if (Right_btn) Right_btn->addListener(TouchKind::Press, this, &Ads::Right_btnFun);
  if (Left_btn) Left_btn->addListener(TouchKind::Press, this, &Ads::Left_btnFun);
  if (Down_btn) Down_btn->addListener(TouchKind::Press, this, &Ads::Down_btnFun);
  if (mute_btn) mute_btn->addListener(TouchKind::Press, this, &Ads::mutefun);

  MyVar::HitClip = false;

  showClock();
  startGameClock();

  if (watch_vid) watch_vid->visible = false;
  if (walk_btn) walk_btn->addListener(TouchKind::Click, this, &Ads::walk_fun);

  // Held items (a continued game) go to the slot markers of their positions.
  if (!array.empty() && pannals) {
    if (rt::Clip* content = pannals->child("content")) {
      for (size_t i = 0; i < array.size(); ++i) {
        rt::Clip* md = content->child("md" + std::to_string(array[i]));
        rt::Clip* nn = content->child("nn" + std::to_string(i));
        if (md && nn) {
          md->x = nn->x;
          md->y = nn->y;
        }
      }
    }
  }

  bar::refreshStackedAndCounts(*this);

  inventrys();
}

// ---------------------------------------------------------------- frame 11: ending

void Ads::frame11() {
  stop();
  if (rateBtn) rateBtn->addListener(TouchKind::Press, this, &Ads::rateFun);
  stopAllSound();
  gametimeStart = false;
  timeCnt = kBreakSeconds;
  destroyAd();
  stopBreakTimer();
  if (total_txt) total_txt->text = std::to_string(score);
  if (time_txt) time_txt->text = "Time played " + clockText(timerunss);
  if (again_btn) again_btn->addListener(TouchKind::Press, this, &Ads::playNow);
}

void Ads::playNow(rt::TouchEvent&) {
  stopBreakTimer();
  playSound("button");
  if (again_btn) again_btn->removeListener(TouchKind::Press, this, &Ads::playNow);
  resetvaribl();
  MyVar::reset_fun();
  clearStore();
  gametimeStart = false;
  destroyAd();
  gotoAndStop("playpage");
}

void Ads::resetvaribl() {
  score = 0;
  timerunss = 0;
  once = false;
  array = {};
  gametimeStart = false;
}

// ---------------------------------------------------------------- app lifecycle

void Ads::handleActivate() {
  if (plat().app) plat().app->setKeepAwake(true);
}

// The countdown clip of the break screen, when the break shows.
static rt::Clip* breakCountdown(rt::Clip* host) {
  if (!host || host->currentLabel() != "adv") return nullptr;
  return host->child("ins");
}

void Ads::handleDeactivate() {
  stopAllSound();
  if (rt::Clip* ins = breakCountdown(nMc)) {
    int f = ins->currentFrame();
    if (f >= 2 && f <= 88) {
      adStatus = true;
      ins->stop();
    }
  }
  if (gametimeStart) timedeactive = true;
  if (once) saveFun();
}

void Ads::onResume() {
  if (rt::Clip* ins = breakCountdown(nMc)) {
    if (adStatus) {
      adStatus = false;
      ins->play();
    }
  }
  timedeactive = false;
  soundFun_new();
}

void Ads::handleKeys(int) {
  // The key is not consumed: after the back key the platform leaves the app.
  saveFun();
}

// ---------------------------------------------------------------- reflection

std::vector<FieldDesc> Ads::fields() {
  // The longest text a scratch or clock field holds.
  constexpr size_t kScratchText = 64;
  std::vector<FieldDesc> v;
  // Every field starts at 0, false, "" or an empty list; an Any list starts with `placeholders`
  // empty elements.
  auto add = [&](const char* name, FieldKind k, void* p, bool saved, FieldRule rule = {}, int placeholders = 0) {
    v.push_back({name, k, p, saved, rule, 0, "", nullptr, placeholders});
  };
  using K = FieldKind;
  // Score and play time only count up from 0.
  add("score", K::Int, &score, true, {0, INT32_MAX});
  add("timerunss", K::Int, &timerunss, true, {0, INT32_MAX});
  // The clock's texts ("05", "59") and the scratch text are short.
  const FieldRule shortText{INT32_MIN, INT32_MAX, false, kScratchText};
  add("min", K::Text, &min, true, shortText);
  add("sec", K::Text, &sec, true, shortText);
  // The break countdown runs from kBreakSeconds down to 0.
  add("timeCnt", K::Real, &timeCnt, true, {0, kBreakSeconds});
  add("gameStatus", K::Bool, &gameStatus, true);
  add("once", K::Bool, &once, false);
  add("array", K::Ids, &array, false, {1, kItemCount, true, kItemCount});
  add("gametimeStart", K::Bool, &gametimeStart, false);
  add("gametimePause", K::Bool, &gametimePause, false);
  add("timedeactive", K::Bool, &timedeactive, false);
  add("adStatus", K::Bool, &adStatus, false);
  // The scratch lists hold at most an entry per item (and a placeholder), each a number or a
  // short text: a longer list in a save is damage, and would be written again at every save.
  const FieldRule scratch{INT32_MIN, INT32_MAX, false, kItemCount + 1, kScratchText};
  add("clueArr", K::Any, &clueArr, true, scratch, 1);
  add("backArray", K::Any, &backArray, true, scratch);
  add("puzzlearry", K::Any, &puzzlearry, true, scratch);
  add("arr", K::Any, &arr, true, scratch);
  add("dummyarry", K::Any, &dummyarry, false);
  add("ksk", K::Int, &ksk, true);
  add("objectTaken", K::Int, &objectTaken, true);
  add("ans", K::Int, &ans, true);
  add("gesec", K::Int, &gesec, true);
  add("sub", K::Int, &sub, true);
  add("mm", K::Int, &mm, true);
  add("pFrame", K::Text, &pFrame, true, shortText);
  add("Rstr", K::Text, &Rstr, false);
  add("Tstr", K::Text, &Tstr, false);
  add("bg_mut", K::Bool, &bg_mut, false);
  add("ef_mut", K::Bool, &ef_mut, false);
  add("mutStart", K::Bool, &mutStart, false);
  add("zm", K::Int, &zm, false);
  add("smartVis1", K::Bool, &smartVis1, false);
  add("smartVis2", K::Bool, &smartVis2, false);
  add("hasWifi", K::Bool, &hasWifi, false);
  add("hasMobile", K::Bool, &hasMobile, false);
  return v;
}

}  // namespace game
