#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestAmbiente.h"
#include "documents/sales/crvPortaSeriale.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvProcessoProva.h"
#include <gtest/gtest.h>
#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

namespace {

void Attendi() {
    for (int i = 0; i < 5; ++i) {
        crvTest::SvuotaEventi();
        wxYield();
    }
}

wxScrolledWindow* ColonnaDi(wxWindow* w, wxWindow* fino) {
    for (wxWindow* p = w->GetParent(); p && p != fino; p = p->GetParent())
        if (wxScrolledWindow* s = dynamic_cast<wxScrolledWindow*>(p))
            return s;
    return nullptr;
}

void Pulsanti(wxWindow* w, std::vector<wxAnyButton*>& trovati) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (!figlio->IsShown())
            continue;
        if (wxAnyButton* b = dynamic_cast<wxAnyButton*>(figlio))
            trovati.push_back(b);
        Pulsanti(figlio, trovati);
    }
}

// Every shown button of the panel lies inside the window's client area, or inside a
// scrolled column that does and that scrolls far enough to show it whole.
void PulsantiMostratiRaggiungibili(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    Attendi();
    const wxRect area(finestra->ClientToScreen(wxPoint(0, 0)), finestra->GetClientSize());
    std::vector<wxAnyButton*> pulsanti;
    Pulsanti(panel, pulsanti);
    ASSERT_FALSE(pulsanti.empty()) << nome;
    for (wxAnyButton* b : pulsanti) {
        const wxString chi = nome + " button " + wxString::Format("%d", b->GetId());
        // A sizer short of room squeezes its buttons below their size, down to nothing.
        const wxSize intera = b->GetBestSize();
        EXPECT_TRUE(b->GetSize().x >= intera.x && b->GetSize().y >= intera.y)
            << chi << " is squeezed to " << b->GetSize().x << "x" << b->GetSize().y << " of "
            << intera.x << "x" << intera.y;
        if (wxScrolledWindow* colonna = ColonnaDi(b, finestra)) {
            const wxRect vista(colonna->ClientToScreen(wxPoint(0, 0)), colonna->GetClientSize());
            EXPECT_TRUE(area.Contains(vista)) << chi << ": its column leaves the window";
            // Scrolled to the button, as the user does with the bar or the wheel.
            int passoX = 0, passoY = 0;
            colonna->GetScrollPixelsPerUnit(&passoX, &passoY);
            const wxPoint inColonna = colonna->ScreenToClient(b->GetScreenPosition());
            const wxPoint virtuale = colonna->CalcUnscrolledPosition(inColonna);
            if (passoY > 0)
                colonna->Scroll(-1, virtuale.y / passoY);
            Attendi();
            EXPECT_TRUE(vista.Contains(b->GetScreenRect()))
                << chi << " at " << b->GetScreenRect().y << "+" << b->GetSize().y
                << " cannot be scrolled into " << vista.y << "+" << vista.height;
            colonna->Scroll(-1, 0);
        } else {
            EXPECT_TRUE(area.Contains(b->GetScreenRect()))
                << chi << " at " << b->GetScreenRect().y << "+" << b->GetSize().y
                << " lies outside the window's " << area.y << "+" << area.height;
        }
    }
}

void Schede(wxWindow* w, std::vector<wxBookCtrlBase*>& trovate) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (wxBookCtrlBase* b = dynamic_cast<wxBookCtrlBase*>(figlio))
            trovate.push_back(b);
        Schede(figlio, trovate);
    }
}

// As above, on every page of every notebook of the panel, each brought to the front as
// the user does by its tab.
void OgniPulsanteRaggiungibile(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    PulsantiMostratiRaggiungibili(finestra, panel, nome);
    std::vector<wxBookCtrlBase*> schede;
    Schede(panel, schede);
    for (wxBookCtrlBase* libro : schede) {
        const int prima = libro->GetSelection();
        for (size_t i = 0; i < libro->GetPageCount(); ++i) {
            if (int(i) == prima)
                continue;
            libro->ChangeSelection(i);
            PulsantiMostratiRaggiungibili(
                finestra, panel, nome + " page \"" + libro->GetPageText(i) + "\"");
        }
        if (prima != wxNOT_FOUND)
            libro->ChangeSelection(prima);
    }
}

struct crvPanelDaAprire {
    const char* nome;
    std::function<void(crvFramePrincipale*)> apri;
};

class crvSchermoPiccoloFiglio : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        m_db = crvTest::CreaDatabase(Percorso("archivio.crv"));
        ASSERT_TRUE(m_db);
    }
    // The main window as the program opens it.
    crvFramePrincipale* Apri() {
        crvFramePrincipale* f = new crvFramePrincipale();
        f->m_db = m_db.get();
        f->AdattaAlloSchermo();
        f->Show();
        Attendi();
        return f;
    }
    void Chiudi(crvFramePrincipale* f) {
        f->m_db = nullptr;
        f->m_modificato = false;
        f->Destroy();
        crvTest::SvuotaEventi();
    }
    // Each panel in a main window of its own.
    void OgniPanelRaggiungibile(const std::vector<crvPanelDaAprire>& elenco) {
        for (const crvPanelDaAprire& e : elenco) {
            crvFramePrincipale* f = Apri();
            e.apri(f);
            Attendi();
            ASSERT_NE(f->PanelMostrato(), f->m_panelPrincipale) << e.nome;
            OgniPulsanteRaggiungibile(f, f->PanelMostrato(), e.nome);
            Chiudi(f);
        }
    }
    std::unique_ptr<crvDatabase> m_db;
};
} // namespace

// Run with a 1366 x 768 screen by the test below.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteSiRaggiunge) {
    const wxRect schermo = wxDisplay(0u).GetGeometry();
    ASSERT_EQ(schermo.GetSize(), wxSize(1366, 768)) << "not started on the laptop screen";
    crvFramePrincipale* f = Apri();
    EXPECT_TRUE(schermo.Contains(f->GetScreenRect()));
    EXPECT_GE(f->GetSize().x, 1366 - 10) << "the window takes the screen's width";
    EXPECT_GE(f->GetSize().y, 768 - 40) << "the window takes the screen's height";
    OgniPulsanteRaggiungibile(f, f->m_panelPrincipale, "home panel");
    Chiudi(f);

    // Every list of the home panel, each in a window of its own.
    const int liste[] = {crvPanelPrincipale::ID_CLIENTI,         crvPanelPrincipale::ID_FATTURE,
                         crvPanelPrincipale::ID_DDT,             crvPanelPrincipale::ID_FORNITORI,
                         crvPanelPrincipale::ID_FORNITURE,       crvPanelPrincipale::ID_MAGAZZINO,
                         crvPanelPrincipale::ID_ORDINI_CLIENTE,  crvPanelPrincipale::ID_ORDINI_FORNITORI,
                         crvPanelPrincipale::ID_PREVENTIVI,      crvPanelPrincipale::ID_AGENTI,
                         crvPanelPrincipale::ID_SCONTRINI,       crvPanelPrincipale::ID_STAMPA_ETICHETTE,
                         crvPanelPrincipale::ID_VENDITE,         crvPanelPrincipale::ID_USCITE,
                         crvPanelPrincipale::ID_COLLABORATORI,   crvPanelPrincipale::ID_APPUNTAMENTI};
    for (int id : liste) {
        f = Apri();
        wxAnyButton* b = dynamic_cast<wxAnyButton*>(f->m_panelPrincipale->FindWindow(id));
        ASSERT_TRUE(b) << id;
        crvTest::PremiPulsante(b);
        Attendi();
        ASSERT_NE(f->PanelMostrato(), f->m_panelPrincipale) << id;
        wxWindow* p = f->PanelMostrato();
        OgniPulsanteRaggiungibile(f, p, typeid(*p).name());
        Chiudi(f);
    }
}

namespace {
using F = crvFramePrincipale;

// Every editor, new and empty, as its list opens it.
const std::vector<crvPanelDaAprire>& Editor() {
    static const std::vector<crvPanelDaAprire> v = {
        {"invoice", [](F* f) { f->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", true, "", "", "", ""); }},
        {"FVS", [](F* f) { f->ApriPanelOperazioniFVSDaFVS(MODO_NUOVO, "-1", true, "", "", "", ""); }},
        {"delivery note", [](F* f) { f->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", true, "", ""); }},
        {"pro-forma sale", [](F* f) { f->ApriPanelOperazioniVenditeDaVendite(MODO_NUOVO, "-1", true, "", "", "", ""); }},
        {"sales note", [](F* f) { f->ApriPanelOperazioniNoteVenditaDaNoteVendita(MODO_NUOVO, "-1", true, "", ""); }},
        {"receipt", [](F* f) {
             // It opens the register's port at once and says it cannot.
             crvTestDialoghi::Get().Rispondi(wxID_OK);
             f->ApriPanelOperazioniScontriniDaScontrini(MODO_NUOVO, "-1");
         }},
        {"quote", [](F* f) { f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_NUOVO, "-1", true, "", ""); }},
        {"customer order", [](F* f) { f->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(MODO_NUOVO, "-1", true, "", ""); }},
        {"supply", [](F* f) { f->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "-1"); }},
        {"outgoing document", [](F* f) { f->ApriPanelOperazioniUsciteDaUscite(MODO_NUOVO, "-1", true, "", ""); }},
        {"supplier order", [](F* f) { f->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_NUOVO, "-1", true, "", ""); }},
        {"customer", [](F* f) { f->ApriPanelOperazioniClientiDaClienti(MODO_NUOVO, -1); }},
        {"supplier", [](F* f) { f->ApriPanelOperazioniFornitoriDaFornitori(MODO_NUOVO, -1); }},
        {"agent", [](F* f) { f->ApriPanelOperazioniAgentiDaAgenti(MODO_NUOVO, -1); }},
        {"collaborator", [](F* f) { f->ApriPanelOperazioniCollaboratoriDaCollaboratori(MODO_NUOVO, -1); }},
        {"product", [](F* f) { f->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_NUOVO, -1); }},
    };
    return v;
}

// The reports and tools opened from the lists, and the screens no home button leads to.
const std::vector<crvPanelDaAprire>& Prospetti() {
    static const std::vector<crvPanelDaAprire> v = {
        {"statement", [](F* f) { f->ApriPanelEstrattoContoDaClienti("1", "Cliente"); }},
        {"invoice schedule", [](F* f) { f->ApriPanelScadenziarioDaFatture(); }},
        {"sales schedule", [](F* f) { f->ApriPanelScadenziarioDaVendite(); }},
        {"supply schedule", [](F* f) { f->ApriPanelScadenziarioDaForniture(); }},
        {"outgoing schedule", [](F* f) { f->ApriPanelScadenziarioDaUscite(); }},
        {"commissions", [](F* f) { f->ApriPanelProvvigioniAgentiDaAgenti("1", "Agente"); }},
        {"products to reorder", [](F* f) { f->ApriPanelProdottiDaOrdinareDaMagazzino(); }},
        {"stock view", [](F* f) { f->ApriPanelVisualizzaListaMagazzinoDaMagazzino(); }},
        {"serial numbers", [](F* f) { f->ApriPanelSerialiMagazzinoDaMagazzino("1"); }},
        {"component chooser", [](F* f) { f->ApriPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino("1"); }},
        {"stock load", [](F* f) { f->ApriPanelCaricoScaricoDaMagazzino(1); }},
        {"delivery notes to invoice", [](F* f) { f->ApriPanelDDTDaFatture(); }},
        {"FVS list", [](F* f) { f->ApriPanelFVSDaPrincipale(); }},
        {"sales notes list", [](F* f) { f->ApriPanelNoteVenditaDaPrincipale(); }},
        {"operators", [](F* f) { f->ApriPanelOperatoriDaPrincipale(); }},
    };
    return v;
}
} // namespace

// Run with a 1366 x 768 screen by the tests below.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteDegliEditorSiRaggiunge) {
    ASSERT_EQ(wxDisplay(0u).GetGeometry().GetSize(), wxSize(1366, 768));
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    OgniPanelRaggiungibile(Editor());
}

TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteDeiProspettiSiRaggiunge) {
    ASSERT_EQ(wxDisplay(0u).GetGeometry().GetSize(), wxSize(1366, 768));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Cliente')"));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Agente')"));
    ASSERT_TRUE(m_db->Esegui(
        "INSERT INTO magazzino (id, codice, descrizione) VALUES (1, 'A1', 'Prodotto')"));
    OgniPanelRaggiungibile(Prospetti());
}

namespace {
// The most common laptop screen: a test process of its own with an X server of that size.
void InUnoSchermo1366x768(const std::string& figlio) {
    crvProcessoProva processo({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                               "--gtest_filter=crvSchermoPiccoloFiglio.DISABLED_" + figlio},
                              {{"CORVANE_TEST_SCHERMO", "1366x768"}, {"CORVANE_TEST_DISPLAY", ""}});
    ASSERT_TRUE(processo.Avviato());
    processo.Ingresso(std::string());
    const int codice = processo.Attendi(240000);
    EXPECT_EQ(codice, 0) << processo.Uscita();
    EXPECT_NE(processo.Uscita().find("[  PASSED  ] 1 test"), std::string::npos)
        << processo.Uscita();
}
} // namespace

TEST(crvSchermoPiccolo, A1366x768OgniPulsanteSiRaggiunge) {
    InUnoSchermo1366x768("OgniPulsanteSiRaggiunge");
}

TEST(crvSchermoPiccolo, A1366x768OgniPulsanteDegliEditorSiRaggiunge) {
    InUnoSchermo1366x768("OgniPulsanteDegliEditorSiRaggiunge");
}

TEST(crvSchermoPiccolo, A1366x768OgniPulsanteDeiProspettiSiRaggiunge) {
    InUnoSchermo1366x768("OgniPulsanteDeiProspettiSiRaggiunge");
}
