/*
 * Checks the printed customer list: where each text lands on the page, how the rows split into
 * pages, and how the panel's print button behaves. Customers go into the database first and the
 * panel is opened afterwards, so that its grid can supply the rows to the printout. crvTestStampa
 * then draws single pages on request, and the tests look up the printed texts by content or by
 * height. The button test goes through the dialogs instead, whose answers must be queued before
 * the press.
 */
#include "registries/crvPrintoutListaClienti.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"
#include <wx/utils.h>

class crvPrintoutListaClientiTest : public crvTestAnagrafiche {
protected:
    // Customers 1..n named "Cliente 0001"... so that grid order is code order.
    crvPanelClienti* Lista(int n) {
        // EXPECT rather than ASSERT: a fatal gtest assertion returns without a value, which does
        // not compile in a function returning a pointer. Customer 2 alone gets an empty address,
        // for the check on blank cells.
        for (int i = 1; i <= n; ++i)
            EXPECT_TRUE(Db().Esegui("INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, "
                                    "cap, prov) VALUES (?, ?, ?, ?, ?, ?)",
                                    {i, wxString::Format("Cliente %04d", i),
                                     i == 2 ? wxString() : wxString("Via Roma 1"),
                                     wxString(L"Città"), "50100", "FI"}));
        m_frame->ApriPanelClientiDaPrincipale();
        return m_frame->m_panelClienti;
    }
    // Salva la pagina accanto alle altre immagini da guardare, quando si chiede.
    static void Conserva(crvTestStampa& stampa, int pagina, const wxString& nome) {
        wxString cartella;
        if (wxGetEnv("CORVANE_PNG", &cartella))
            stampa.SalvaPng(pagina, cartella + "/" + nome);
    }
};

// 66 customers are one more than a page holds, so page 2 must carry a single row. Rows start at 50
// and step by 11: row 65 sits at 50 + 64 * 11 = 754, above the footer at 800.
TEST_F(crvPrintoutListaClientiTest, SixtyFiveRowsAPageUnderTheHeadings) {
    crvPanelClienti* l = Lista(66);
    crvPrintoutListaClienti printout("Printout Lista Clienti", l, l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);

    crvPaginaStampata p1 = stampa.Pagina(1);
    ASSERT_TRUE(p1.riuscita);
    Conserva(stampa, 1, "lista_clienti.png");
    const crvTestoStampato* cap = p1.Trova("CAP");
    ASSERT_TRUE(cap) << p1.Elenco();
    // Headings are centred in their column. This one spans 400 to 460, so a text 20 wide would
    // start at 400 + (60 - 20) / 2 = 420.
    EXPECT_EQ(cap->x, 400 + (60 - cap->larghezza) / 2);
    EXPECT_TRUE(cap->grassetto);
    EXPECT_DOUBLE_EQ(cap->punti, 6);
    for (const char* t : {"Codice", "Rag. sociale", "Indirizzo", "Citta'", "Prov."})
        EXPECT_TRUE(p1.Contiene(t)) << t;

    std::vector<const crvTestoStampato*> prima = p1.TestiA(50);
    ASSERT_EQ(prima.size(), 6u) << p1.Elenco();
    // Each value starts 5 units inside its column's left edge: the column opening at 400 prints at
    // 405.
    const int xs[] = {25, 65, 105, 335, 405, 465};
    const wxString valori[] = {"1", "Cliente 0001", "Via Roma 1", L"Città", "50100", "FI"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(prima[c]->x, xs[c]);
        EXPECT_EQ(prima[c]->testo, valori[c]);
        EXPECT_DOUBLE_EQ(prima[c]->punti, 5);
    }
    // The empty address prints nothing, and the next row still moves 11 down.
    EXPECT_EQ(p1.TestiA(61).size(), 5u);
    EXPECT_EQ(p1.Trova("Cliente 0003")->y, 72);
    EXPECT_EQ(p1.Trova("Cliente 0065")->y, 50 + 64 * 11);
    EXPECT_FALSE(p1.Contiene("Cliente 0066"));
    EXPECT_TRUE(p1.Contiene("Pag. 1/2"));

    crvPaginaStampata p2 = stampa.Pagina(2);
    EXPECT_EQ(p2.Trova("Cliente 0066")->y, 50);
    // Counts the rows of the page by their city; the heading, spelt with an apostrophe, does not
    // match.
    EXPECT_EQ(p2.TrovaTutti(L"Città").size(), 1u);
    const crvTestoStampato* piede = p2.Trova("Pag. 2/2");
    ASSERT_TRUE(piede);
    EXPECT_EQ(piede->x, 20);
    EXPECT_EQ(piede->y, 800);
}

// A page shows the same rows whatever was drawn before it.
TEST_F(crvPrintoutListaClientiTest, PageContentDependsOnlyOnItsNumber) {
    crvPanelClienti* l = Lista(200);
    crvPrintoutListaClienti printout("Printout Lista Clienti", l, l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 4);
    crvPaginaStampata p3 = stampa.Pagina(3);
    // Two full pages take 130 rows, so page 3 runs from customer 131 to 195 and the last 5 go to
    // page 4.
    EXPECT_EQ(p3.Trova("Cliente 0131")->y, 50);
    EXPECT_EQ(p3.Trova("Cliente 0195")->y, 50 + 64 * 11);
    EXPECT_FALSE(p3.Contiene("Cliente 0196"));
    EXPECT_TRUE(p3.Contiene("Pag. 3/4"));
    stampa.Pagina(1);
    // Page 1 was drawn in between, so a row position carried over from it would show up here as a
    // difference.
    EXPECT_EQ(stampa.Pagina(3).Elenco(), p3.Elenco());
}

// The printout takes the rows the filters leave.
TEST_F(crvPrintoutListaClientiTest, PrintsTheFilteredGrid) {
    crvPanelClienti* l = Lista(30);
    // Matches 0020 to 0029, ten of the thirty customers, counted below by their province.
    Scrivi(l, 1, "Cliente 002");
    crvPrintoutListaClienti printout("Printout Lista Clienti", l, l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    crvPaginaStampata p = stampa.Pagina(1);
    EXPECT_EQ(p.TrovaTutti("FI").size(), 10u);
    EXPECT_TRUE(p.Contiene("Cliente 0029"));
    EXPECT_FALSE(p.Contiene("Cliente 0030"));
}

TEST_F(crvPrintoutListaClientiTest, ButtonPrintsThroughTheDialog) {
    crvPanelClienti* l = Lista(3);
    crvTestDialoghi& d = crvTestDialoghi::Get();
    // Answers are consumed in order: cancel goes to the print dialog, OK to the message that
    // follows it.
    d.Rispondi(wxID_CANCEL); // the print dialog
    d.Rispondi(wxID_OK);
    Premi(l, 21);
    ASSERT_EQ(d.Numero(), 2u);
    EXPECT_EQ(d.Mostrati()[0].classe, "wxGtkPrintDialog");
    EXPECT_EQ(d.Ultimo().titolo, "Stampa");
    EXPECT_EQ(d.Ultimo().testo, "Stampa annullata");

    // An empty grid has no page: the printer reports an error.
    Scrivi(l, 1, "nessuno");
    // Restarts the dialog count; one answer is enough, since only the error message appears.
    d.Azzera();
    d.Rispondi(wxID_OK);
    Premi(l, 21);
    ASSERT_EQ(d.Numero(), 1u);
    EXPECT_EQ(d.Ultimo().titolo, "Errore stampa");
}
