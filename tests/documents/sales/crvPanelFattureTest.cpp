/*
 * Drives the invoice list through the main frame, as a user would, and checks what it shows,
 * deletes and prints. A test first writes customers, invoices and payments to the database, then
 * opens the list and presses buttons by window id. Results are read back from the grid, from the
 * tables and from the recorded message boxes. Answers to message boxes are queued before the press
 * that opens them, in the order in which the boxes appear.
 */
#include "documents/sales/crvTestFatture.h"
#include "app/crvPanelPrincipale.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "registries/crvPanelClienti.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/stattext.h>

namespace {
// NUMERO and CLIENTE are handed to CampoFiltro; the others are window ids, pressed with Premi or
// looked up with FindWindow.
const int NUMERO = 0, CLIENTE = 2, NUOVO = 12, MODIFICA = 13, ELIMINA = 14, VISUALIZZA = 15,
          STAMPA = 18, STAMPA_LISTA = 19, ESCI = 23;
}

class crvPanelFattureTest : public crvTestFatture {
protected:
    // The window found is used at once, so the list must be open and the id must be one of its
    // controls.
    bool Abilitato(int id) { return Lista()->FindWindow(id)->IsEnabled(); }
    // Joins the first column in the order shown, so one comparison checks both which invoices are
    // listed and how they are sorted. An empty grid gives "".
    wxString Numeri() {
        wxString s;
        for (int r = 0; r < Lista()->Griglia()->GetNumberRows(); ++r)
            s += (r ? " " : "") + Lista()->Griglia()->GetCellValue(r, 0);
        return s;
    }
};

TEST_F(crvPanelFattureTest, DallaHomeConIlPrimoGennaioEITotaliNascosti) {
    int anno = wxDateTime::Now().GetYear();
    long long c = Cliente("Rossi");
    // Last year's invoice is the one the default start date has to keep out.
    FatturaSalvata(1, anno - 1, c, {});
    long long nc = FatturaSalvata(2, anno, c, {});
    // The amounts are stored positive with the credit note flag set, so the minus signs expected
    // below come from the list and not from the table.
    ASSERT_TRUE(Db().Esegui("UPDATE fatture SET totale_ic=122,totale_ie=100,importo_saldato=122,"
                            "nota_credito=1 WHERE id=?",
                            {nc}));
    crvPanelFatture* l = ApriLista();
    ASSERT_TRUE(l);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(l->Titolo(), "Fatture\n");
    EXPECT_EQ(l->m_testoDataInizio->GetValue(), wxString::Format("01/01/%d", anno));
    EXPECT_TRUE(l->m_casellaSaldato->GetValue() && l->m_casellaDaSaldare->GetValue());
    EXPECT_EQ(Numeri(), "2"); // from 1 January of this year
    EXPECT_EQ(l->Griglia()->GetCellValue(0, 3), wxString::Format("07/03/%d", anno));
    EXPECT_FALSE(l->TotaliVisibili());
    EXPECT_TRUE(l->PulsanteMostraTotali()->IsShown());
    EXPECT_FALSE(l->PulsanteNascondiTotali()->IsShown());
    Premi(l->PulsanteMostraTotali());
    EXPECT_TRUE(l->TotaliVisibili());
    EXPECT_FALSE(l->PulsanteMostraTotali()->IsShown());
    // A credit note counts against the invoices; settled in full, nothing is left.
    EXPECT_EQ(l->Totale(0)->GetLabel(), "Imponibile    -100.00");
    EXPECT_EQ(l->Totale(1)->GetLabel(), "Totale    -122.00");
    EXPECT_EQ(l->Totale(2)->GetLabel(), "Saldato    -122.00");
    // Total less settled: -122 - (-122) = 0.
    EXPECT_EQ(l->Totale(3)->GetLabel(), "Da saldare    0.00");
    Premi(l->PulsanteNascondiTotali());
    EXPECT_FALSE(l->TotaliVisibili());

    // Without a start date last year's invoice comes back, below the newer one.
    l->m_testoDataInizio->SetValue("");
    EXPECT_EQ(Numeri(), "2 1");
    // No invoice has a 9 in its number. With no row to act on, the buttons that need one go grey,
    // while printing the list stays possible.
    l->CampoFiltro(NUMERO)->SetValue("9");
    EXPECT_EQ(Numeri(), "");
    EXPECT_FALSE(Abilitato(MODIFICA) || Abilitato(ELIMINA) || Abilitato(VISUALIZZA) ||
                 Abilitato(STAMPA));
    EXPECT_TRUE(Abilitato(STAMPA_LISTA));
    l->CampoFiltro(NUMERO)->SetValue("");
    EXPECT_TRUE(Abilitato(MODIFICA));
    Premi(l, ESCI);
    EXPECT_EQ(Lista(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelFattureTest, EliminaConIPagamentiSenzaRestituireGiacenza) {
    long long c = Cliente("Rossi");
    // Stock starts at 10 and the saved invoice takes 4. It must still be 6 after the delete, since
    // deleting an invoice returns no goods.
    long long p = Prodotto("A", "Prodotto A", "", 10);
    long long id =
        FatturaSalvata(1, wxDateTime::Now().GetYear(), c, {Riga("A", "Prodotto A", "4", "1")});
    long long altra = FatturaSalvata(2, wxDateTime::Now().GetYear(), c, {});
    ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_fatture(id_fattura,importo) VALUES(?,5),(?,6)",
                            {id, altra}));
    ApriLista();
    // The newest number comes first, so row 1 is invoice 1, the one with a row and a payment of 5.
    crvTest::SelezionaRiga(Lista()->Griglia(), 1);
    ASSERT_EQ(Lista()->IdSelezionato(), wxString::Format("%lld", id));
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(Lista(), ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare la fattura selezionata?");
    EXPECT_EQ(Conta("fatture"), 2);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Lista(), ELIMINA);
    EXPECT_EQ(Numeri(), "2");
    EXPECT_EQ(Conta("righe_fatture"), 0);
    EXPECT_EQ(Valore("SELECT group_concat(importo) FROM pagamenti_fatture"), "6.0");
    EXPECT_EQ(Giacenza(p), 6);

    // A delete that fails leaves everything in place.
    ASSERT_TRUE(Db().Esegui("CREATE TRIGGER guasto BEFORE DELETE ON pagamenti_fatture BEGIN SELECT "
                            "RAISE(ABORT,'no'); END"));
    // Two answers: yes to the question, then OK to the error box that the trigger brings about.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(Lista(), ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante l'eliminazione dei pagamenti della fattura: no");
    EXPECT_EQ(Conta("fatture"), 1);
    EXPECT_EQ(Numeri(), "2");

    // Another program holding the file: said in words, and nothing goes.
    ASSERT_TRUE(Db().Esegui("DROP TRIGGER guasto"));
    // Gives the remaining invoice a row, so that the counts below can show that its rows survive
    // too.
    ASSERT_TRUE(Db().Esegui("INSERT INTO righe_fatture(id_fattura,codice) VALUES(?,'B')", {altra}));
    {
        crvSecondoProgramma altro(Db().Percorso());
        // BEGIN IMMEDIATE takes SQLite's write lock and holds it until the ROLLBACK, so the delete
        // cannot write. The short timeout makes it give up after 50 ms instead of waiting.
        ASSERT_TRUE(altro.Esegui("BEGIN IMMEDIATE; UPDATE fatture SET id = id;"));
        sqlite3_busy_timeout(Db().Handle(), 50);
        // Forgets the boxes of the earlier deletes, so that the count of 2 is the question and the
        // error of this one.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_YES);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(Lista(), ELIMINA);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString::FromUTF8("Errore durante l'eliminazione della fattura: il file è in "
                                     "uso da un altro programma; riprovare più tardi.\n"
                                     "Non è stato eliminato nulla."));
        // A transaction left open here would swallow the writes that follow.
        EXPECT_EQ(Db().ProfonditaTransazione(), 0);
        ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        sqlite3_busy_timeout(Db().Handle(), 2000);
    }
    EXPECT_EQ(Conta("fatture"), 1);
    EXPECT_EQ(Conta("righe_fatture"), 1);
    EXPECT_EQ(Valore("SELECT group_concat(importo) FROM pagamenti_fatture"), "6.0");
    EXPECT_EQ(Numeri(), "2");
}

TEST_F(crvPanelFattureTest, ListaDiUnClienteDallaListaClienti) {
    long long rossi = Cliente("Rossi");
    long long bianchi = Cliente("Bianchi");
    FatturaSalvata(1, wxDateTime::Now().GetYear(), rossi, {});
    FatturaSalvata(2, wxDateTime::Now().GetYear(), bianchi, {});
    m_frame->ApriPanelClientiDaPrincipale();
    crvPanelClienti* clienti = m_frame->m_panelClienti;
    ASSERT_TRUE(clienti);
    crvTest::SelezionaRiga(clienti->Griglia(), 0); // ordered by name: Bianchi
    // The id 18 belongs to the customer list here, where it opens the invoices of the selected
    // customer; it is not STAMPA.
    Premi(clienti, 18);
    crvPanelFatture* l = Lista();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Titolo(), "Fatture\nBianchi");
    EXPECT_FALSE(l->CampoFiltro(CLIENTE)->IsEditable());
    EXPECT_EQ(Numeri(), "2");
    Premi(l, NUOVO);
    crvPanelOperazioniFatture* e = Editore();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_etichettaCodiceCliente->GetLabel(), wxString::Format("%lld", bianchi));
    EXPECT_EQ(e->m_etichettaNomeCliente->GetLabel(), "Bianchi");
    EXPECT_FALSE(e->m_pulsanteSceltaCliente->IsEnabled());
    Premi(e, 36); // OK: saved, back to the list, reloaded
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(Numeri(), "3 2");
    Premi(l, ESCI);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(clienti));
}

TEST_F(crvPanelFattureTest, StampaDellaSelezionataEDellaLista) {
    long long c = Cliente("Rossi");
    FatturaSalvata(1, wxDateTime::Now().GetYear(), c, {Riga("A", "Prodotto A", "1", "1")});
    crvPanelFatture* l = ApriLista();
    // Counted before printing, to compare with the count after it.
    size_t aperti = m_frame->NumeroPanelAperti();
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the print dialog
    Premi(l, STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    // The editor that printed was hidden, outside the panel chain, and is gone.
    EXPECT_EQ(m_frame->NumeroPanelAperti(), aperti);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(Editore(), nullptr);
    // The cast gives null for children of other types, so the check fails just for an invoice
    // editor still owned by the frame.
    for (wxWindow* w : m_frame->GetChildren())
        EXPECT_FALSE(dynamic_cast<crvPanelOperazioniFatture*>(w)) << "the print editor is left";

    // Cancel answers the print dialog, OK the box that reports the cancelled print.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(l, STAMPA_LISTA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
}
