#!/usr/bin/env bash
# Plays a recorded session again in the headless driver, on a fresh copy of the saves it began
# from, and prints the driver's replies (the last one is the saved game, from the recording's
# closing `store` line).
#
#   tools/replay_recording.sh FILE [STORE_DIR]
#
# FILE is a recording from the window (escape --record FILE: its saves are in FILE.store/) or
# from the web page (its saves are in the file, as "#store NAME TEXT" lines, escaped as printf's
# %b reads them). STORE_DIR (default:
# a new temporary folder) receives the copy and keeps what the replay saved.
# ESCAPE names the program (default: build/escape, then escape on PATH).
set -euo pipefail
file=${1:?usage: tools/replay_recording.sh FILE [STORE_DIR]}
[ -r "$file" ] || { echo "replay: $file cannot be read" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)
escape=${ESCAPE:-$root/build/escape}
[ -x "$escape" ] || escape=$(command -v escape || true)
[ -n "$escape" ] || { echo "replay: no escape program (build it, or set ESCAPE)" >&2; exit 1; }
dir=${2:-$(mktemp -d)}
mkdir -p "$dir"
if [ -d "$file.store" ]; then
  cp -r "$file.store/." "$dir/"
fi
while IFS= read -r line; do
  case "$line" in
    "#store "*)
      rest=${line#\#store }
      name=${rest%% *}
      if [[ ! "$name" =~ ^[A-Za-z0-9_-]+$ ]]; then echo "replay: bad store name: $name" >&2; exit 1; fi
      # The page writes each save on one line, backslashes doubled and newlines as \n.
      printf '%b' "${rest#* }" > "$dir/$name.json"
      ;;
  esac
done < "$file"
echo "replay: saves in $dir" >&2
exec "$escape" --headless --store "$dir" --script "$file"
