#pragma once
#include <wx/string.h>

class crvDatabase;

// The shipping costs of a supply recorded as an outgoing supplier document of the
// current year: a header with the next number, one row naming the supply, and one
// instalment charged on the invoice and settled in full, all at 22% VAT, written in
// one transaction. Nothing links the document to the supply but the row's words.
class crvUscitaSpeseFornitura {
public:
    struct Dati {
        wxString idFornitore;
        double spese = 0; // the supply's shipping, to the cent
        wxString dataIso; // the supply's date, empty when it is not one
        wxString numeroFornitura, annoFornitura;
        long anno = 0; // the year of the new document
    };
    enum class Esito {
        CREATA,            // the new document's number and id are given
        FALLITA,           // nothing stored; the failing step's box has been shown
        FORNITORE_MANCANTE // nothing stored, no box: the supplier is gone
    };
    // The supplier is looked up inside the write: one deleted since it was chosen (by
    // the supplier list or another program) would leave a document that no list shows.
    static Esito Crea(crvDatabase& db, const Dati& dati, long& numero, long long& id);
};
