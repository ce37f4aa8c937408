#!/usr/bin/env bash
# Configures and builds into build/ (or $CORVANE_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/setup-debian.sh"
build="${CORVANE_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@"
fi
# -l keeps parallel builds from swamping a shared machine.
cmake --build "$build" -- -j"$(nproc)" -l"$(( $(nproc) + 2 ))"
