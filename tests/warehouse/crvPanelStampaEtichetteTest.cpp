#include "app/crvPanelPrincipale.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvTabellaQuery.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/crvNumeri.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include "warehouse/crvTestStrumentiMagazzino.h"
#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace {
using P = crvPanelStampaEtichette;

class crvPanelStampaEtichetteTest : public crvTestStrumentiMagazzino {
protected:
    // Opens the queue as the home panel's button does.
    P* Apri() { return ApriStampaEtichette(); }
    static void Premi(P* p, int id) { PremiIn(p, id); }
    static wxTextCtrl* Campo(P* p, int id) { return dynamic_cast<wxTextCtrl*>(p->FindWindow(id)); }
    static void Spunta(P* p, int id, bool valore) {
        auto* c = dynamic_cast<wxCheckBox*>(p->FindWindow(id));
        ASSERT_TRUE(c);
        c->SetValue(valore);
        wxCommandEvent ev(wxEVT_CHECKBOX, id);
        ev.SetEventObject(c);
        ev.SetInt(valore);
        c->GetEventHandler()->ProcessEvent(ev);
    }
    // The search grid's codes, top to bottom.
    static std::vector<wxString> Codici(P* p) {
        std::vector<wxString> c;
        for (int r = 0; r < p->GrigliaMagazzino()->GetNumberRows(); ++r)
            c.push_back(p->GrigliaMagazzino()->GetCellValue(r, 1));
        return c;
    }
    // The queue, one row a text with its cells joined by '|'.
    static std::vector<wxString> Coda(P* p) {
        std::vector<wxString> righe;
        wxGrid* g = p->GrigliaEtichette();
        for (int r = 0; r < g->GetNumberRows(); ++r) {
            wxString riga;
            for (int c = 0; c < g->GetNumberCols(); ++c)
                riga += (c ? "|" : "") + g->GetCellValue(r, c);
            righe.push_back(riga);
        }
        return righe;
    }
    void ProdottiDiProva() {
        InserisciProdotto({"800111", "VIT-1", "Vite a legno", 3, 1, 0.15, 0, 1, "1", -1, "L2"});
        InserisciProdotto({"800222", "vit-2", "Vite da ferro", 2.5, 0, 0.2, 0, 1, "1", -1, "L1"});
        InserisciProdotto({"800333", "DAD-1", "Dado d'oro", 1, 4, 9.99, 0, 1, "0"});
        InserisciProdotto({"800444", "CHI-1", "Chiodo", 2, 2, 0.05, 0, 1, "1"});
        // No supplier row: never listed in the search.
        InserisciProdotto({"800555", "ORF-1", "Vite orfana", 1, 0, 1, 0, 99, "1"});
    }
};
} // namespace

TEST_F(crvPanelStampaEtichetteTest, OpensEmptyFromHomeAndClosesBackToIt) {
    crvLarghezzeColonne::Scrivi(P::CHIAVE_ETICHETTE, 2, 250);
    crvLarghezzeColonne::Scrivi(P::CHIAVE_MAGAZZINO, 7, 77);
    ProdottiDiProva();
    P* p = Apri();
    ASSERT_TRUE(p);
    EXPECT_EQ(m_frame->PanelMostrato(), p);
    EXPECT_FALSE(m_frame->m_panelPrincipale->IsShown());
    EXPECT_EQ(p->GrigliaEtichette()->GetNumberRows(), 0);
    EXPECT_EQ(p->GrigliaMagazzino()->GetNumberRows(), 0);
    EXPECT_EQ(p->GrigliaEtichette()->GetNumberCols(), 4);
    EXPECT_EQ(p->GrigliaMagazzino()->GetNumberCols(), 8);
    EXPECT_EQ(p->GrigliaEtichette()->GetColLabelValue(3), "Prezzo unitario");
    EXPECT_EQ(p->GrigliaMagazzino()->GetColLabelValue(7), "Prezzo listino");
    EXPECT_EQ(p->GrigliaEtichette()->GetColSize(2), 250);
    EXPECT_EQ(p->GrigliaMagazzino()->GetColSize(7), 77);
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(p->FindWindow(P::ID_PROD_LISTINO))->GetValue());
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(p->FindWindow(P::ID_PROD_NON_LISTINO))->GetValue());

    p->GrigliaEtichette()->SetColSize(0, 180);
    p->GrigliaMagazzino()->SetColSize(7, 140);
    wxWeakRef<wxWindow> vivo(p);
    Premi(p, P::ID_CHIUDI);
    crvTest::SvuotaEventi();
    EXPECT_FALSE(vivo);
    EXPECT_EQ(m_frame->PanelMostrato(), m_frame->m_panelPrincipale);
    EXPECT_TRUE(m_frame->m_panelPrincipale->IsShown());
    EXPECT_EQ(crvLarghezzeColonne::Leggi(P::CHIAVE_ETICHETTE, 0), 180);
    EXPECT_EQ(crvLarghezzeColonne::Leggi(P::CHIAVE_ETICHETTE, 2), 250);
    // The receipt editor's widths are read, never written.
    EXPECT_EQ(crvLarghezzeColonne::Leggi(P::CHIAVE_MAGAZZINO, 7), 77);

    P* ancora = Apri();
    ASSERT_TRUE(ancora);
    EXPECT_EQ(ancora->GrigliaEtichette()->GetColSize(0), 180);
}

TEST_F(crvPanelStampaEtichetteTest, SearchFollowsTheFiltersAndTheCheckBoxes) {
    ProdottiDiProva();
    P* p = Apri();
    ASSERT_TRUE(p);
    // One letter: descriptions holding it, not those out of the price list.
    crvTest::Digita(Campo(p, P::ID_DESCRIZIONE), "d");
    EXPECT_EQ(Codici(p), std::vector<wxString>({"CHI-1", "vit-2"}));
    wxGrid* g = p->GrigliaMagazzino();
    EXPECT_EQ(g->GetCellValue(0, 0), "800444");
    EXPECT_EQ(g->GetCellValue(0, 2), "Chiodo");
    EXPECT_EQ(g->GetCellValue(0, 3), "PZ");
    EXPECT_EQ(g->GetCellValue(0, 4), "2.0");
    EXPECT_EQ(g->GetCellValue(0, 5), "1.5");
    EXPECT_EQ(g->GetCellValue(0, 6), "1.25");
    EXPECT_EQ(g->GetCellValue(0, 7), "0.05");

    const struct {
        bool listino, nonListino;
        std::vector<wxString> codici;
    } casi[] = {
        {true, true, {"CHI-1", "DAD-1", "vit-2"}},
        {true, false, {"CHI-1", "vit-2"}},
        {false, true, {"DAD-1"}},
        {false, false, {}},
    };
    for (const auto& c : casi) {
        Spunta(p, P::ID_PROD_LISTINO, c.listino);
        Spunta(p, P::ID_PROD_NON_LISTINO, c.nonListino);
        EXPECT_EQ(Codici(p), c.codici) << c.listino << c.nonListino;
    }

    // Every field empty: every product with a supplier, whatever the boxes say, by
    // description, lot, code.
    Campo(p, P::ID_DESCRIZIONE)->SetValue("");
    EXPECT_EQ(Codici(p), std::vector<wxString>({"CHI-1", "DAD-1", "VIT-1", "vit-2"}));

    // An apostrophe is text like any other; the supplier's name filters too.
    Spunta(p, P::ID_PROD_LISTINO, true);
    Spunta(p, P::ID_PROD_NON_LISTINO, true);
    Campo(p, P::ID_DESCRIZIONE)->SetValue("d'oro");
    EXPECT_EQ(Codici(p), std::vector<wxString>({"DAD-1"}));
    Campo(p, P::ID_DESCRIZIONE)->SetValue("");
    Campo(p, P::ID_FORNITORE)->SetValue("gross");
    EXPECT_EQ(Codici(p).size(), 4u);
    Campo(p, P::ID_FORNITORE)->SetValue("nessuno");
    EXPECT_TRUE(Codici(p).empty());
    Campo(p, P::ID_FORNITORE)->SetValue("");
    Campo(p, P::ID_CODICE_BARRE)->SetValue("0333");
    EXPECT_EQ(Codici(p), std::vector<wxString>({"DAD-1"}));
    Campo(p, P::ID_CODICE_BARRE)->SetValue("");
    Campo(p, P::ID_CODICE)->SetValue("VIT");
    EXPECT_EQ(Codici(p), std::vector<wxString>({"VIT-1", "vit-2"}));
}

// The search draws its numbers as the product list draws them, one way whatever form an
// older file holds them in: a stock of 0.8 and a cost of 0.06 alike with two decimals, a
// "2,5" and a "1.234,5" as the numbers a field reads from them.
TEST_F(crvPanelStampaEtichetteTest, TheSearchDrawsEveryNumberOneWay) {
    ProdottiDiProva();
    ASSERT_TRUE(Db().Esegui("UPDATE magazzino SET quantita_posseduta=0.8,costo_acquisto=0.06,"
                            "costo_medio='2,5',prezzo_listino='1.234,5' WHERE codice='CHI-1'"));
    P* p = Apri();
    ASSERT_TRUE(p);
    crvTest::Digita(Campo(p, P::ID_CODICE), "CHI");
    ASSERT_EQ(Codici(p), std::vector<wxString>({"CHI-1"}));
    wxGrid* g = p->GrigliaMagazzino();
    const char* const attesi[] = {"0.80", "0.06", "2.50", "1234.50"};
    for (int c = 4; c <= 7; ++c)
        EXPECT_EQ(crvTest::TestoDisegnato(g, 0, c, Cartella()), attesi[c - 4]) << c;
    // The label it queues draws the same price.
    crvTest::DoppioClickCella(g, 0, 1);
    ASSERT_EQ(p->GrigliaEtichette()->GetNumberRows(), 1);
    EXPECT_EQ(crvTest::TestoDisegnato(p->GrigliaEtichette(), 0, P::COL_PREZZO, Cartella()),
              "1234.50");
}

TEST_F(crvPanelStampaEtichetteTest, RowsComeFromTheSearchTheCodesAndTheLabelsNotPrinted) {
    ProdottiDiProva();
    P* p = Apri();
    ASSERT_TRUE(p);
    wxGrid* coda = p->GrigliaEtichette();

    // Double click on a product: barcode, code, description and list price.
    Campo(p, P::ID_DESCRIZIONE)->SetValue("Chiodo");
    crvTest::ClickCella(p->GrigliaMagazzino(), 0, 2);
    crvTest::DoppioClickCella(p->GrigliaMagazzino(), 0, 2);
    EXPECT_EQ(Coda(p), std::vector<wxString>({"800444|CHI-1|Chiodo|0.05"}));
    EXPECT_EQ(coda->GetCellValue(0, 3), "0.05");

    // A typed code fills the row: the whole text is a LIKE pattern.
    Premi(p, P::ID_NUOVA_RIGA);
    ASSERT_EQ(coda->GetNumberRows(), 2);
    crvTest::CambiaCella(coda, 1, 1, "dad-1");
    EXPECT_EQ(Coda(p)[1], "800333|DAD-1|Dado d'oro|9.99");
    // Several matches: the last one wins; none: the row keeps what was typed.
    crvTest::CambiaCella(coda, 1, 1, "VIT-_");
    EXPECT_TRUE(Coda(p)[1] == "800222|vit-2|Vite da ferro|0.2" ||
                Coda(p)[1] == "800111|VIT-1|Vite a legno|0.15")
        << Coda(p)[1];
    const wxString primaDiXyz = Coda(p)[1];
    crvTest::CambiaCella(coda, 1, 1, "XYZ");
    EXPECT_EQ(Coda(p)[1],
              primaDiXyz.BeforeFirst('|') + "|XYZ|" + primaDiXyz.AfterFirst('|').AfterFirst('|'));
    // The barcode column looks up by barcode; description and price look up nothing.
    crvTest::CambiaCella(coda, 1, 0, "800111");
    EXPECT_EQ(Coda(p)[1], "800111|VIT-1|Vite a legno|0.15");
    crvTest::CambiaCella(coda, 1, 2, "Chiodo");
    crvTest::CambiaCella(coda, 1, 3, "2.5");
    EXPECT_EQ(Coda(p)[1], "800111|VIT-1|Chiodo|2.5");

    // Labels not printed yet, after the rows already there: 3 pieces with 1 printed
    // give 2, 2.5 pieces give 3, more printed than pieces give none; the supplier
    // plays no part here.
    Premi(p, P::ID_NON_STAMPATE);
    std::vector<wxString> righe = Coda(p);
    ASSERT_EQ(righe.size(), 2u + 6u);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800111|VIT-1|Vite a legno|0.15"), 2);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800222|vit-2|Vite da ferro|0.2"), 3);
    EXPECT_EQ(std::count(righe.begin() + 2, righe.end(), "800333|DAD-1|Dado d'oro|9.99"), 0);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800555|ORF-1|Vite orfana|1.0"), 1);
    Premi(p, P::ID_NON_STAMPATE);
    EXPECT_EQ(coda->GetNumberRows(), 2 + 6 + 6);
    // Nothing of the queue is stored.
    EXPECT_EQ(Intero("SELECT SUM(etichette_stampate) FROM magazzino"), 1 + 0 + 4 + 2 + 0);
}

// A stock an earlier version stored as typed ("2,5" pieces) wants the labels its number
// does: 3 for 2.5 pieces, 2 for "3,0" with one printed, none for "1,5" with 2 printed.
TEST_F(crvPanelStampaEtichetteTest, AStockStoredAsTextWantsTheLabelsOfItsNumber) {
    ProdottiDiProva();
    ASSERT_TRUE(m_frame->m_db->EseguiScript(
        "UPDATE magazzino SET quantita_posseduta='3,0' WHERE codice='VIT-1';"
        "UPDATE magazzino SET quantita_posseduta='2,5' WHERE codice='vit-2';"
        "UPDATE magazzino SET quantita_posseduta='1,5', etichette_stampate=2 "
        "WHERE codice='CHI-1';"
        "UPDATE magazzino SET quantita_posseduta='4' WHERE codice='DAD-1';"));
    P* p = Apri();
    ASSERT_TRUE(p);
    Premi(p, P::ID_NON_STAMPATE);
    const std::vector<wxString> righe = Coda(p);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800111|VIT-1|Vite a legno|0.15"), 2);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800222|vit-2|Vite da ferro|0.2"), 3);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800444|CHI-1|Chiodo|0.05"), 0);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800333|DAD-1|Dado d'oro|9.99"), 0);
    EXPECT_EQ(righe.size(), 2u + 3u + 1u);
}

// A product without code and without barcode is in the file: emptying a row's code,
// then its barcode, through the cell's editor looks nothing up, and the row keeps its
// description and price; a code typed again still fills it.
TEST_F(crvPanelStampaEtichetteTest, AnEmptiedCodeCellLooksNothingUp) {
    ProdottiDiProva();
    InserisciProdotto({"", "", "Senza codice", 1, 0, 7.77, 0, 1, "1"});
    P* p = Apri();
    ASSERT_TRUE(p);
    wxGrid* coda = p->GrigliaEtichette();
    Premi(p, P::ID_NUOVA_RIGA);
    crvTest::DigitaInCella(coda, 0, P::COL_CODICE, "DAD-1");
    ASSERT_EQ(Coda(p), std::vector<wxString>({"800333|DAD-1|Dado d'oro|9.99"}));

    crvTest::SvuotaInCella(coda, 0, P::COL_CODICE);
    EXPECT_EQ(Coda(p), std::vector<wxString>({"800333||Dado d'oro|9.99"}));
    crvTest::SvuotaInCella(coda, 0, P::COL_CODICE_BARRE);
    EXPECT_EQ(Coda(p), std::vector<wxString>({"||Dado d'oro|9.99"}));
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);

    crvTest::DigitaInCella(coda, 0, P::COL_CODICE_BARRE, "800444");
    EXPECT_EQ(Coda(p), std::vector<wxString>({"800444|CHI-1|Chiodo|0.05"}));
}

// A typed code or barcode names the product that has it, ASCII letter case ignored,
// before its '%' and '_' act as patterns: they do only where no product has it.
TEST_F(crvPanelStampaEtichetteTest, ATypedCodeNamesItsOwnProductBeforeAnyPattern) {
    InserisciProdotto({"80_1", "VT_10", "Vite esatta", 1, 0, 3, 0, 1, "1"});
    InserisciProdotto({"8019", "VTX10", "Vite simile", 1, 0, 2, 0, 1, "1"});
    P* p = Apri();
    ASSERT_TRUE(p);
    wxGrid* coda = p->GrigliaEtichette();
    const struct {
        int colonna;
        const char* digitato;
        const char* riga;
    } casi[] = {
        {P::COL_CODICE, "VT_10", "80_1|VT_10|Vite esatta|3.0"},
        {P::COL_CODICE, "vt_10", "80_1|VT_10|Vite esatta|3.0"},
        {P::COL_CODICE, "VTX_0", "8019|VTX10|Vite simile|2.0"},
        {P::COL_CODICE_BARRE, "80_1", "80_1|VT_10|Vite esatta|3.0"},
        {P::COL_CODICE_BARRE, "80%9", "8019|VTX10|Vite simile|2.0"},
    };
    for (const auto& c : casi) {
        Premi(p, P::ID_NUOVA_RIGA);
        const int riga = coda->GetNumberRows() - 1;
        crvTest::DigitaInCella(coda, riga, c.colonna, c.digitato);
        EXPECT_EQ(Coda(p)[riga], c.riga) << c.digitato;
    }
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
}

TEST_F(crvPanelStampaEtichetteTest, TabInThePriceColumnGoesToTheNextRow) {
    P* p = Apri();
    ASSERT_TRUE(p);
    wxGrid* coda = p->GrigliaEtichette();
    Premi(p, P::ID_NUOVA_RIGA);
    Premi(p, P::ID_NUOVA_RIGA);
    coda->SetGridCursor(0, 1);
    // New row: appended at the end, the cursor on its first cell, as in the documents'
    // grids.
    Premi(p, P::ID_NUOVA_RIGA);
    EXPECT_EQ(coda->GetNumberRows(), 3);
    EXPECT_EQ(coda->GetGridCursorRow(), 2);
    EXPECT_EQ(coda->GetGridCursorCol(), 0);
    coda->SetGridCursor(0, 1);

    // Tab elsewhere: the grid's own move to the next cell.
    crvTest::PremiTasto(coda, WXK_TAB);
    EXPECT_EQ(coda->GetGridCursorCol(), 2);
    crvTest::PremiTasto(coda, WXK_TAB);
    EXPECT_EQ(coda->GetGridCursorCol(), 3);
    // Tab (with Shift too) in the price column of a middle row: next row, first cell.
    crvTest::PremiTasto(coda, WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(coda->GetGridCursorRow(), 1);
    EXPECT_EQ(coda->GetGridCursorCol(), 0);
    EXPECT_EQ(coda->GetNumberRows(), 3);
    // In the last row: a new empty row.
    coda->SetGridCursor(2, 3);
    crvTest::PremiTasto(coda, WXK_TAB);
    EXPECT_EQ(coda->GetNumberRows(), 4);
    EXPECT_EQ(coda->GetGridCursorRow(), 3);
    EXPECT_EQ(coda->GetGridCursorCol(), 0);
    EXPECT_EQ(Coda(p)[3], "|||");

    // Removing rows: the selected ones, else the cursor's.
    coda->SetCellValue(0, 0, "A");
    coda->SetCellValue(1, 0, "B");
    coda->SetCellValue(2, 0, "C");
    coda->SetCellValue(3, 0, "D");
    coda->SetGridCursor(1, 2);
    Premi(p, P::ID_ELIMINA_RIGA);
    EXPECT_EQ(Coda(p), std::vector<wxString>({"A|||", "C|||", "D|||"}));
    coda->SelectBlock(0, 1, 1, 2);
    Premi(p, P::ID_ELIMINA_RIGA);
    EXPECT_EQ(Coda(p), std::vector<wxString>({"D|||"}));
}

TEST_F(crvPanelStampaEtichetteTest, PrintingLeavesTheQueueAndReportsItsOutcome) {
    const long vite = InserisciProdotto({"800111", "VIT-1", "Vite", 3, 0, 0.15});
    P* p = Apri();
    ASSERT_TRUE(p);

    // Nothing to print: the printer error, without the dialog.
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa");

    Premi(p, P::ID_NON_STAMPATE);
    ASSERT_EQ(p->GrigliaEtichette()->GetNumberRows(), 3);
    const std::vector<wxString> prima = Coda(p);

    // Cancelled in the print dialog.
    crvTestDialoghi::Get().Rispondi(wxID_CANCEL);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Stampa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Stampa annullata");
    // The printer failing.
    crvTestDialoghi::Get().Rispondi(wxID_NO);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore stampa");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              L"Errore durante la stampa\n Assicurarsi che la stampante \u00e8 impostata "
              L"correttamente");
    // Confirmed: no box, and the queue stays as it was.
    const size_t mostrati = crvTestDialoghi::Get().Numero();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_STAMPA);
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), mostrati + 1);
    EXPECT_EQ(Coda(p), prima);
    // No label reached a page, so none is counted.
    EXPECT_EQ(Intero("SELECT etichette_stampate FROM magazzino WHERE id = ?", {vite}), 0);
}

TEST_F(crvPanelStampaEtichetteTest, DatabaseErrorsAreShownAndTheQueueKept) {
    P* p = Apri();
    ASSERT_TRUE(p);
    Premi(p, P::ID_NUOVA_RIGA);
    p->GrigliaEtichette()->SetCellValue(0, 2, "scritta a mano");
    ASSERT_TRUE(Db().Esegui("DROP TABLE magazzino"));

    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Campo(p, P::ID_CODICE)->SetValue("x");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante la lettura della tabella magazzino (SELECT magazzino.codice_barre"))
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains("): no such table: magazzino"));

    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTest::CambiaCella(p->GrigliaEtichette(), 0, 1, "ABC");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Errore durante la ricerca del prodotto(SELECT"));

    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_NON_STAMPATE);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore db");
    EXPECT_EQ(Coda(p), std::vector<wxString>({"|ABC|scritta a mano|"}));
}

// A stock typed by mistake must not fill the queue: above 100000 labels in one press
// nothing is added and a box says why; up to 100000 they all come, and the queue then
// scrolls to its last row and draws it at once.
TEST_F(crvPanelStampaEtichetteTest, TroppeEtichetteNonStampateSiRifiutano) {
    ProdottiDiProva();
    ASSERT_TRUE(m_frame->m_db->Esegui(
        "UPDATE magazzino SET quantita_posseduta=1000000000 WHERE codice='VIT-1'"));
    P* p = Apri();
    ASSERT_TRUE(p);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_NON_STAMPATE);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Troppe etichette");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Le etichette non stampate sono 1000000003, piu' delle 100000 che si possono "
              "aggiungere in una volta.\nNessuna etichetta e' stata aggiunta.");
    EXPECT_EQ(p->GrigliaEtichette()->GetNumberRows(), 0);

    // One more than the bound: 99997 for this product and the 3 + 1 of the others.
    ASSERT_TRUE(m_frame->m_db->Esegui(
        "UPDATE magazzino SET quantita_posseduta=99998 WHERE codice='VIT-1'"));
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(p, P::ID_NON_STAMPATE);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Le etichette non stampate sono 100001, piu' delle 100000"));
    EXPECT_EQ(p->GrigliaEtichette()->GetNumberRows(), 0);

    // Exactly the bound: every label comes.
    ASSERT_TRUE(m_frame->m_db->Esegui(
        "UPDATE magazzino SET quantita_posseduta=99997 WHERE codice='VIT-1'"));
    const wxLongLong inizio = wxGetLocalTimeMillis();
    Premi(p, P::ID_NON_STAMPATE);
    const wxLongLong aggiunte = wxGetLocalTimeMillis();
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    wxGrid* coda = p->GrigliaEtichette();
    ASSERT_EQ(coda->GetNumberRows(), 100000);
    std::vector<wxString> righe = Coda(p);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800111|VIT-1|Vite a legno|0.15"), 99996);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800222|vit-2|Vite da ferro|0.2"), 3);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "800555|ORF-1|Vite orfana|1.0"), 1);

    // Scrolled to the end, the last row is drawn with its price.
    const wxLongLong scorri = wxGetLocalTimeMillis();
    coda->SetGridCursor(99999, P::COL_PREZZO);
    coda->MakeCellVisible(99999, P::COL_PREZZO);
    coda->Refresh();
    coda->Update();
    const wxLongLong fine = wxGetLocalTimeMillis();
    EXPECT_TRUE(coda->IsVisible(99999, P::COL_PREZZO, false));
    EXPECT_FALSE(coda->IsVisible(0, P::COL_PREZZO, false));
    const wxString ultima = righe.back();
    EXPECT_EQ(crvTest::TestoDisegnato(coda, 99999, P::COL_DESCRIZIONE, Cartella()),
              ultima.AfterFirst('|').AfterFirst('|').BeforeFirst('|'));
    EXPECT_EQ(crvTest::TestoDisegnato(coda, 99999, P::COL_PREZZO, Cartella()),
              crvNumeri::Formatta2f(crvNumeri::LeggiReale(ultima.AfterLast('|'))));
    // The rows of one label are each their own: a cell typed changes its row only.
    ASSERT_EQ(righe[98], righe[99]);
    crvTest::CambiaCella(coda, 99, P::COL_DESCRIZIONE, "Vite corta");
    wxString attesa = righe[99];
    attesa.Replace("|" + coda->GetCellValue(98, P::COL_DESCRIZIONE) + "|", "|Vite corta|");
    EXPECT_EQ(Coda(p)[99], attesa);
    EXPECT_EQ(Coda(p)[98], righe[98]);
    EXPECT_EQ(Coda(p)[100], righe[100]);
    RecordProperty("aggiunte_ms", (aggiunte - inizio).ToString().ToStdString());
    RecordProperty("scorrimento_ms", (fine - scorri).ToString().ToStdString());
    std::printf("100000 labels queued in %s ms, scrolled to the last and drawn in %s ms\n",
                (aggiunte - inizio).ToString().utf8_str().data(),
                (fine - scorri).ToString().utf8_str().data());
}
