#!/usr/bin/env bash
# Configures and builds into build/ (or $CORVANE_BUILD_DIR), as a Debug build (or
# $CORVANE_BUILD_TYPE); extra arguments go to the first configuration. With
# $CORVANE_TARGET only that target is built.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/setup-debian.sh"
build="${CORVANE_BUILD_DIR:-$here/build}"
tipo="${CORVANE_BUILD_TYPE:-Debug}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$tipo" "$@"
fi
destinazione=()
[ -n "${CORVANE_TARGET:-}" ] && destinazione=(--target "$CORVANE_TARGET")
# -l keeps parallel builds from swamping a shared machine.
cmake --build "$build" "${destinazione[@]}" -- -j"$(nproc)" -l"$(( $(nproc) + 2 ))"
