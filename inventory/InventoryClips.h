// Clip classes of the inventory: the bar with its scroll buttons, the item caption and the
// inspection panel's closer.
#pragma once
#include "rt/clip.h"

namespace game {

// The inventory bar `pannals`: the item clips and slot markers live in `content`, which moves
// up and down one page (380 units) at a time behind the bar's window.
class Symbol407copy3_269 : public rt::Clip {
 public:
  Symbol407copy3_269();
  rt::Clip* content = nullptr;
  rt::Clip* mov_up1 = nullptr;  // shows the next page
  rt::Clip* mov_dwn = nullptr;  // shows the page before
  void frame1();
  void mov_up1_fun(rt::TouchEvent& e);
  void mov_dwn_fun(rt::TouchEvent& e);

 private:
  void scroll(double by);
};

// The item caption `ntxt`: frame k names item k, the label "end" shows nothing. It starts blank.
class ItemCaption : public rt::Clip {
 public:
  ItemCaption();
  void frame1();

 private:
  bool shown_ = false;  // frame 1 has been shown once (the first showing blanks the caption)
};

// The inspection panel `panel` (frame 1 closed, the other frames its pages). An open page is a
// modal over the scene: while it shows, the scene's back-button container (its hotspots, views,
// pickups and back button) takes no touches; the bar and the shell's own buttons are drawn
// outside that container and stay usable. Each frame's script sets the scene's touches, and a
// scene entered with a page open asks the panel (sceneTouches).
class InvPanel : public rt::Clip {
 public:
  InvPanel();
  void closedFrame();
  void pageFrame();
  // Whether the scene under the panel takes touches now: only while the panel is closed.
  static bool sceneTouches();
  // Applies sceneTouches() to the shown scene's container.
  static void applyToScene();
};

// The inspection panel's closer: a click deselects every item, blanks the caption and closes
// the panel.
class fgdxgdfg_181 : public rt::Clip {
 public:
  fgdxgdfg_181();
  void frame1();
  void closeFun(rt::TouchEvent& e);
};

}  // namespace game
