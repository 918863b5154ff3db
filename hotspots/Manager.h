// The scene hotspot managers and the back-button containers.
//
// Every scene frame of the shell (4 "main" .. 10 "f6") holds a back-button container `dorBox<k>`
// with the scene's back button `Down_btn` and the scene's hotspot manager as `dor`. The manager
// owns the hotspots `d1`..`dN` (frame 1 active, frame 2 inactive, each carrying `num` = n; an
// active one shows its child `outline` only when the player's settings ask for hotspotOutlines) and
// their zoom views `m1`..`mN` (frame 1 the closed look in the scene, frame 2 the open close-up).
// It keeps the scene's hotspot list MyVar::MArr<k> in step with what is left to do there:
//
//   MoveFun1      arms the hotspots from the list and reopens the view numbered MyVar::TopCount
//                 (run when the scene frame is entered, after every close and after an addition)
//   m_fun1        a click on an active hotspot: opens its zoom view
//   setFun        raises the chosen zoom view above everything of the scene, shows its frame 2
//   endFun        closes the open zoom view and arms again (back button, self-closing views)
//   arrSpliceFun  retires a hotspot of this scene (the open view stays open)
//   addObjFun     adds a hotspot number to this scene's list and arms again
//
// The seven managers differ only in their list and their number of hotspots, so there is one
// manager, HotspotManager, and seven named instances of the SceneHotspots template; each name is
// also the content symbol it is registered under:
//
//   Symbol9_91   "main"  MArr1  7 hotspots (7 joins the list during play)
//   Symbol15_560 "f1"    MArr2  9            Symbol21_618 "f2"  MArr3  6
//   Symbol28_678 "f3"    MArr4  8            Symbol38_753 "f4"  MArr5  9
//   Symbol48_817 "f5"    MArr6  6            Symbol52_862 "f6"  MArr7  9
//
// Touches: a hotspot that is not active (frame 2, or retired) takes no touch at all
// (mouseEnabled and mouseChildren false), so whatever stands under it in the scene can be
// tapped. While a view is open the manager puts a cover under it that takes every touch over the
// whole stage inside the scene, so nothing of the scene can be tapped through or around the view
// (also after the view has retired its own hotspot, when HitClip is already false). The shell's
// controls placed above the scene's container (inventory bar, hint, mute) stay reachable.
//
// Views reach their manager with blocks::managerOf (Blocks.h): from inside a view the manager is
// the parent of its zoom view, and the container is the manager's parent.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "rt/clip.h"
#include "state/MyVar.h"

namespace game {

class HotspotManager : public rt::Clip {
 public:
  static constexpr int kMaxHotspots = 9;

  // `list` is the scene's MyVar::MArr<k> (element 0 the placeholder, then hotspot numbers);
  // `count` the number of hotspots d1..d<count> and zoom views m1..m<count> in the content.
  HotspotManager(std::vector<int>& list, int count);

  std::vector<int>& list() const { return arr_; }
  int count() const { return count_; }

  // Child clips, bound by instance name: d[n] is `d<n>`, m[n] is `m<n>` (index 0 unused).
  std::array<rt::Clip*, kMaxHotspots + 1> d{};
  std::array<rt::Clip*, kMaxHotspots + 1> m{};
  // The stacking place of each zoom view before it was raised (`ind` of the content).
  std::array<int, kMaxHotspots + 1> ind{};

  // The last opened hotspot and zoom view (null before the first opening).
  rt::Clip* hotClip() const { return hot_.get(); }
  rt::Clip* viewClip() const { return view_.get(); }
  // The number of the open view, 0 when none is open (whatever TopCount says after a retirement).
  int openNumber() const { return openNum_; }

  void frame1();
  void MoveFun1();
  void m_fun1(rt::TouchEvent& e);
  void setFun();
  void endFun();
  void arrSpliceFun(int h);
  void addObjFun(int h);

  // Whether hotspot n is armed (active and listening).
  bool armed(int n) const;

 private:
  void setActive(rt::Clip* hotspot, bool active);
  void cover(bool on);

  std::vector<int>& arr_;
  const int count_;
  rt::Ref<rt::Clip> hot_, view_;
  rt::Ref<rt::Clip> cover_;
  int openNum_ = 0;
};

// One scene's manager: the scene's list and hotspot count fixed at compile time.
template <std::vector<int>& List, int Count>
class SceneHotspots final : public HotspotManager {
  static_assert(Count >= 1 && Count <= kMaxHotspots, "a scene has 1 to 9 hotspots");

 public:
  SceneHotspots() : HotspotManager(List, Count) {}
};

using Symbol9_91 = SceneHotspots<MyVar::MArr1, 7>;
using Symbol15_560 = SceneHotspots<MyVar::MArr2, 9>;
using Symbol21_618 = SceneHotspots<MyVar::MArr3, 6>;
using Symbol28_678 = SceneHotspots<MyVar::MArr4, 8>;
using Symbol38_753 = SceneHotspots<MyVar::MArr5, 9>;
using Symbol48_817 = SceneHotspots<MyVar::MArr6, 6>;
using Symbol52_862 = SceneHotspots<MyVar::MArr7, 9>;

// The back-button container of a scene (symbols dorBox1..dorBox7, one per scene, each placing
// its scene's manager as `dor`). Its `Down_btn` is the scene's back button: hidden whenever no
// view is open; a click closes the open view.
class dorBox : public rt::Clip {
 public:
  dorBox();
  rt::Clip* Down_btn = nullptr;
  HotspotManager* dor = nullptr;

  void frame1();
  void dfun(rt::TouchEvent& e);
};

// Removes every occurrence of hotspot number h from a hotspot list (positions 1 on).
void spliceHotspot(std::vector<int>& list, int h);

}  // namespace game
