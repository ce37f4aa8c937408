#!/usr/bin/env bash
# Builds Corvane optimised (RelWithDebInfo: -O2 with debugging symbols) into
# build-release/ (or $CORVANE_BUILD_DIR) and starts it. The tests have their own
# sanitizer build (tools/run-tests.sh). --solo-compilazione builds without starting.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BUILD_DIR:-$here/build-release}"
CORVANE_BUILD_DIR="$build" CORVANE_BUILD_TYPE=RelWithDebInfo CORVANE_TARGET=wxCorvane \
  bash "$here/tools/build.sh" -DCORVANE_TESTS=OFF
[ "${1:-}" = "--solo-compilazione" ] && exit 0
# A window needs the desktop's display: over ssh or in a container there is none.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $build/wxCorvane; no display to open its window on (DISPLAY is not set)." >&2
  echo "Start it from a terminal of the desktop session, or run it under xvfb-run." >&2
  exit 1
fi
exec "$build/wxCorvane"
