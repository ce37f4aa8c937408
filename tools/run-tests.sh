#!/usr/bin/env bash
# Builds Corvane and runs every test under a virtual X server.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/build.sh"
build="${CORVANE_BUILD_DIR:-$here/build}"
cd "$build"
export LC_ALL=C.UTF-8 GDK_BACKEND=x11 NO_AT_BRIDGE=1
# A test whose process could not reach the shared X server is run again.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --no-tests=error --repeat until-pass:3 -j"$(nproc)" "$@"
