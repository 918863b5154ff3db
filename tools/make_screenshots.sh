#!/usr/bin/env bash
# Remakes the README's screenshots of the game's screens, docs/screenshots/screen-*.png.
#
#   tools/make_screenshots.sh [BUILD_DIR]    (default build-docs; builds escape)
#
# The pictures come from sessions of the headless driver (escape --headless) played as a player
# would, on the simulated clock; items that other rooms would give are handed over with the
# driver's `give`, and a clue found in another room with `set`. The Gate room's block also takes
# the pictures of that room, its number safe and the escape under way, and ends on the ending
# screen, reached by playing the escape after five minutes of play (7 points a second).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath -m "${1:-$ROOT/build-docs}")
OUT="$ROOT/docs/screenshots"
mkdir -p "$OUT"

cmake -S "$ROOT" -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target escape >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run SESSION EXPECT PROGRAM [ARGS...]: plays SESSION (driver commands, one a line) through the
# program with a fresh store. Fails on the first reply that is not ok, naming its command, and
# unless every line of EXPECT (fixed strings) is found among the replies.
run() {
  local session=$1 expect=$2 replies="$work/replies"
  shift 2
  rm -rf "$work/store"
  "$@" --store "$work/store" <"$session" >"$replies" 2>"$work/log"
  local bad
  bad=$(grep -n '"ok":false' "$replies" | head -1 | cut -d: -f1 || true)
  if [ -n "$bad" ]; then
    # Comments and blank lines get no reply, so the n-th reply answers the n-th command.
    echo "make_screenshots: $(basename "$session"): $(grep -v -e '^#' -e '^$' "$session" | sed -n "${bad}p")" >&2
    sed -n "${bad}p" "$replies" >&2
    exit 1
  fi
  while IFS= read -r want; do
    [ -z "$want" ] && continue
    if ! grep -qF -- "$want" "$replies"; then
      echo "make_screenshots: $(basename "$session"): no reply holds $want" >&2
      exit 1
    fi
  done <<<"$expect"
}

# start_game: the commands from launch to the Hall of a new game: the splash, the interstitial
# over the menu closed, Play, the introduction, Next.
start_game() {
  printf '%s\n' "wait 14000" "tap ^overlay/SimInterstitial/closeBtn" "tap play_btn" "wait 1800" "tap next_btn" "settle"
}
# open_lock MANAGER N: the commands that open hotspot N's close-up and tap the thing in it.
open_lock() {
  printf '%s\n' "tap @$1/d$2" "settle" "tap @$1/m$2/view/mc" "settle"
}

cat >"$work/play.txt" <<SESSION
# The splash (a 5 s hold, then its animation) ends on the menu under a simulated interstitial.
wait 14000
tap ^overlay/SimInterstitial/closeBtn
screenshot $OUT/screen-menu.png
tap play_btn
wait 1000
screenshot $OUT/screen-intro.png
wait 800
tap next_btn
settle
# Scene "main": the stick and a bundle of sticks lie on the floor.
tap dorBox/dor/stick/pt1
settle
tap dorBox/dor/sti4/pt1
settle
screen
screenshot $OUT/screen-scene.png
# From the next rooms: the stone and the magnifying glass.
give 2
settle
give 3
settle
# The painting's close-up, with the glass selected in the bar.
tap dorBox/dor/d1
settle
tap pannals/content/md3
settle
clip pannals/content/md3
screenshot $OUT/screen-view.png
tap dorBox/Down_btn
settle
# The stick opens its page of the inspection panel; the stone is selected, ready to apply.
tap pannals/content/md1
settle
clip panel
tap pannals/content/md2
settle
screenshot $OUT/screen-panel.png
tap panel/close_btn
settle
# The mute panel.
tap mute_btn
settle
screenshot $OUT/screen-mute.png
tap mute_bg/cls
settle
# The network goes away: the pop-up shows 2 s later.
network offline
wait 2500
screenshot $OUT/screen-offline.png
quit
SESSION
run "$work/play.txt" '{"frame":4,"label":"main","lock":false,"ok":true}
"frame":2,"frames":2,
"frame":2,"frames":18,' "$BUILD/escape" --headless

# A break comes after every 480 s of play, counted from Next; its countdown runs about 4 s.
cat >"$work/break.txt" <<SESSION
wait 14000
tap ^overlay/SimInterstitial/closeBtn
tap play_btn
wait 1800
tap next_btn
wait 481500
clip nMc
screenshot $OUT/screen-break.png
quit
SESSION
run "$work/break.txt" '"label":"adv"' "$BUILD/escape" --headless

# The Gate room ("f6"): the room, its number safe, the escape under way and the ending. The
# paper roll (item 61) comes from the Library's strongbox and the safe's clue from the Kitchen.
cat >"$work/gate.txt" <<SESSION
$(start_game)
# Five minutes of play before the escape: 7 points a second.
wait 300000
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
screen
screenshot $OUT/scene-f6.png
# The number safe, its wheels turned to 3, 1, 2.
set MyVar.honey_hitted true
$(open_lock Symbol52_862 9)
tap @Symbol52_862/m9/view/d1
tap @Symbol52_862/m9/view/d1
tap @Symbol52_862/m9/view/d3
settle
clip @Symbol52_862/m9/view/d1
screenshot $OUT/lock-safe-f6.png
tap @Symbol52_862/m9/view/Down_btn
settle
tap dorBox/Down_btn
settle
# The paper roll into the gate's reader, a turn of its handle, and out through the gate.
give 61
settle
tap @Symbol52_862/d1
settle
tap pannals/content/md61
tap @Symbol52_862/m1/view/mc
settle
tap @Symbol52_862/m1/view/mc2
wait 1500
clip @Symbol52_862/m1
screenshot $OUT/escape-f6.png
settle
# The ending's countdown has shown the preloaded interstitial over it (frame 94).
tap ^overlay/SimInterstitial/closeBtn
screen
text total_txt
screenshot $OUT/screen-ending.png
quit
SESSION
run "$work/gate.txt" '{"frame":10,"label":"f6","lock":false,"ok":true}
"class":"rrWheel_865","frame":3,
"class":"rrSymbol18_914","frame":
"label":"finalpages"' "$BUILD/escape" --headless

# ---- the outside services: the menu holds the rate panel, the links to the other game, the
# privacy policy and the maker's games, and Quit.
cat >"$work/outside.txt" <<SESSION
wait 14000
tap ^overlay/SimInterstitial/closeBtn
clip links/ratePanel
clip links/otherGame/store
screenshot $OUT/screen-rate-panel.png
quit
SESSION
run "$work/outside.txt" '"class":"morebg_7_33"
"class":"StoreBtn"' "$BUILD/escape" --headless

ls "$OUT"/screen-*.png "$OUT"/scene-f6.png "$OUT"/lock-safe-f6.png "$OUT"/escape-f6.png

# Scene "f2", the Kitchen, and its safe with four number wheels: the code read off the button
# board and the old photo (2 6 and 11 9) set on the wheels, the photo not looked at yet, so the
# door stays shut. The two clue items are handed over with `give`.
cat >"$work/kitchen.txt" <<SESSION
$(start_game)
tap Right_btn
wait 400
settle
tap Right_btn
wait 400
settle
screen
screenshot $OUT/scene-f2.png
give 48
settle
give 53
settle
tap dorBox/dor/d1
settle
tap dorBox/dor/m1/view/mc
settle
SESSION
for turns in "d1 1" "d2 5" "d3 10" "d4 8"; do
  set -- $turns
  for _ in $(seq "$2"); do echo "tap dorBox/dor/m1/view/$1" >>"$work/kitchen.txt"; done
done
cat >>"$work/kitchen.txt" <<SESSION
settle
clip dorBox/dor/m1/view/d3
screenshot $OUT/lock-wheels.png
quit
SESSION
run "$work/kitchen.txt" '{"frame":6,"label":"f2","lock":false,"ok":true}
"frame":11,"frames":12,' "$BUILD/escape" --headless

ls "$OUT"/scene-f2.png "$OUT"/lock-wheels.png

# ---- Scenes "f4" (Cellar) and "f5" (Attic): the two rooms, the box of icons with two of its
# three icons in, the Cellar's two clue views revealed and the Attic's dial safe. The items and
# clues the other rooms would give are handed over with `give` and `set`.
cat >"$work/f45.txt" <<SESSION
$(start_game)
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
screen
screenshot $OUT/scene-f4.png
give 42
settle
give 42
settle
give 42
settle
give 54
settle
tap @Symbol38_753/d6
settle
tap pannals/content/md42
tap @Symbol38_753/m6/view/mc2
tap pannals/content/md42
tap @Symbol38_753/m6/view/mc2
clip @Symbol38_753/m6/view/s2
screenshot $OUT/f4-icon-slots.png
tap dorBox/Down_btn
settle
tap @Symbol38_753/d3
settle
tap pannals/content/md54
tap @Symbol38_753/m3/view/mc
settle
clip @Symbol38_753/m3/view
screenshot $OUT/f4-clue-wall.png
tap dorBox/Down_btn
settle
tap @Symbol38_753/d4
settle
tap @Symbol38_753/m4/view/mc
settle
tap @Symbol38_753/m4/view/pt1
settle
tap dorBox/Down_btn
settle
tap @Symbol38_753/d8
settle
tap pannals/content/md58
tap @Symbol38_753/m8/view/mc
settle
clip @Symbol38_753/m8/view
screenshot $OUT/f4-clue-plate.png
tap dorBox/Down_btn
settle
tap Right_btn
settle
screen
screenshot $OUT/scene-f5.png
set MyVar.glass3_hitted true
$(open_lock Symbol48_817 4)
tap @Symbol48_817/m4/view/d2
tap @Symbol48_817/m4/view/d2
tap @Symbol48_817/m4/view/d2
tap @Symbol48_817/m4/view/d3
tap @Symbol48_817/m4/view/d3
tap @Symbol48_817/m4/view/d3
tap @Symbol48_817/m4/view/d3
tap @Symbol48_817/m4/view/d3
clip @Symbol48_817/m4/view/d3
screenshot $OUT/lock-safe.png
quit
SESSION
run "$work/f45.txt" '"label":"f4"
"label":"f5"
"frame":2,"frames":2,
"label":"end"' "$BUILD/escape" --headless

ls "$OUT"/scene-f4.png "$OUT"/scene-f5.png "$OUT"/f4-*.png "$OUT"/lock-safe.png

# Scene "f3", the Workshop: the room, the safe's three number wheels set to 3, 7 and 1 (the
# dark corner's clue of "f6" not found yet, so it stays shut) and the tile picture half done.
cat >"$work/f3.txt" <<SESSION
ext ads unsupported
wait 14000
tap play_btn
wait 1800
tap next_btn
settle
tap Right_btn
settle
tap Right_btn
settle
tap Right_btn
settle
screen
screenshot $OUT/scene-f3.png
tap dorBox/dor/d4
settle
tap dorBox/dor/m4/view/mc
settle
tap dorBox/dor/m4/view/d1
tap dorBox/dor/m4/view/d1
$(for i in 1 2 3 4 5 6; do echo "tap dorBox/dor/m4/view/d2"; done)
clip dorBox/dor/m4/view/d2
screenshot $OUT/lock-wheels-f3.png
tap dorBox/dor/m4/view/Down_btn
settle
tap dorBox/Down_btn
settle
tap dorBox/dor/d6
settle
tap dorBox/dor/m6/view/mc
settle
$(for k in 1 6 2 4 1; do printf 'tap dorBox/dor/m6/view/m%s\ntap dorBox/dor/m6/view/m7\nsettle\n' "$k"; done)
tap dorBox/dor/m6/view/m3
clip dorBox/dor/m6/view/m1
screenshot $OUT/lock-tiles.png
quit
SESSION
run "$work/f3.txt" '{"frame":7,"label":"f3","lock":false,"ok":true}
"frame":7,"frames":9,
"class":"trTile_692","frame":1,' "$BUILD/escape" --headless
ls "$OUT"/scene-f3.png "$OUT"/lock-wheels-f3.png "$OUT"/lock-tiles.png

# Scenes "main" (the Hall) and "f1" (the Library) as a new game finds them, the Hall's button
# panel after five taps (red, red, red, blue, red) and the Library's strongbox with its dials
# moved on to 9, 6 and 3.
cat >"$work/hall.txt" <<SESSION
$(start_game)
screen
screenshot $OUT/scene-main.png
$(open_lock Symbol9_91 6)
$(for b in d1 d1 d1 d2 d1; do printf 'tap @Symbol9_91/m6/view/%s\nsettle\n' "$b"; done)
settle
clip @Symbol9_91/m6/view/lamp5
screenshot $OUT/lock-sequence.png
tap @Symbol9_91/m6/view/Down_btn
settle
tap dorBox/Down_btn
settle
tap Right_btn
settle
screen
screenshot $OUT/scene-f1.png
$(open_lock Symbol15_560 9)
$(for d in 1 2 3; do for _ in $(seq $((11 - 3 * d))); do echo "tap @Symbol15_560/m9/view/d$d"; done; done)
settle
clip @Symbol15_560/m9/view/d3
screenshot $OUT/lock-dials.png
quit
SESSION
run "$work/hall.txt" '{"frame":4,"label":"main","lock":false,"ok":true}
"class":"wqSeqLamp_118","frame":2,
"label":"f1"' "$BUILD/escape" --headless
ls "$OUT"/scene-main.png "$OUT"/lock-sequence.png "$OUT"/scene-f1.png "$OUT"/lock-dials.png
