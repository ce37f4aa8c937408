/*
 * Adapts the shared document editor to outgoing documents, adding the "Scaricato" mark, the
 * packages, the reference and the instalments. Descrizione gives the base class its table, texts,
 * ids and frame callbacks. The packages field follows the rows: DopoTotali rewrites it from their
 * sum, and saving and printing take the packages from this editor. Loading goes from the header to
 * the rows and then to the instalments, and saving passes all three to crvSalvataggioUscita
 * together.
 */
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvGrigliaPagamentiDocumento.h"
#include "documents/purchases/crvPrintoutUscita.h"
#include "documents/purchases/crvSalvataggioUscita.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The outgoing document's own controls.
enum { ID_COLLI = 5, ID_RIFERIMENTO = 7, ID_SCARICATO = 19 };

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::USCITA);
    d.Nomi("crvPanelOperazioniUscite", "Operazioni uscite", "Nuova", "uscita", "Uscita numero");
    d.Tabella("uscite");
    d.colonne = crvDescrizioneDocumento::ColonneConSconti(true);
    d.lunghezzaTestoAggiuntivo = 200;
    d.TestiNumero("uscita", "uscita", "dell'uscita");
    d.parte = crvParteDocumento::Fornitore();
    d.immagineSceltaParte = 27; // "Scelta Fornitore"
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the supplier, new and remove row; the
    // payments grid, new and remove instalment.
    // (20-28 the warehouse search's filter controls).
    d.id = {0, 1, 3, 4, 2, 6, 20, 29, 30, 32, 33, 34, 35, 36, 37, 31, 38, 39};
    // These two frame methods decide where the editor returns to and which supplier list it opens;
    // they must be the ones meant for this panel.
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniUsciteDaUscite;
    d.sceltaParte = &crvFramePrincipale::ApriPanelFornitoriDaOperazioniUscite;
    return d;
}
} // namespace

crvPanelOperazioniUscite::crvPanelOperazioniUscite(crvFramePrincipale* frame, int modo,
                                                   crvDatabase* db, const wxString& idUscita,
                                                   bool fornitoreModificabile,
                                                   const wxString& codiceFornitore,
                                                   const wxString& ragioneSociale, bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idUscita, Descrizione(), visibile) {
    // Runs in this body, when the object is already a crvPanelOperazioniUscite, so that virtual
    // calls reach the overrides below.
    Costruisci(fornitoreModificabile, codiceFornitore, ragioneSociale);
}

void crvPanelOperazioniUscite::CostruisciDopoNumero(wxWindow* pagina, wxBoxSizer* s) {
    // The mark stands right under the number, above the supplier.
    m_checkScaricato = new wxCheckBox(pagina, ID_SCARICATO, "Scaricato");
    s->Add(m_checkScaricato, 0, wxALL, 2);
    // Only a click by the user raises this event. The SetValue in CaricaDocumento does not, so
    // loading a document never runs SegnaModificaFlag through this handler.
    m_checkScaricato->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { SegnaModificaFlag(); });
}

void crvPanelOperazioniUscite::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    // Must come before the next call, which reads m_testoColli to place it beside the shipping and
    // the payment terms.
    CampoColli(pagina, ID_COLLI);
    AggiungiSpeseEModalita(pagina, s, new wxFlexGridSizer(2, 5, 5), {{"Colli", m_testoColli}});
    AggiungiRiferimento(pagina, s, ID_RIFERIMENTO);
}

void crvPanelOperazioniUscite::SolaLetturaDocumento() {
    // The mark is a control of this class, so it has to be disabled here when the document is only
    // viewed.
    m_checkScaricato->Disable();
}

void crvPanelOperazioniUscite::DopoTotali(const crvTotaliDocumento&) {
    // The packages are those of the rows.
    const wxString testo = SommaColli();
    // Setting a text control raises a text event even when the text stays the same, so the field
    // is written only on a change: with "3" shown and rows that sum to "3", nothing happens.
    if (m_testoColli->GetValue() != testo)
        m_testoColli->SetValue(testo);
}

void crvPanelOperazioniUscite::CaricaDocumento() {
    // The five extra columns are read by position, from 6 to 10 in the order of the list. A name
    // inserted in the middle shifts the indices after it.
    CaricaTestataDocumento(
        "uscite",
        {"spese_spedizione", "modalita_pagamento", "totale_colli", "riferimento", "scaricato"},
        [&](const crvRigaDb& r) {
            m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
            m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
            m_testoColli->SetValue(r.TestoEsatto(8));
            m_testoRiferimento->SetValue(r.TestoEsatto(9));
            // Only the exact text "1" ticks the box; "0" or an empty value leaves it clear.
            m_checkScaricato->SetValue(r.TestoEsatto(10) == "1");
        });
    CaricaRigheDocumento(crvSalvataggioUscita::Colonne());
    CaricaPagamenti("pagamenti_uscite", "id_uscita");
}

// Average cost, unlike a supplier order, which takes the purchase cost. A cost of 8.40 becomes
// both the unit price and the total of the new row.
void crvPanelOperazioniUscite::PreparaProdotto(crvRigaDocumento& p) {
    // A product taken from the warehouse grid is priced at its average cost.
    p.prezzo_unitario = p.totale = p.costo_medio;
}

bool crvPanelOperazioniUscite::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataUscita t;
    RiempiTestataFornitore(t, numero, anno);
    // The text is the one DopoTotali keeps equal to the sum of the rows.
    t.colli = m_testoColli->GetValue();
    t.importoSaldato = SaldatoDaSalvare();
    t.scaricato = m_checkScaricato->GetValue();
    return crvSalvataggioUscita::Salva(*m_db, t, m_idDocumento, m_righe, m_pagamenti);
}

void crvPanelOperazioniUscite::StampaDocumento() {
    crvDatiStampaDocumentoCliente dati = DatiStampa();
    // The packages are set on top of the shared print data before the printout is built.
    dati.colli = GetColli();
    Stampa<crvPrintoutUscita>("Printout Uscita", dati);
}
