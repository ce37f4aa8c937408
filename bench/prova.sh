#!/usr/bin/env bash
# The test suite's run of the benchmarks: every registered measurement once, both sides,
# on a small generated file (corvane_bench --prova), on an X server of its own. Fails
# when a measurement fails, when one does not report its figure, or when the toolkit
# prints a critical warning.
#     prova.sh path/to/corvane_genera path/to/corvane_bench [K/N]
# With K/N, only the K-th of N shares of the measurements (corvane_bench --parte).
set -euo pipefail
genera="$1"
bench="$2"
parte=(--parte "${3:-1/1}")
. "$(dirname "$0")/documenti.sh"
cartella="$(mktemp -d)"
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb"; rm -rf "$cartella"' EXIT

# Its own server, as every test process has: on a shared one, windows of other processes
# would take the keyboard focus from the panels measured.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$cartella/schermo" \
  >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$cartella/schermo" ] && break
  sleep 0.1
done
if [ ! -s "$cartella/schermo" ]; then
  echo "Xvfb did not start in 30 s" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$cartella/schermo")"
unset XAUTHORITY

file="$cartella/prova.crv"
# 600 products: the first document of each kind names 500 different ones.
"$genera" --clienti 20 --fornitori 5 --prodotti 600 --fatture 40 --righe 900 --rate 60 \
  $(documenti 100 1000) "$file"
esito=0
"$bench" --prova --ripetizioni 1 "${parte[@]}" "$file" >"$cartella/figure" \
  2>"$cartella/messaggi" || esito=$?
cat "$cartella/figure"
cat "$cartella/messaggi" >&2
if [ "$esito" -ne 0 ]; then
  echo "corvane_bench ended with $esito" >&2
  exit 1
fi
nomi="$("$bench" --elenco "${parte[@]}")"
if [ -z "$nomi" ]; then
  echo "corvane_bench keeps no measurement" >&2
  exit 1
fi
mancanti=0
while IFS= read -r nome; do
  if ! grep -Eq "^$nome +prova\.crv " "$cartella/figure"; then
    echo "the measurement \"$nome\" did not report" >&2
    mancanti=1
  fi
done <<<"$nomi"
if grep -q -- "-CRITICAL \*\*" "$cartella/messaggi"; then
  echo "the toolkit printed a critical warning" >&2
  exit 1
fi
exit "$mancanti"
