// Ads: the shell. The root clip of the display and the one object that lives for the whole run.
// Its timeline holds every screen as one frame:
//   1 start-up (splash)   2 "playpage" menu   3 "inst" introduction
//   4 "main"  5 "f1"  6 "f2"  7 "f3"  8 "f4"  9 "f5"  10 "f6"  (the seven scenes)
//   11 "finalpages" ending
// Every frame script stops the timeline; only the operations below change the frame.
//
// Views reach the shell through doc() and call its operations directly by name. The operations
// are spread over several files by area:
//   shell/Ads.cpp        construction, frame scripts, screen flow, input lock, lifecycle
//   shell/Navigation.cpp scene entry and the arrows
//   shell/Clocks.cpp     game clock, score and break timer
//   shell/Sound.cpp      sound and the mute panel
//   state/SaveStore.cpp  saveFun / loadFun
//   inventory/*.cpp      the inventory bar operations
//   hotspots/*.cpp       MarrSpliceFun1..7
//   services/*.cpp       ads, hint video, rating prompt and connectivity
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rt/clip.h"
#include "rt/stage.h"
#include "state/MyVar.h"

namespace game {

class Ads;

// The shell of the running game; null while there is none.
Ads* doc();
// The platform services the game was given (Game's constructor sets them).
platform::Platform& plat();
bool hasPlatform();
void setPlatform(platform::Platform* p);
// Set by the shell itself when it is built on a stage, cleared when it is destroyed.
void setDoc(Ads* a);

class Ads : public rt::Clip {
 public:
  Ads();
  ~Ads() override;

  // Play is interrupted by the break screen every this many counted seconds.
  static constexpr int kBreakSeconds = 480;

  // ================================================================ game fields
  // Saved (see state/SaveStore.cpp for the keys).
  int32_t score = 0;      // 7 points per counted second of the game clock
  int32_t timerunss = 0;  // play time in seconds
  std::string min, sec;   // clock texts of the last tick
  double timeCnt = 0;     // break countdown in seconds
  bool gameStatus = false;  // the final escape has happened: the break timer stays off
  // Not saved ("once" is read back by the load and is then always false).
  bool once = false;           // the first-entry set-up has run for this game
  std::vector<int> array;      // the shell's copy of the inventory order (first entry only)
  bool gametimeStart = false;  // a game is in progress
  bool gametimePause = false;  // the mute panel is open
  bool timedeactive = false;   // the app is in the background
  bool adStatus = false;       // the break countdown was frozen by a deactivation
  // Scratch values: saved, read by no rule.
  platform::List clueArr{platform::ListItem{}};  // one empty placeholder
  platform::List backArray, puzzlearry, arr, dummyarry;
  int32_t ksk = 0, objectTaken = 0, ans = 0, gesec = 0, sub = 0, mm = 0;
  std::string pFrame;

  // Navigation: the labels the right and left arrows show ("" = none).
  std::string Rstr, Tstr;

  // Sound and mute.
  bool bg_mut = false;    // music switched off by the player
  bool ef_mut = false;    // effects switched off by the player
  bool mutStart = false;  // the mute panel is open
  bool bgSndObj = false;  // the background track has been created (first-entry set-up)
  int bgChannel = 0;      // channel of the running background loop (0 = none)
  int lastEffect = 0;     // channel of the last effect played

  // Clock timers.
  rt::TimerId gid = 0;   // game clock (0 = not running)
  rt::TimerId tInt = 0;  // break timer (0 = not running)

  // Inventory: the last tapped item clip and the pickup's completion count.
  rt::Ref<rt::Clip> anothermov;
  int zm = 0;

  // Services.
  bool smartVis1 = false;  // a smart banner was requested and has not failed since
  bool smartVis2 = false;  // the fallback standard banner was requested
  bool hasWifi = false, hasMobile = false;  // result of the last network check
  bool netOnline = false;                   // the last check's conclusion (offline before any)
  rt::TimerId offlineTimer = 0;
  // An ad that failed is asked for again from a timer, never from inside the failure event:
  // the wait doubles from 1 s up to a minute and goes back to 1 s once an ad of its kind
  // arrives. One of these for the banner, one for the interstitial.
  struct AdRetry {
    rt::TimerId timer = 0;  // the pending re-request (0 = none)
    double waitMs = 1000;   // the wait before the next re-request
    int askedAs = 0;        // order number of the unanswered request of this kind (0 = none)
  };
  AdRetry bannerRetry, interstitialRetry;
  int adAsks = 0;  // requests made so far; gives askedAs its order
  std::optional<platform::VideoAd> videoAd;  // last video ad reported for the video zone
  std::string videoZone;                     // last zone an event reported

  // ================================================================ child clips (bound)
  rt::Clip* splash = nullptr;  // Symbol1copy173_27 on frame 1
  rt::Clip* play_btn = nullptr;
  rt::Clip* loadbtn = nullptr;
  rt::Clip* next_btn = nullptr;
  rt::Clip* again_btn = nullptr;
  rt::TextField* total_txt = nullptr;
  rt::TextField* time_txt = nullptr;  // ending: the time played, mm:ss as the game clock shows it
  rt::Clip* rateBtn = nullptr;  // menu, introduction and ending
  rt::Clip* BlackTw1 = nullptr;     // fade overlay waedsads_79, frames 2..4
  rt::Clip* BlackTween1 = nullptr;  // scene frames
  rt::Clip* popUp = nullptr;        // connectivity pop-up, every frame
  rt::Clip* nMc = nullptr;          // break host Symbol70copy2_29 with child `ins`, every frame
  rt::Clip* watch_vid = nullptr;    // hint offer dialog
  rt::Clip* walk_btn = nullptr;     // hint button
  rt::Clip* Right_btn = nullptr;
  rt::Clip* Left_btn = nullptr;
  rt::Clip* Down_btn = nullptr;  // the shell's own back button (plays a sound only)
  rt::Clip* mute_btn = nullptr;
  rt::Clip* mute_bg = nullptr;  // mute panel Symbol199copy_409
  rt::Clip* pannals = nullptr;  // inventory bar Symbol407copy3_269 (child `content`)
  rt::Clip* panel = nullptr;    // inspection panel
  rt::Clip* tmt = nullptr;      // game clock display (child text field `timer_txt`)
  rt::TextField* txt1 = nullptr;  // break countdown display
  rt::Clip* ntxt = nullptr;       // item caption (frame k = item k, label "end" = none)
  rt::Clip* called = nullptr;     // flying item
  rt::Clip* drops = nullptr;      // glow behind the flying item
  rt::Clip* called1 = nullptr;    // pickup position marker
  rt::TextField* ftxt = nullptr;  // ad status text
  rt::TextField* ctxt = nullptr;  // interstitial status text

  // ================================================================ screen flow (Ads.cpp)
  void frame1();       // start-up
  void frame2();       // menu "playpage"
  void frame3();       // introduction "inst"
  void frame11();      // ending "finalpages"
  // Input lock: one on/off state; both name pairs act on it.
  void DisabledFunc();
  void EnabledFunc();
  void Disables() { DisabledFunc(); }
  void Enables() { EnabledFunc(); }
  bool inputLocked() const { return !mouseChildren; }
  void playNow1(rt::TouchEvent& e);     // Play
  void loadbtn_fun(rt::TouchEvent& e);  // Continue
  void ttd();                            // arms Next, 800 ms into the introduction
  void nxtpage(rt::TouchEvent& e);       // Next
  void coomonfunscalls();                // first-entry set-up of a game
  void playNow(rt::TouchEvent& e);       // Play again
  void resetvaribl();                    // the shell's game fields back for a new game
  // App lifecycle.
  void onResume();
  void handleActivate();
  void handleDeactivate();
  void handleKeys(int key);

  // ================================================================ save store (state/SaveStore.cpp)
  void saveFun();
  void loadFun();
  void clearStore();
  // The scene frame (4..10) a continued game goes to, from "lastFrame": a scene frame as an
  // integer, a whole real or a number written as text is taken; any other value there (damage)
  // is repaired to the Hall, frame 4, and `repair` says so. 0 when the store has no "lastFrame".
  static int32_t storedLastFrame(std::string* repair = nullptr);

  // ================================================================ navigation (Navigation.cpp)
  void sceneEntry();  // frame script of frames 4..10
  void Right_btnFun(rt::TouchEvent& e);
  void Left_btnFun(rt::TouchEvent& e);
  void Down_btnFun(rt::TouchEvent& e);

  // ================================================================ clocks (Clocks.cpp)
  void gametimer();
  void timerFun();
  void initAds();
  void startGameClock();
  void stopGameClock();
  void startBreakTimer();
  void stopBreakTimer();
  void showClock();  // writes min:sec of timerunss into timer_txt
  // Play time as the clock shows it: minutes and seconds, each at least two digits ("07:05").
  static std::string clockText(int32_t seconds);
  bool clocksPaused() const;  // a pause condition shared by both clocks holds

  // ================================================================ sound (Sound.cpp)
  void playSound(const std::string& name);
  void startBgLoop();  // creates the track and plays it unless music is muted
  void soundFun_new();
  void stopAllSound();
  void mutefun(rt::TouchEvent& e);
  void bg_fun(rt::TouchEvent& e);
  void e_fun(rt::TouchEvent& e);
  void cls_fun(rt::TouchEvent& e);
  void BgonFun();
  static constexpr int kLoopForever = 2147483647;

  // ================================================================ inventory (inventory/*.cpp)
  void subtakeInv(int id);
  void subtakeInv1(int id);
  void pannalscontentclicks(rt::TouchEvent& e);
  void coomonremo();
  void PanelSpliceFun(int id);
  void panMdFun();
  void newloops();
  void loopFun();
  void inventrys();
  void allremovedfuns();
  void BtextFun();
  void ctextFun();
  void ytextFun();
  void dtextFun();
  void ptextFun();
  void ntxt_fun();
  void ntxt1_fun();
  void ntxt2_fun();
  void ntxt3_fun();
  void ntxt4_fun();

  // ================================================================ hotspots (hotspots/*.cpp)
  void MarrSpliceFun1(int h);
  void MarrSpliceFun2(int h);
  void MarrSpliceFun3(int h);
  void MarrSpliceFun4(int h);
  void MarrSpliceFun5(int h);
  void MarrSpliceFun6(int h);
  void MarrSpliceFun7(int h);

  // ================================================================ services (services/*.cpp)
  void initServices();  // construction: ad extension, rating prompt, video extension
  void initRating();
  void showSmartBanner();
  void showAdBottomCenter();
  void destroyAd();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void showInterstitialAd();
  void banner_new();
  void onAdReceived();
  void onAdFailed(bool interstitial);
  void onAdDismissed();
  void retryAd(AdRetry& r, std::function<void()> ask);  // a re-request after AdRetry's wait
  void walk_fun(rt::TouchEvent& e);
  void videocall_Fun(rt::TouchEvent& e);
  void videoNo_Fun(rt::TouchEvent& e);
  void playVideo();
  void handleInterstitialEvent(const platform::VideoEvent& ev);
  void isConnectionOn();
  void onNetwork_ChangeHandler();
  void rateFun(rt::TouchEvent& e);  // press on any rateBtn: opens the rating page

  // ================================================================ reflection
  // The shell's game fields (name, kind, address in this object, saved or not) for saving,
  // loading and the driver.
  std::vector<FieldDesc> fields();
  // The platform the shell was made with.
  platform::Platform& platformServices() { return plat(); }

 protected:
  void onBuilt() override;

 private:
  void bindChildren();
  // Undo functions of the connections made to platform signals; run on destruction.
  std::vector<std::function<void()>> disconnects_;
  template <class... A, class F>
  void listen(platform::Signal<A...>& s, F f) {
    int id = s.connect(std::function<void(A...)>(f));
    platform::Signal<A...>* sp = &s;
    disconnects_.push_back([sp, id] { sp->disconnect(id); });
  }
};

}  // namespace game
