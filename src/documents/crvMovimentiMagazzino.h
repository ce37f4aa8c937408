#pragma once
#include "documents/crvPoliticaMagazzino.h"
#include <wx/string.h>
#include <map>
#include <string>
#include <vector>

class crvDatabase;

// The stock movements of one save. The rows are noted first; Applica() then reads
// every product named (one query), the components of the kits among them (one
// query) and writes each product's new stock once, inside the caller's transaction.
//
// A new row moves its product by its quantity. A changed row gives its stored
// quantity back to the product it was stored with and moves the product it names
// now by its new quantity, so the same product moves by the difference. Removed
// rows and deleted documents give nothing back. A product that is not found
// moves nothing.
class crvMovimentiMagazzino {
public:
    explicit crvMovimentiMagazzino(const crvPoliticaMagazzino& politica);

    void RigaNuova(const wxString& codice, const wxString& descrizione, const wxString& lotto,
                   double quantita);
    void RigaModificata(const wxString& codicePrima, const wxString& descrizionePrima,
                        const wxString& lottoPrima, double quantitaPrima, const wxString& codice,
                        const wxString& descrizione, const wxString& lotto, double quantita);

    // Whether the rows belong to a document being stored for the first time; it words
    // the box of a failed product update (crvPoliticaMagazzino::istruzioneNelTestoNuovo).
    void DocumentoNuovo(bool nuovo) { m_documentoNuovo = nuovo; }

    // Reads and writes the stock. False on the first failing statement; the words
    // of the failed step are in TestoErrore() and SQLite's message in db.UltimoErrore().
    bool Applica(crvDatabase& db);
    const wxString& TestoErrore() const { return m_testoErrore; }
    bool IsVuoto() const { return m_movimenti.empty(); }

private:
    struct Movimento {
        wxString codice, descrizione, lotto;
        double quantita; // change of the stock, signed
    };
    void Aggiungi(const wxString& codice, const wxString& descrizione, const wxString& lotto,
                  double variazione);

    crvPoliticaMagazzino m_politica;
    std::vector<Movimento> m_movimenti;
    std::map<std::string, size_t> m_indice;
    wxString m_testoErrore;
    bool m_documentoNuovo = false;
};
