/*
 * Builds, loads, checks, stores and prints one customer order by filling in the steps the shared
 * document editor leaves open. A descriptor hands that editor the table, control ids and window
 * callbacks, and the constructor then starts the building. The status and fulfilment date are this
 * editor's own: they are created with the general page, filled from the stored header, and copied
 * back into a header record on saving. The rows stay in the shared row list, which loading fills
 * and saving passes on.
 */
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "controls/crvConversioni.h"
#include "controls/crvDataDigitata.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/sales/crvPrintoutOrdiniCliente.h"
#include "documents/sales/crvSalvataggioOrdineCliente.h"
#include "documents/sales/crvStatoOrdine.h"
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The order's own controls.
enum { ID_STATO = 6, ID_DATA_EVASIONE = 7 };

// The ids are matched by position, so their order must stay. The gap between 5 and 8 holds this
// editor's own status (6) and fulfilment date (7); another control needs a number outside the
// filters' and boxes' 8 to 13.
crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d =
        crvDescrizioneDocumento::Ordine(crvTipiDocumento::ORDINE_CLIENTE,
                                        "crvPanelOperazioniOrdiniCliente", "ordini_cliente", true);
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniOrdiniClienteDaOrdiniCliente;
    d.sceltaParte = &crvFramePrincipale::ApriPanelClientiDaOperazioniOrdiniCliente;
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the customer, new and remove row.
    // (8-11 the four filter fields, 12-13 the boxes).
    d.id = {0, 1, 2, 3, 4, 5, 8, 14, 15, 16, 17, 18, 19, 20, 22};
    return d;
}
} // namespace

crvPanelOperazioniOrdiniCliente::crvPanelOperazioniOrdiniCliente(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idOrdine,
    bool clienteModificabile, const wxString& idCliente, const wxString& nomeCliente, bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idOrdine, Descrizione(), visibile) {
    // Building waits for this constructor's body: during the base constructor a virtual call would
    // not reach the overrides here, and the null initialisers of the status and date pointers
    // would run afterwards and wipe them.
    Costruisci(clienteModificabile, idCliente, nomeCliente);
    // The box is created blank, so a new order gets its first status here, after the box exists.
    // The text comes from the same function that fills the list, as a read-only box needs one of
    // its own entries.
    if (m_modo == MODO_NUOVO)
        m_comboStatoOrdine->SetValue(TestoStatoOrdine(ORDINE_DA_EVADERE));
}

void crvPanelOperazioniOrdiniCliente::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 5, 5));
    wxArrayString stati;
    // The cast relies on the statuses being numbered from 0 without gaps, with STATI_ORDINE as
    // their count.
    for (int i = 0; i < STATI_ORDINE; ++i)
        stati.Add(TestoStatoOrdine(static_cast<StatoOrdine>(i)));
    m_comboStatoOrdine = new wxComboBox(pagina, ID_STATO, "", wxDefaultPosition, wxDefaultSize,
                                        stati, wxCB_READONLY);
    m_comboStatoOrdine->SetBackgroundColour(crvColoreCampi());
    s->Add(Riga({Didascalia(pagina, "Stato ordine"), m_comboStatoOrdine}), 0, wxALL, 2);
    m_testoDataEvasione = new vardoTestoData(pagina, ID_DATA_EVASIONE, "");
    ColoraCampo(m_testoDataEvasione, 10);
    s->Add(Riga({Didascalia(pagina, "Data evasione"), m_testoDataEvasione}), 0, wxALL, 2);
    auto Segna = [this](wxCommandEvent&) { SegnaModificaFlag(); };
    m_comboStatoOrdine->Bind(wxEVT_TEXT, Segna);
    m_comboStatoOrdine->Bind(wxEVT_COMBOBOX, Segna);
}

void crvPanelOperazioniOrdiniCliente::CaricaDocumento() {
    // The three extra columns arrive after the six shared ones, at 6, 7 and 8 in the order listed.
    // Inserting a name before another shifts the indices below it. Shipping is not among them,
    // since an order does not store it.
    CaricaTestataDocumento("ordini_cliente",
                           {"modalita_pagamento", "stato_evasione", "data_evasione"},
                           [&](const crvRigaDb& r) {
                               m_testoModalitaPagamento->SetValue(r.TestoEsatto(6));
                               m_comboStatoOrdine->SetValue(r.TestoEsatto(7));
                               m_testoDataEvasione->SetValue(ConvertiDataDaIso(r.TestoEsatto(8)));
                           });
    CaricaRigheDocumento(crvSalvataggioOrdineCliente::Colonne());
}

void crvPanelOperazioniOrdiniCliente::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its purchase cost.
    p.prezzo_unitario = p.totale = p.costo_acquisto;
}

// The fulfilment date is checked first; if it fails, the shared check of the document's date is
// not reached and the save gets false.
bool crvPanelOperazioniOrdiniCliente::VerificaData() {
    // Left empty it is not written (a stored order keeps its own); any other text that
    // is not a day would be dropped without a word.
    if (crvDataDigitata::VuotaOValida(m_testoDataEvasione->GetValue()))
        return crvPanelOperazioniDocumento::VerificaData();
    wxMessageBox("Bisogna inserire una data corretta per poter proseguire", "Errore data",
                 wxOK | wxCENTRE);
    return false;
}

bool crvPanelOperazioniOrdiniCliente::ScriviDocumento(const wxString& numero,
                                                      const wxString& anno) {
    crvTestataOrdineCliente t;
    RiempiTestataCliente(t, numero, anno);
    // The status is stored as its displayed wording, and loading puts that text back in the box.
    // Rewording a status would leave stored orders with a text the list no longer offers.
    t.statoEvasione = m_comboStatoOrdine->GetValue();
    t.dataEvasioneIso = m_testoDataEvasione->LeggiDataIso();
    return crvSalvataggioOrdineCliente::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniOrdiniCliente::StampaDocumento() {
    Stampa<crvPrintoutOrdiniCliente>("Printout Ordine cliente", DatiStampa());
}
