/*
 * Edits one invoice or credit note on top of the shared document editor, adding the fields that
 * only this kind of document has. A description built once per editor gives the shared code its
 * titles, table, ids and navigation, and the constructor then starts the building through
 * Costruisci. The overrides build the extra controls, fill them from the database and copy them
 * into a header structure that is saved together with the rows and the instalments. The controls
 * themselves hold the header's state between loading and saving, so printing and saving both read
 * what is on the screen.
 */
#include "documents/sales/crvPanelOperazioniFatture.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/sales/crvPrintoutFattura.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The invoice's own controls.
enum {
    // These ids fill the gaps left by the list in Descrizione: 5 and 7 lie around its 6, 40 and 41
    // between its 39 and 42. A new id must also keep clear of 24 to 30, taken by the filter fields
    // and boxes.
    ID_COLLI = 5,
    ID_RIFERIMENTO = 7,
    ID_NOTA_CREDITO = 19,
    ID_RITENUTA = 21,
    ID_DATA_PAGAMENTO = 31,
    ID_SCELTA_AGENTE = 40,
    ID_NESSUN_AGENTE = 41,
};

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::FATTURA);
    d.Nomi("crvPanelOperazioniFatture", "Operazioni fatture", "Nuova", "fattura", "Fattura numero");
    d.Tabella("fatture");
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniFattureDaFatture;
    d.sceltaParte = &crvFramePrincipale::ApriPanelClientiDaOperazioniFatture;
    d.colonne = crvDescrizioneDocumento::ColonneConSconti(true);
    d.infoPrezzi = {"fatture", "righe_fatture", "id_fattura"};
    d.TestiNumero("fatture", "fattura", "della fattura");
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the customer, new and remove row; the
    // payments grid, new, remove and paid-in-cash instalment.
    // (24-28 the filter fields, 29-30 the boxes).
    d.id = {0, 1, 3, 4, 2, 6, 24, 33, 34, 36, 37, 38, 39, 42, 43, 35, 44, 46, 45};
    return d;
}
} // namespace

crvPanelOperazioniFatture::crvPanelOperazioniFatture(crvFramePrincipale* frame, int modo,
                                                     crvDatabase* db, const wxString& idFattura,
                                                     bool clienteModificabile, wxString idCliente,
                                                     wxString nomeCliente, wxString idAgente,
                                                     wxString nomeAgente, bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idFattura, Descrizione(), visibile) {
    // Called from this body because virtual calls made while the base is being constructed would
    // not reach the overrides below, and the nullptr initialisers of this class would then wipe
    // the control pointers.
    Costruisci(clienteModificabile, idCliente, nomeCliente);
    // An existing invoice gets its agent from CaricaDocumento, so the proposed one is used for a
    // new invoice only.
    if (m_modo == MODO_NUOVO)
        ProponiAgente(idAgente, nomeAgente);
}

void crvPanelOperazioniFatture::CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* s) {
    m_casellaNotaDiCredito = new wxCheckBox(pagina, ID_NOTA_CREDITO, "Nota di credito");
    m_casellaRitenuta = new wxCheckBox(pagina, ID_RITENUTA, "Ritenuta");
    wxBoxSizer* caselle = new wxBoxSizer(wxHORIZONTAL);
    caselle->Add(m_casellaNotaDiCredito, 1, wxEXPAND);
    caselle->Add(m_casellaRitenuta, 1, wxEXPAND);
    s->Add(caselle, 0, wxALL, 2);
    // A click only lays out again the sizer around the total. The label is looked up at click time
    // and may be missing or outside a sizer. SetValue on a wxCheckBox sends no event, so loading
    // does not come through here.
    m_casellaRitenuta->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (m_etichettaTotale && m_etichettaTotale->GetContainingSizer())
            m_etichettaTotale->GetContainingSizer()->Layout();
    });
}

void crvPanelOperazioniFatture::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    // Must come first: the next call places m_testoColli in the grid.
    CampoColli(pagina, ID_COLLI);
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 2, 5, 5), {{"Colli", m_testoColli}});
    m_testoDataPagamento = CampoData(pagina, ID_DATA_PAGAMENTO);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    AggiungiRiferimento(pagina, s, ID_RIFERIMENTO);
    AggiungiAgente(pagina, s, ID_SCELTA_AGENTE, ID_NESSUN_AGENTE,
                   [this] { m_framePrincipale->ApriPanelAgentiDaOperazioniFatture(); });
}

void crvPanelOperazioniFatture::SolaLetturaDocumento() {
    m_testoDataPagamento->SetEditable(false);
    m_casellaNotaDiCredito->Disable();
    m_casellaRitenuta->Disable();
}

void crvPanelOperazioniFatture::CaricaDocumento() {
    // The extra columns start at position 6, in the order of the list: spese_spedizione is 6 and
    // ritenuta, the ninth, is 14. Inserting a name in the middle shifts the later indices.
    CaricaTestataDocumento("fatture",
                           {"spese_spedizione", "modalita_pagamento", "totale_colli",
                            "data_pagamento", "riferimento", "id_agente", "agenti.ragione_sociale",
                            "nota_credito", "ritenuta"},
                           [&](const crvRigaDb& r) {
                               m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
                               m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
                               m_testoColli->SetValue(r.TestoEsatto(8));
                               m_testoDataPagamento->SetValue(ConvertiDataDaIso(r.TestoEsatto(9)));
                               m_testoRiferimento->SetValue(r.TestoEsatto(10));
                               ImpostaAgente(r.TestoEsatto(11), r.TestoEsatto(12));
                               // Just the exact text "1" ticks a box; an empty value leaves it
                               // clear.
                               m_casellaNotaDiCredito->SetValue(r.TestoEsatto(13) == "1");
                               m_casellaRitenuta->SetValue(r.TestoEsatto(14) == "1");
                           });
    CaricaRigheDocumento(crvSalvataggioFattura::Colonne());
    CaricaPagamenti("pagamenti_fatture", "id_fattura");
}

void crvPanelOperazioniFatture::PrimaDiSalvare() {
    // Fills the field itself, so ScriviDocumento, when it runs afterwards, copies "0" and not an
    // empty text.
    if (m_testoColli->GetValue().empty())
        m_testoColli->SetValue("0");
}

bool crvPanelOperazioniFatture::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataFattura t;
    RiempiTestataCliente(t, numero, anno);
    t.importoSaldato = SaldatoDaSalvare();
    t.colli = m_testoColli->GetValue();
    t.dataPagamentoIso = m_testoDataPagamento->LeggiDataIso();
    // The id is read back from the label's text, so that label must hold the bare id without any
    // decoration.
    t.idAgente = m_etichettaCodiceAgente->GetLabel();
    t.notaCredito = m_casellaNotaDiCredito->GetValue();
    t.ritenuta = m_casellaRitenuta->GetValue();
    return crvSalvataggioFattura::Salva(*m_db, t, m_idDocumento, m_righe, m_pagamenti);
}

crvDatiStampaFattura crvPanelOperazioniFatture::DatiStampa() const {
    crvDatiStampaFattura d;
    RiempiStampaImporti(d);
    d.righe = RigheStampa();
    // Packages and the credit-note mark come from the current controls, so a tick not yet saved
    // already shows on the print.
    d.colli = GetColli();
    d.notaCredito = IsNotaDiCredito();
    return d;
}

void crvPanelOperazioniFatture::StampaDocumento() {
    Stampa<crvPrintoutFattura>("Printout Fattura", DatiStampa());
}

bool crvPanelOperazioniFatture::IsNotaDiCredito() const {
    return m_casellaNotaDiCredito->GetValue();
}
