/*
 * Adapts the shared document editor to supplier orders. Descrizione gathers the table, the control
 * ids and the frame callbacks that the base class receives, and the overrides supply what differs
 * for an order. Loading reads the header first and then the rows; saving fills a header structure
 * and hands it, with the rows, to crvSalvataggioOrdineFornitore.
 */
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "app/crvFramePrincipale.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d = crvDescrizioneDocumento::Ordine(crvTipiDocumento::ORDINE_FORNITORE,
                                                                "crvPanelOperazioniOrdiniFornitori",
                                                                "ordini_fornitori", false);
    // The frame methods are kept as member pointers, so the shared editor can close itself or open
    // the supplier choice without naming this panel.
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniOrdiniFornitoriDaOrdiniFornitori;
    d.sceltaParte = &crvFramePrincipale::ApriPanelFornitoriDaOperazioniOrdiniFornitori;
    d.parte = crvParteDocumento::Fornitore();
    d.immagineSceltaParte = 27; // "Scelta Fornitore"
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the supplier, new and remove row.
    // (6-9 the warehouse search's filter fields, 10-11 its boxes).
    d.id = {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 20};
    return d;
}
} // namespace

crvPanelOperazioniOrdiniFornitori::crvPanelOperazioniOrdiniFornitori(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idOrdine,
    bool fornitoreModificabile, const wxString& idFornitore, const wxString& nomeFornitore,
    bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idOrdine, Descrizione(), visibile) {
    // Called from this body because virtual calls made while a base constructor runs would not
    // reach the overrides of this class.
    Costruisci(fornitoreModificabile, idFornitore, nomeFornitore);
}

void crvPanelOperazioniOrdiniFornitori::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 5, 5));
}

void crvPanelOperazioniOrdiniFornitori::CaricaDocumento() {
    CaricaTestataDocumento("ordini_fornitori", {"modalita_pagamento"}, [&](const crvRigaDb& r) {
        // The extra columns named in the list start at index 6, after the shared header columns,
        // so the payment terms are column 6.
        m_testoModalitaPagamento->SetValue(r.TestoEsatto(6));
    });
    CaricaRigheDocumento(crvSalvataggioOrdineFornitore::Colonne());
}

// Unit price and total start equal: a purchase cost of 12.50 gives 12.50 in both, replacing what
// they held.
void crvPanelOperazioniOrdiniFornitori::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its purchase cost.
    p.prezzo_unitario = p.totale = p.costo_acquisto;
}

bool crvPanelOperazioniOrdiniFornitori::ScriviDocumento(const wxString& numero,
                                                        const wxString& anno) {
    // The result of Salva is passed on as it is, so a failed write reaches the caller as false.
    crvTestataOrdineFornitore t;
    RiempiTestataFornitore(t, numero, anno);
    return crvSalvataggioOrdineFornitore::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniOrdiniFornitori::StampaDocumento() {
    Stampa<crvPrintoutOrdiniFornitori>("Printout Ordine fornitore", DatiStampa());
}
