#!/usr/bin/env bash
# One screenshot of every close-up view of the seven rooms, opened as a player opens it on a new
# game, in docs/screenshots/views/<scene>-<hotspot>.png: the headless driver walks from room to
# room with the arrows and taps each hotspot, then the back button.
#
#   tools/make_view_shots.sh [BUILD_DIR]    (default build; builds escape there)
#
# A hotspot that opens no close-up is left out and named on stderr.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath -m "${1:-$ROOT/build}")
OUT="$ROOT/docs/screenshots/views"
mkdir -p "$OUT"
cmake -S "$ROOT" -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-6}" --target escape >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
coproc DRIVER { "$BUILD/escape" --headless --store "$work/store" 2>"$work/log"; }

# ask LINE: sends one command, leaves its reply in $reply.
ask() {
  printf '%s\n' "$1" >&"${DRIVER[1]}"
  IFS= read -r reply <&"${DRIVER[0]}"
}
must() {
  ask "$1"
  case "$reply" in *'"ok":true'*) ;; *) echo "make_view_shots: $1: $reply" >&2; exit 1 ;; esac
}

must "settle"
ask "tap ^overlay/SimInterstitial/closeBtn"  # the interstitial over the menu, when it shows
must "tap play_btn"
must "settle"
must "tap next_btn"
must "settle 20000"

# scene manager hotspots
rooms=("main Symbol9_91 6" "f1 Symbol15_560 9" "f2 Symbol21_618 6" "f3 Symbol28_678 8"
       "f4 Symbol38_753 9" "f5 Symbol48_817 6" "f6 Symbol52_862 9")
made=0
for i in "${!rooms[@]}"; do
  read -r scene manager count <<<"${rooms[$i]}"
  if [ "$i" -gt 0 ]; then
    must "tap Right_btn"
    must "settle"
  fi
  for n in $(seq 1 "$count"); do
    ask "tap @$manager/d$n"
    case "$reply" in *'"ok":true'*) ;; *) echo "make_view_shots: $scene hotspot $n: not on screen" >&2; continue ;; esac
    must "settle"
    ask "clip @$manager/m$n"
    case "$reply" in
      *'"frame":2'*)
        must "screenshot $OUT/$scene-$n.png"
        made=$((made + 1))
        ;;
      *) echo "make_view_shots: $scene hotspot $n: no close-up opened" >&2 ;;
    esac
    ask "clip dorBox/Down_btn"
    case "$reply" in *'"visible":true'*) ;; *) ask "tap @$manager/m$n/view/Down_btn"; must "settle" ;; esac
    ask "screen"
    # Back to the room (a view that closes itself has done so already).
    ask "tap dorBox/Down_btn"
    must "settle"
  done
done
printf 'quit\n' >&"${DRIVER[1]}"
wait "$DRIVER_PID" 2>/dev/null || true
echo "make_view_shots: $made views in $OUT"
