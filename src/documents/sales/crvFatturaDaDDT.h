#pragma once
#include "documents/sales/RigaFatturaDaCreare.h"
#include <wx/string.h>
#include <vector>

class crvDatabase;

// One new invoice, or FVS invoice, made of chosen delivery notes: the next number of
// the current year, today's date, the customer of the first note, a reference naming
// every note ("DDT n. 5 del 12/03/2014, 6 del 13/03/2014"), one row per row of the
// notes, its totals from those rows as its editor computes them; every note is marked
// invoiced. The header and the rows are written by the document's own save statements.
// No stock moves and no instalment is written. Everything runs in one transaction.
class crvFatturaDaDDT {
public:
    enum Documento { FATTURA, FVS };
    // A note as the list shows it: number, year and date text.
    struct DDTScelto {
        wxString numero, anno, data;
    };
    struct Risultato {
        long numero = 0;
        long anno = 0;
        long long id = 0;
    };

    // False when a step failed: nothing is stored and the step's box has been shown.
    // An empty list of notes makes nothing and shows nothing.
    static bool Crea(crvDatabase& db, Documento documento, const std::vector<DDTScelto>& ddt,
                     Risultato& risultato);

    static wxString Riferimento(const std::vector<DDTScelto>& ddt);
    // The rows of every stored note with that number and year, in the database's order.
    static bool LeggiRighe(crvDatabase& db, const DDTScelto& ddt, arrayRigheFattureDaCreare& righe);
};
