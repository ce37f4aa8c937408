#!/usr/bin/env bash
# Builds the benchmarks (optimised, into build-bench/), writes the database files
# once into ${CORVANE_BENCH_DIR:-/tmp/corvane-bench}, and runs corvane_bench on them.
# Extra arguments go to corvane_bench (for example --misura apertura).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${CORVANE_BENCH_BUILD_DIR:-$here/build-bench}"
dati="${CORVANE_BENCH_DIR:-/tmp/corvane-bench}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCORVANE_BENCH=ON -DCORVANE_TESTS=OFF
fi
cmake --build "$build" --target corvane_genera corvane_bench
mkdir -p "$dati"
# A tenth of the full size, then the full size: the opening should cost the same.
[ -f "$dati/piccolo.crv" ] || "$build/bench/corvane_genera" --clienti 1000 --fornitori 100 \
  --prodotti 5000 --fatture 10000 --righe 100000 --rate 15000 "$dati/piccolo.crv"
[ -f "$dati/completo.crv" ] || "$build/bench/corvane_genera" "$dati/completo.crv"
# The upgrade measurement shows the program's progress dialog, so it needs a display.
schermo=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  schermo=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${schermo[@]}" "$build/bench/corvane_bench" "$@" "$dati/piccolo.crv" "$dati/completo.crv"
