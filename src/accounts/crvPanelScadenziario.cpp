/*
 * Shows the payment schedule through the block reading of its base class. Each filter event leads
 * to AggiornaScadenziario, which turns the fields into a query, has it counted and summed, and
 * rewrites the three total labels. Printing first has every row read, then hands the grid to the
 * printout. m_modo selects both the query and the frame method that closes the screen.
 */
#include "accounts/crvPanelScadenziario.h"
#include "accounts/crvPrintoutScadenziario.h"
#include "accounts/crvQueryScadenziario.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelScadenziario, crvPanelResoconto)
    EVT_TEXT(ID_DATA_INIZIO, crvPanelScadenziario::OnFiltro)
    EVT_TEXT(ID_DATA_FINE, crvPanelScadenziario::OnFiltro)
    EVT_TEXT(ID_NOME, crvPanelScadenziario::OnFiltro)
    EVT_BUTTON(ID_AGGIORNA, crvPanelScadenziario::OnFiltro)
    EVT_BUTTON(ID_STAMPA, crvPanelScadenziario::OnStampa)
    EVT_BUTTON(ID_ESCI, crvPanelScadenziario::OnEsci)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelScadenziario::crvPanelScadenziario(crvFramePrincipale* frame, crvDatabase* db, int tipo)
    : crvPanelResoconto(frame, db, tipo, "scadenziario",
                        {"Data", crvQueryScadenziario::EtichettaControparte(tipo), "Numero", "Anno",
                         "Modalita'", "Importo", "Imp. saldato"},
                        -1, LETTURA_A_BLOCCHI) {
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(Griglia(), COL_NUMERO);
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(Griglia(), COL_ANNO);
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), COL_IMPORTO, 2);
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), COL_SALDATO, 2);
    // An unknown `tipo` only brings up the message: the screen is still built, without a title,
    // and AggiornaScadenziario leaves its grid empty.
    if (crvQueryScadenziario::IsTipoNoto(tipo))
        ImpostaTitolo(crvQueryScadenziario::Titolo(tipo));
    else
        wxMessageBox("crvPanelScadenziario chiamato con parametri inesistenti\nContattare il "
                     "fornitore per risolvere il problema",
                     wxMessageBoxCaptionStr, wxOK | wxCENTRE);
    // Labels and fields are created before the first AggiornaScadenziario, which reads the filters
    // and writes the totals through these pointers.
    m_testoTotale = AggiungiTotale("Totale      0.00");
    m_testoSaldato = AggiungiTotale("Saldato      0.00");
    m_testoDaSaldare = AggiungiTotale("Da Saldare      0.00");
    m_dataInizio = AggiungiData(ID_DATA_INIZIO, "Data inizio");
    m_dataFine = AggiungiData(ID_DATA_FINE, "Data fine");
    m_nome = AggiungiTesto(ID_NOME, crvQueryScadenziario::EtichettaControparte(tipo));
    AggiungiPulsante(ID_AGGIORNA, 9);
    AggiungiPulsante(ID_STAMPA, 22);
    AggiungiPulsante(ID_ESCI, 6, 1);
    // Another program wrote to the file while the schedule was read: read it again,
    // totals too.
    AlCambio([this] { AggiornaScadenziario(); });
    AggiornaScadenziario();
    Completa();
}

// The result of CaricaABlocchi isn't needed here, as a failure has shown its box already; the
// totals are rewritten in either case, so they don't stay from the previous filter. An empty date
// or name adds no condition to the query.
void crvPanelScadenziario::AggiornaScadenziario() {
    if (crvQueryScadenziario::IsTipoNoto(m_modo)) {
        // A date only partly typed sets no bound.
        const wxString inizio = m_dataInizio->VerificaData() ? m_dataInizio->LeggiDataIso() : "";
        const wxString fine = m_dataFine->VerificaData() ? m_dataFine->LeggiDataIso() : "";
        CaricaABlocchi(crvQueryScadenziario::Query(m_modo, inizio, fine, m_nome->GetValue()),
                       crvQueryScadenziario::Somme(m_modo), crvQueryScadenziario::TestoErrore());
    } else {
        MostraRighe({});
    }
    MostraTotali();
}

// Indexes 0 and 1 follow the order of crvQueryScadenziario::Somme, amounts first and settled
// amounts second. With 150.00 and 50.00 the last label reads "Da saldare    100.00".
void crvPanelScadenziario::MostraTotali() {
    const double importi = Aggregato(0), saldati = Aggregato(1);
    crvTestoEtichetta::Imposta(m_testoTotale, TestoTotale("Totale", importi));
    crvTestoEtichetta::Imposta(m_testoSaldato, TestoTotale("Saldato", saldati));
    crvTestoEtichetta::Imposta(m_testoDaSaldare, TestoTotale("Da saldare", importi - saldati));
}

void crvPanelScadenziario::StampaScadenziario() {
    // The printout walks every row; the totals follow if the file changed meanwhile. A
    // schedule read in part is not printed as if it were complete.
    if (!LeggiTutte(crvQueryScadenziario::TestoErrore()))
        return;
    MostraTotali();
    // The printout takes its cells from the grid itself, hence the full read above. It is a local
    // object, so it lasts until Stampa returns.
    crvPrintoutScadenziario printout("Printout scadenziario ", this, Griglia(), m_modo);
    crvStampante::Stampa(this, printout);
}

// Each family goes back through its own frame method. A mode outside the four does nothing here,
// so a new family needs its case as well as its row in FAMIGLIE.
void crvPanelScadenziario::ChiudiScadenziario() {
    crvFramePrincipale* f = m_framePrincipale;
    switch (m_modo) {
    case MODO_SCELTA_FATTURE:
        f->ChiudiPanelScadenziarioDaFatture();
        break;
    case MODO_SCELTA_VENDITE:
        f->ChiudiPanelScadenziarioDaVendite();
        break;
    case MODO_SCELTA_FORNITURE:
        f->ChiudiPanelScadenziarioDaForniture();
        break;
    case MODO_SCELTA_USCITE:
        f->ChiudiPanelScadenziarioDaUscite();
        break;
    default:
        break;
    }
}

// The three getters return the whole label, word and amount together as TestoTotale composed it,
// and not a bare number.
wxString crvPanelScadenziario::GetTotale() const {
    return m_testoTotale->GetLabel();
}
wxString crvPanelScadenziario::GetSaldato() const {
    return m_testoSaldato->GetLabel();
}
wxString crvPanelScadenziario::GetDaSaldare() const {
    return m_testoDaSaldare->GetLabel();
}
