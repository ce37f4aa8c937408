#pragma once
#include "documents/crvIstruzione.h"
#include <wx/string.h>
#include <map>

class crvMovimentiMagazzino;
class crvSalvataggioDocumento;

// What the rows of a stored document were before this save, read in one query, so
// a changed row gives back what it was stored with and moves what it names now.
class crvRigheSalvate {
public:
    struct Riga {
        wxString codice, descrizione, lotto;
        double quantita = 0;
    };

    // `lettura` selects id, codice, descrizione, lotto, quantita of the document's
    // rows (a document kind without batches selects '' for it).
    bool Leggi(crvSalvataggioDocumento& salvataggio, const crvIstruzione& lettura);
    const Riga* Trova(const wxString& id) const;

    // Notes the stock movement of one written row: a row of a new document, a new
    // row, or a changed row whose stored record is unknown moves by its quantity; a
    // changed row moves by the difference from what it was stored with; an
    // unchanged row moves nothing.
    void Annota(crvMovimentiMagazzino& movimenti, bool documentoNuovo, int stato,
                const wxString& id, const wxString& codice, const wxString& descrizione,
                const wxString& lotto, double quantita) const;

private:
    std::map<long long, Riga> m_righe;
};
