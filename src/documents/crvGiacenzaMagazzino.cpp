/*
 * Reads a stock figure both as a number and as stored, then gives the value to write after a
 * movement.
 */
#include "documents/crvGiacenzaMagazzino.h"
#include "db/crvRigaDb.h"
#include <cmath>
#include <string>

crvGiacenzaMagazzino crvGiacenzaMagazzino::Leggi(const crvRigaDb& riga, int colonna) {
    crvGiacenzaMagazzino g;
    g.m_letta = riga.Reale(colonna);
    g.m_memorizzata = riga.ComeNelFile(colonna);
    return g;
}

crvValore crvGiacenzaMagazzino::Dopo(double movimento) const {
    const double nuova = m_letta + movimento;
    // Stored "2,5" moved by 1 gives 3.5; by 0, "2,5" again.
    if (movimento == 0 || !std::isfinite(nuova))
        return m_memorizzata;
    return nuova;
}
