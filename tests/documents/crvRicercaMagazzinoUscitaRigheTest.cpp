// The warehouse search of the document editors while the user works in the rows
// grid: moving among the grid's cells and their editors keeps the filters; the focus
// going to any other window empties them, in the kinds that empty them at all.
#include "controls/vardoGrigliaSelezione.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvTestRicercaMagazzino.h"
#include "documents/purchases/crvPanelOperazioniOrdiniFornitori.h"
#include "documents/purchases/crvPanelOperazioniUscite.h"
#include "documents/purchases/crvTestUscite.h"
#include "documents/sales/crvPanelOperazioniDDT.h"
#include "documents/sales/crvPanelOperazioniFVS.h"
#include "documents/sales/crvPanelOperazioniOrdiniCliente.h"
#include "documents/sales/crvPanelOperazioniPreventivi.h"
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "support/crvTestEventi.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <functional>
#include <set>

namespace {
// Row 0 of the rows grid, its code and description cells.
const int R = 0, CODICE = 1, DESCRIZIONE = 2;
const std::set<wxString> TUTTI = {"BU1", "VT10"};
const std::set<wxString> VITE = {"VT10"};

struct Tipo {
    const char* nome;
    // Whether leaving the rows empties the filters, and whether a code typed in a
    // row goes into the code filter (otherwise the user narrows the search there).
    bool azzera;
    bool codiceInFiltro;
    std::function<void(crvFramePrincipale*)> apri;
    std::function<crvPanelOperazioniDocumento*(crvFramePrincipale*)> editore;
};

std::vector<Tipo> Tipi() {
    typedef crvFramePrincipale F;
    return {
        {"invoice", false, false,
         [](F* f) {
             f->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", true, "", "", "", "");
         },
         [](F* f) { return f->m_panelOperazioniFatture; }},
        {"FVS", true, true,
         [](F* f) { f->ApriPanelOperazioniFVSDaFVS(MODO_NUOVO, "-1", true, "", "", "", ""); },
         [](F* f) { return f->m_panelOperazioniFVS; }},
        {"delivery note", true, false,
         [](F* f) { f->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", true, "", ""); },
         [](F* f) { return f->m_panelOperazioniDDT; }},
        {"pro-forma sale", false, false,
         [](F* f) {
             f->ApriPanelOperazioniVenditeDaVendite(MODO_NUOVO, "-1", true, "", "", "", "");
         },
         [](F* f) { return f->m_panelOperazioniVendite; }},
        {"quote", false, false,
         [](F* f) { f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_NUOVO, "-1", true, "", ""); },
         [](F* f) { return f->m_panelOperazioniPreventivi; }},
        {"customer order", true, true,
         [](F* f) {
             f->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(MODO_NUOVO, "-1", true, "", "");
         },
         [](F* f) { return f->m_panelOperazioniOrdiniCliente; }},
        {"outgoing document", false, false,
         [](F* f) { f->ApriPanelOperazioniUsciteDaUscite(MODO_NUOVO, "-1", true, "", ""); },
         [](F* f) { return f->m_panelOperazioniUscite; }},
        {"supplier order", true, true,
         [](F* f) {
             f->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_NUOVO, "-1", true, "", "");
         },
         [](F* f) { return f->m_panelOperazioniOrdiniFornitori; }},
    };
}

std::set<wxString> Codici(crvRicercaMagazzino* m) {
    std::set<wxString> c;
    for (int r = 0; r < m->Griglia()->GetNumberRows(); ++r)
        c.insert(m->Griglia()->GetCellValue(r, 1));
    return c;
}

int Quantita(wxGrid* g) {
    for (int c = 0; c < g->GetNumberCols(); ++c)
        if (g->GetColLabelValue(c) == "Quantita'")
            return c;
    ADD_FAILURE() << "no quantity column";
    return 0;
}
} // namespace

class crvRicercaMagazzinoUscitaRigheTest : public crvTestUscite {
protected:
    void SetUp() override {
        crvTestUscite::SetUp();
        Prodotto("VT10", "Vite 10", "", 100, 2.5);
        Prodotto("BU1", "Bullone", "", 100, 4);
    }

    // A new document of kind `t` with one new row, its rows page in front.
    crvPanelOperazioniDocumento* Nuovo(const Tipo& t) {
        t.apri(m_frame);
        crvTest::SvuotaEventi();
        crvPanelOperazioniDocumento* e = t.editore(m_frame);
        if (!e)
            return nullptr;
        crvTest::MostraScheda(e->m_grigliaRighe);
        Premi(e->m_pulsanteNuovaRiga);
        return e;
    }

    // The search narrowed to VT10 as the user of kind `t` does it in row 0: the code
    // typed into its code cell (a code already there deleted first), after typing "VT"
    // into the code filter where the row's code does not go there.
    void Restringi(const Tipo& t, crvPanelOperazioniDocumento* e, crvUtenteRighe& u) {
        crvRicercaMagazzino* m = e->m_magazzino;
        if (!e->m_grigliaRighe->GetCellValue(R, CODICE).empty()) {
            wxTextCtrl* codice = u.Scrivi(R, CODICE, "");
            ASSERT_TRUE(codice);
            crvTest::PremiTasto(codice, WXK_BACK);
            u.Tab();
        }
        if (!t.codiceInFiltro) {
            u.VaA(m->m_testoFiltroCodice);
            crvTest::Digita(m->m_testoFiltroCodice, "VT");
        }
        u.ScriviETab(R, CODICE, "VT10");
        EXPECT_EQ(e->m_grigliaRighe->GetCellValue(R, DESCRIZIONE), "Vite 10");
        EXPECT_EQ(m->m_testoFiltroCodice->GetValue(), t.codiceInFiltro ? "VT10" : "VT");
        EXPECT_EQ(Codici(m), VITE);
    }

    // `prova` on a new document of each kind in turn.
    void PerOgniTipo(const std::function<void(const Tipo&, crvPanelOperazioniDocumento*)>& prova) {
        for (const Tipo& t : Tipi()) {
            SCOPED_TRACE(t.nome);
            crvPanelOperazioniDocumento* e = Nuovo(t);
            ASSERT_TRUE(e);
            prova(t, e);
        }
    }
};

// In the rows the search stays narrowed: the code cell left with Tab, the quantity's
// editor opened on the same row and typed into, other cells and their editors.
TEST_F(crvRicercaMagazzinoUscitaRigheTest, TraLeCelleEGliEditoriIFiltriRestano) {
    PerOgniTipo([&](const Tipo& t, crvPanelOperazioniDocumento* e) {
        wxGrid* righe = e->m_grigliaRighe;
        crvRicercaMagazzino* m = e->m_magazzino;
        crvUtenteRighe u(righe);
        Restringi(t, e, u);
        const wxString filtro = m->m_testoFiltroCodice->GetValue();

        const int qta = Quantita(righe);
        ASSERT_TRUE(u.Scrivi(R, qta, "5"));
        EXPECT_EQ(Codici(m), VITE) << "the quantity's editor open";
        u.Tab();
        EXPECT_EQ(righe->GetCellValue(R, qta).BeforeFirst('.'), "5");
        EXPECT_EQ(Codici(m), VITE) << "back from the quantity";

        crvTest::ClickCella(righe, R, DESCRIZIONE);
        u.ScriviETab(R, DESCRIZIONE, "Vite lunga");
        crvTest::ClickCella(righe, R, qta);
        ASSERT_TRUE(u.Scrivi(R, qta, "6"));
        EXPECT_EQ(Codici(m), VITE);
        u.Tab();
        EXPECT_EQ(m->m_testoFiltroCodice->GetValue(), filtro);
        EXPECT_EQ(Codici(m), VITE);
        EXPECT_EQ(righe->GetCellValue(R, DESCRIZIONE), "Vite lunga");
    });
}

// Out of the rows, from the cells or from an editor left open, the kinds that empty
// the filters list every product again; the others keep the search as it was.
TEST_F(crvRicercaMagazzinoUscitaRigheTest, FuoriDalleRigheIFiltriSiSvuotanoDoveIlTipoLoDice) {
    PerOgniTipo([&](const Tipo& t, crvPanelOperazioniDocumento* e) {
        wxGrid* righe = e->m_grigliaRighe;
        crvRicercaMagazzino* m = e->m_magazzino;
        const struct {
            const char* nome;
            wxWindow* finestra;
        } uscite[] = {{"a header field", e->m_testoNumero},
                      {"a button", e->m_pulsanteSalva},
                      {"the warehouse grid", m->Griglia()->GetGridWindow()},
                      {"a warehouse filter", m->m_testoFiltroDescrizione},
                      // Another program, or a click the toolkit names no window for.
                      {"no known window", nullptr}};
        // Where the user is in the rows as the focus goes: on the cells, in the
        // quantity's editor, or in the code's editor with another code typed and not
        // confirmed (the grid takes it in as its editor loses the focus).
        const struct {
            const char* nome;
            int colonna; // -1: no editor open
            const char* testo;
        } da[] = {{"from the cells", -1, ""},
                  {"from an open editor", -2, "2"},
                  {"from the code's editor, another code typed", CODICE, "BU1"}};
        for (const auto& uscita : uscite) {
            for (const auto& partenza : da) {
                SCOPED_TRACE(std::string(uscita.nome) + ", " + partenza.nome);
                crvUtenteRighe u(righe);
                Restringi(t, e, u);
                const wxString filtro = m->m_testoFiltroCodice->GetValue();
                if (partenza.colonna != -1) {
                    const int colonna = partenza.colonna == -2 ? Quantita(righe) : partenza.colonna;
                    ASSERT_TRUE(u.Scrivi(R, colonna, partenza.testo));
                    ASSERT_EQ(Codici(m), VITE) << "still in the rows";
                }
                u.VaA(uscita.finestra);
                EXPECT_FALSE(righe->IsCellEditControlShown());
                if (partenza.colonna == CODICE) {
                    EXPECT_EQ(righe->GetCellValue(R, DESCRIZIONE), "Bullone") << "code taken in";
                }
                EXPECT_EQ(m->m_testoFiltroCodice->GetValue(), t.azzera ? wxString() : filtro);
                EXPECT_EQ(Codici(m), t.azzera ? TUTTI : VITE);
                // The next round starts from the empty filters, as the user would.
                crvTest::PremiTasto(m->m_testoFiltroCodice, 'A', wxMOD_CONTROL);
                crvTest::PremiTasto(m->m_testoFiltroCodice, WXK_BACK);
            }
        }
    });
}
