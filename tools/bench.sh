#!/usr/bin/env bash
# Builds the game and the web page, measures them in one run and prints the README's table:
#
#   ./test --bench     (the same as tools/bench.sh; ESCAPE_BUILD names the build folder)
#
# - full and first draws of the busiest screen at 1x and 3x, and a frame of a pickup's flight under region drawing,
#   start-up (content loaded, checked, game launched) and a full save: tools/bench_game.cpp,
#   in-process on the simulated clock
# - the window on a still screen: `escape --run-for 25000 --stats` with SDL's dummy video and
#   audio drivers (no display here); its draws and processor time over the last 5 s, after
#   the splash, and the time from start to its first frame on screen
# - the window under a real X server (Xvfb, when installed): its first frame and peak memory
# - the page in Chromium on a phone (844 x 390 CSS pixels at 3 device pixels a CSS pixel,
#   touch), served by ./play --web's server: frames of a close-up opening, of a redraw after a
#   resize, of a pickup's flight and of the introduction, start-up from the files in to the
#   first frame and its longest task, a first visit's bytes on the wire, two still screens (the
#   menu; the sound panel open in a room, whose clocks' timers go on firing) and a room left
#   alone (tests/web/bench_page.mjs)
# - the web download: every file of web/dist, as it is, gzipped and in brotli (the copies beside)
# - peak memory of the window and of the headless driver, and the wall time of a long driver
#   session (the play-through test when there is one, else the README's screens played and
#   eight minutes of play to the break screen)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${ESCAPE_BUILD:-$ROOT/build}
JOBS=${JOBS:-6}

echo "== building" >&2
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target escape bench_game test_playthrough >/dev/null
{ cmake --preset web && cmake --build --preset web -j"$JOBS"; } >/dev/null 2>&1
if [ ! -d "$ROOT/tests/web/node_modules/playwright-core" ]; then
  (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run OUT CMD...: runs a command; OUT gets its standard output, OUT.stat "WALL_S MAXRSS_KB".
run() {
  local out=$1
  shift
  python3 - "$out" "$@" <<'PY'
import resource, subprocess, sys, time
out = sys.argv[1]
t = time.monotonic()
with open(out, "wb") as f:
    subprocess.run(sys.argv[2:], stdout=f, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, check=True)
wall = time.monotonic() - t
with open(out + ".stat", "w") as f:
    f.write("%.3f %d\n" % (wall, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))
PY
}

echo "== the game in-process" >&2
run "$work/game.json" "$BUILD/bench_game" --store "$work/game-store"

echo "== the window, 25 s" >&2
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy run "$work/window.json" \
  "$BUILD/escape" --store "$work/window-store" --run-for 25000 --stats

echo "== the window on X11 (Xvfb), 3 s" >&2
if command -v Xvfb >/dev/null 2>&1; then
  display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display SDL_AUDIODRIVER=dummy run "$work/x11.json" \
    "$BUILD/escape" --store "$work/x11-store" --run-for 3000 --stats
  kill "$xvfb"
else
  echo '{}' >"$work/x11.json" && echo "0 0" >"$work/x11.json.stat"
fi

echo "== the page" >&2
run "$work/page.json" node "$ROOT/tests/web/bench_page.mjs"

echo "== a long driver session" >&2
session_name="the README's screens and 8 minutes of play (driver session)"
if [ -x "$BUILD/test_playthrough" ]; then
  session_name="the play-through test (menu to ending, 391 steps)"
  run "$work/session.out" "$BUILD/test_playthrough" --gtest_filter='PlayThrough.FromTheMenuToTheEndingScreen'
else
  cat >"$work/session.txt" <<'SESSION'
wait 14000
tap ^overlay/SimInterstitial/closeBtn
tap play_btn
wait 1800
tap next_btn
settle
tap dorBox/dor/stick/pt1
settle
tap dorBox/dor/sti4/pt1
settle
give 2
settle
give 3
settle
tap dorBox/dor/d1
settle
tap pannals/content/md3
settle
tap dorBox/Down_btn
settle
tap pannals/content/md1
settle
tap pannals/content/md2
settle
tap panel/close_btn
settle
tap mute_btn
settle
tap mute_bg/cls
settle
wait 481500
screenshot SHOT
event deactivate
quit
SESSION
  sed -i "s|SHOT|$work/break.png|" "$work/session.txt"
  run "$work/session.out" "$BUILD/escape" --headless --store "$work/driver-store" --script "$work/session.txt"
  if grep -q '"ok":false' "$work/session.out"; then
    echo "bench: the driver session failed: $(grep -m1 '"ok":false' "$work/session.out")" >&2
    exit 1
  fi
fi
# Peak memory of the driver alone (the session above may be a test binary).
printf 'wait 14000\ntap ^overlay/SimInterstitial/closeBtn\ntap play_btn\nwait 1800\ntap next_btn\nsettle\nwait 60000\nscreenshot %s\nquit\n' \
  "$work/d.png" >"$work/short.txt"
run "$work/driver.out" "$BUILD/escape" --headless --store "$work/driver-store2" --script "$work/short.txt"

# ---- the table
python3 - "$work" "$ROOT/web/dist" "$session_name" <<'PY'
import json, os, statistics, sys
work, dist, session_name = sys.argv[1:4]
game = json.load(open(os.path.join(work, "game.json")))
window = json.load(open(os.path.join(work, "window.json")))
x11 = json.load(open(os.path.join(work, "x11.json")))
page = json.load(open(os.path.join(work, "page.json")))
def stat(name):
    wall, rss = open(os.path.join(work, name + ".stat")).read().split()
    return float(wall), int(rss)
_, win_rss = stat("window.json")
_, x11_rss = stat("x11.json")
ses_wall, _ = stat("session.out")
_, drv_rss = stat("driver.out")
tail = window["tailSeconds"]
def spread(values, unit="ms", digits=2):
    if not values:
        return "not measured"
    return " / ".join("%.*f" % (digits, v) for v in
                      (min(values), statistics.median(values), max(values))) + " " + unit
def n(values, what="frame"):
    return "%d %s%s" % (len(values), what, "" if len(values) == 1 else "s")
rows = [
    ("Full draw of the busiest screen (close-up over a room, bar full, item selected), every pixel drawn, no kept picture, outlines kept: 1x (800 x 480)", spread(game["fullDraw"], digits=3)),
    ("The same at 3x (2400 x 1440)", spread(game["fullDraw3"], digits=3)),
    ("The same as the first draw of that screen (no shape outline kept from a draw before): 1x", spread(game["coldDraw"], digits=3)),
    ("The same first draw at 3x", spread(game["coldDraw3"], digits=3)),
    ("Full draw of a room drawn with gradients, shadows and feathered edges on most shapes (tests/render/soft_room.json), no kept picture, outlines and masks kept: 1x", spread(game["softDraw"], digits=3)),
    ("The same at 3x", spread(game["softDraw3"], digits=3)),
    ("The same room's first draw (outlines and masks made afresh): 1x", spread(game["softCold"], digits=3)),
    ("The same first draw at 3x", spread(game["softCold3"], digits=3)),
    ("The busiest screen over the kept picture of the still room (the close-up and all above it drawn), 1x", "%.2f ms" % game["stillDrawMs"]),
    ("The same drawn again unchanged (the kept picture of all of it), 1x", "%.2f ms" % game["repeatDrawMs"]),
    ("A frame of a pickup flying to the bar under region drawing, 1x: median; largest",
     "%.2f ms; %.2f ms (%.0f %% of the stage a frame)" % (game["regionFrameMs"], game["regionFrameMaxMs"],
                                                        100 * game["regionShare"])),
    ("Page at 3x: the largest frame of a close-up opening (%s)" % n(page["closeUpOpenMs"], "opening"), spread(page["closeUpOpenMs"])),
    ("Page at 3x: the full redraw after a resize, the picture changing size (%s)" % n(page["resizeRedrawMs"], "resize"), spread(page["resizeRedrawMs"])),
    ("Page at 3x: the frames of a pickup's flight (%s, two pickups)" % n(page["pickupFrameMs"]), spread(page["pickupFrameMs"])),
    ("Page at 3x: the frames of the introduction (%s)" % n(page["introFrameMs"]), spread(page["introFrameMs"])),
    ("Page start-up: files in to the first frame (%s)" % n(page["startFirstFrameMs"], "fresh visit"), spread(page["startFirstFrameMs"], digits=0)),
    ("Page start-up: the longest main-thread task between those two points", spread(page["startLongestTaskMs"], digits=0)),
    ("Page's first visit from ./play --web's server: bytes on the wire (headers and bodies, the service worker's copies included)", "%.1f KB" % (page["firstVisitBytes"] / 1024)),
    ("Window on a still screen: draws a second; processor", "%.1f; %.2f %% of a core" %
     (window["tailDraws"] / tail, 100 * window["tailCpuSeconds"] / tail)),
    ("Page on a still screen, the menu, from a second after it settles: draws a second (animation frames a second)", "%g (%g)" %
     (page["drawsPerSecond"], page["framesPerSecond"])),
    ("Page on a still screen whose timers run, the sound panel open in a room (the clocks stand; their two timers fire every second): draws a second (animation frames a second; steps from the page's timeouts a second)",
     "%g (%g; %g)" % (page["panelDrawsPerSecond"], page["panelFramesPerSecond"], page["panelWakesPerSecond"])),
    ("Page in a room left alone (its clock and break countdown tick every second): draws a second (animation frames a second)",
     "%g (%g)" % (page["roomDrawsPerSecond"], page["roomFramesPerSecond"])),
    ("Start-up: content read and checked, game launched (in-process)", "%.0f ms" % game["startupMs"]),
    ("Start-up of the window (content read and checked) to its first frame on screen, the splash: SDL's dummy video driver", "%.0f ms" % window["firstFrameMs"]),
    ("The same in a window on X11 (Xvfb)", "%.0f ms" % x11["firstFrameMs"] if "firstFrameMs" in x11 else "no Xvfb"),
    ("Full save (record and shell to a file: write, fsync, rename)", "%.2f ms" % game["saveMs"]),
]
total_raw = total_gz = total_br = 0
files = []
for name in sorted(os.listdir(dist)):
    path = os.path.join(dist, name)
    if name.startswith(".") or name.endswith((".gz", ".br")) or not os.path.isfile(path):
        continue
    raw = os.path.getsize(path)
    gz = os.path.getsize(path + ".gz") if os.path.exists(path + ".gz") else raw
    br = os.path.getsize(path + ".br") if os.path.exists(path + ".br") else raw
    total_raw += raw
    total_gz += gz
    total_br += br
    # The program's files under their kind, not the build's version.
    parts = name.split(".")
    shown = "escape.%s" % parts[2] if len(parts) == 3 and parts[0] == "escape" else name
    files.append((shown, raw, gz, br))
for name, raw, gz, br in files:
    rows.append(("Web download: %s (raw / gzip / brotli)" % name, "%.1f KB / %.1f KB / %.1f KB" % (raw / 1024, gz / 1024, br / 1024)))
rows.append(("Web download in total (raw / gzip / brotli)", "%.2f MB / %.3f MB / %.3f MB" % (total_raw / 1048576, total_gz / 1048576, total_br / 1048576)))
rows.append(("Peak memory: window (software renderer, SDL's dummy video driver)", "%.1f MB" % (win_rss / 1024)))
rows.append(("Peak memory: window on X11 (Xvfb)", "%.1f MB" % (x11_rss / 1024) if x11_rss else "no Xvfb"))
rows.append(("Peak memory: headless driver", "%.1f MB" % (drv_rss / 1024)))
rows.append(("Wall time of %s" % session_name, "%.2f s" % ses_wall))
print("| What | Measured (min / median / max where several) |")
print("|---|---|")
for what, value in rows:
    print("| %s | %s |" % (what, value))
PY
