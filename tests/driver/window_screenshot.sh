#!/usr/bin/env bash
# Plays the opening in the real desktop window under Xvfb, with the mouse, on a window stretched
# to 1000 x 450, and takes a picture of scene "main"; then Tab twice (the focus ring on the sound
# button) and a second picture, FOCUS.png; then presses Escape (the back key), which saves the
# game. Needs xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick).
#
#   tests/driver/window_screenshot.sh [ESCAPE_BINARY] [OUT.png] [FOCUS.png]
set -euo pipefail
bin=$(realpath "${1:-build/escape}")
out=$(realpath -m "${2:-docs/screenshots/desktop-main.png}")
focus=$(realpath -m "${3:-$(dirname "$out")/desktop-focus-ring.png}")
store=$(mktemp -d)
inner=$(mktemp)
cat > "$inner" <<INNER
set -e
SDL_AUDIODRIVER=dummy "$bin" --store "$store" 2>"$store/stderr.txt" &
pid=\$!
sleep 15                                   # the splash
wid=\$(xdotool search --sync --name "Seven Rooms" | head -1)
xdotool windowmove \$wid 0 0 windowsize \$wid 1000 450
sleep 1
# Stage points mapped to the window: x * 1000 / 800, y * 450 / 480.
xdotool mousemove 955 34 click 1           # close the interstitial (stage 764, 36)
sleep 1
xdotool mousemove 500 272 click 1          # Play (stage 400, 290)
sleep 2
xdotool mousemove 500 384 click 1          # Next (stage 400, 410)
sleep 2
import -window root -crop 1000x450+0+0 +repage "$out"
xdotool key --window \$wid Tab Tab
sleep 1
import -window root -crop 1000x450+0+0 +repage "$focus"
xdotool key --window \$wid Escape          # the back key: save, then leave
wait \$pid
INNER
xvfb-run -a -s "-screen 0 1024x640x24" bash "$inner"
echo "pictures: $out $focus"
grep -o '"lastFrame": *[0-9]*' "$store/quovelt.json" || { echo "no save"; exit 1; }
rm -rf "$store" "$inner"
