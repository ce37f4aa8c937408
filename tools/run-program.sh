#!/usr/bin/env bash
# Builds Corvane and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/tools/build.sh"
build="${CORVANE_BUILD_DIR:-$here/build}"
exec "$build/wxCorvane"
