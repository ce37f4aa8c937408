// The supply list: its filters and totals, the commands, the delete, the payment
// schedule and the list printout.
#include "documents/purchases/crvTestForniture.h"
#include "accounts/crvPanelScadenziario.h"
#include "app/crvPanelPrincipale.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/purchases/crvPrintoutListaForniture.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestStampa.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
typedef crvPanelForniture L;
}

// Builds supplies straight in the database, so a test can choose date, settled amount and loaded
// flag without going through the editor and its checks.
class crvPanelFornitureTest : public crvTestForniture {
protected:
    // Stores a supply with one row and returns the supply's id. The taxable amount is the total
    // without 22% VAT, so a total of 122 gives 100. Number, year and date are independent: the
    // year given need not be the one in the date.
    long long Fornitura(long numero, long anno, long long fornitore, const wxString& data,
                        double totale, double saldato, int scaricato = 1,
                        const wxString& codice = "X") {
        // No column list is given, so the values must follow the table's own column order. The
        // leading NULL lets SQLite assign the id.
        EXPECT_TRUE(Db().Esegui("INSERT INTO forniture VALUES(NULL,?,?,?,?,'',0,?,?,'',0,?,?)",
                                {numero, anno, fornitore, data, totale / 1.22, totale, saldato,
                                 scaricato}))
            << Db().UltimoErrore();
        // Read before the next insert, which would replace the last id with that of the row.
        long long id = Db().UltimoId();
        EXPECT_TRUE(Db().Esegui("INSERT INTO righe_forniture(id_fornitura,codice,descrizione,"
                                "quantita,prezzo_unitario) VALUES(?,?,'Riga',1,1)",
                                {id, codice}));
        return id;
    }
    // The list opens filtered from 1 January of the running year, so supplies meant to be seen are
    // dated with this year and not a fixed one.
    wxString Anno() const { return wxString::Format("%d", wxDateTime::Now().GetYear()); }
};

TEST_F(crvPanelFornitureTest, ApreConLAnnoCorrenteEFiltra) {
    const wxString a = Anno();
    Db().Esegui("INSERT INTO fornitori(id,ragione_sociale) VALUES(2,'Beta l''olio')");
    // Dated before the default start date, so it stays out of rows and totals until that date is
    // cleared at the end.
    Fornitura(1, 2020, 1, "2020-05-01", 100, 0);
    // The one supply that is settled in full, not loaded, from supplier 2 and with code V10, so
    // that the filters below can single it out.
    long long b = Fornitura(10, 2026, 2, a + "-02-01", 122, 122, 0, "V10");
    Fornitura(21, 2026, 1, a + "-03-01", 244, 100);
    L* l = ApriLista();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->m_testoDataInizio->GetValue(), "01/01/" + a);
    EXPECT_FALSE(l->TotaliVisibili());
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 2);
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 0), "Fornitore uno"); // newest first
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 3), "01/03/" + a);
    EXPECT_EQ(l->Griglia()->GetCellValue(1, 5), "122.0");
    // 122 + 244 = 366 in total and 122 + 100 = 222 settled, which leaves 366 - 222 = 144 to
    // settle.
    EXPECT_NEAR(l->SommaTotale(), 366, 1e-9);
    EXPECT_NEAR(l->SommaSaldato(), 222, 1e-9);
    EXPECT_EQ(l->Totale(3)->GetLabel(), "Da saldare    144.00");

    crvTest::Digita(l->CampoFiltro(L::ID_NUMERO), "1");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 2); // 10 and 21 contain 1
    // Filters add up, so each one is emptied before the next is tried.
    l->CampoFiltro(L::ID_NUMERO)->SetValue("");
    // The apostrophe would end an SQL text early if the filter were pasted into the query
    // unescaped.
    crvTest::Digita(l->CampoFiltro(L::ID_FORNITORE), "l'olio");
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
    EXPECT_EQ(l->IdSelezionato(), wxString::Format("%lld", b));
    l->CampoFiltro(L::ID_FORNITORE)->SetValue("");
    crvTest::Digita(l->CampoFiltro(L::ID_CODICE_PRODOTTO), "V1");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 1);
    l->CampoFiltro(L::ID_CODICE_PRODOTTO)->SetValue("");
    // Settled and loaded boxes.
    l->m_checkDaSaldare->SetValue(false);
    // Setting a wxCheckBox from code sends no event, so the list has to be refreshed by hand after
    // each change of a box.
    l->Aggiorna();
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 1);
    l->m_checkSaldato->SetValue(false);
    l->Aggiorna();
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 0);
    EXPECT_FALSE(l->FindWindow(L::ID_MODIFICA)->IsEnabled());
    EXPECT_EQ(l->Totale(0)->GetLabel(), "Imponibile    0.00");
    l->m_checkSaldato->SetValue(true);
    l->m_checkDaSaldare->SetValue(true);
    l->m_checkScaricato->SetValue(false);
    l->Aggiorna();
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 1);
    l->m_checkScaricato->SetValue(true);
    // Without a start date the older supply shows too.
    l->m_testoDataInizio->SetValue("");
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 3);
    Premi(l, L::ID_MOSTRA_TOTALI);
    EXPECT_TRUE(l->TotaliVisibili());
    Premi(l, L::ID_NASCONDI_TOTALI);
    EXPECT_FALSE(l->TotaliVisibili());
}

TEST_F(crvPanelFornitureTest, EliminaConLeRateELasciaLaGiacenza) {
    long long p = Prodotto("V10", "Vite", "", 7);
    long long id = Fornitura(1, 2026, 1, Anno() + "-01-02", 10, 0);
    Db().Esegui("INSERT INTO pagamenti_forniture VALUES(NULL,?,'','',10,0,'')", {id});
    L* l = ApriLista();
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 1);
    // Answers are queued before the command, because the question is shown and answered while the
    // button press is still running. No must leave the supply in place.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, L::ID_ELIMINA);
    EXPECT_EQ(Conta("forniture"), 1);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, L::ID_ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare la fornitura selezionata?");
    // The supply's rows and instalments have to go with it, or they would stay behind with the id
    // of a supply that no longer exists.
    EXPECT_EQ(Conta("forniture"), 0);
    EXPECT_EQ(Conta("righe_forniture"), 0);
    EXPECT_EQ(Conta("pagamenti_forniture"), 0);
    EXPECT_EQ(Giacenza(p), 7);
    EXPECT_EQ(l->Griglia()->GetNumberRows(), 0);
    // With the last supply gone nothing is selected, so the commands that act on one supply are
    // disabled.
    for (int id : {L::ID_MODIFICA, L::ID_ELIMINA, L::ID_VISUALIZZA, L::ID_STAMPA})
        EXPECT_FALSE(l->FindWindow(id)->IsEnabled()) << id;
}

TEST_F(crvPanelFornitureTest, ScadenziarioEChiusura) {
    long long id = Fornitura(1, 2026, 1, Anno() + "-01-02", 10, 0);
    Db().Esegui("INSERT INTO pagamenti_forniture VALUES(NULL,?,?,'RiBa',10,0,'')",
                {id, Anno() + "-02-01"});
    L* l = ApriLista();
    crvTest::Digita(l->CampoFiltro(L::ID_NUMERO), "1");
    Premi(l, L::ID_SCADENZIARIO);
    ASSERT_TRUE(m_frame->m_panelScadenziario);
    // The schedule of the supplies: the open instalment with its supplier.
    m_frame->m_panelScadenziario->DataInizio()->SetValue("");
    // With both dates empty the instalment of 1 February counts on whatever day the test runs.
    m_frame->m_panelScadenziario->DataFine()->SetValue("");
    m_frame->m_panelScadenziario->AggiornaScadenziario();
    EXPECT_EQ(m_frame->m_panelScadenziario->GetTotale(), "Totale    10.00");
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelScadenziario));
    Premi(m_frame->m_panelScadenziario, crvPanelScadenziario::ID_ESCI);
    // Leaving the schedule brings back the same list panel, with the filter typed before still in
    // it.
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(l->TestoFiltro(L::ID_NUMERO), "1");
    Premi(l, L::ID_ESCI);
    EXPECT_EQ(Lista(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelFornitureTest, StampaDellaLista) {
    // 66 supplies are enough to run on to a second page. Only the first has something settled, so
    // the totals are 66 * 12.20 = 805.20 and 805.20 - 2 = 803.20 to settle.
    for (int i = 1; i <= 66; ++i)
        Fornitura(i, 2026, 1, Anno() + "-01-02", 12.2, i == 1 ? 2 : 0);
    L* l = ApriLista();
    ASSERT_EQ(l->Griglia()->GetNumberRows(), 66);
    crvPrintoutListaForniture printout("Printout Lista Fornitura", l, l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1);
    EXPECT_TRUE(p1.Contiene("Fornitore"));
    EXPECT_TRUE(p1.Contiene("Pag. 1/2"));
    // The totals belong to the last page only.
    EXPECT_FALSE(p1.TrovaInizio("Totale   "));
    crvPaginaStampata p2 = stampa.Pagina(2);
    const crvTestoStampato* t = p2.Trova("Totale   805.20");
    ASSERT_TRUE(t) << p2.Elenco();
    EXPECT_EQ(t->Destra(), 455);
    EXPECT_TRUE(p2.Contiene("Da saldare   803.20"));
    EXPECT_TRUE(stampa.SalvaPng(2, Percorso("lista.png")));
    // The print command itself goes through the print dialog.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    // The second answer is for the message that reports the cancelled print, shown after the print
    // dialog was refused with the first.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, L::ID_STAMPA_LISTA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
}
