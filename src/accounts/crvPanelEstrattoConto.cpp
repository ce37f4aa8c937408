/*
 * Adds the statement's columns, total labels, date fields and buttons to the base panel and fills
 * them through a single reload routine. The constructor, both date fields and the refresh button
 * all end up in that routine, which reads the dates, sums the earlier balance, loads the movements
 * and rewrites the labels. The three sums are members that start again from zero at each reload.
 * Only MODO_LISTA_CLIENTE reads data; any other mode shows no rows and zero totals.
 */
#include "accounts/crvPanelEstrattoConto.h"
#include "accounts/crvPrintoutEstrattoConto.h"
#include "accounts/crvQueryEstrattoConto.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/stattext.h>

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelEstrattoConto, crvPanelResoconto)
    EVT_TEXT(ID_DATA_INIZIO, crvPanelEstrattoConto::OnFiltroData)
    EVT_TEXT(ID_DATA_FINE, crvPanelEstrattoConto::OnFiltroData)
    EVT_BUTTON(ID_AGGIORNA, crvPanelEstrattoConto::OnAggiorna)
    EVT_BUTTON(ID_STAMPA, crvPanelEstrattoConto::OnStampa)
    EVT_BUTTON(ID_ESCI, crvPanelEstrattoConto::OnEsci)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelEstrattoConto::crvPanelEstrattoConto(crvFramePrincipale* frame, crvDatabase* db,
                                                 int modo, const wxString& idCliente,
                                                 const wxString& nomeCliente)
    : crvPanelResoconto(frame, db, modo, "estratto_conto",
                        {"Data", "Descrizione", "Numero doc.", "Anno doc.", "Dare", "Avere"}),
      m_idCliente(idCliente), m_nomeCliente(nomeCliente) {
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(Griglia(), COL_NUMERO);
    crvDisegnoCellaNumerica::ImpostaColonnaIntera(Griglia(), COL_ANNO);
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), COL_DARE, 2);
    crvDisegnoCellaNumerica::ImpostaColonna(Griglia(), COL_AVERE, 2);
    ImpostaTitolo("Estratto conto " + nomeCliente);
    m_testoSaldoPrecedente = AggiungiTotale("Saldo precedente      0.00");
    m_testoDare = AggiungiTotale("Dare      0.00");
    m_testoAvere = AggiungiTotale("Avere      0.00");
    m_testoSaldo = AggiungiTotale("Saldo      0.00");
    m_dataInizio = AggiungiData(ID_DATA_INIZIO, "Data inizio");
    m_dataFine = AggiungiData(ID_DATA_FINE, "Data fine");
    AggiungiPulsante(ID_AGGIORNA, 9);
    AggiungiPulsante(ID_STAMPA, 22);
    AggiungiPulsante(ID_ESCI, 6, 1);
    // The reload uses the date fields and the total labels, so it can run only after all of them
    // have been created.
    AggiornaEstrattoConto();
    Completa();
}

void crvPanelEstrattoConto::AggiornaEstrattoConto() {
    m_totaleDare = m_totaleAvere = m_saldoPrecedente = 0;
    if (m_modo == MODO_LISTA_CLIENTE) {
        // A date only partly typed sets no limit.
        const wxString inizio = m_dataInizio->VerificaData() ? m_dataInizio->LeggiDataIso() : "";
        const wxString fine = m_dataFine->VerificaData() ? m_dataFine->LeggiDataIso() : "";
        // Without a start date nothing lies before the range, so the earlier balance stays 0. With
        // one, column 0 is added as debit and column 1 subtracted as credit. Rounding each amount
        // first matters: two of 10.004 give 20.00, while their rounded sum would be 20.01. A
        // failed query is reported and the reload continues.
        if (!inizio.empty()) {
            crvIstruzione saldo = crvQueryEstrattoConto::SaldoPrecedente(m_idCliente, inizio);
            if (!m_db->Esegui(saldo.sql, saldo.parametri, [this](const crvRigaDb& r) {
                    // Each amount to the cent, as the movements' rows add theirs.
                    m_saldoPrecedente += ImportoAlCentesimo(r.Reale(0));
                    m_saldoPrecedente -= ImportoAlCentesimo(r.Reale(1));
                    return true;
                }))
                crvSegnalatoreErrori::ErroreDb(saldo.testoErrore, m_db->UltimoErrore(),
                                               "Errore db");
        }
        // An empty start or end is passed on as it is and means no limit on that side.
        crvIstruzione movimenti = crvQueryEstrattoConto::Movimenti(m_idCliente, inizio, fine);
        CaricaRighe(movimenti, COL_DARE, m_totaleDare, COL_AVERE, m_totaleAvere,
                    [](std::vector<wxString>& riga) {
                        // Only an exact "0" is the other side's placeholder.
                        for (int c : {COL_DARE, COL_AVERE})
                            if (riga[c] == "0")
                                riga[c].clear();
                    });
    } else {
        MostraRighe({});
    }
    crvTestoEtichetta::Imposta(m_testoSaldoPrecedente,
                               TestoTotale("Saldo precedente", m_saldoPrecedente));
    crvTestoEtichetta::Imposta(m_testoDare, TestoTotale("Dare", m_totaleDare));
    crvTestoEtichetta::Imposta(m_testoAvere, TestoTotale("Avere", m_totaleAvere));
    // An earlier balance of 100 with debits of 250 and credits of 80 gives 270; a positive result
    // is what the customer still owes.
    crvTestoEtichetta::Imposta(
        m_testoSaldo, TestoTotale("Saldo", m_saldoPrecedente + m_totaleDare - m_totaleAvere));
}

void crvPanelEstrattoConto::StampaEstrattoConto() {
    // The printout lives on the stack and takes the grid as currently loaded, so the printed rows
    // follow the dates in force.
    crvPrintoutEstrattoConto printout("Estratto conto ", this, Griglia());
    crvStampante::Stampa(this, printout);
}

void crvPanelEstrattoConto::Chiudi() {
    // Only the customer list's mode has a way to close the panel; in any other mode the call does
    // nothing.
    if (m_modo == MODO_LISTA_CLIENTE)
        m_framePrincipale->ChiudiPanelEstrattoContoDaClienti();
}

wxString crvPanelEstrattoConto::GetSaldoPrecedente() const {
    // Returns the label's whole text, caption and amount together as in "Dare      0.00", so a
    // caller wanting the number has to separate it.
    return m_testoSaldoPrecedente->GetLabel();
}
wxString crvPanelEstrattoConto::GetDare() const {
    return m_testoDare->GetLabel();
}
wxString crvPanelEstrattoConto::GetAvere() const {
    return m_testoAvere->GetLabel();
}
wxString crvPanelEstrattoConto::GetSaldo() const {
    return m_testoSaldo->GetLabel();
}
