#pragma once
#include <wx/string.h>

class crvDatabase;

// The values the product editor writes, already read from its fields.
struct crvDatiProdotto {
    long idFornitore = -1;
    wxString codiceBarre;
    wxString codice;
    wxString descrizione;
    double costoAcquisto = 0;
    double costoMedio = 0;
    double margine = 0;
    double ricarico = 0;
    double prezzoListino = 0;
    double prezzoListino2 = 0;
    double prezzoListino3 = 0;
    double quantitaPosseduta = 0;
    double quantitaMinima = 0;
    double ivaPerc = 0;
    long long etichetteStampate = 0;
    bool aListino = true;
    long long idCategoria = -1;
};

// How a save ended. On failure nothing was written: either the chosen supplier no
// longer exists (`fornitoreMancante`), or `prefisso` names the step for the error box
// and `errore` holds SQLite's message.
struct crvEsitoSalvataggioProdotto {
    bool ok = false;
    bool fornitoreMancante = false;
    bool unito = false;        // a new product merged into an existing row
    long long idProdotto = -1; // the row written
    wxString prefisso;
    wxString errore;
};

// Writing a product, all or nothing, and only while its supplier exists. A new product
// with the barcode, description and supplier of stored ones is merged into all of them
// (they take the stock of the last one read grown by the typed quantity); otherwise it
// is inserted and takes the component rows chosen while it had no id.
// A changed product rewrites the columns the editor shows and leaves the others
// (batch, weights, discounts, brand ...) as other parts of the program stored them.
class crvSalvataggioProdotto {
public:
    static crvEsitoSalvataggioProdotto Nuovo(crvDatabase& db, const crvDatiProdotto& dati);
    static crvEsitoSalvataggioProdotto Modifica(crvDatabase& db, long long idProdotto,
                                                const crvDatiProdotto& dati);
};
