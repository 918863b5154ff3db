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
#
# A recording comes from someone else, so nothing in it may write outside STORE_DIR: only the
# regular files of FILE.store/ are copied (links and folders are left out, with a line), a save
# is written to a new file that is then renamed into place (never through a link found there),
# and the driver runs inside STORE_DIR, where each `screenshot NAME` of the recording must be a
# plain file name; a screenshot line that names any other path is refused with a line on
# standard error and not run.
set -euo pipefail
file=${1:?usage: tools/replay_recording.sh FILE [STORE_DIR]}
[ -r "$file" ] && [ -f "$file" ] || { echo "replay: $file cannot be read" >&2; exit 1; }
root=$(cd "$(dirname "$0")/.." && pwd)
escape=${ESCAPE:-$root/build/escape}
[ -x "$escape" ] || escape=$(command -v escape || true)
[ -n "$escape" ] || { echo "replay: no escape program (build it, or set ESCAPE)" >&2; exit 1; }
dir=${2:-$(mktemp -d)}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd -P)
file=$(cd "$(dirname "$file")" && pwd -P)/$(basename "$file")

# Puts the bytes of standard input at $dir/$1 through a new file and a rename, so that a link
# planted under that name is replaced, not followed.
place() {
  local tmp
  tmp=$(mktemp "$dir/.replay.XXXXXX")
  cat > "$tmp"
  mv -fT -- "$tmp" "$dir/$1"
}

if [ -d "$file.store" ]; then
  for src in "$file.store"/* "$file.store"/.[!.]*; do
    [ -e "$src" ] || [ -L "$src" ] || continue
    name=$(basename "$src")
    if [ -L "$src" ] || [ ! -f "$src" ]; then
      echo "replay: $name in $file.store is not a regular file; it is not copied" >&2
      continue
    fi
    place "$name" < "$src"
  done
fi

script=$(mktemp)
trap 'rm -f "$script"' EXIT
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  case "$line" in
    "#store "*)
      rest=${line#\#store }
      name=${rest%% *}
      if [[ ! "$name" =~ ^[A-Za-z0-9_-]+$ ]]; then echo "replay: bad store name: $name" >&2; exit 1; fi
      # The page writes each save on one line, backslashes doubled and newlines as \n.
      printf '%b' "${rest#* }" | place "$name.json"
      ;;
  esac
  if [[ "$line" =~ ^[[:space:]]*screenshot([[:space:]]+(.*))?$ ]]; then
    shot=${BASH_REMATCH[2]:-}
    shot=${shot%"${shot##*[![:space:]]}"}
    if [[ ! "$shot" =~ ^[A-Za-z0-9_][A-Za-z0-9._-]*$ ]] || [ -L "$dir/$shot" ]; then
      echo "replay: line $n: screenshot \"$(printf '%q' "$shot")\" names a path outside the replay's folder; it is not run" >&2
      printf '# refused: a screenshot outside the replay folder\n' >> "$script"
      continue
    fi
  fi
  printf '%s\n' "$line" >> "$script"
done < "$file"
# A last line with no end of line stays so: the driver answers it as cut off.
if [ -s "$file" ] && [ "$(tail -c 1 "$file" | od -An -c | tr -d ' ')" != '\n' ]; then
  truncate -s -1 "$script"
fi
echo "replay: saves in $dir" >&2
cd "$dir"
"$escape" --headless --store "$dir" --script "$script"
