#include "a11y.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

namespace web {

namespace {

AccessibilityLayer* current = nullptr;

// The buttons of the places, in the given order, in the page's #a11y layer: each placed over
// the canvas at its bounds (in percent of the stage, which fills the viewport), reused while its
// id stays, so that a button a screen reader stands on is not made anew. When the button that
// had the page's focus goes with its place (the screen changed under it), the focus goes to the
// first button of the screen that comes. A finger or the mouse on the canvas takes the page's
// focus off the buttons, as it hides the focus ring.
EM_JS(void, js_a11y_places, (const char* json, double stageW, double stageH), {
  var layer = document.getElementById('a11y');
  if (!layer) return;
  if (!Module.escapeA11yInit) {
    Module.escapeA11yInit = true;
    var touched = function() {
      Module.escapeA11yLost = false;
      if (layer.contains(document.activeElement)) document.activeElement.blur();
    };
    ['pointerdown', 'touchstart', 'mousedown'].forEach(function(kind) {
      Module.canvas.addEventListener(kind, touched, {passive: true});
    });
  }
  var places = JSON.parse(UTF8ToString(json));
  var keep = {};
  places.forEach(function(p) { keep[p.id] = true; });
  var hadFocus = layer.contains(document.activeElement);
  Array.prototype.slice.call(layer.children).forEach(function(b) {
    if (!keep[b.dataset.id]) b.remove();
  });
  if (hadFocus && !layer.contains(document.activeElement)) Module.escapeA11yLost = true;
  var at = 0;
  places.forEach(function(p) {
    var b = layer.querySelector('button[data-id="' + p.id + '"]');
    if (!b) {
      b = document.createElement('button');
      b.type = 'button';
      b.dataset.id = String(p.id);
      b.addEventListener('click', function(e) { e.preventDefault(); Module._escape_a11y_press(p.id); });
      b.addEventListener('focus', function() { Module._escape_a11y_focus(p.id); });
    }
    if (b.getAttribute('aria-label') !== p.name) b.setAttribute('aria-label', p.name);
    var s = b.style;
    s.left = (100 * p.x / stageW) + 'vw';
    s.top = (100 * p.y / stageH) + 'vh';
    s.width = (100 * p.w / stageW) + 'vw';
    s.height = (100 * p.h / stageH) + 'vh';
    // In the ring's order; a button already in its place is not moved (moving it would take the
    // focus from it).
    if (layer.children[at] !== b) layer.insertBefore(b, layer.children[at] || null);
    ++at;
  });
  var a = document.activeElement;
  if (Module.escapeA11yLost && layer.firstElementChild && (!a || a === document.body)) {
    Module.escapeA11yLost = false;
    layer.firstElementChild.focus({preventScroll: true});
  }
});

// New lines for the polite live region: the latest few stay in it.
EM_JS(void, js_a11y_say, (const char* json), {
  var region = document.getElementById('said');
  if (!region) return;
  JSON.parse(UTF8ToString(json)).forEach(function(line) {
    var p = document.createElement('p');
    p.textContent = line;
    region.appendChild(p);
  });
  while (region.children.length > 8) region.firstElementChild.remove();
});

// The page's focus to the button of this place (0: none), unless it stands elsewhere in the page
// (a link of the page's own).
EM_JS(void, js_a11y_focus, (int id), {
  var layer = document.getElementById('a11y');
  if (!layer || !id) return;
  var a = document.activeElement;
  if (a && a !== document.body && a !== Module.canvas && !layer.contains(a)) return;
  var b = layer.querySelector('button[data-id="' + id + '"]');
  if (b && b !== a) b.focus({preventScroll: true});
});

}  // namespace

AccessibilityLayer::AccessibilityLayer(rt::Stage& stage, frontend::Input& input, std::function<bool()> playable,
                                       std::function<void()> wake)
    : stage_(stage), input_(input), playable_(std::move(playable)), wake_(std::move(wake)), layer_(stage) {
  current = this;
}

AccessibilityLayer::~AccessibilityLayer() {
  if (current == this) current = nullptr;
}

void AccessibilityLayer::showPlaces() {
  nlohmann::json places = nlohmann::json::array();
  for (const frontend::NamedPlace& p : layer_.places())
    places.push_back({{"id", p.id}, {"name", p.name}, {"x", p.bounds.x}, {"y", p.bounds.y}, {"w", p.bounds.w}, {"h", p.bounds.h}});
  const std::string text = places.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  js_a11y_places(text.c_str(), stage_.width(), stage_.height());
}

void AccessibilityLayer::afterStep(bool ringMoved) {
  const bool changed = layer_.update();
  if (changed) showPlaces();
  std::vector<std::string> said = layer_.said();
  if (!said.empty()) {
    const std::string text = nlohmann::json(said).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    js_a11y_say(text.c_str());
  }
  if (ringMoved || changed) js_a11y_focus(input_.focus().ring() ? layer_.idOf(input_.focus().focused()) : 0);
}

void AccessibilityLayer::press(int id) {
  if (!playable_()) return;
  if (rt::Clip* c = layer_.clipOf(id)) input_.activate(c);
  wake_();
}

void AccessibilityLayer::focused(int id) {
  if (!playable_()) return;
  if (rt::Clip* c = layer_.clipOf(id)) input_.focusOn(c);
  wake_();
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void escape_a11y_press(int id) {
  if (web::current) web::current->press(id);
}

EMSCRIPTEN_KEEPALIVE void escape_a11y_focus(int id) {
  if (web::current) web::current->focused(id);
}

}  // extern "C"
