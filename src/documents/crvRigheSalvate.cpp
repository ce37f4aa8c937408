/*
 * Keeps a document's stored rows by id, so that the warehouse movements can be given a row's old
 * values beside its new ones. Leggi has to run before Annota, or a modified row finds no old
 * values and is passed on as new.
 */
#include "documents/crvRigheSalvate.h"
#include "controls/crvNumeri.h"
#include "documents/crvInsiemeRighe.h"
#include "documents/crvMovimentiMagazzino.h"
#include "documents/crvSalvataggioDocumento.h"

bool crvRigheSalvate::Leggi(crvSalvataggioDocumento& salvataggio, const crvIstruzione& lettura) {
    return salvataggio.Leggi(lettura, [this](const crvRigaDb& r) {
        m_righe[r.Intero(0)] = {r.TestoEsatto(1), r.TestoEsatto(2), r.TestoEsatto(3), r.Reale(4)};
        return true;
    });
}

const crvRigheSalvate::Riga* crvRigheSalvate::Trova(const wxString& id) const {
    auto i = m_righe.find(crvNumeri::LeggiIntero(id));
    return i == m_righe.end() ? nullptr : &i->second;
}

void crvRigheSalvate::Annota(crvMovimentiMagazzino& movimenti, bool documentoNuovo, int stato,
                             const wxString& id, const wxString& codice,
                             const wxString& descrizione, const wxString& lotto,
                             double quantita) const {
    movimenti.DocumentoNuovo(documentoNuovo);
    // An unchanged row moves nothing, except in a new document, where it still counts as new.
    if (!documentoNuovo && stato == RIGA_INVARIATA)
        return;
    // Old values are looked up only for a modified row of an existing document.
    const Riga* prima = documentoNuovo || stato != RIGA_MODIFICATA ? nullptr : Trova(id);
    if (prima)
        movimenti.RigaModificata(prima->codice, prima->descrizione, prima->lotto, prima->quantita,
                                 codice, descrizione, lotto, quantita);
    else
        movimenti.RigaNuova(codice, descrizione, lotto, quantita);
}
