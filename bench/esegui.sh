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
# A tenth of the full size, then the full size: the opening should cost the same, the
# lists grow with the file. Both hold every kind of document the measurements use.
. "$here/bench/documenti.sh"
[ -f "$dati/piccolo-2.crv" ] || "$build/bench/corvane_genera" --clienti 1000 --fornitori 100 \
  --prodotti 5000 --fatture 10000 --righe 100000 --rate 15000 $(documenti 10000 100000) \
  "$dati/piccolo-2.crv"
[ -f "$dati/completo-2.crv" ] || "$build/bench/corvane_genera" $(documenti 100000 1000000) \
  "$dati/completo-2.crv"
# The upgrade measurement shows the program's progress dialog, so it needs a display.
schermo=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  schermo=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${schermo[@]}" "$build/bench/corvane_bench" "$@" "$dati/piccolo-2.crv" "$dati/completo-2.crv"
