/*
 * Checks the sheet of address labels: the place of each label, the order of its lines, the
 * wrapping of long names and the panel's print button. Customers are inserted first, then the
 * panel is opened, and both the panel and its grid are handed to the printout. The sheet has three
 * columns 187 units apart and eight rows 105 apart, and a label's lines step by 12. The tests tell
 * the labels apart by the x and y of their texts, so the order of insertion decides where each
 * customer is looked for.
 */
#include "registries/crvPrintoutStampaEtichette.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "registries/crvTestAnagrafiche.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"
#include <wx/utils.h>

class crvPrintoutStampaEtichetteTest : public crvTestAnagrafiche {
protected:
    void Inserisci(int id, const wxString& nome, const wxString& indirizzo = "Via Roma 1",
                   const wxString& testo2 = "", const wxString& testo3 = "") {
        // A failed ASSERT leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(
            Db().Esegui("INSERT INTO clienti (id, ragione_sociale, indirizzo, citta, cap, "
                        "prov, campo_aggiuntivo_testo2, campo_aggiuntivo_testo3) VALUES "
                        "(?, ?, ?, ?, ?, ?, ?, ?)",
                        {id, nome, indirizzo, wxString(L"Città"), "50100", "FI", testo2, testo3}));
    }
    crvPanelClienti* Lista() {
        m_frame->ApriPanelClientiDaPrincipale();
        return m_frame->m_panelClienti;
    }
};

TEST_F(crvPrintoutStampaEtichetteTest, TwentyFourLabelsAPageLeftToRightThenDown) {
    for (int i = 1; i <= 25; ++i)
        Inserisci(i, wxString::Format("Cliente %02d", i));
    crvPanelClienti* l = Lista();
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", l, l->Griglia());
    crvTestStampa stampa(printout);
    ASSERT_EQ(stampa.NumeroPagine(), 2);
    crvPaginaStampata p1 = stampa.Pagina(1);
    wxString png;
    if (wxGetEnv("CORVANE_PNG", &png))
        stampa.SalvaPng(1, png + "/etichette.png");
    // Label k, counted from 0, starts at x = 20 + 187 * (k % 3) and y = 6 + 105 * (k / 3). The
    // 24th has k = 23, so column 2 and row 7: 394 and 741.
    const struct {
        const char* nome;
        int x, y;
    } posti[] = {{"Cliente 01", 20, 6},
                 {"Cliente 02", 207, 6},
                 {"Cliente 03", 394, 6},
                 {"Cliente 04", 20, 111},
                 {"Cliente 24", 394, 741}};
    for (auto& p : posti) {
        const crvTestoStampato* t = p1.Trova(p.nome);
        ASSERT_TRUE(t) << p.nome << "\n" << p1.Elenco();
        EXPECT_EQ(t->x, p.x) << p.nome;
        EXPECT_EQ(t->y, p.y) << p.nome;
        EXPECT_DOUBLE_EQ(t->punti, 7);
    }
    EXPECT_EQ(p1.TrovaInizio("Via Roma 1")->y, 18);
    EXPECT_EQ(p1.TrovaInizio(L"50100 Città (FI)")->y, 30);
    EXPECT_FALSE(p1.TrovaInizio("Cliente 25"));

    // Page 2 drawn first still holds the 25th customer, alone at the top left.
    crvPrintoutStampaEtichette altro("Printout Stampa Etichette", l, l->Griglia());
    crvTestStampa seconda(altro);
    crvPaginaStampata p2 = seconda.Pagina(2);
    const crvTestoStampato* t = p2.TrovaInizio("Cliente 25");
    ASSERT_TRUE(t) << p2.Elenco();
    EXPECT_EQ(t->x, 20);
    EXPECT_EQ(t->y, 6);
    // Name, address and city line: nothing else is printed, so no label of page 1 has slipped in.
    EXPECT_EQ(p2.testi.size(), 3u);
    // Drawing the pages in reverse order must leave page 1 as the other printout drew it.
    EXPECT_EQ(seconda.Pagina(1).Elenco(), p1.Elenco());
}

TEST_F(crvPrintoutStampaEtichetteTest, ExtraTextsEmptyFieldsAndLongNames) {
    // Four customers fill the first row of labels and the first place of the second, one case
    // each: both extra texts, an empty address, no address or city at all, and a word too wide for
    // the label.
    Inserisci(1, "A con extra", "Via A", "Alla c.a.", "Ufficio acquisti");
    Inserisci(2, "B senza indirizzo", "");
    ASSERT_TRUE(Db().Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (3, ?)",
                            {"C Societa' con una ragione sociale davvero molto lunga srl"}));
    Inserisci(4, "D " + wxString('W', 60));
    crvPanelClienti* l = Lista();
    crvPrintoutStampaEtichette printout("Printout Stampa Etichette", l, l->Griglia());
    crvTestStampa stampa(printout);
    crvPaginaStampata p = stampa.Pagina(1);

    // Both extras: the name moves down one line and the address two.
    EXPECT_EQ(p.Trova("Alla c.a.")->y, 6);
    EXPECT_EQ(p.TrovaInizio("A con extra")->y, 18);
    // The second extra text goes between the name and the address, so the five lines run 6, 18,
    // 30, 42, 54.
    EXPECT_EQ(p.Trova("Ufficio acquisti")->y, 30);
    EXPECT_EQ(p.TrovaInizio("Via A")->y, 42);
    EXPECT_EQ(p.TrovaInizio(L"50100 Città (FI)")->y, 54);

    // An empty address still takes its line.
    EXPECT_EQ(p.TrovaInizio("B senza")->x, 207);
    // Customer 1 has the same city line, so the search is limited to the second column; -1 remains
    // if nothing is found there. The name is at 6 and the blank address keeps 18, which puts the
    // city at 30.
    int yCitta = -1;
    for (const crvTestoStampato& t : p.testi)
        if (t.x == 207 && t.testo.StartsWith(L"50100 Città (FI)"))
            yCitta = t.y;
    EXPECT_EQ(yCitta, 30);

    // A long name goes on; a city line with nothing in it still prints its parts.
    std::vector<const crvTestoStampato*> c;
    // Customer 3 is alone in the third column, so x is enough to collect its label.
    for (const crvTestoStampato& t : p.testi)
        if (t.x == 394)
            c.push_back(&t);
    // At least two lines of name plus the city line.
    ASSERT_GE(c.size(), 3u) << p.Elenco(); // the empty address shows nothing
    EXPECT_TRUE(c[0]->testo.StartsWith("C Societa'"));
    EXPECT_EQ(c[1]->y, 18);
    for (const crvTestoStampato* t : c)
        EXPECT_LE(t->larghezza, 166 + 4) << t->testo;
    // With postcode, city and province empty, only the separating spaces and the brackets are
    // left, hence the strip.
    EXPECT_EQ(c.back()->testo.Strip(wxString::both), "()");

    // A single word wider than the label is cut into pieces that fit.
    std::vector<const crvTestoStampato*> d;
    // Customer 1 shares this x, but its label ends above 111, where the second row of labels
    // begins.
    for (const crvTestoStampato& t : p.testi)
        if (t.x == 20 && t.y >= 111)
            d.push_back(&t);
    ASSERT_GE(d.size(), 3u) << p.Elenco();
    // The name first breaks at its space, leaving "D" alone; the run of 60 letters has no space
    // and is split by width.
    EXPECT_EQ(d[0]->testo, "D");
    EXPECT_TRUE(d[1]->testo.StartsWith("WWW"));
    for (const crvTestoStampato* t : d)
        EXPECT_LE(t->larghezza, 166) << t->testo;
}

TEST_F(crvPrintoutStampaEtichetteTest, ButtonNeedsACustomerAndPrintsThroughTheDialog) {
    Inserisci(1, "Alfa");
    crvPanelClienti* l = Lista();
    crvTestDialoghi& d = crvTestDialoghi::Get();
    d.Rispondi(wxID_CANCEL);
    d.Rispondi(wxID_OK);
    Premi(l, 20);
    EXPECT_EQ(d.Ultimo().testo, "Stampa annullata");
    Scrivi(l, 1, "nessuno");
    // With no customer left by the filter the button is disabled, so printing cannot be started on
    // an empty grid.
    EXPECT_FALSE(Abilitato(l, 20));
}
