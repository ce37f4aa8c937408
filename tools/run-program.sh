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
exec "$build/wxCorvane"
