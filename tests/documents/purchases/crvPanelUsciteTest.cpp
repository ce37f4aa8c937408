/*
 * Drives the list of purchase expenses through its real panel: a test stores expenses, opens the
 * list with ApriListaUscite, then types in filters, clicks boxes or presses buttons and compares
 * the numbers left in the grid. The rows come highest number first, and the tests rely on that
 * order when they pick one by index. Filtering, totals, deletion and the printed list are covered,
 * with the database read directly where the grid cannot show the effect. Expenses are stored
 * before the panel opens.
 */
#include "documents/purchases/crvTestUscite.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestEventi.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "documents/purchases/crvPrintoutListaUscite.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// The first four select a filter field through CampoFiltro; the others are window ids for Premi
// and Abilitato. Both groups must agree with the panel's own numbering.
const int NUMERO = 0, FORNITORE = 2, CODICE = 7, DESCRIZIONE = 8, MODIFICA = 15, ELIMINA = 16,
          VISUALIZZA = 17, STAMPA = 19, STAMPA_LISTA = 20, SCADENZIARIO = 21, ESCI = 24;
}

class crvPanelUsciteTest : public crvTestUscite {
protected:
    // The id must belong to a control inside the open list: the lookup result is dereferenced
    // directly, and ListaUscite() is null once the list is closed.
    bool Abilitato(int id) { return ListaUscite()->FindWindow(id)->IsEnabled(); }
    wxString Numeri() { return Colonna(ListaUscite()->Griglia()); }
};

TEST_F(crvPanelUsciteTest, DallaHomeConIlPrimoGennaioETotali) {
    int anno = wxDateTime::Now().GetYear();
    long long f = Fornitore("Bianchi");
    // Dated last year, so the default start date of 1 January hides it until that field is
    // emptied.
    UscitaSalvata(1, anno - 1, f, {}, "50", "0");
    UscitaSalvata(2, anno, f, {}, "122", "22");
    UscitaSalvata(12, anno, f, {}, "10", "10", false);
    crvPanelUscite* l = ApriListaUscite();
    ASSERT_TRUE(l);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(l));
    EXPECT_EQ(l->Titolo(), "Uscite\n");
    EXPECT_EQ(l->m_testoDataInizio->GetValue(), wxString::Format("01/01/%d", anno));
    EXPECT_EQ(Numeri(), "12 2");
    EXPECT_EQ(l->Griglia()->GetCellValue(1, 2), "Bianchi");
    EXPECT_EQ(l->Griglia()->GetCellValue(1, 3), wxString::Format("07/03/%d", anno));
    EXPECT_FALSE(l->TotaliVisibili());
    Premi(l->PulsanteMostraTotali());
    // Sums over the two visible expenses: 122 + 10 = 132 in total, 22 + 10 = 32 paid, 100 left.
    // Last year's 50 stays out.
    EXPECT_EQ(l->Totale(0)->GetLabel(), "Imponibile    132.00");
    EXPECT_EQ(l->Totale(1)->GetLabel(), "Totale    132.00");
    EXPECT_EQ(l->Totale(2)->GetLabel(), "Saldato    32.00");
    EXPECT_EQ(l->Totale(3)->GetLabel(), "Da saldare    100.00");

    l->m_testoDataInizio->SetValue("");
    EXPECT_EQ(Numeri(), "12 2 1");
    // "1" matches every number that contains it.
    l->CampoFiltro(NUMERO)->SetValue("1");
    EXPECT_EQ(Numeri(), "12 1");
    l->CampoFiltro(NUMERO)->SetValue("");
    // Clicking a box takes its group out of the list: number 12, stored with the final false, is
    // the one left.
    Clicca(l->m_casellaScaricato);
    EXPECT_EQ(Numeri(), "12");
    Clicca(l->m_casellaDaScaricare);
    EXPECT_EQ(Numeri(), "");
    // With no row left to act on, all four buttons must be off; one still enabled fails the check.
    EXPECT_FALSE(Abilitato(MODIFICA) || Abilitato(ELIMINA) || Abilitato(VISUALIZZA) ||
                 Abilitato(STAMPA));
    EXPECT_TRUE(Abilitato(STAMPA_LISTA) && Abilitato(SCADENZIARIO));
    Clicca(l->m_casellaScaricato);
    // Settled: total equal to what was paid.
    Clicca(l->m_casellaDaSaldare);
    // Numbers 1 and 2 are back in by the previous box, but both have money owing (50 and 100), so
    // this one removes them.
    EXPECT_EQ(Numeri(), "");
    Clicca(l->m_casellaDaScaricare);
    EXPECT_EQ(Numeri(), "12");
    Premi(l, ESCI);
    EXPECT_EQ(ListaUscite(), nullptr);
    EXPECT_EQ(m_frame->PanelMostrato(), static_cast<wxWindow*>(m_frame->m_panelPrincipale));
}

TEST_F(crvPanelUsciteTest, FiltriDiProdottoEDiTestoSonoSoloValori) {
    int anno = wxDateTime::Now().GetYear();
    long long f = Fornitore("Verdi & C. l'unico");
    UscitaSalvata(1, anno, f, {RigaU("V10", "Vite 10", "1"), RigaU("V12", "Vite 12", "1")});
    UscitaSalvata(2, anno, f, {RigaU("D10", "Dado", "1")});
    crvPanelUscite* l = ApriListaUscite();
    ASSERT_TRUE(l);
    l->CampoFiltro(CODICE)->SetValue("V1");
    EXPECT_EQ(Numeri(), "1"); // once, with two matching rows
    l->CampoFiltro(DESCRIZIONE)->SetValue("Dado");
    EXPECT_EQ(Numeri(), ""); // one row must match both
    l->CampoFiltro(CODICE)->SetValue("");
    EXPECT_EQ(Numeri(), "2");
    l->CampoFiltro(DESCRIZIONE)->SetValue("");
    // Both expenses share the supplier, so the apostrophe text finds both. The second text must
    // match nothing; read as SQL it would match every row or break the query.
    for (const char* testo : {"l'unico", "' OR 1=1 --"}) {
        l->CampoFiltro(FORNITORE)->SetValue(testo);
        EXPECT_EQ(Numeri(), testo[0] == 'l' ? "2 1" : "") << testo;
    }
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

TEST_F(crvPanelUsciteTest, EliminaConIPagamentiSenzaRestituireGiacenza) {
    long long f = Fornitore("Bianchi");
    long long p = Prodotto("A", "Prodotto A", "", 10);
    int anno = wxDateTime::Now().GetYear();
    long long id = UscitaSalvata(1, anno, f, {RigaU("A", "Prodotto A", "4")});
    long long altra = UscitaSalvata(2, anno, f, {RigaU("A", "Prodotto A", "1")});
    ASSERT_TRUE(Db().Esegui("INSERT INTO pagamenti_uscite(id_uscita,importo) VALUES(?,5),(?,6)",
                            {id, altra}));
    // 10 in stock less the 4 and the 1 of the two expenses.
    ASSERT_EQ(Giacenza(p), 5);
    crvPanelUscite* l = ApriListaUscite();
    ASSERT_TRUE(l);
    crvTest::SelezionaRiga(l->Griglia(), 1); // number 1
    ASSERT_EQ(l->IdSelezionato(), wxString::Format("%lld", id));
    // The answer is set before the press, which opens the question and needs it at once. A No must
    // leave both expenses stored.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    Premi(l, ELIMINA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Sei sicuro di voler eliminare l'uscita selezionata?");
    EXPECT_EQ(Conta("uscite"), 2);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(l, ELIMINA);
    EXPECT_EQ(Numeri(), "2");
    // One row and one payment remain, those of number 2: the deletion takes along what belongs to
    // the chosen expense and nothing else.
    EXPECT_EQ(Conta("righe_uscite"), 1);
    EXPECT_EQ(Conta("pagamenti_uscite"), 1);
    // Still 5, not 9: deleting the expense does not put its 4 units back.
    EXPECT_EQ(Giacenza(p), 5);
}

TEST_F(crvPanelUsciteTest, StampaDellaListaConIlFornitore) {
    int anno = wxDateTime::Now().GetYear();
    long long f = Fornitore("Bianchi");
    // Enough rows to spill onto a second page, where the totals are expected.
    for (int n = 1; n <= 66; ++n)
        UscitaSalvata(n, anno, f, {}, "10.5", "2");
    crvPanelUscite* l = ApriListaUscite();
    ASSERT_TRUE(l);
    crvPrintoutListaUscite printout("Printout Lista Uscite", l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1), p2 = stampa.Pagina(2);
    EXPECT_TRUE(p1.Contiene("Fornitore") && p1.Contiene("Bianchi"));
    EXPECT_FALSE(p1.Contiene("Cliente"));
    EXPECT_TRUE(p1.Contiene("Pag. 1/2"));
    // 66 × 10.50 = 693, 66 × 2 = 132 paid, and the difference is 561. The sums cover both pages,
    // not just the rows of the last one.
    EXPECT_TRUE(p2.Contiene("Totale   693.00")) << p2.Elenco();
    EXPECT_TRUE(p2.Contiene("Saldato   132.00"));
    EXPECT_TRUE(p2.Contiene("Da saldare   561.00"));
}
