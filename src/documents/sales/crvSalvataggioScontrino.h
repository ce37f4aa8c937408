#pragma once
#include "documents/crvColonneRiga.h"
#include "documents/crvIstruzione.h"
#include "documents/crvPoliticaMagazzino.h"
#include "documents/sales/RigaScontrino.h"

class crvDatabase;

// The header of a receipt as the save writes it.
struct crvTestataScontrino {
    wxString numero;
    wxString dataIso; // year-month-day
    double totale = 0;
};

// Writes a receipt: header, rows with their stock movements, removed rows, in one
// transaction. Receipts are numbered within their day.
class crvSalvataggioScontrino {
public:
    // Receipts take goods out of stock by code and description; a kit moves its
    // components instead of itself.
    static crvPoliticaMagazzino Politica();

    // `idScontrino` is "-1" (or empty) for a new receipt, which stores only the rows
    // written by an editing action (`compilata`); it receives the new id once
    // committed. False when a statement failed: nothing is stored and the box has
    // been shown (unless `mostraErrore` is false; the text is then in `errore`).
    static bool Salva(crvDatabase& db, const crvTestataScontrino& testata, wxString& idScontrino,
                      const arrayRigheScontrini& righe, bool mostraErrore = true,
                      wxString* errore = nullptr);

    // The highest number of the day plus one (1 for a day without receipts).
    static bool ProssimoNumero(crvDatabase& db, const wxString& dataIso, long& numero);
    // Whether a receipt of that day already has the number; false when the query
    // fails.
    static bool IsNumeroUsato(crvDatabase& db, long numero, const wxString& dataIso, bool& usato);

    static crvIstruzione InserisciTestata(const crvTestataScontrino& t);
    static crvIstruzione AggiornaTestata(const crvTestataScontrino& t, long long id);
    // `nuovo`: a row of a receipt being created (its error text differs).
    static crvIstruzione InserisciRiga(const RigaScontrino& r, long long idScontrino, bool nuovo);
    static crvIstruzione AggiornaRiga(const RigaScontrino& r, long long idScontrino);
    static crvIstruzione EliminaRiga(const RigaScontrino& r);
    // righe_scontrini: code, description, quantity, price, VAT, unit, barcode and the
    // three discounts.
    static const crvColonneRigaDi<RigaScontrino>& Colonne();
};
