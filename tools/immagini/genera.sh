#!/usr/bin/env bash
# Draws every picture again into res/immagini/ (commit the PNGs that change).
# The normal build does not run this: it embeds the committed PNGs.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
build="${CORVANE_IMMAGINI_BUILD_DIR:-$here/build-immagini}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCORVANE_IMMAGINI=ON -DCORVANE_TESTS=OFF
fi
cmake --build "$build" --target crv_genera_immagini
mkdir -p "$here/res/immagini"
run=("$build/tools/immagini/crv_genera_immagini" "$here/res/immagini")
if [ -z "${DISPLAY:-}" ]; then
  GDK_BACKEND=x11 xvfb-run -a "${run[@]}"
else
  "${run[@]}"
fi
