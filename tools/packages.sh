#!/usr/bin/env bash
# Installs the Debian packages a build needs, by name, when they are missing (through sudo when
# not run as root). ./play, ./test and .ci/run call it; nothing else installs packages.
#
#   tools/packages.sh window     the desktop window: compiler, CMake, Ninja, SDL2, json, stb
#   tools/packages.sh web        the web page: the same build tools and Emscripten, fonttools,
#                                brotli
#   tools/packages.sh test       everything: both of the above, the test and benchmark
#                                libraries, node, npm, Chromium, oggenc, nginx with brotli
#
# A package counts as installed when dpkg says so or when the command it gives is on PATH.
set -euo pipefail

missing=()
need() {  # need PACKAGE [COMMAND]
  if [ -n "${2:-}" ] && command -v "$2" >/dev/null 2>&1; then return; fi
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" || missing+=("$1")
}
build_tools() {
  need build-essential g++
  need cmake cmake
  need ninja-build ninja
  need nlohmann-json3-dev
  need libstb-dev
  need python3 python3
}
window() {
  build_tools
  need pkg-config pkg-config
  need libsdl2-dev
}
web() {
  build_tools
  need emscripten emcc
  need node-acorn
  need binaryen wasm-opt
  need fonttools pyftsubset
  need brotli brotli
}

[ $# -gt 0 ] || { echo "usage: tools/packages.sh window|web|test ..." >&2; exit 2; }
for group in "$@"; do
  case $group in
    window) window ;;
    web) web ;;
    test)
      window
      web
      need libgtest-dev
      need libbenchmark-dev
      need nodejs node
      need npm npm
      need chromium chromium
      need vorbis-tools oggenc
      need nginx-light nginx
      need libnginx-mod-http-brotli-static
      ;;
    *) echo "tools/packages.sh: no package group '$group' (window, web or test)" >&2; exit 2 ;;
  esac
done

if [ ${#missing[@]} -gt 0 ]; then
  # Each package once, in the order first named.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  echo "== installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
