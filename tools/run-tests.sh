#!/usr/bin/env bash
# Builds the sanitizer build (ASan and UBSan, clang) into build-asan/ (or
# $CORVANE_BUILD_DIR) and runs every test once under a virtual X server.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BUILD_DIR:-$here/build-asan}"
# clang, not g++: g++ 12's vptr check misreads calls through member-function pointers.
CC=clang-14 CXX=clang++-14 CORVANE_BUILD_DIR="$build" \
  bash "$here/tools/build.sh" -DCORVANE_SANITIZE=ON
cd "$build"
export LC_ALL=C.UTF-8 GDK_BACKEND=x11 NO_AT_BRIDGE=1
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-14/bin/llvm-symbolizer}"
# -noreset: Xvfb otherwise resets whenever its last client leaves, dropping the
# connections of the test processes that are starting at that moment.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --no-tests=error -j"$(nproc)" "$@"
