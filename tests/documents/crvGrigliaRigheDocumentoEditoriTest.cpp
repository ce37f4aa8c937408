#include "controls/crvNumeri.h"
#include "controls/vardoCampanello.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/purchases/crvPanelOperazioniForniture.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestCellaDisegnata.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include <wx/grid.h>
#include <functional>
#include <vector>

// The rows grid of every editor built on the shared one, typed into as the user types:
// the cell's own editor, left with Tab or Enter.
namespace {

const char* const AVVISO = "ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta";

struct Editore {
    const char* nome;
    std::function<crvPanelOperazioniDocumento*(crvFramePrincipale*)> apri;
    // Whether a quantity typed is compared with the stock.
    bool giacenza;
    // What a discount cell holding 2.5 shows.
    const char* scontoDisegnato;
};

const Editore EDITORI[] = {
    {"fattura",
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         f->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "", true, "", "", "", "");
         return f->m_panelOperazioniFatture;
     },
     true, "2.5"},
    {"FVS",
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         f->ApriPanelOperazioniFVSDaFVS(MODO_NUOVO, "", true, "", "", "", "");
         return f->m_panelOperazioniFVS;
     },
     true, "2.5"},
    {"vendita",
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         f->ApriPanelOperazioniVenditeDaVendite(MODO_NUOVO, "", true, "", "", "", "");
         return f->m_panelOperazioniVendite;
     },
     true, "2.5"},
    {"preventivo",
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_NUOVO, "", true, "", "");
         return f->m_panelOperazioniPreventivi;
     },
     true, "2.5"},
    {"uscita",
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         f->ApriPanelOperazioniUsciteDaUscite(MODO_NUOVO, "", true, "", "");
         return f->m_panelOperazioniUscite;
     },
     true, "2.5"},
    {"fornitura",
     [](crvFramePrincipale* f) -> crvPanelOperazioniDocumento* {
         f->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "");
         return f->m_panelOperazioniForniture;
     },
     false, "2.5000"},
};

int Colonna(wxGrid* g, const wxString& etichetta) {
    return crvTest::ColonnaDellaGriglia(g, etichetta);
}

} // namespace

class crvGrigliaRigheDocumentoEditoriTest : public crvTestFatture,
                                            public ::testing::WithParamInterface<Editore> {
protected:
    // A new document of the editor with one row holding the product V10 (stock 10),
    // its code typed into the row and confirmed with Enter.
    crvPanelOperazioniDocumento* ConUnProdotto() {
        Prodotto("V10", "Vite 10", "", 10, 2.5);
        crvPanelOperazioniDocumento* e = GetParam().apri(m_frame);
        if (!e) {
            ADD_FAILURE() << "no editor";
            return nullptr;
        }
        m_g = e->m_grigliaRighe;
        crvTest::MostraScheda(m_g);
        Premi(e->m_pulsanteNuovaRiga);
        crvTest::DigitaInCella(m_g, 0, Colonna(m_g, "Codice"), "V10");
        EXPECT_EQ(m_g->GetCellValue(0, Colonna(m_g, "Descrizione")), "Vite 10");
        return e;
    }
    wxString C(int c) { return m_g->GetCellValue(0, c); }
    // Runs `azione` expecting `avvisi` stock warnings and no other box.
    void ConAvvisi(size_t avvisi, const std::function<void()>& azione, const wxString& caso) {
        crvTestDialoghi& d = crvTestDialoghi::Get();
        const size_t prima = d.Numero();
        for (size_t i = 0; i < avvisi; ++i)
            d.Rispondi(wxID_OK);
        azione();
        ASSERT_EQ(d.Numero() - prima, avvisi) << caso;
        for (size_t i = prima; i < d.Numero(); ++i) {
            EXPECT_EQ(d.Mostrati()[i].titolo, "Avviso") << caso;
            EXPECT_EQ(d.Mostrati()[i].testo, AVVISO) << caso;
        }
        EXPECT_EQ(d.RisposteRimaste(), 0u) << caso;
    }

    wxGrid* m_g = nullptr;
};

// The quantity left with Tab is the one compared with the stock, once; Enter and a Tab
// with no edit open check the cell as it reads.
TEST_P(crvGrigliaRigheDocumentoEditoriTest, LaQuantitaLasciataConTabSiConfrontaConLaGiacenza) {
    ASSERT_TRUE(ConUnProdotto());
    const int qta = Colonna(m_g, "Quantita'");
    const int prezzo = Colonna(m_g, "Prezzo unitario");
    const int totale = Colonna(m_g, "Totale");
    enum Uscita { TAB, SHIFT_TAB, INVIO, TAB_SENZA_EDITORE };
    struct Caso {
        const char* quantita;
        Uscita uscita;
        bool sopra;
    };
    const Caso casi[] = {
        {"60", TAB, true},   {"5", TAB, false},       {"10", TAB, false},
        {"11", TAB, true},   {"7", SHIFT_TAB, false}, {"12", SHIFT_TAB, true},
        {"13", INVIO, true}, {"4", INVIO, false},     {"60", INVIO, true},
        {"60", TAB_SENZA_EDITORE, true},              {"3", TAB, false},
    };
    for (const Caso& c : casi) {
        const wxString caso = wxString(GetParam().nome) + " " + c.quantita + " " +
                              wxString::Format("%d", int(c.uscita));
        ConAvvisi(GetParam().giacenza && c.sopra ? 1 : 0, [&] {
            switch (c.uscita) {
            case TAB:
            case SHIFT_TAB:
                EXPECT_EQ(crvTest::DigitaInCellaETab(m_g, 0, qta, c.quantita,
                                                     c.uscita == SHIFT_TAB ? wxMOD_SHIFT
                                                                           : wxMOD_NONE),
                          c.quantita);
                EXPECT_FALSE(m_g->IsCellEditControlEnabled()) << caso;
                EXPECT_EQ(m_g->GetGridCursorCol(), c.uscita == TAB ? qta + 1 : qta - 1) << caso;
                break;
            case INVIO:
                crvTest::DigitaInCella(m_g, 0, qta, c.quantita);
                break;
            case TAB_SENZA_EDITORE:
                m_g->SetGridCursor(0, qta);
                crvTest::PremiTasto(m_g, WXK_TAB);
                break;
            }
        }, caso);
        // The quantity is in the row, and what it computes.
        EXPECT_EQ(C(qta), c.quantita) << caso;
        EXPECT_NEAR(crvNumeri::LeggiReale(C(totale)),
                    crvNumeri::LeggiReale(c.quantita) * crvNumeri::LeggiReale(C(prezzo)), 1e-9)
            << caso;
    }
}

// A discount is a decimal number: "2,5" typed is 2.5 %, with no bell, and the row
// computes with it; the cell shows it as stored.
TEST_P(crvGrigliaRigheDocumentoEditoriTest, LoScontoDigitatoConLaVirgolaEDecimale) {
    ASSERT_TRUE(ConUnProdotto());
    const int qta = Colonna(m_g, "Quantita'");
    crvTest::DigitaInCellaETab(m_g, 0, qta, "4");
    for (const char* etichetta : {"Sconto", "Sconto2"}) {
        int sconto = -1;
        for (int c = 0; c < m_g->GetNumberCols(); ++c)
            if (m_g->GetColLabelValue(c) == etichetta)
                sconto = c;
        if (sconto < 0)
            continue;
        const unsigned long campanelli = vardoCampanello::Suonati();
        EXPECT_EQ(crvTest::DigitaInCellaETab(m_g, 0, sconto, "2,5"), "2.5") << etichetta;
        EXPECT_EQ(vardoCampanello::Suonati(), campanelli) << etichetta;
        EXPECT_EQ(crvNumeri::LeggiReale(C(sconto)), 2.5) << etichetta;
        EXPECT_EQ(crvTest::TestoDisegnato(m_g, 0, sconto, Cartella()), GetParam().scontoDisegnato) << etichetta;
        EXPECT_EQ(m_g->GetGridCursorCol(), sconto + 1) << etichetta;
        crvTest::DigitaInCella(m_g, 0, sconto, "0");
    }
}

// Tab out of the last cell of the last row takes the typed text in before the row it
// appends: the total with VAT typed gives the row's total.
TEST_P(crvGrigliaRigheDocumentoEditoriTest, IlTabDallUltimaCellaPrendeIlTestoPrimaDellaRiga) {
    ASSERT_TRUE(ConUnProdotto());
    const int ultima = m_g->GetNumberCols() - 1;
    if (m_g->GetColLabelValue(ultima) != "Totale ivato")
        return; // the supply's last column is its markup
    const int iva = Colonna(m_g, "Iva%"), totale = Colonna(m_g, "Totale");
    EXPECT_EQ(crvTest::DigitaInCellaETab(m_g, 0, ultima, "244"), "244");
    ASSERT_EQ(m_g->GetNumberRows(), 2);
    EXPECT_EQ(m_g->GetGridCursorRow(), 1);
    EXPECT_EQ(m_g->GetGridCursorCol(), 0);
    const double v = crvNumeri::LeggiReale(C(iva));
    EXPECT_NEAR(crvNumeri::LeggiReale(C(totale)), 244 * 100 / (100 + v), 1e-4);
    EXPECT_NEAR(crvNumeri::LeggiReale(C(ultima)), 244, 1e-3);
}

// A row total typed with more decimals than cents goes in to the cent, with or without
// VAT, so the totals under the rows add what the row shows; the price follows it.
TEST_P(crvGrigliaRigheDocumentoEditoriTest, UnTotaleDigitatoEntraAlCentesimo) {
    crvPanelOperazioniDocumento* e = ConUnProdotto();
    ASSERT_TRUE(e);
    const int qta = Colonna(m_g, "Quantita'"), prezzo = Colonna(m_g, "Prezzo unitario");
    const int totale = Colonna(m_g, "Totale");
    crvTest::DigitaInCella(m_g, 0, qta, "3");
    crvTest::DigitaInCella(m_g, 0, totale, "10,005");
    EXPECT_EQ(crvNumeri::LeggiReale(C(totale)), 10.01);
    // The price that gives it back, drawn with its column's four decimals.
    EXPECT_EQ(C(prezzo), "3.3367");
    EXPECT_EQ(e->m_etichettaImponibile->GetLabel(), "10.01");
    crvTest::DigitaInCella(m_g, 0, totale, "10,50");
    EXPECT_EQ(crvNumeri::LeggiReale(C(totale)), 10.5) << "a total in cents stays as typed";
    const int ultima = m_g->GetNumberCols() - 1;
    if (m_g->GetColLabelValue(ultima) != "Totale ivato")
        return; // the supply has no total with VAT
    crvTest::DigitaInCella(m_g, 0, ultima, "12,205");
    EXPECT_EQ(crvNumeri::LeggiReale(C(ultima)), 12.21);
}

class crvGrigliaRigheDocumentoEtichetteTest : public crvTestFatture {};

// A column without a heading of its own shows an empty label, not the grid's letter.
TEST_F(crvGrigliaRigheDocumentoEtichetteTest, LeColonneSenzaIntestazioneHannoLEtichettaVuota) {
    struct Caso {
        const char* editore;
        std::function<wxGrid*(crvFramePrincipale*)> apri;
        std::vector<wxString> etichette;
    };
    const Caso casi[] = {
        {"DDT",
         [](crvFramePrincipale* f) {
             f->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "", true, "", "");
             return f->m_panelOperazioniDDT->m_grigliaRighe;
         },
         {"Codice barre", "Codice", "Descrizione", "Unita' misura", "Quantita'", "Iva%",
          "Prezzo unitario", "Sconto", "", "Totale", "Totale ivato"}},
        {"preventivo",
         [](crvFramePrincipale* f) {
             f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_NUOVO, "", true, "", "");
             return f->m_panelOperazioniPreventivi->m_grigliaRighe;
         },
         {"", "Codice", "Descrizione", "Unita' misura", "Quantita'", "Iva%", "Prezzo unitario",
          "Sconto", "Sconto2", "Totale", "Totale ivato"}},
        {"fornitura",
         [](crvFramePrincipale* f) {
             f->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "");
             return f->m_panelOperazioniForniture->m_grigliaRighe;
         },
         {"Codice barre", "Codice", "", "Descrizione", "Quantita'", "Iva%", "Prezzo base",
          "Sconto", "Prezzo unitario", "Totale", "Costo medio", "Prezzo listino 1",
          "Prezzo listino 2", "Prezzo listino 3", "Margine %", "Ricarico"}},
    };
    for (const Caso& c : casi) {
        wxGrid* g = c.apri(m_frame);
        ASSERT_TRUE(g) << c.editore;
        std::vector<wxString> etichette;
        for (int col = 0; col < g->GetNumberCols(); ++col)
            etichette.push_back(g->GetColLabelValue(col));
        EXPECT_EQ(etichette, c.etichette) << c.editore;
    }
}

INSTANTIATE_TEST_SUITE_P(Editori, crvGrigliaRigheDocumentoEditoriTest, ::testing::ValuesIn(EDITORI),
                         [](const ::testing::TestParamInfo<Editore>& i) {
                             wxString n = i.param.nome;
                             return std::string(n.utf8_str());
                         });
