// Scene "f3", hotspot 6: the tile picture, a swap puzzle of seven tiles (puzzlesolved2).
#include <array>
#include <vector>

#include "hotspots/Blocks.h"
#include "rt/stage.h"
#include "scenes/Scenes.h"
#include "shell/Accessibility.h"
#include "state/MyVar.h"

namespace game {

using namespace blocks;

namespace {

// A nested close-up. The seven tiles m1..m7 each show one of seven pictures (frame k of a tile is
// picture k, a slice of one landscape with its number in the corner); they start on pictures
// 6, 4, 5, 1, 3, 2, 7. Tiles 1 to 6 trade pictures only with tile 7 (the gold-framed one), and
// tile 7 with any of them. A tap chooses a tile (it glows); a tap on a partner slides the two
// across each other in 0.4 s; at the end both go home and their pictures have changed places.
// Taps while a pair moves, on a chosen tile or on a tile that is not a partner do nothing. The
// picture is whole when m1..m7 show 1..7; with the note's clue known (open14) it swings up.
//   1        Stop. If puzzlesolved2, show "end". Otherwise mc: a tap hides the scene's back
//            button and shows frame 2.
//   2        Stop. The tiles afresh, armed. Down_btn: the scene's back button again, frame 1.
//   3        Input lock on (3 to 8: the picture swings up).
//   8        Input lock off.
//   9 "end"  Stop. Stacked pickups pt1 (a unit of 42, icon1_taken) and pt2 (a unit of 43,
//            pees1_taken); the one that leaves both taken retires hotspot 6.
// Solved: puzzlesolved2, the note (41) out of the bar wherever it stands and the bar laid out
// again, the tiles disarmed, the scene's back button shown, 200 ms later frame 3 plays.
class trSymbol6_692 : public rt::Clip {
 public:
  static constexpr int kTiles = 7;
  static constexpr double kMoveMs = 400;
  // The picture each tile shows when the close-up opens, tile 1 first.
  static constexpr std::array<int, kTiles> kStart{6, 4, 5, 1, 3, 2, 7};

  rt::Clip* mc = nullptr;
  std::array<rt::Clip*, kTiles> m{};  // m1..m7
  rt::Clip* Down_btn = nullptr;
  rt::Clip* pt1 = nullptr;
  rt::Clip* pt2 = nullptr;

  trSymbol6_692() {
    bind("mc", mc, 1);
    for (int k = 1; k <= kTiles; ++k) bind("m" + std::to_string(k), m[k - 1], 2);
    bind("Down_btn", Down_btn, 2);
    bind("pt1", pt1, 9);
    bind("pt2", pt2, 9);
    requireLabel("end");
    requireFrame(2);
    requireFrame(3);
    frameScripts(this, {{1, &trSymbol6_692::frame1}, {2, &trSymbol6_692::frame2},
                        {3, &trSymbol6_692::frame3}, {8, &trSymbol6_692::frame8},
                        {9, &trSymbol6_692::frame9}});
  }

  void frame1() {
    stop();
    if (chainTo(this, MyVar::puzzlesolved2, "end")) return;
    nestedSpot(this, mc);
  }
  void frame2() {
    stop();
    setUpTiles();
    ownBackButton(this, Down_btn);
  }
  void frame3() { nestedSequenceStart(this); }
  void frame8() { lockOff(); }
  void frame9() {
    stop();
    Flags both{MyVar::icon1_taken, MyVar::pees1_taken};
    stackedPickupSpot(this, pt1, 42, MyVar::icon1_taken).retiresWhen(6, both);
    stackedPickupSpot(this, pt2, 43, MyVar::pees1_taken).retiresWhen(6, both);
  }

 private:
  // What the close-up knows of a tile while frame 2 is shown.
  struct Tile {
    rt::Clip* clip = nullptr;
    int number = 0;  // 1..7
    double homeX = 0, homeY = 0;
    bool selected = false;
    int remembered = 0;  // the frame it showed when its swap began
    std::vector<int> partners;
  };

  // Frame 2: every tile on its start frame, at home, unselected and tappable; nothing chosen.
  void setUpTiles() {
    first_ = second_ = nullptr;
    movements_ = 0;
    for (int k = 1; k <= kTiles; ++k) {
      Tile& t = tiles_[k - 1];
      t = Tile{};
      t.clip = m[k - 1];
      t.number = k;
      if (k == kTiles) {
        for (int p = 1; p < kTiles; ++p) t.partners.push_back(p);
      } else {
        t.partners = {kTiles};
      }
      if (!t.clip) continue;
      t.clip->gotoAndStop(kStart[k - 1]);
      t.homeX = t.clip->x;
      t.homeY = t.clip->y;
      t.clip->glow.reset();
      onTap(t.clip, [this, k] { tileTap(tiles_[k - 1]); });
      access::namePuzzlePart(t.clip, k == kTiles ? "Gold-framed tile" : "Tile " + std::to_string(k), true);
    }
  }

  static void glowOn(rt::Clip* c) {
    rt::GlowFilter g;
    g.color = 0xFFFFFFFF;  // 16777215, white
    g.alpha = 1;
    g.blurX = 4;
    g.blurY = 4;
    g.quality = 2;  // medium
    g.strength = 3;
    c->glow = g;
  }

  static bool partnerOf(const Tile& chosen, const Tile& t) {
    for (int p : chosen.partners)
      if (p == t.number) return true;
    return false;
  }

  void tileTap(Tile& t) {
    if (!t.clip || t.selected || second_) return;  // a chosen tile, or a swap on its way
    if (!first_) {
      t.selected = true;
      first_ = &t;
      glowOn(t.clip);
      return;
    }
    if (!partnerOf(*first_, t)) return;  // the first tile stays chosen
    t.selected = true;
    second_ = &t;
    glowOn(t.clip);
    // The pair slides above the other tiles.
    bringToTop(first_->clip);
    bringToTop(second_->clip);
    first_->remembered = first_->clip->currentFrame();
    second_->remembered = second_->clip->currentFrame();
    moveTo(*first_, second_->clip->x, second_->clip->y);
    moveTo(*second_, first_->clip->x, first_->clip->y);
  }

  void moveTo(Tile& t, double x, double y) {
    rt::Stage* st = stage();
    rt::Ref<rt::Clip> self(this);
    auto done = [self, this] {
      if (self.get()) movementDone();
    };
    if (!st || !st->tween(t.clip, rt::TweenTo().setXY(x, y), kMoveMs, rt::Easing::Default, done))
      done();  // no stage to animate on: the move is over at once
  }

  // Each finished movement; the second ends the swap.
  void movementDone() {
    if (++movements_ < 2 || !first_ || !second_) return;
    Tile& a = *first_;
    Tile& b = *second_;
    for (Tile* t : {&a, &b}) {
      t->clip->x = t->homeX;
      t->clip->y = t->homeY;
      t->clip->glow.reset();
      t->selected = false;
    }
    a.clip->gotoAndStop(b.remembered);
    b.clip->gotoAndStop(a.remembered);
    first_ = second_ = nullptr;
    movements_ = 0;
    testPicture();
  }

  // The picture whole (m1..m7 on frames 1..7) and the note's clue known.
  void testPicture() {
    for (int k = 1; k <= kTiles; ++k)
      if (!m[k - 1] || m[k - 1]->currentFrame() != k) return;
    if (!MyVar::open14 || MyVar::puzzlesolved2) return;
    solvePuzzle(this, MyVar::puzzlesolved2, {m.begin(), m.end()}, {41});
    showSceneBackButton(this, true);
  }

  std::array<Tile, kTiles> tiles_{};
  Tile* first_ = nullptr;
  Tile* second_ = nullptr;
  int movements_ = 0;
};

}  // namespace

void registerF3SwapPuzzle(rt::ClassRegistry& reg) { ESCAPE_CLIP(reg, trSymbol6_692); }

}  // namespace game
