#include "documents/crvGiacenzaMagazzino.h"
#include "db/crvRigaDb.h"
#include <cmath>
#include <string>

crvGiacenzaMagazzino crvGiacenzaMagazzino::Leggi(const crvRigaDb& riga, int colonna) {
    crvGiacenzaMagazzino g;
    g.m_letta = riga.Reale(colonna);
    switch (riga.Tipo(colonna)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        g.m_memorizzata = riga.Intero(colonna);
        break;
    case SQLITE_FLOAT:
        g.m_memorizzata = g.m_letta;
        break;
    default: {
        // The bytes as stored, not as decoded for the screen.
        int lunghezza = 0;
        const char* byte = riga.Byte(colonna, lunghezza);
        g.m_memorizzata = std::string(byte ? byte : "", size_t(lunghezza));
    }
    }
    return g;
}

crvValore crvGiacenzaMagazzino::Dopo(double movimento) const {
    const double nuova = m_letta + movimento;
    if (movimento == 0 || !std::isfinite(nuova))
        return m_memorizzata;
    return nuova;
}
