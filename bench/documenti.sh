# Sourced by the benchmark scripts. documenti N ROWS prints the options of corvane_genera
# for N documents of each kind the measurements use, with ROWS rows in all per kind.
documenti() {
  local tipo
  for tipo in forniture fvs uscite ordini-fornitori ddt preventivi ordini-cliente scontrini \
              note-vendita vendite; do
    echo "--$tipo $1 --righe-$tipo $2"
  done
  echo "--etichette $(($1 / 100))"
}
