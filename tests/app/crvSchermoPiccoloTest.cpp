#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvProcessoProva.h"
#include <gtest/gtest.h>
#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <memory>
#include <typeinfo>
#include <string>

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
void OgniPulsanteRaggiungibile(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    Attendi();
    const wxRect area(finestra->ClientToScreen(wxPoint(0, 0)), finestra->GetClientSize());
    std::vector<wxAnyButton*> pulsanti;
    Pulsanti(panel, pulsanti);
    ASSERT_FALSE(pulsanti.empty()) << nome;
    for (wxAnyButton* b : pulsanti) {
        const wxString chi = nome + " button " + wxString::Format("%d", b->GetId());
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

// The most common laptop screen: a test process of its own with an X server of that size.
TEST(crvSchermoPiccolo, A1366x768OgniPulsanteSiRaggiunge) {
    crvProcessoProva figlio({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                             "--gtest_filter=crvSchermoPiccoloFiglio.DISABLED_*"},
                            {{"CORVANE_TEST_SCHERMO", "1366x768"}, {"CORVANE_TEST_DISPLAY", ""}});
    ASSERT_TRUE(figlio.Avviato());
    figlio.Ingresso(std::string());
    const int codice = figlio.Attendi(240000);
    EXPECT_EQ(codice, 0) << figlio.Uscita();
    EXPECT_NE(figlio.Uscita().find("[  PASSED  ] 1 test"), std::string::npos) << figlio.Uscita();
}
