#include "registries/crvCalcoloProvvigioni.h"

void crvCalcoloProvvigioni::Ricalcola(int colonna) {
    crvCalcoloProvvigioni& v = *this;
    switch (colonna) {
    case IMPONIBILE:
    case SPESE:
    case SCONTI:
        v[NETTO] = (v[IMPONIBILE] - v[SPESE]) - v[SCONTI];
        v[PROVVIGIONE] = Provvigione(v[NETTO], v[PERCENTUALE]);
        break;
    case NETTO:
        v[SCONTI] = (v[IMPONIBILE] - v[NETTO]) - v[SPESE];
        v[PROVVIGIONE] = Provvigione(v[NETTO], v[PERCENTUALE]);
        break;
    case PERCENTUALE:
        v[PROVVIGIONE] = Provvigione(v[NETTO], v[PERCENTUALE]);
        break;
    case PROVVIGIONE:
        // A typed commission is kept to the cent, as it shows and is totalled.
        v[PROVVIGIONE] = ArrotondaDueDecimali(v[PROVVIGIONE]);
        if (v[NETTO] != 0)
            v[PERCENTUALE] = (100 * v[PROVVIGIONE]) / v[NETTO];
        break;
    default:
        break;
    }
}
