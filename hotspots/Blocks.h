// The building blocks of every close-up view.
//
// A close-up view is a clip class with one script per scripted frame (see Manager.h for where
// views live). Each script is put together from the blocks below, so that it reads like the
// view's table: which block, which clip, which flag, which item, which frame. Views hold no
// state of their own: every opening builds the view afresh and its first frame's script restores
// it from the record (MyVar) through the state chain. The example below is written out in full;
// a view of one step like it is written as one row instead (OneStepView, below).
//
//   #include "hotspots/Blocks.h"
//   using namespace game::blocks;
//
//   // The class lives in its .cpp file; its constructor binds the children the scripts use,
//   // declares every label and frame they show or play (checked against the content at
//   // start-up) and registers the scripts. ESCAPE_CLIP(reg, wqSymbol17_141) registers it.
//   wqSymbol17_141() {
//     bind("mc", mc, 1);
//     bind("pt1", pt1, 17);
//     bind("pt2", pt2, 17);
//     requireLabel("s1");
//     requireFrame(2);
//     frameScripts(this, {{1, &wqSymbol17_141::frame1}, {2, &wqSymbol17_141::frame2},
//                         {16, &wqSymbol17_141::frame16}, {17, &wqSymbol17_141::frame17}});
//   }
//   // Frame 1: Stop. If open9, show "s1". Otherwise arm mc as an opening spot: sets open9,
//   //          plays from frame 2.
//   void frame1() {
//     stop();
//     if (chainTo(this, MyVar::open9, "s1")) return;
//     openingSpot(this, mc, MyVar::open9, playFrom(2));
//   }
//   void frame2() { lockOn(); }    // 2: input lock on (frames 2 to 16 are the opening sequence)
//   void frame16() { lockOff(); }  // 16: input lock off
//   // 17 ("s1"): Stop. Pickup spots pt1 (item 29, vaali_taken) and pt2 (item 30, kal_taken);
//   //            the tap that leaves both set retires hotspot 2.
//   void frame17() {
//     stop();
//     pickupSpot(this, pt1, 29, MyVar::vaali_taken).retiresWhen(2, {MyVar::vaali_taken, MyVar::kal_taken});
//     pickupSpot(this, pt2, 30, MyVar::kal_taken).retiresWhen(2, {MyVar::vaali_taken, MyVar::kal_taken});
//   }
//
// Conventions shared by every block:
//  - The first argument is the view: the clip whose frames the block shows or plays (for a
//    thumbnail, the thumbnail; for a panel page, the page; for a spot standing directly in a
//    hotspot manager, the clip that holds it).
//  - Spots are the child clips bound by the view (`mc`, `pt1`, `d2`, ...). A null spot (missing
//    in the content) makes the block do nothing.
//  - Flags are MyVar's static bools, passed by reference (`MyVar::open9`); lists of flags are
//    written in braces ({MyVar::a, MyVar::b}). Counters are MyVar's int32_t fields.
//  - Items are ids 1..61; "selected" means the bar's item clip md<id> shows frame 2.
//  - Arming a spot installs its touch listener (pickup spots act on press, every other spot on
//    a click: press and release on the same clip) and gives it the hand cursor. A block whose
//    own flag is already set does not arm. Arming an armed spot again has no effect.
//  - A tap that does not meet the block's conditions (nothing or the wrong item selected, a
//    needed flag missing, already used) is ignored silently.
//  - Blocks that arm a spot return a Spot handle; its modifiers (needs, retires, retiresWhen,
//    also, then) may be chained onto the call and are read when the spot is tapped.
//
// Content that goes with a view (see assets/content/scenes/*.json and hotspots.json for examples):
//  - A zoom view m<n> of a manager: frame 1 its closed look in the room (it holds still there),
//    frame 2 the open close-up, which places the view class as a child. A thumbnail clip adds
//    frame 3, the closed look after the outcome (labelled "end" or "s1").
//  - While a view is open the manager lays a cover under it that takes every touch of the scene,
//    so the close-up's art need not cover the stage; the shared symbol ZoomPanel (a dimmed stage
//    with a framed panel) is there for the look. The scene's back button stands at the bottom
//    middle (around 440, 408): keep spots clear of it.
//  - Hotspots d<n>: frame 1 active, frame 2 inactive (what frame 2 draws never takes a touch).
//  - A nested close-up's own back button can use the shared symbol CloseUpBackBtn.
//  - Sub-animation clip (a child clip of a view with its own tap spot and animation): its frame
//    1 arms an opening spot on its own frames, e.g.
//      openingSpot(this, mc2, MyVar::open12, playFrom(2)).needs(MyVar::open21);
//    its frames lock and unlock like any opening sequence, and its last frame calls
//      parentShows(this, "end");
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/clip.h"

namespace game {

class Ads;
class HotspotManager;

namespace blocks {

// ================================================================ flags

using Flag = std::reference_wrapper<bool>;
using Flags = std::vector<Flag>;
// True when every flag is set (also for an empty list).
bool allSet(const Flags& flags);

// ================================================================ outcomes

// What a spot does last, on its view: play from a frame or label (an opening sequence), show a
// frame or label at once (the next stable state), or nothing.
class Then {
 public:
  enum class Kind { Nothing, Play, Show };
  Then() = default;
  Then(Kind k, int frame, std::string label) : kind_(k), frame_(frame), label_(std::move(label)) {}
  void run(rt::Clip* view) const;
  Kind kind() const { return kind_; }

 private:
  Kind kind_ = Kind::Nothing;
  int frame_ = 0;
  std::string label_;
};
Then playFrom(int frame);
Then playFrom(const std::string& label);
Then show(int frame);
Then show(const std::string& label);
Then stay();  // nothing more

// ================================================================ where things are

Ads* shell();                               // the shell (null when there is none)
HotspotManager* managerOf(const rt::Clip* c);  // the nearest hotspot manager above c
rt::Clip* itemClip(int id);                 // the bar's md<id>
bool isSelected(int id);                    // md<id> shows frame 2
// The scene's back button (`Down_btn` of the back-button container above c's manager).
rt::Clip* sceneBackButton(const rt::Clip* c);
void showSceneBackButton(const rt::Clip* c, bool visible);

// ================================================================ a view's class

// A class's frame scripts in one statement, in its constructor:
//   frameScripts(this, {{1, &uiSymbol13_583::frame1}, {2, &uiSymbol13_583::frame2}});
// Declare with requireLabel / requireFrame (rt::Clip) every label and frame the scripts show or
// play on the view; the content check refuses a symbol that lacks one.
template <class T>
void frameScripts(T* view, std::initializer_list<std::pair<int, void (T::*)()>> scripts) {
  for (const auto& s : scripts) view->addFrameScript(s.first, s.second);
}

// ================================================================ the state chain

// The entry check of a stable frame: when `flag` is set, shows `target` of the view at once
// (whose own script checks its flag in turn) and returns true; the caller then returns.
// Otherwise returns false and the caller arms the frame's spot.
//   Labels of stable frames and sequence starts: "end", "s1".."s4", "ss", "d1", "d2", "dd",
//   "f1", "ff".
bool chainTo(rt::Clip* view, bool flag, const std::string& target);
bool chainTo(rt::Clip* view, bool flag, int frame);

// ================================================================ opening sequences

// Input lock on: the first frame of an opening sequence.
void lockOn();
// Input lock off: its last animation frame.
void lockOff();
// A shared item's clip md<id> fully opaque again (the last frame of a shared-use sequence).
void opaque(int id);
// The last frame of a self-closing view's sequence, after lockOff (and opaque): retires the
// view's own hotspot and closes the view, so its thumbnail shows the outcome in the scene.
// The view is discarded by the close: the calling script must touch nothing of it afterwards.
void selfClose(rt::Clip* view, int hotspot);
// The last frame of a sub-animation clip: its parent view shows `label`.
void parentShows(rt::Clip* clip, const std::string& label);

// ================================================================ the view's manager

// From anywhere inside a view (or from a spot standing in the manager itself):
void retireHotspot(const rt::Clip* from, int hotspot);  // manager arrSpliceFun
void addHotspot(const rt::Clip* from, int hotspot);     // manager addObjFun (the ladder spot)
void closeView(const rt::Clip* from);                   // manager endFun

// ================================================================ spots

namespace detail {
struct SpotRule;
}

// Handle to an armed spot. An empty handle (the spot was not armed) ignores its modifiers.
class Spot {
 public:
  Spot() = default;
  explicit Spot(std::shared_ptr<detail::SpotRule> r) : rule_(std::move(r)) {}

  // The tap acts only while `flag` is set too (the ladder spot needs open1). May be chained.
  Spot& needs(bool& flag);
  // The tap retires `hotspot` of the view's manager (arrSpliceFun).
  Spot& retires(int hotspot);
  // The tap retires `hotspot` when it leaves every flag of `all` set (a frame with several
  // pickups: the last one taken retires).
  Spot& retiresWhen(int hotspot, Flags all);
  // One more step of the tap, run after the block's own steps and before its outcome (for a
  // use spot: after the item has left the bar, before the deselection).
  Spot& also(std::function<void()> step);
  // The outcome (use and opening spots get it as an argument; pickups may have one: "hides the
  // spot and shows "f1"").
  Spot& then(Then outcome);

  rt::Clip* clip() const;
  bool armed() const;  // the spot is listening

 private:
  std::shared_ptr<detail::SpotRule> rule_;
};

// Pickup spot (gives item `id` once; taken flag `taken`). Entry: hidden when `taken` is set,
// otherwise armed. Press: `called1` moves to the spot (shell coordinates); `taken` set; the spot
// stops listening; shell subtakeInv(id); [retirement]; the spot hides; [outcome].
// The caption beside the pickups follows what is left to take (both pickup blocks): a sibling
// `cap` of the spot (a two-frame text clip, no script) shows frame 1 (the line that invites the
// take) while one of the spots pt<n> beside it still shows, and frame 2 (the line for an empty
// place) once none does, on entry and after each take.
Spot pickupSpot(rt::Clip* view, rt::Clip* spot, int id, bool& taken);

// Stacked pickup spot (one unit of stacked item `id` with counter `count`; this unit's taken
// flag `taken`). Press: `taken` set; [retirement, when all the view's units are taken];
// `called1` moves; count + 1, with subtakeInv(id) when the count was 0 or less (full pickup)
// and subtakeInv1(id) otherwise (repeat pickup); the spot stops listening and hides.
Spot stackedPickupSpot(rt::Clip* view, rt::Clip* spot, int id, int32_t& count, bool& taken);
// The same with the item's counter from the catalogue (catalogue::counter): the view names only
// the unit's taken flag.
Spot stackedPickupSpot(rt::Clip* view, rt::Clip* spot, int id, bool& taken);

// Use spot (takes the selected item `id`; used flag `used`). Click, only while md<id> is
// selected [and every needed flag is set]: stops listening; `used` set; md<id> to frame 1;
// shell coomonremo (the item leaves the bar); [also]; shell panMdFun; [retirement]; outcome.
Spot useSpot(rt::Clip* view, rt::Clip* spot, int id, bool& used, Then outcome);

// Shared-use spot (an item applied at several places, each with its own used flag). As the use
// spot, but md<id> turns fully transparent instead of leaving, and coomonremo runs only when
// every flag of `leavesWhen` is set (list every place's flag, this one included). The outcome's
// sequence ends with opaque(id). An empty `leavesWhen` means the item never leaves here (item
// 33).
Spot sharedUseSpot(rt::Clip* view, rt::Clip* spot, int id, bool& used, Flags leavesWhen,
                   Then outcome);
// The same with the list from the catalogue: the used flags of every place of item `id`
// (catalogue::sharedUseFlags). The view names only its own flag.
Spot sharedUseSpot(rt::Clip* view, rt::Clip* spot, int id, bool& used, Then outcome);

// Opening spot (no item; flag `flag`). Click [while every needed flag is set]: stops listening;
// `flag` set; [also]; [retirement]; outcome.
Spot openingSpot(rt::Clip* view, rt::Clip* spot, bool& flag, Then outcome);

// Any other control (a tap spot of a puzzle, a button of the sequence lock): `fn` runs on a
// click (onTap) or on a press (onPress). disarm() removes every listener of a clip.
void onTap(rt::Clip* spot, std::function<void()> fn);
void onPress(rt::Clip* spot, std::function<void()> fn);
void disarm(rt::Clip* spot);

// ================================================================ collected sets

// Collection spot (takes units of stacked item `id`, counter `count`, into ordered slots).
//   units[i]  the used flag of slot i (slots fill in order 1, 2, 3, ...)
//   slots[i]  the slot clip s<i+1>: frame 1 empty, frame 2 filled
//   complete  the completion flag (Allsti, Allegg, ...)
// Entry: every slot whose flag is set shows its last frame; the spot is armed (unless
// `complete` is set: the view's chain should have moved on already). Click, only while md<id>
// is selected and a slot is still empty: slot markers nn0..nn<Ntotal> to frame 1; caption
// blank; the first empty slot's flag set; count - 1; md<id> to frame 1; the shell's counter
// function of the item (it removes the item from the bar at 0); the slot shows frame 2; then
// the completion test (the view's `checks`; a second collection in the same view is its
// `checks1`): when every flag is set, `complete` is set and the outcome runs. The spot stays
// armed.
Spot collectionSpot(rt::Clip* view, rt::Clip* spot, int id, int32_t& count, Flags units,
                    std::vector<rt::Clip*> slots, bool& complete, Then outcome);
// The same with the item's counter from the catalogue.
Spot collectionSpot(rt::Clip* view, rt::Clip* spot, int id, Flags units,
                    std::vector<rt::Clip*> slots, bool& complete, Then outcome);

// Multi-item socket: one spot, several items, each with its used flag and its slot clip.
struct SocketItem {
  int id;
  Flag used;
  rt::Clip* slot;
};
// Entry: each used item's slot shows its last frame; armed unless `complete`. Click: the first
// listed item not used yet whose md<id> is selected is taken as by a use spot (used flag,
// frame 1, coomonremo, panMdFun); its slot shows frame 2; when every used flag is set,
// `complete` is set, the spot stops listening and the outcome runs.
Spot multiSocket(rt::Clip* view, rt::Clip* spot, std::vector<SocketItem> items, bool& complete,
                 Then outcome);

// ================================================================ nested close-ups and puzzles

// Frame 1 of a nested close-up: a click on `spot` hides the scene's back button and shows the
// view's frame 2 (the closer look).
Spot nestedSpot(rt::Clip* view, rt::Clip* spot);
// Frame 2: the close-up's own back button. A click shows the scene's back button again and shows
// frame 1; leaving frame 2 discards the puzzle's elements, so the next entry starts them afresh.
Spot ownBackButton(rt::Clip* view, rt::Clip* button);

// Dials (elements of a nested close-up). A click plays the sound "click", shows the dial's next
// frame (a dial on its last frame stays there) and then runs `test`, the view's solution test.
void dials(std::vector<rt::Clip*> dialClips, std::function<void()> test);
// True when each dial shows the frame of the code at its place: dialsShow({d1, d2, d3}, {9, 6, 10}).
bool dialsShow(const std::vector<rt::Clip*>& dialClips, const std::vector<int>& code);

// A hotspot of another scene, retired through the shell's MarrSpliceFun<scene>.
struct OtherHotspot {
  int scene = 0;  // 1 "main" .. 7 "f6"; 0 = none
  int hotspot = 0;
};
// Retires that hotspot of the other scene (nothing for scene 0).
void retireElsewhere(OtherHotspot h);
// The solution of a nested close-up's puzzle: `solved` set; each clue item leaves the bar
// (PanelSpliceFun) and the bar is laid out again (newloops); [another scene's hotspot retires];
// every element is disarmed; 200 ms later the view plays from frame 3, whose script is
// nestedSequenceStart, unless the player has left the closer look (frame 2) by then: frame 1
// has chained on to the opened look, which stays.
void solvePuzzle(rt::Clip* view, bool& solved, std::vector<rt::Clip*> elements,
                 std::vector<int> clueItems = {}, OtherHotspot retire = {});
// Frame 3 of a solved nested close-up: input lock on and the scene's back button shown again.
void nestedSequenceStart(rt::Clip* view);

// ================================================================ dial locks

// A number-dial lock: a nested close-up whose dials d1..d<n> must show the lock's code while
// the clues found elsewhere are known. Every such lock is a class of its own symbol's name that
// derives from DialLock and gives its rule in the constructor; the frames are the same for all:
//   1          Stop. If solved, show "end". Otherwise mc: a tap hides the scene's back button
//              and shows frame 2 (the closer look).
//   2          Stop. If solved, show "end"; otherwise arm the dials. Down_btn: the scene's back
//              button again, frame 1.
//   3          Input lock on; the scene's back button shown (the door opens).
//   open       Input lock off.
//   "end"      Stop. The pickup, which retires the lock's own hotspot.
// After every dial tap, while not solved: when each dial shows its number and every clue is
// set, solvePuzzle (the solved flag, clue items out of the bar, other scenes' hotspots retired,
// the dials disarmed, frame 3 200 ms later), then the rule's `also` step.
//
//   uiSymbol16_568()
//       : DialLock(DialLockRule(MyVar::puzzlesolved7, {9, 6, 10})  // d1 on 9, d2 on 6, d3 on 10
//                      .needs(MyVar::clock_hitted)
//                      .retiresOther(7, 6)
//                      .frames(4, 5)
//                      .pickup("pt1", 61, MyVar::roll_taken, 9)) {}
struct DialLockRule {
  DialLockRule(bool& solvedFlag, std::vector<int> dialCode)
      : solved(solvedFlag), code(std::move(dialCode)) {}

  // A clue flag the lock needs besides the code. May be chained.
  DialLockRule& needs(bool& clue);
  // Items that leave the bar once the lock is solved (the clue items).
  DialLockRule& clueItemsLeave(std::vector<int> ids);
  // Hotspot `hotspot` of scene `scene` (1 "main" .. 7 "f6") retires with the solution. May be
  // chained; they retire in that order.
  DialLockRule& retiresOther(int scene, int hotspot);
  // One more step of the solution, after solvePuzzle; it gets the lock.
  DialLockRule& also(std::function<void(rt::Clip*)> step);
  // The last frame of the opening sequence (input lock off) and the frame labelled "end".
  DialLockRule& frames(int openFrame, int endFrame);
  // The pickup on "end": instance `name` gives item `id` (taken flag `taken`) and retires the
  // lock's own hotspot `hotspot`; as a stacked pickup, one unit of item `id`.
  DialLockRule& pickup(std::string name, int id, bool& taken, int hotspot);
  DialLockRule& stackedPickup(std::string name, int id, bool& taken, int hotspot);

  Flag solved;
  std::vector<int> code;  // the frame each dial must show: d1's first
  Flags clues;
  std::vector<int> clueItems;
  std::vector<OtherHotspot> others;
  std::function<void(rt::Clip*)> alsoStep;
  int openFrame = 0;
  int endFrame = 0;
  std::string pickupName;
  int pickupId = 0;
  bool* pickupTaken = nullptr;
  bool pickupStacked = false;
  int ownHotspot = 0;  // retired by the pickup
};

class DialLock : public rt::Clip {
 public:
  explicit DialLock(DialLockRule rule);

  rt::Clip* mc = nullptr;
  std::vector<rt::Clip*> d;  // d[k] is `d<k+1>`
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt = nullptr;  // the pickup on "end", by the rule's instance name (pt1, pt2)

  void frame1();
  void frame2();
  void frame3();
  void frameOpen();
  void frameEnd();

 private:
  void testLock();
  DialLockRule rule_;
};

// ================================================================ one-step close-ups

// A close-up of one step: frame 1 arms one spot, `mc` (an opening spot, the use spot of an item
// or one place of a shared item), whose flag decides the view; its tap plays the opening
// sequence or, without one, shows the end frame at once. The end frame holds what the step
// gives: pickups that retire the view's hotspot once every one is taken, or nothing (a clue
// that stays). A page of the inspection panel of one step takes the same form, its end frame
// holding the page's result pickup. Every such view is a class of its own symbol's name that derives from
// OneStepView and gives its rule in the constructor; the frames are:
//   1          Stop. If the step's flag is set, show the end label. Otherwise arm mc.
//   first      Input lock on (first to last: the sequence).
//   last       Input lock off; for a shared item, md<id> opaque again.
//   end        Stop. The pickups, by instance name.
//
//   uiSymbol13_583()
//       : OneStepView(OneStepRule::opening(MyVar::open5)  // mc: a tap sets open5
//                         .sequence(2, 3)                 // input lock on 2, off 3
//                         .end(4)                         // frame 4, labelled "end"
//                         .pickup("pt1", 16, MyVar::on2_taken)
//                         .retires(1)) {}
struct OneStepRule {
  enum class Step { Opening, Use, SharedUse };
  static OneStepRule opening(bool& flag);
  static OneStepRule use(int id, bool& used);
  // One place of a shared item: the other places' flags come from the catalogue.
  static OneStepRule sharedUse(int id, bool& used);

  // The opening sequence: input lock on at `first`, off at `last`. Without one, the tap shows
  // the end frame at once.
  OneStepRule& sequence(int first, int last);
  // The frame where the view rests once the step is done, and its label.
  OneStepRule& end(int frame, std::string label = "end");
  // A pickup on the end frame: instance `name` gives item `id` (taken flag `taken`); as a
  // stacked pickup, one unit of item `id`. May be chained, in the order of the instance names.
  OneStepRule& pickup(std::string name, int id, bool& taken);
  OneStepRule& stackedPickup(std::string name, int id, bool& taken);
  // The result pickup of a panel page (panelPagePickup): gives item `id`, takes the inspected
  // item out of the bar and closes the page.
  OneStepRule& pagePickup(std::string name, int id, bool& taken, int inspectedId);
  // The pickup that leaves every pickup taken retires `hotspot`.
  OneStepRule& retires(int hotspot);

  struct Pickup {
    enum class Kind { Item, Unit, PageResult };
    std::string name;
    int id;
    Flag taken;
    Kind kind;
    int inspected = 0;  // PageResult: the item whose page it is
  };
  Step step;
  int item = 0;  // Use, SharedUse
  Flag flag;
  int firstFrame = 0, lastFrame = 0;  // 0: no sequence
  int endFrame = 0;
  std::string endLabel = "end";
  std::vector<Pickup> pickups;
  int ownHotspot = 0;  // 0: nothing retires

 private:
  OneStepRule(Step s, int id, bool& f) : step(s), item(id), flag(f) {}
};

class OneStepView : public rt::Clip {
 public:
  explicit OneStepView(OneStepRule rule);

  rt::Clip* mc = nullptr;
  std::vector<rt::Clip*> pt;  // pt[k]: the rule's k-th pickup, by its instance name

  void frame1();
  void frameFirst();
  void frameLast();
  void frameEnd();

 private:
  OneStepRule rule_;
};

// ================================================================ thumbnails and panel pages

// A thumbnail clip (a zoom view whose closed look mirrors its view): frame 1 is
//   stop(); chainTo(this, decisiveFlag, "end");
// and frame 3 (the closed look after the outcome) hides each picture whose item was taken:
//   stop(); hideTaken({{pt1, MyVar::vaali_taken}, {pt2, MyVar::kal_taken}});
struct Picture {
  rt::Clip* pt;
  Flag taken;
};
void hideTaken(std::initializer_list<Picture> pictures);

// Most thumbnails are nothing but that, and are written as rows of one table instead of classes:
//   thumbnails(reg, {
//     {"uiSymbol3_582", MyVar::open5, "end", {{"pt1", MyVar::on2_taken}}},
//     {"uiSymbol7_591", MyVar::green1_hitted},           // label "end", no pictures
//   });
// registers each row under its symbol's name. Each declares its label (checked at start-up) and
// binds its pictures on frame 3.
struct ThumbPicture {
  std::string name;  // instance name on frame 3 (pt1, pt2, ...)
  Flag taken;
};
struct ThumbnailRow {
  std::string symbol;
  Flag decisive;
  std::string label = "end";
  std::vector<ThumbPicture> pictures = {};
};
class Thumbnail : public rt::Clip {
 public:
  explicit Thumbnail(const ThumbnailRow& row);
  void frame1();
  void frame3();

 private:
  ThumbnailRow row_;
  std::vector<rt::Clip*> pts_;
};
void thumbnails(rt::ClassRegistry& reg, std::vector<ThumbnailRow> rows);

// Panel page pickup: a pickup spot on a page of the inspection panel. Press: `called1` moves;
// `taken` set; subtakeInv(resultId); PanelSpliceFun(inspectedId) (the inspected item leaves);
// the spot hides; panMdFun; the panel shows frame 1, which closes the page.
Spot panelPagePickup(rt::Clip* page, rt::Clip* spot, int resultId, bool& taken, int inspectedId);

}  // namespace blocks
}  // namespace game

// Registers a clip class under its own name, the name of its symbol: ESCAPE_CLIP(reg, wqSymbol4_105).
#define ESCAPE_CLIP(reg, cls) (reg).add<cls>(#cls)
