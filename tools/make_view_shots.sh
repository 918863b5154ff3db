#!/usr/bin/env bash
# Remakes the pictures of every close-up view as it looks when opened,
# docs/screenshots/views/<scene>-<hotspot>.png (800 x 480).
#
#   tools/make_view_shots.sh [BUILD_DIR]    (default build-docs; builds escape)
#
# One session of the headless driver (escape --headless), played from a new game as a player
# would, on the simulated clock: it walks right through the rooms with the arrows and in each room
# opens every hotspot in turn, takes its picture and closes it with the back button. The pictures
# are then rewritten smaller, pixel for pixel the same (tools/compact_png.py). The Hall's
# hive (hotspot 7) is there only once the ladder stands under it: the session stands it there as
# a player would, with the ladder (item 19) handed over by the driver's `give` and the flag of the
# step before it (open1) set.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(realpath -m "${1:-$ROOT/build-docs}")
OUT="$ROOT/docs/screenshots/views"
rm -rf "$OUT"
mkdir -p "$OUT"

cmake -S "$ROOT" -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target escape >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The rooms in the order they lie, each with its hotspot manager and its number of hotspots.
rooms=("main Symbol9_91 7" "f1 Symbol15_560 9" "f2 Symbol21_618 6" "f3 Symbol28_678 8"
       "f4 Symbol38_753 9" "f5 Symbol48_817 6" "f6 Symbol52_862 9")

session="$work/views.txt"
{
  cat <<'START'
# The splash ends on the menu under a simulated interstitial; Play, the introduction, Next.
wait 14000
tap ^overlay/SimInterstitial/closeBtn
tap play_btn
wait 1000
tap next_btn
wait 400
settle
# The ladder under the hive, so that the Hall's hotspot 7 is there.
set MyVar.open1 true
give 19
settle
tap pannals/content/md19
tap dorBox/dor/lader/mc
settle
START
  first=1
  for room in "${rooms[@]}"; do
    read -r scene manager count <<<"$room"
    if [ "$first" = 0 ]; then
      printf 'tap Right_btn\nwait 400\nsettle\n'
    fi
    first=0
    printf '# %s\nscreen\n' "$scene"
    for n in $(seq 1 "$count"); do
      printf 'tap @%s/d%d\nsettle\nclip @%s/m%d/view\nscreenshot %s/%s-%d.png\ntap dorBox/Down_btn\nsettle\n' \
        "$manager" "$n" "$manager" "$n" "$OUT" "$scene" "$n"
    done
  done
} >"$session"

replies="$work/replies"
"$BUILD/escape" --headless --store "$work/store" <"$session" >"$replies" 2>"$work/log"
# Comments and blank lines get no reply, so the n-th reply answers the n-th command.
bad=$(grep -n '"ok":false' "$replies" | head -1 | cut -d: -f1 || true)
if [ -n "$bad" ]; then
  echo "make_view_shots: $(grep -v -e '^#' -e '^$' "$session" | sed -n "${bad}p")" >&2
  sed -n "${bad}p" "$replies" >&2
  exit 1
fi
# Every room must have been reached and every close-up shown.
for room in "${rooms[@]}"; do
  read -r scene _ _ <<<"$room"
  grep -qF "\"label\":\"$scene\"" "$replies" || { echo "make_view_shots: never in $scene" >&2; exit 1; }
done
if grep -F '"frames"' "$replies" | grep -qF '"visible":false'; then
  echo "make_view_shots: a close-up was not shown" >&2
  exit 1
fi
# The same pixels in fewer bytes.
ls "$OUT"/*.png | xargs -P "${JOBS:-4}" -n 4 python3 "$ROOT/tools/compact_png.py"
echo "make_view_shots: $(ls "$OUT"/*.png | wc -l) pictures in $OUT"
