// Every grid the user types into, scrolled sideways after an edit as the user scrolls
// it: a cell typed into its editor and left with Tab, then Right until the grid scrolls.
// The toolkit prints no warning about the editor's field it hid (GTK refuses to move a
// hidden child of a window that scrolls).
#include "app/crvPanelPrincipale.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include "documents/crvTestGeneriDocumento.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "documents/sales/crvTestScontrini.h"
#include "registries/crvPanelProvvigioniAgenti.h"
#include "support/crvGuardiaStderr.h"
#include "support/crvTestCritici.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestSchermo.h"
#include "support/crvTestTastiX.h"
#include "warehouse/crvPanelStampaEtichette.h"
#include <gtk/gtk.h>
#include <wx/anybutton.h>
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
// A grid with one row to type into: how the user reaches it, the column typed into
// and what is typed there, and how the user leaves the screen.
struct GrigliaModificabile {
    std::string nome;
    std::function<wxGrid*()> apri;
    const char* colonna;
    const char* testo;
    std::function<void()> chiudi;
};

// The columns sized as the user drags their edges: the first `strette` share the grid's
// window, every later one is as wide as the window, so that a move of the cursor past
// them scrolls the grid sideways. Measured on the screen as the user sees it: a page
// just opened is laid out by the toolkit a moment later, its grid until then a few
// pixels wide (every column would be 0 wide).
void ColonneLarghe(wxGrid* griglia, int strette) {
    ASSERT_EQ(crvTest::AttendiDisposta(wxGetTopLevelParent(griglia)), "");
    const int larghezza = griglia->GetGridWindow()->GetClientSize().x;
    for (int c = 0; c < griglia->GetNumberCols(); ++c)
        griglia->SetColSize(c, c < strette ? larghezza / (strette + 1) : larghezza);
    griglia->Scroll(0, 0);
    crvTest::SvuotaEventi();
}

int InizioVista(wxGrid* griglia) {
    int x = 0, y = 0;
    griglia->GetViewStart(&x, &y);
    return x;
}

class crvGriglieModificabiliTest : public crvTestScontrini {
protected:
    void SetUp() override {
        crvTestScontrini::SetUp();
        ASSERT_TRUE(Db().Esegui("INSERT INTO agenti (id, ragione_sociale, percentuale) "
                                "VALUES (5, 'Bianchi', 10)"));
    }

    // Leaves a screen through its button, saying yes to the question about the changes
    // when the screen asks it.
    void Esci(wxAnyButton* pulsante) {
        if (m_frame->m_modificato)
            crvTestDialoghi::Get().Rispondi(wxID_YES);
        Premi(pulsante);
    }

    std::vector<GrigliaModificabile> Griglie() {
        std::vector<GrigliaModificabile> griglie;
        for (const crvGenereDocumento& g : GeneriDocumento()) {
            // The sales note's rows are typed in a dialog, not in its grid.
            if (g.totali == crvGenereDocumento::SENZA_IVA)
                continue;
            auto chiudi = [this, &g] {
                if (crvPanelOperazioniDocumento* e = g.editore(m_frame))
                    Esci(e->m_pulsanteAnnulla);
                (m_frame->*g.chiudi)();
                crvTest::SvuotaEventi();
            };
            // A grid of a new document of the kind, a row added by its button.
            auto aggiungi = [&,
                             chiudi](const std::string& nome,
                                     std::function<wxGrid*(crvPanelOperazioniDocumento*)> griglia,
                                     const char* colonna) {
                griglie.push_back({nome + " of the " + g.nome,
                                   [this, &g, griglia]() -> wxGrid* {
                                       crvPanelOperazioniDocumento* e = g.ApriNuovo(m_frame);
                                       return e ? griglia(e) : nullptr;
                                   },
                                   colonna, "12,5", chiudi});
            };
            typedef crvPanelOperazioniDocumento E;
            const struct {
                const char* nome;
                wxBitmapButton* E::*pulsante;
                wxGrid* E::*griglia;
                const char* colonna;
                bool presente;
            } proprie[] = {
                {"rows", &E::m_pulsanteNuovaRiga, &E::m_grigliaRighe, "Prezzo unitario", true},
                {"instalments", &E::m_pulsanteNuovoPagamento, &E::m_grigliaPagamenti, "Importo",
                 *g.pagamenti != 0},
            };
            for (const auto& p : proprie)
                if (p.presente)
                    aggiungi(
                        p.nome,
                        [p](E* e) {
                            Premi(e->*p.pulsante);
                            return e->*p.griglia;
                        },
                        p.colonna);
            // The pro-forma sale's costs have a grid of their own.
            if (std::string(g.nome) == "vendita")
                aggiungi(
                    "costs",
                    [](E* e) {
                        auto* vendita = static_cast<crvPanelOperazioniVendite*>(e);
                        Premi(vendita->m_pulsanteNuovaSpesa);
                        return vendita->m_grigliaSpese;
                    },
                    "Prezzo unitario");
        }
        griglie.push_back({"rows of the receipt",
                           [this]() -> wxGrid* {
                               crvPanelOperazioniScontrini* e = NuovoScontrino();
                               return e ? e->m_grigliaRighe : nullptr;
                           },
                           "Prezzo unitario", "12,5",
                           [this] {
                               if (Cassa())
                                   Esci(Cassa()->m_bottoneAnnulla);
                               m_frame->ChiudiPanelScontriniDaPrincipale();
                               crvTest::SvuotaEventi();
                           }});
        griglie.push_back({"queue of the labels",
                           [this]() -> wxGrid* {
                               auto* b = wxDynamicCast(
                                   m_frame->m_panelPrincipale->ColonnaPulsanti()->FindWindow(
                                       crvPanelPrincipale::ID_STAMPA_ETICHETTE),
                                   wxAnyButton);
                               EXPECT_TRUE(b);
                               if (!b)
                                   return nullptr;
                               Premi(b);
                               crvPanelStampaEtichette* p = m_frame->m_panelStampaEtichette;
                               if (!p)
                                   return nullptr;
                               Premi(p, crvPanelStampaEtichette::ID_NUOVA_RIGA);
                               return p->GrigliaEtichette();
                           },
                           "Codice", "abc",
                           [this] {
                               if (crvPanelStampaEtichette* p = m_frame->m_panelStampaEtichette)
                                   Premi(p, crvPanelStampaEtichette::ID_CHIUDI);
                           }});
        griglie.push_back({"commissions",
                           [this]() -> wxGrid* {
                               m_frame->ApriPanelAgentiDaPrincipale();
                               m_frame->ApriPanelProvvigioniAgentiDaAgenti("5", "Bianchi");
                               crvPanelProvvigioniAgenti* p = m_frame->m_panelProvvigioniAgenti;
                               if (!p)
                                   return nullptr;
                               // "Nuova"
                               Premi(p, 5);
                               return p->Griglia();
                           },
                           "Spese tecniche", "12,5",
                           [this] {
                               // "Annulla"
                               if (crvPanelProvvigioniAgenti* p = m_frame->m_panelProvvigioniAgenti)
                                   Esci(wxDynamicCast(p->FindWindow(3), wxAnyButton));
                               m_frame->ChiudiPanelAgentiDaPrincipale();
                               crvTest::SvuotaEventi();
                           }});
        return griglie;
    }
};
} // namespace

// Each grid, three ways: the keys through the X server in bursts as a typist gives them
// (the number and Tab, then Right after Right until the grid scrolls), the same keys in
// one burst (Right reaches the program before it has turned its loop after Tab), and
// the toolkit's key events one by one. After the scroll the cell's editor opens again
// and shows on the screen.
TEST_F(crvGriglieModificabiliTest, EveryGridScrollsSidewaysAfterAnEditWithoutToolkitWarnings) {
    enum Modo { RAFFICHE, UNA_RAFFICA, EVENTI };
    const std::pair<Modo, const char*> modi[] = {{RAFFICHE, "keys through the X server"},
                                                 {UNA_RAFFICA, "one burst of keys"},
                                                 {EVENTI, "key events"}};
    for (const auto& [modo, come] : modi) {
        for (const GrigliaModificabile& caso : Griglie()) {
            SCOPED_TRACE(caso.nome + ", " + come);
            wxGrid* g = caso.apri();
            ASSERT_TRUE(g);
            ASSERT_GT(g->GetNumberRows(), 0);
            crvTest::MostraScheda(g);
            const int colonna = crvTest::ColonnaDellaGriglia(g, caso.colonna);
            ASSERT_LT(colonna + 2, g->GetNumberCols());
            // Tab out of the cell stays in sight, a move further right scrolls.
            ASSERT_NO_FATAL_FAILURE(ColonneLarghe(g, colonna + 2));
            const size_t avvisi = crvTest::AvvisiCritici();
            const int riga = g->GetNumberRows() - 1;
            const int prima = InizioVista(g);
            if (modo == EVENTI) {
                crvTest::DigitaInCellaETab(g, riga, colonna, caso.testo);
                crvTest::SvuotaEventi();
                EXPECT_FALSE(g->IsCellEditControlShown());
                EXPECT_EQ(g->GetGridCursorCol(), colonna + 1);
                EXPECT_EQ(InizioVista(g), prima) << "Tab scrolled the grid";
                for (int c = colonna + 1; c < g->GetNumberCols() && InizioVista(g) == prima; ++c) {
                    crvTest::PremiTasto(g, WXK_RIGHT);
                    crvTest::SvuotaEventi();
                }
            } else {
                crvTest::TastieraX tastiera(m_frame);
                ASSERT_TRUE(tastiera.Presa());
                g->SetGridCursor(riga, colonna);
                g->GetGridWindow()->SetFocus();
                crvTest::GiroDelCiclo();
                if (modo == UNA_RAFFICA) {
                    crvTest::Raffica(wxString(caso.testo) + "\t" + crvTest::DESTRA);
                    crvTest::GiroDelCiclo();
                    EXPECT_EQ(g->GetGridCursorCol(), colonna + 2);
                } else {
                    crvTest::Raffica(wxString(caso.testo) + "\t");
                    crvTest::GiroDelCiclo();
                    EXPECT_EQ(g->GetGridCursorCol(), colonna + 1);
                    EXPECT_EQ(InizioVista(g), prima) << "Tab scrolled the grid";
                    for (int c = colonna + 1; c < g->GetNumberCols() && InizioVista(g) == prima;
                         ++c) {
                        crvTest::Raffica(wxString(crvTest::DESTRA));
                        crvTest::GiroDelCiclo();
                    }
                }
                EXPECT_FALSE(g->IsCellEditControlShown());
            }
            EXPECT_NE(InizioVista(g), prima) << "the grid did not scroll";
            EXPECT_EQ(crvTest::AvvisiCritici(), avvisi) << "the toolkit warned while the grid "
                                                           "scrolled";

            // Back to the cell typed into: its editor opens over it, on the screen.
            const size_t avvisiDopo = crvTest::AvvisiCritici();
            g->GoToCell(riga, colonna);
            g->EnableCellEditControl();
            crvTest::SvuotaEventi();
            EXPECT_TRUE(g->IsCellEditControlShown());
            wxGridCellEditor* editore = g->GetCellEditor(riga, colonna);
            EXPECT_TRUE(editore->IsCreated() &&
                        gtk_widget_get_mapped(editore->GetControl()->GetHandle()));
            editore->DecRef();
            g->DisableCellEditControl();
            crvTest::SvuotaEventi();
            EXPECT_EQ(crvTest::AvvisiCritici(), avvisiDopo);
            caso.chiudi();
        }
    }
}

// Tab out of a row's last cell goes on to the next row's first cell: the grid scrolls
// back to it while the key of the editor's field is still being handled, the field
// hidden a moment before. No warning, with the keys through the X server or as events.
TEST_F(crvGriglieModificabiliTest, TabOutOfARowsLastCellScrollsBackWithoutToolkitWarnings) {
    const struct {
        const char* nome;
        const char* colonna;
        const char* testo;
    } casi[] = {{"queue of the labels", "Prezzo unitario", "2,5"},
                {"rows of the receipt", "Totale", "3"}};
    for (const bool tastieraX : {true, false}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) +
                         (tastieraX ? ", keys through the X server" : ", key events"));
            const std::vector<GrigliaModificabile> griglie = Griglie();
            const auto caso =
                std::find_if(griglie.begin(), griglie.end(),
                             [&](const GrigliaModificabile& g) { return g.nome == c.nome; });
            ASSERT_NE(caso, griglie.end());
            wxGrid* g = caso->apri();
            ASSERT_TRUE(g);
            crvTest::MostraScheda(g);
            const int colonna = crvTest::ColonnaDellaGriglia(g, c.colonna);
            ASSERT_EQ(colonna, g->GetNumberCols() - 1);
            // Every column as wide as the window: the last cell is in sight only with
            // the grid scrolled to it.
            ASSERT_NO_FATAL_FAILURE(ColonneLarghe(g, 0));
            const int riga = g->GetNumberRows() - 1;
            g->GoToCell(riga, colonna);
            crvTest::SvuotaEventi();
            const int prima = InizioVista(g);
            ASSERT_GT(prima, 0);
            const size_t avvisi = crvTest::AvvisiCritici();
            if (tastieraX) {
                crvTest::TastieraX tastiera(m_frame);
                ASSERT_TRUE(tastiera.Presa());
                g->GetGridWindow()->SetFocus();
                crvTest::GiroDelCiclo();
                crvTest::Raffica(wxString(c.testo) + "\t");
                crvTest::GiroDelCiclo();
            } else {
                crvTest::DigitaInCellaETab(g, riga, colonna, c.testo);
                crvTest::SvuotaEventi();
            }
            EXPECT_FALSE(g->IsCellEditControlShown());
            EXPECT_EQ(g->GetGridCursorRow(), riga + 1);
            EXPECT_EQ(g->GetGridCursorCol(), 0);
            EXPECT_LT(InizioVista(g), prima) << "the grid did not scroll back";
            EXPECT_EQ(crvTest::AvvisiCritici(), avvisi) << "the toolkit warned while the grid "
                                                           "scrolled";
            caso->chiudi();
        }
    }
}

// An edit left open while the grid scrolls back to its start, by the user's drag of its
// bar or by the program, until the cell lies past the right edge: the edit ends while
// its cell is in sight, with the text typed, and the toolkit reports nothing (a strip of
// negative width redrawn) then or at the next click on a cell.
TEST_F(crvGriglieModificabiliTest, AnEditWhoseCellIsScrolledOutOfSightEndsWithItsText) {
    for (const bool barra : {true, false}) {
        for (const GrigliaModificabile& caso : Griglie()) {
            SCOPED_TRACE(caso.nome + (barra ? ", its bar dragged" : ", scrolled by the program"));
            wxGrid* g = caso.apri();
            ASSERT_TRUE(g);
            crvTest::MostraScheda(g);
            const int colonna = crvTest::ColonnaDellaGriglia(g, caso.colonna);
            ASSERT_GT(colonna, 0);
            // every column as wide as the window: the cell is in sight only scrolled to
            ASSERT_NO_FATAL_FAILURE(ColonneLarghe(g, 0));
            const int riga = g->GetNumberRows() - 1;
            const wxString prima = g->GetCellValue(riga, colonna);
            const size_t avvisi = crvTest::AvvisiCritici();
            crvGuardiaStderr::Segnalazioni();
            g->MakeCellVisible(riga, colonna);
            g->SetGridCursor(riga, colonna);
            g->EnableCellEditControl();
            wxGridCellEditor* editore = g->GetCellEditor(riga, colonna);
            auto* campo = dynamic_cast<wxTextCtrl*>(editore->GetControl());
            editore->DecRef();
            ASSERT_TRUE(campo && g->IsCellEditControlShown());
            campo->SelectAll();
            crvTest::Digita(campo, caso.testo);
            if (barra) {
                wxScrollWinEvent trascinata(wxEVT_SCROLLWIN_THUMBRELEASE, 0, wxHORIZONTAL);
                trascinata.SetEventObject(g);
                g->GetEventHandler()->ProcessEvent(trascinata);
            } else {
                g->Scroll(0, -1);
            }
            crvTest::SvuotaEventi();
            ASSERT_EQ(InizioVista(g), 0);
            ASSERT_FALSE(g->IsVisible(riga, colonna, false));
            EXPECT_FALSE(g->IsCellEditControlEnabled()) << "the edit ended";
            EXPECT_NE(g->GetCellValue(riga, colonna), prima) << "the text typed stays";
            crvTest::ClickCella(g, riga, 0);
            crvTest::SvuotaEventi();
            EXPECT_EQ(crvTest::AvvisiCritici(), avvisi);
            EXPECT_EQ(crvGuardiaStderr::Segnalazioni(), std::vector<std::string>{});
            caso.chiudi();
        }
    }
}
