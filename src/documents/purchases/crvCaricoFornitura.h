#pragma once
#include "documents/crvGiacenzaMagazzino.h"
#include "documents/purchases/RigaFornitura.h"
#include "documents/purchases/crvAritmeticaFornitura.h"
#include <map>
#include <tuple>

class crvSalvataggioDocumento;

// Loads the rows of a supply into the warehouse, inside the supply's save. A product
// is one `magazzino` row named by code, description and batch. A new row raises its
// product's stock by the row's quantity, or creates the product; a changed row moves
// its product by the difference from what it was stored with, or, when it now names
// another product, gives its stored quantity back to that one and loads the new
// product in full. The product takes the row's prices, costs, margin, markup, VAT
// rate and barcode. Removed and unchanged rows move nothing.
//
// The average cost of every product the supply loads is computed once, from what the
// warehouse held before this supply (its stored rows still in it taken out again; a
// removed row's stock stays and counts as held before) and every row of the product in
// the supply, so that a row saved twice, or two rows of one product, count exactly
// once each; new and changed rows carry it.
class crvCaricoFornitura {
public:
    crvCaricoFornitura(crvSalvataggioDocumento& salvataggio, long long idFornitura,
                       const wxString& idFornitore, bool nuova);

    // Reads the supply's stored rows and the products' stock before any write, and
    // sets the average cost into the new and changed rows. False on a failed read.
    bool Prepara(arrayRigheForniture& righe);
    // The stock step of one new row, after its insert; of one changed row, before its
    // update.
    bool RigaNuova(const RigaFornitura& riga);
    bool RigaModificata(const RigaFornitura& riga);

    typedef std::tuple<wxString, wxString, wxString> Chiave;
    static Chiave ChiaveDi(const crvRigaDocumento& r) {
        return Chiave(r.codice, r.descrizione, r.lotto);
    }

private:
    // A product as the warehouse holds it now (within this save).
    struct Prodotto {
        bool trovato = false;
        crvGiacenzaMagazzino giacenza;
        double costo = 0;
    };
    // False on a failed read.
    bool Trova(const Chiave& chiave, Prodotto& prodotto);
    // The product update of a new row (rigaNuova) or of a changed one, with the stock
    // to bind: the statement and the words of its box differ by the row and by whether
    // the supply is new.
    bool Aggiorna(const RigaFornitura& riga, const crvValore& giacenza, bool rigaNuova);
    wxString TestoAggiornamento(const wxString& sql, bool rigaNuova) const;
    bool Inserisci(const RigaFornitura& riga, double quantita);
    // The row's product moved by `movimento`, or made with it.
    bool Carica(const RigaFornitura& riga, double movimento, bool rigaNuova);
    // The product `chiave` a changed row named before gets `quantita` back.
    bool Restituisci(const Chiave& chiave, double quantita);

    crvSalvataggioDocumento& m_salvataggio;
    long long m_idFornitura;
    wxString m_idFornitore;
    bool m_nuova;
    std::map<long long, crvApportoRiga> m_salvate;
};
