#pragma once
#include "documents/crvRigaDocumento.h"
#include <wx/string.h>
#include <string>
#include <vector>

class crvDatabase;

// The reference prices shown under a document's rows: the unit price the customer
// paid for the product on its latest document that has it, the two list prices and
// the two costs of the product. A product is named by code and description.
//
// One query reads the last prices of every row at once, and one the product
// prices, however many rows there are. A value the queries do not find is 0; a
// stored NULL is none; others are the numbers the file holds, read as every stored
// number is.
class crvInfoPrezzi {
public:
    struct Prezzi {
        crvNumero ultimo = 0.0, listino = 0.0, listino2 = 0.0, acquisto = 0.0, medio = 0.0;
        // Into the row's price fields.
        void Scrivi(crvRigaDocumento& r) const {
            r.prezzo_ultimo = ultimo;
            r.prezzo_listino = listino;
            r.prezzo_listino2 = listino2;
            r.costo_acquisto = acquisto;
            r.costo_medio = medio;
        }
    };
    struct Chiave {
        wxString codice, descrizione;
        // The product as one text (UTF-8, code and description apart by 0x1f).
        static std::string Testo(const wxString& codice, const wxString& descrizione);
    };

    // The customer's documents and their rows, e.g. ("fatture", "righe_fatture",
    // "id_fattura").
    crvInfoPrezzi(const wxString& tabellaDocumenti, const wxString& tabellaRighe,
                  const wxString& colonnaDocumento);

    // One result per key, in key order. A failing query shows its "Errore db" box
    // and leaves its values at 0; the other query still runs.
    std::vector<Prezzi> Leggi(crvDatabase& db, const wxString& idCliente,
                              const std::vector<Chiave>& chiavi) const;

    // Fills the price fields of rows [da, a) of a row set.
    template <class R>
    void Calcola(crvDatabase& db, const wxString& idCliente, crvInsiemeRighe<R>& righe, size_t da,
                 size_t a) const {
        std::vector<Chiave> chiavi;
        for (size_t i = da; i < a && i < righe.GetCount(); ++i)
            chiavi.push_back({righe[i].codice, righe[i].descrizione});
        std::vector<Prezzi> p = Leggi(db, idCliente, chiavi);
        for (size_t k = 0; k < p.size(); ++k)
            p[k].Scrivi(righe[da + k]);
    }
    template <class R>
    void CalcolaTutte(crvDatabase& db, const wxString& idCliente, crvInsiemeRighe<R>& righe) const {
        Calcola(db, idCliente, righe, 0, righe.GetCount());
    }

private:
    wxString m_documenti, m_righe, m_colonna;
};
