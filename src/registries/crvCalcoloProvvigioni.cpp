#include "registries/crvCalcoloProvvigioni.h"

void crvCalcoloProvvigioni::Ricalcola(int colonna) {
    crvCalcoloProvvigioni& v = *this;
    // A typed amount is kept to the cent, as it shows, and so is what is computed from
    // it: the row's amounts add up as its cells show them.
    if (IsImporto(colonna) && colonna != PERCENTUALE)
        v[colonna] = ImportoAlCentesimo(v[colonna]);
    switch (colonna) {
    case IMPONIBILE:
    case SPESE:
    case SCONTI:
        v[NETTO] = ImportoAlCentesimo((v[IMPONIBILE] - v[SPESE]) - v[SCONTI]);
        v[PROVVIGIONE] = Provvigione(v[NETTO], v[PERCENTUALE]);
        break;
    case NETTO:
        v[SCONTI] = ImportoAlCentesimo((v[IMPONIBILE] - v[NETTO]) - v[SPESE]);
        v[PROVVIGIONE] = Provvigione(v[NETTO], v[PERCENTUALE]);
        break;
    case PERCENTUALE:
        v[PROVVIGIONE] = Provvigione(v[NETTO], v[PERCENTUALE]);
        break;
    case PROVVIGIONE:
        if (v[NETTO] != 0)
            v[PERCENTUALE] = (100 * v[PROVVIGIONE]) / v[NETTO];
        break;
    default:
        break;
    }
}
