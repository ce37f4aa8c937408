#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "app/crvFramePrincipale.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvRigaSalvata.h"
#include "documents/purchases/crvPrintoutOrdiniFornitori.h"
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d = crvDescrizioneDocumento::Ordine("crvPanelOperazioniOrdiniFornitori",
                                                                "ordini_fornitori", false);
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniOrdiniFornitoriDaOrdiniFornitori;
    d.sceltaParte = &crvFramePrincipale::ApriPanelFornitoriDaOperazioniOrdiniFornitori;
    d.parte = crvParteDocumento::Fornitore();
    d.immagineSceltaParte = 27; // "Scelta Fornitore"
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the supplier, new and remove row.
    // (6-11 the warehouse search's filter controls).
    d.id = {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 20};
    return d;
}
} // namespace

crvPanelOperazioniOrdiniFornitori::crvPanelOperazioniOrdiniFornitori(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idOrdine,
    bool fornitoreModificabile, const wxString& idFornitore, const wxString& nomeFornitore,
    bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idOrdine, Descrizione(), visibile) {
    Costruisci(fornitoreModificabile, idFornitore, nomeFornitore);
    // Rows are found by their whole code and priced at the purchase cost.
    GrigliaRighe().codiceEsatto = true;
    GrigliaRighe().prezzoProdotto = "costo_acquisto";
    // The warehouse grid shows code, description, stock, VAT, purchase and average
    // cost; it lists every product from the start, unless the editor is only printing.
    vardoGrigliaSelezione* g = m_magazzino->Griglia();
    for (int c : {0, 7, 8})
        g->HideCol(c);
    m_magazzino->Filtri()->Hide(static_cast<size_t>(0));
    m_magazzino->Filtri()->Hide(static_cast<size_t>(1));
    if (visibile)
        m_magazzino->Cerca();
    m_grigliaRighe->GetGridWindow()->Bind(
        wxEVT_KILL_FOCUS, &crvPanelOperazioniOrdiniFornitori::PerditaFuocoRighe, this);
}

crvPanelOperazioniOrdiniFornitori::~crvPanelOperazioniOrdiniFornitori() {
    // The grid may lose the focus while the panel is taken apart.
    m_grigliaRighe->GetGridWindow()->Unbind(
        wxEVT_KILL_FOCUS, &crvPanelOperazioniOrdiniFornitori::PerditaFuocoRighe, this);
}

void crvPanelOperazioniOrdiniFornitori::PerditaFuocoRighe(wxFocusEvent& event) {
    for (wxTextCtrl* t : {m_magazzino->m_testoFiltroCodice, m_magazzino->m_testoFiltroDescrizione,
                          m_magazzino->m_testoFiltroLotto, m_magazzino->m_testoFiltroFornitore})
        if (!t->GetValue().empty())
            t->SetValue("");
    event.Skip();
}

void crvPanelOperazioniOrdiniFornitori::DopoCella(int riga, int colonna) {
    // A typed code narrows the warehouse grid to the codes that contain it.
    if (colonna == GrigliaRighe().Colonna(CAMPO_CODICE) && riga >= 0 &&
        riga < m_grigliaRighe->GetNumberRows())
        m_magazzino->m_testoFiltroCodice->SetValue(m_grigliaRighe->GetCellValue(riga, colonna));
}

void crvPanelOperazioniOrdiniFornitori::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 5, 5));
}

void crvPanelOperazioniOrdiniFornitori::CaricaDocumento() {
    CaricaTestataDocumento("ordini_fornitori", {"modalita_pagamento"}, [&](const crvRigaDb& r) {
        m_testoModalitaPagamento->SetValue(r.Testo(6));
    });
    LeggiDocumento("righe_ordini_fornitori",
                   "SELECT * FROM righe_ordini_fornitori WHERE "
                   "(righe_ordini_fornitori.id_ordine = ?);",
                   [&](const crvRigaDb& v) {
                       RigaOrdineFornitore r;
                       crvRigaSalvata::LeggiOrdine(v, r);
                       m_righe.Add(r);
                       return true;
                   });
}

void crvPanelOperazioniOrdiniFornitori::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its purchase cost.
    p.prezzo_unitario = p.totale = p.costo_acquisto;
}

bool crvPanelOperazioniOrdiniFornitori::ScriviDocumento(const wxString& numero,
                                                        const wxString& anno) {
    crvTestataOrdineFornitore t;
    RiempiTestataFornitore(t, numero, anno);
    return crvSalvataggioOrdineFornitore::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniOrdiniFornitori::StampaDocumento() {
    Stampa<crvPrintoutOrdiniFornitori>("Printout Ordine fornitore", DatiStampa());
}
