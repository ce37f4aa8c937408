/*
 * Adapts the shared document editor to quotes, adding a package count, a reference and the three
 * totals shown on the general page. The descriptor supplies names, table, columns and callbacks
 * before the constructor builds the screen. Loading fills the fields from the header and then
 * reads the rows; each recalculation puts the rows' package sum back in its field, and saving
 * takes the count from that field.
 */
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "app/crvFramePrincipale.h"
#include "controls/crvConversioni.h"
#include "controls/crvNumeri.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/sales/crvPrintoutPreventivi.h"
#include "documents/sales/crvSalvataggioPreventivo.h"
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The quote's own controls.
enum { ID_COLLI = 5, ID_RIFERIMENTO = 7 };

// The ids go by position. This editor's own 5 (packages) and 7 (reference) sit on either side of
// the payment terms' 6, so the shared numbers are not one unbroken run and a new control must
// avoid both sets.
crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::PREVENTIVO);
    d.Nomi("crvPanelOperazioniPreventivi", "Operazioni preventivi", "Nuovo", "preventivo",
           "Preventivo numero");
    d.Tabella("preventivi");
    d.chiudi = &crvFramePrincipale::ChiudiPanelOperazioniPreventiviDaPreventivi;
    d.sceltaParte = &crvFramePrincipale::ApriPanelClientiDaOperazioniPreventivi;
    // Column 0 has no heading of its own and shows nothing.
    d.colonne = crvDescrizioneDocumento::ColonneConSconti(false);
    d.TestiNumero("preventivo", "preventivo", "del preventivo");
    // Number, year, date, additional text, shipping, payment terms, the warehouse
    // filters and grid, the rows grid, OK, cancel, print, the customer, new and remove row.
    // (13-16 the four filter fields, 17-18 the boxes).
    d.id = {0, 1, 2, 3, 4, 6, 13, 19, 20, 21, 22, 23, 24, 25, 27};
    return d;
}
} // namespace

crvPanelOperazioniPreventivi::crvPanelOperazioniPreventivi(
    crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& idPreventivo,
    bool clienteModificabile, const wxString& idCliente, const wxString& nomeCliente, bool visibile)
    : crvPanelOperazioniDocumentoRighe(frame, modo, db, idPreventivo, Descrizione(), visibile) {
    // Called here and not from the base constructor, where virtual calls would not yet reach this
    // class's page, loading and totals steps.
    Costruisci(clienteModificabile, idCliente, nomeCliente);
}

void crvPanelOperazioniPreventivi::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    // The packages field and the three labels must exist before AggiungiSpeseEModalita, because
    // the list passed to it copies their pointers as they are at that moment. The labels show 0.00
    // until totals are written to them.
    CampoColli(pagina, ID_COLLI);
    m_etichettaImponibile = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaIva = new wxStaticText(pagina, wxID_ANY, "0.00");
    m_etichettaTotale = new wxStaticText(pagina, wxID_ANY, "0.00");
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 5, 5),
                           {{"Colli", m_testoColli},
                            {"Totale IVA esclusa", m_etichettaImponibile},
                            {"IVA", m_etichettaIva},
                            {"Totale IVA inclusa", m_etichettaTotale}});
    AggiungiRiferimento(pagina, s, ID_RIFERIMENTO);
}

void crvPanelOperazioniPreventivi::CaricaDocumento() {
    // The callback's indices continue after the six shared columns: shipping is 6, payment terms
    // 7, packages 8 and reference 9. A column added at the end of the list would be read at 10;
    // one added earlier moves those after it.
    CaricaTestataDocumento(
        "preventivi", {"spese_spedizione", "modalita_pagamento", "totale_colli", "riferimento"},
        [&](const crvRigaDb& r) {
            m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
            m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
            m_testoColli->SetValue(r.TestoEsatto(8));
            m_testoRiferimento->SetValue(r.TestoEsatto(9));
        });
    CaricaRigheDocumento(crvSalvataggioPreventivo::Colonne());
}

// The totals passed in are left unnamed because the package count is summed from the rows, not
// derived from the amounts.
void crvPanelOperazioniPreventivi::DopoTotali(const crvTotaliDocumento&) {
    // The packages follow the rows: a number typed by hand lasts until the next
    // recalculation.
    m_testoColli->SetValue(SommaColli());
}

bool crvPanelOperazioniPreventivi::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataPreventivo t;
    RiempiTestataCliente(t, numero, anno);
    // Taken from the field and not summed again, so a count typed by hand after the last
    // recalculation is the one stored.
    t.colli = m_testoColli->GetValue();
    return crvSalvataggioPreventivo::Salva(*m_db, t, m_idDocumento, m_righe);
}

void crvPanelOperazioniPreventivi::StampaDocumento() {
    Stampa<crvPrintoutPreventivi>("Printout Preventivo", DatiStampa());
}
