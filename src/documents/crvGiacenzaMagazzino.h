#pragma once
#include "db/crvValore.h"

class crvRigaDb;

// A product's stock as the file holds it, and what a movement makes of it. Every stock
// move reads the stored stock as every stored number is read (crvRigaDb::Reale: an older
// file's "1.234,5" is 1234.5, "2,5" is 2.5, NULL and '' are 0), never through SQLite's
// own arithmetic, which takes "1.234,5" as 1. A movement of nothing writes back what the
// file holds as it holds it, so a stock that no row changed stays as stored.
class crvGiacenzaMagazzino {
public:
    crvGiacenzaMagazzino() = default;
    // Column `colonna` of a result row.
    static crvGiacenzaMagazzino Leggi(const crvRigaDb& riga, int colonna);

    double Letta() const { return m_letta; }
    // The stock after `movimento`, as a statement binds it; the stored value itself when
    // nothing moves or the sum is not a number.
    crvValore Dopo(double movimento) const;

private:
    double m_letta = 0;
    crvValore m_memorizzata;
};
