#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/sales/RigaFVS.h"
#include "documents/sales/crvTestataFattura.h"

class crvDatabase;

// Writes an FVS invoice: header, rows with the stock movements of an invoice (kits
// move their components, batch counts) and removed rows, in one transaction. The FVS
// has no instalments, no packages, no credit notes and no withholding: of the
// invoice header it stores what its table has. The checks that stop a save before
// anything is written (customer, date, number) belong to the editor.
class crvSalvataggioFVS {
public:
    // `idFVS` is "-1" (or empty) for a new FVS and receives its new id once committed.
    // False when a statement failed: nothing is stored and the box has been shown
    // (unless `mostraErrore` is false; the text is then in `errore`).
    static bool Salva(crvDatabase& db, const crvTestataFattura& testata, wxString& idFVS,
                      const arrayRigheFVS& righe, bool mostraErrore = true,
                      wxString* errore = nullptr);

    // The invoice's stock movements, but a failed update never shows its statement.
    static crvPoliticaMagazzino Politica();

    // The statements, one by one. A row inserted into a stored FVS has words of its
    // own in the error box.
    static crvIstruzione InserisciTestata(const crvTestataFattura& t);
    static crvIstruzione AggiornaTestata(const crvTestataFattura& t, long long id);
    // The columns of the rows table, which the editor's load reads too.
    static const crvColonneRiga& Colonne();
    static crvIstruzione InserisciRiga(const crvRigaDocumento& r, long long idFVS, bool fvsNuova);
    static crvIstruzione AggiornaRiga(const RigaFVS& r, long long idFVS);
    static crvIstruzione EliminaRiga(const RigaFVS& r);
};
