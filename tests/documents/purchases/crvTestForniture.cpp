/*
 * Puts the main window on the fixture's database and drives the supply screens through their own
 * buttons. SetUp hands the database over to the window, and TearDown lets the window go before the
 * base class cleans up. The openers lead from home panel to list to editor, open the list only
 * when the frame has none, and read the resulting panel back from the frame.
 */
#include "documents/purchases/crvTestForniture.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "registries/crvPanelFornitori.h"
#include "support/crvTestEventi.h"
#include <wx/anybutton.h>
#include <wx/grid.h>

void crvTestForniture::SetUp() {
    crvTestDocumenti::SetUp();
    m_frame = new crvFramePrincipale();
    // release() empties m_db, so the fixture no longer deletes the database; m_dbFinestra keeps
    // the address that the window receives.
    m_dbFinestra = m_db.release();
    m_frame->m_db = m_dbFinestra;
    m_frame->Show();
}

void crvTestForniture::TearDown() {
    if (m_frame)
        m_frame->Destroy();
    // Destroy() on a frame only schedules its deletion, so events must run before the base class
    // tears down.
    crvTest::SvuotaEventi();
    m_frame = nullptr;
    m_dbFinestra = nullptr;
    crvTestDocumenti::TearDown();
}

void crvTestForniture::Premi(wxWindow* panel, int id) {
    wxAnyButton* b = wxDynamicCast(panel->FindWindow(id), wxAnyButton);
    // Ends Premi alone, not its caller; an id belonging to another kind of window fails too, as
    // the cast gives null.
    ASSERT_TRUE(b) << "no button " << id;
    EXPECT_TRUE(crvTest::PremiPulsante(b)) << "button " << id << " is disabled";
    crvTest::SvuotaEventi();
}

crvPanelForniture* crvTestForniture::ApriLista() {
    Premi(m_frame->m_panelPrincipale, crvPanelPrincipale::ID_FORNITURE);
    return Lista();
}

crvPanelOperazioniForniture* crvTestForniture::NuovaFornitura() {
    if (!Lista())
        ApriLista();
    Premi(Lista(), crvPanelForniture::ID_NUOVA);
    return Editore();
}

crvPanelOperazioniForniture* crvTestForniture::ApriFornitura(long long id, int modo) {
    if (!Lista())
        ApriLista();
    Lista()->Aggiorna();
    wxString testo = wxString::Format("%lld", id);
    for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r) {
        // IdSelezionato answers for the selected row, so rows are selected in turn until the texts
        // match; the match stays selected for the button press.
        crvTest::SelezionaRiga(Lista()->Griglia(), r);
        if (Lista()->IdSelezionato() == testo) {
            Premi(Lista(), modo == MODO_MODIFICA ? crvPanelForniture::ID_MODIFICA
                                                 : crvPanelForniture::ID_VISUALIZZA);
            return Editore();
        }
    }
    ADD_FAILURE() << "supply " << id << " not in the list";
    return nullptr;
}

void crvTestForniture::SoloFornitura1() {
    // Emptied first so that the fixed id 1 is free for the insert.
    for (const char* tabella : {"forniture", "righe_forniture", "magazzino"})
        ASSERT_TRUE(Db().Esegui(wxString("DELETE FROM ") + tabella));
    ASSERT_TRUE(Db().Esegui("INSERT INTO forniture(id,numero,anno,id_fornitore,data,"
                            "testo_aggiuntivo,spese_spedizione,totale_ie,totale_ic,"
                            "modalita_pagamento,totale_colli,importo_saldato,scaricato) "
                            "VALUES(1,7,2026,1,'2026-12-01','',0,0,0,'',0,0,0)"));
}

crvPanelOperazioniForniture* crvTestForniture::ModificaFornitura1() {
    if (!Lista())
        ApriLista();
    // Goes straight to the frame with id "1", without selecting a grid row or pressing a button.
    m_frame->ApriPanelOperazioniFornitureDaForniture(MODO_MODIFICA, "1");
    return Editore();
}

void crvTestForniture::ScegliFornitore(crvPanelOperazioniForniture* e, int riga) {
    Premi(e, crvPanelOperazioniForniture::ID_FORNITORE);
    crvPanelFornitori* scelta = m_frame->m_panelFornitori;
    ASSERT_TRUE(scelta);
    crvTest::SelezionaRiga(scelta->Griglia(), riga);
    Premi(scelta, 8);
}

void crvTestForniture::Intestazione(crvPanelOperazioniForniture* e, const wxString& numero) {
    crvTest::Digita(e->m_testoNumero, numero);
    ScegliFornitore(e, 0);
}

void crvTestForniture::RigaPerCodice(crvPanelOperazioniForniture* e, const wxString& codice,
                                     const std::vector<std::pair<int, wxString>>& celle) {
    Premi(e, crvPanelOperazioniForniture::ID_NUOVA_RIGA);
    // The row just added is the last one: with 3 rows, r is 2.
    int r = e->m_grigliaRighe->GetNumberRows() - 1;
    crvTest::CambiaCella(e->m_grigliaRighe, r, crvPanelOperazioniForniture::COL_CODICE, codice);
    for (auto& c : celle)
        crvTest::CambiaCella(e->m_grigliaRighe, r, c.first, c.second);
}

double crvTestForniture::Colonna(const wxString& sql) {
    // Comes back if the read leaves it untouched; the failure is recorded, but the test goes on.
    double v = -999999;
    EXPECT_TRUE(Db().LeggiReale(sql, {}, v)) << Db().UltimoErrore();
    return v;
}
