#pragma once
#include "documents/sales/RigaVendita.h"
#include "documents/sales/crvTestataVendita.h"
#include <wx/string.h>

class crvDatabase;

// A new invoice made from a pro-forma sale as its editor shows it: the next number of
// the current year, today's date, the sale's customer, additional text, shipping,
// totals, payment terms, packages and payment date, and one invoice row per sale row.
// The sale's expense rows, instalments, agent and reference stay behind; no stock
// moves. Everything runs in one transaction, which also marks a stored sale as
// invoiced (its spare text column names the invoice), so that the same sale is not
// invoiced twice without the user saying so.
class crvFatturaDaVendita {
public:
    struct Risultato {
        long numero = 0;
        long anno = 0;
        long long id = 0;
    };

    // False when a step failed: nothing is stored and the step's box has been shown
    // (unless `mostraErrore` is false; the text is then in `errore`). `idVendita` "-1"
    // (or empty): a sale not stored yet, which nothing marks here.
    static bool Crea(crvDatabase& db, const crvTestataVendita& vendita, const wxString& idVendita,
                     const arrayRigheVendite& righe, Risultato& risultato,
                     bool mostraErrore = true, wxString* errore = nullptr);

    // The mark a sale invoiced keeps: "Fattura 12/2026".
    static wxString Segno(long numero, long anno);
    // The mark stored with a sale; empty when it was not invoiced (or not stored).
    static wxString SegnoSalvato(crvDatabase& db, const wxString& idVendita);
};
