#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestAmbiente.h"
#include "documents/sales/crvPortaSeriale.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestGestoreFinestre.h"
#include "support/crvTestSchermo.h"
#include "support/crvPixelCella.h"
#include "accounts/crvPanelEstrattoConto.h"
#include "controls/crvTestoEtichetta.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvPanelOperazioniScontrini.h"
#include "documents/crvPanelOperazioniDocumento.h"
#include <gtest/gtest.h>
#include <wx/anybutton.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h> // last: Xlib's macros (Bool, Status, None) clash with the headers above

namespace {

void Attendi() {
    for (int i = 0; i < 5; ++i) {
        crvTest::SvuotaEventi();
        wxYield();
    }
}

// The screen as the user sees it: every window of the panel drawn at the size the
// program laid it out at, before what it draws is checked.
void Disposto(wxWindow* panel, const wxString& nome) {
    Attendi();
    const wxString attesa = crvTest::AttendiDisposta(panel);
    EXPECT_EQ(attesa, "") << nome << " is never laid out";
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

// The control lies inside the window's client area, or inside a scrolled column (or
// page) that does and that scrolls far enough to show it whole.
void Raggiungibile(wxFrame* finestra, wxWindow* w, const wxString& chi) {
    const wxRect area(finestra->ClientToScreen(wxPoint(0, 0)), finestra->GetClientSize());
    if (wxScrolledWindow* colonna = ColonnaDi(w, finestra)) {
        const wxRect vista(colonna->ClientToScreen(wxPoint(0, 0)), colonna->GetClientSize());
        EXPECT_TRUE(area.Contains(vista)) << chi << ": its column leaves the window";
        // Scrolled to the control, as the user does with the bar or the wheel.
        int passoX = 0, passoY = 0;
        colonna->GetScrollPixelsPerUnit(&passoX, &passoY);
        const wxPoint inColonna = colonna->ScreenToClient(w->GetScreenPosition());
        const wxPoint virtuale = colonna->CalcUnscrolledPosition(inColonna);
        if (passoY > 0)
            colonna->Scroll(-1, virtuale.y / passoY);
        Attendi();
        EXPECT_TRUE(vista.Contains(w->GetScreenRect()))
            << chi << " at " << w->GetScreenRect().y << "+" << w->GetSize().y
            << " cannot be scrolled into " << vista.y << "+" << vista.height;
        colonna->Scroll(-1, 0);
        Attendi();
    } else {
        EXPECT_TRUE(area.Contains(w->GetScreenRect()))
            << chi << " at " << w->GetScreenRect().y << "+" << w->GetSize().y
            << " lies outside the window's " << area.y << "+" << area.height;
    }
}

// Every shown button of the panel can be reached whole.
void PulsantiMostratiRaggiungibili(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    Attendi();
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
        Raggiungibile(finestra, b, chi);
    }
}

template <class T> void Mostrati(wxWindow* w, std::vector<T*>& trovati) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (!figlio->IsShownOnScreen())
            continue;
        if (T* t = dynamic_cast<T*>(figlio))
            trovati.push_back(t);
        Mostrati(figlio, trovati);
    }
}

// Where GTK draws a label's text inside the label, in the label's own pixels. Only
// across: down, inside a column scrolled even once, GTK's place for the text and the
// label's allocation are counted from different origins; a text taller than its label
// is cut whatever its place.
struct TestoDisegnato {
    wxRect testo;     // the text's logical box (y not known)
    wxSize etichetta; // the label as GTK laid it out
    int righe = 0;
    std::string mostrato; // the text GTK draws, line breaks included
};

TestoDisegnato Disegnato(wxStaticText* t) {
    GtkLabel* label = GTK_LABEL(t->GetHandle());
    PangoLayout* layout = gtk_label_get_layout(label);
    PangoRectangle logico;
    pango_layout_get_pixel_extents(layout, nullptr, &logico);
    int x = 0, y = 0;
    gtk_label_get_layout_offsets(label, &x, &y);
    GtkAllocation a;
    gtk_widget_get_allocation(GTK_WIDGET(label), &a);
    TestoDisegnato d;
    d.testo = wxRect(x - a.x + logico.x, 0, logico.width, logico.height);
    d.etichetta = wxSize(a.width, a.height);
    d.righe = pango_layout_get_line_count(layout);
    d.mostrato = pango_layout_get_text(layout);
    return d;
}

// Every shown label draws its text whole (no line of it cut by the label's edges, as
// GTK cuts a text taller than its label), and a label made centred draws it centred.
void TestiMostratiInteri(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    std::vector<wxStaticText*> etichette;
    Mostrati(panel, etichette);
    for (wxStaticText* t : etichette) {
        if (t->GetLabel().empty())
            continue;
        const TestoDisegnato d = Disegnato(t);
        const wxString chi = nome + " label \"" + t->GetLabelText() + "\"";
        EXPECT_TRUE(d.testo.x >= 0 && d.testo.GetRight() < d.etichetta.x &&
                    d.testo.height <= d.etichetta.y)
            << chi << ": its text (" << d.righe << " lines) takes " << d.testo.width << "x"
            << d.testo.height << " from " << d.testo.x << " of a label of " << d.etichetta.x
            << "x" << d.etichetta.y;
        if (t->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) {
            EXPECT_NEAR(d.testo.x + d.testo.width / 2.0, d.etichetta.x / 2.0, 1.5)
                << chi << " is made centred and drawn from " << d.testo.x << ", "
                << d.testo.width << " wide in " << d.etichetta.x;
        }
        if (!ColonnaDi(t, finestra)) {
            const wxRect area(finestra->ClientToScreen(wxPoint(0, 0)), finestra->GetClientSize());
            EXPECT_TRUE(area.Contains(t->GetScreenRect()))
                << chi << " at " << t->GetScreenRect().x << "," << t->GetScreenRect().y
                << " lies outside the window";
        }
    }
}

// Every shown grid can be reached whole, is not squeezed below the least size its
// screen gives it, and has room for a few rows under its column labels.
void GriglieMostrateIntere(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    std::vector<wxGrid*> griglie;
    Mostrati(panel, griglie);
    for (wxGrid* g : griglie) {
        const wxString chi = nome + " grid " + wxString::Format("%d", g->GetId());
        Raggiungibile(finestra, g, chi);
        const wxSize minima = g->GetMinSize();
        EXPECT_TRUE(g->GetSize().x >= minima.x && g->GetSize().y >= minima.y)
            << chi << " is squeezed to " << g->GetSize().x << "x" << g->GetSize().y << " of "
            << minima.x << "x" << minima.y;
        EXPECT_GE(g->GetGridWindow()->GetClientSize().y, 3 * g->GetDefaultRowSize())
            << chi << " has no room for its rows: " << g->GetSize().x << "x" << g->GetSize().y;
    }
}

// All the shown screen holds: buttons, grids and labels.
void MostratiInteri(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    Disposto(panel, nome);
    PulsantiMostratiRaggiungibili(finestra, panel, nome);
    GriglieMostrateIntere(finestra, panel, nome);
    TestiMostratiInteri(finestra, panel, nome);
    crvTest::Fotografa(nome);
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
    MostratiInteri(finestra, panel, nome);
    std::vector<wxBookCtrlBase*> schede;
    Schede(panel, schede);
    for (wxBookCtrlBase* libro : schede) {
        const int prima = libro->GetSelection();
        for (size_t i = 0; i < libro->GetPageCount(); ++i) {
            if (int(i) == prima)
                continue;
            libro->ChangeSelection(i);
            MostratiInteri(finestra, panel, nome + " page \"" + libro->GetPageText(i) + "\"");
        }
        if (prima != wxNOT_FOUND)
            libro->ChangeSelection(prima);
    }
}

using crvPanelDaAprire = crvSchermoDaAprire;

class crvSchermoPiccoloFiglio : public crvTestSchermoFiglio {
protected:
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
};
} // namespace

// Run with a 1366 x 768 screen under a window manager by the test below.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteSiRaggiunge) {
    const wxRect schermo = wxDisplay(0u).GetGeometry();
    crvFramePrincipale* f = Apri();
    // What the window shows lies on the screen (the toolkit gives a framed window's
    // position without its title bar, and its size with it).
    const wxRect cliente(f->ClientToScreen(wxPoint(0, 0)), f->GetClientSize());
    EXPECT_TRUE(schermo.Contains(cliente))
        << cliente.x << "," << cliente.y << " " << cliente.width << "x" << cliente.height;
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
    return crvTest::Editori();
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
        {"price labels", [](F* f) { f->ApriPanelStampaEtichetteDaPrincipale(); }},
        {"appointments", [](F* f) { f->ApriPanelAppuntamentiDaPrincipale(); }},
        {"products to reorder", [](F* f) { f->ApriPanelProdottiDaOrdinareDaMagazzino(); }},
        {"stock view", [](F* f) { f->ApriPanelVisualizzaListaMagazzinoDaMagazzino(); }},
        {"serial numbers", [](F* f) { f->ApriPanelSerialiMagazzinoDaMagazzino("1"); }},
        {"component chooser", [](F* f) { f->ApriPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino("1"); }},
        {"stock load", [](F* f) { f->ApriPanelCaricoScaricoDaMagazzino(1); }},
        {"delivery notes to invoice", [](F* f) { f->ApriPanelDDTDaFatture(); }},
        {"FVS list", [](F* f) { f->ApriPanelFVSDaPrincipale(); }},
        {"sales notes list", [](F* f) { f->ApriPanelNoteVenditaDaPrincipale(); }},
        {"operators", [](F* f) { f->ApriPanelOperatoriDaPrincipale(); }},
        {"customer's invoices", [](F* f) { f->ApriPanelFattureDaClienti("1", "Cliente"); }},
        {"customer's sales notes", [](F* f) { f->ApriPanelNoteVenditaDaClienti("1", "Cliente"); }},
    };
    return v;
}
} // namespace

// Run with a 1366 x 768 screen under a window manager by the tests below.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteDegliEditorSiRaggiunge) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    OgniPanelRaggiungibile(Editor());
}

TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteDeiProspettiSiRaggiunge) {
    ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Cliente')"));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Agente')"));
    ASSERT_TRUE(m_db->Esegui(
        "INSERT INTO magazzino (id, codice, descrizione) VALUES (1, 'A1', 'Prodotto')"));
    OgniPanelRaggiungibile(Prospetti());
}

namespace {
// The editors that choose a customer, a supplier or an agent, with the operation that
// opens their chooser.
struct crvSceltaDaAprire {
    const char* editor;
    std::function<void(crvFramePrincipale*)> apri;
    int seleziona; // the id of the chooser's Seleziona
};

const std::vector<crvSceltaDaAprire>& Scelte() {
    static const std::vector<crvSceltaDaAprire> v = {
        {"invoice", [](F* f) { f->ApriPanelClientiDaOperazioniFatture(); }, 17},
        {"invoice", [](F* f) { f->ApriPanelAgentiDaOperazioniFatture(); }, 13},
        {"sales note", [](F* f) { f->ApriPanelClientiDaOperazioniNoteVendita(); }, 17},
        {"delivery note", [](F* f) { f->ApriPanelClientiDaOperazioniDDT(); }, 17},
        {"customer order", [](F* f) { f->ApriPanelClientiDaOperazioniOrdiniCliente(); }, 17},
        {"quote", [](F* f) { f->ApriPanelClientiDaOperazioniPreventivi(); }, 17},
        {"FVS", [](F* f) { f->ApriPanelClientiDaOperazioniFVS(); }, 17},
        {"pro-forma sale", [](F* f) { f->ApriPanelClientiDaOperazioniVendite(); }, 17},
        {"product", [](F* f) { f->ApriPanelFornitoriDaOperazioniMagazzino(); }, 8},
        {"supply", [](F* f) { f->ApriPanelFornitoriDaOperazioniForniture(); }, 8},
        {"supplier order", [](F* f) { f->ApriPanelFornitoriDaOperazioniOrdiniFornitori(); }, 8},
        {"outgoing document", [](F* f) { f->ApriPanelFornitoriDaOperazioniUscite(); }, 8},
    };
    return v;
}

const crvPanelDaAprire& EditorDetto(const std::string& nome) {
    for (const crvPanelDaAprire& e : Editor())
        if (nome == e.nome)
            return e;
    static const crvPanelDaAprire nessuno{"", [](F*) {}};
    ADD_FAILURE() << "no editor " << nome;
    return nessuno;
}

// The shown label whose text, as stored, is this one.
wxStaticText* EtichettaCon(wxWindow* panel, const wxString& testo) {
    std::vector<wxStaticText*> etichette;
    Mostrati(panel, etichette);
    for (wxStaticText* t : etichette)
        if (crvTestoEtichetta::Leggi(t) == testo)
            return t;
    return nullptr;
}

// The control is seen whole as the screen opens, nothing scrolled: inside the window and
// inside what every scrolled column around it shows.
void VisibileSenzaScorrere(wxFrame* finestra, wxWindow* w, const wxString& chi) {
    const wxRect r = w->GetScreenRect();
    EXPECT_TRUE(wxRect(finestra->ClientToScreen(wxPoint(0, 0)), finestra->GetClientSize()).Contains(r))
        << chi << " at " << r.y << "+" << r.height << " lies outside the window";
    for (wxScrolledWindow* c = ColonnaDi(w, finestra); c; c = ColonnaDi(c, finestra))
        EXPECT_TRUE(wxRect(c->ClientToScreen(wxPoint(0, 0)), c->GetClientSize()).Contains(r))
            << chi << " at " << r.y << "+" << r.height << " is cut by its column, which shows "
            << c->GetScreenPosition().y << "+" << c->GetClientSize().y;
}
} // namespace

namespace {
// Every shown button of the panel seen whole as the screen opens, nothing scrolled.
void PulsantiVisibiliSenzaScorrere(wxFrame* finestra, wxWindow* panel, const wxString& nome) {
    Disposto(panel, nome);
    std::vector<wxAnyButton*> pulsanti;
    Pulsanti(panel, pulsanti);
    ASSERT_FALSE(pulsanti.empty()) << nome;
    for (wxAnyButton* b : pulsanti)
        VisibileSenzaScorrere(finestra, b, nome + " button " + wxString::Format("%d", b->GetId()));
}

// Every list, by each way it opens.
const std::vector<crvPanelDaAprire>& Liste() {
    static const std::vector<crvPanelDaAprire> v = {
        {"customers", [](F* f) { f->ApriPanelClientiDaPrincipale(); }},
        {"suppliers", [](F* f) { f->ApriPanelFornitoriDaPrincipale(); }},
        {"agents", [](F* f) { f->ApriPanelAgentiDaPrincipale(); }},
        {"collaborators", [](F* f) { f->ApriPanelCollaboratoriDaPrincipale(); }},
        {"operators", [](F* f) { f->ApriPanelOperatoriDaPrincipale(); }},
        {"invoices", [](F* f) { f->ApriPanelFattureDaPrincipale(); }},
        {"customer's invoices", [](F* f) { f->ApriPanelFattureDaClienti("1", "Cliente"); }},
        {"FVS invoices", [](F* f) { f->ApriPanelFVSDaPrincipale(); }},
        {"delivery notes", [](F* f) { f->ApriPanelDDTDaPrincipale(); }},
        {"delivery notes to invoice", [](F* f) { f->ApriPanelDDTDaFatture(); }},
        {"delivery notes to an FVS", [](F* f) { f->ApriPanelDDTDaFVS(); }},
        {"pro-forma sales", [](F* f) { f->ApriPanelVenditeDaPrincipale(); }},
        {"sales notes", [](F* f) { f->ApriPanelNoteVenditaDaPrincipale(); }},
        {"customer's sales notes", [](F* f) { f->ApriPanelNoteVenditaDaClienti("1", "Cliente"); }},
        {"receipts", [](F* f) { f->ApriPanelScontriniDaPrincipale(); }},
        {"quotes", [](F* f) { f->ApriPanelPreventiviDaPrincipale(); }},
        {"customer orders", [](F* f) { f->ApriPanelOrdiniClienteDaPrincipale(); }},
        {"supplies", [](F* f) { f->ApriPanelFornitureDaPrincipale(); }},
        {"outgoing documents", [](F* f) { f->ApriPanelUsciteDaPrincipale(); }},
        {"supplier orders", [](F* f) { f->ApriPanelOrdiniFornitoriDaPrincipale(); }},
        {"price labels", [](F* f) { f->ApriPanelStampaEtichetteDaPrincipale(); }},
        {"appointments", [](F* f) { f->ApriPanelAppuntamentiDaPrincipale(); }},
        {"products", [](F* f) { f->ApriPanelMagazzinoDaPrincipale(); }},
        {"products to reorder", [](F* f) { f->ApriPanelProdottiDaOrdinareDaMagazzino(); }},
        {"stock view", [](F* f) { f->ApriPanelVisualizzaListaMagazzinoDaMagazzino(); }},
        {"serial numbers", [](F* f) { f->ApriPanelSerialiMagazzinoDaMagazzino("1"); }},
        {"component chooser", [](F* f) { f->ApriPanelSceltaDipendenzaMagazzinoDaOperazioniMagazzino("1"); }},
    };
    return v;
}
} // namespace

// The home panel and every list show all their buttons whole as they open: none below
// the window's foot, none cut by a column that would have to be scrolled.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniPulsanteSiVedeSenzaScorrere) {
    ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Cliente')"));
    ASSERT_TRUE(m_db->Esegui(
        "INSERT INTO magazzino (id, codice, descrizione) VALUES (1, 'A1', 'Prodotto')"));
    crvFramePrincipale* f = Apri();
    PulsantiVisibiliSenzaScorrere(f, f->m_panelPrincipale, "home panel");
    crvTest::Fotografa("home panel as it opens");
    Chiudi(f);
    for (const crvPanelDaAprire& e : Liste()) {
        f = Apri();
        e.apri(f);
        Attendi();
        ASSERT_NE(f->PanelMostrato(), f->m_panelPrincipale) << e.nome;
        PulsantiVisibiliSenzaScorrere(f, f->PanelMostrato(), e.nome);
        crvTest::Fotografa(wxString(e.nome) + " as it opens");
        Chiudi(f);
    }
}

// The editors of one record on one form show every field whole as they open, the last
// one too: none is cut by the foot of the form's scrolled area.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniCampoDegliEditorSiVedeSenzaScorrere) {
    for (const char* nome : {"customer", "agent", "collaborator", "product"}) {
        crvFramePrincipale* f = Apri();
        EditorDetto(nome).apri(f);
        Attendi();
        wxWindow* p = f->PanelMostrato();
        Disposto(p, nome);
        std::vector<wxTextCtrl*> campi;
        Mostrati(p, campi);
        std::vector<wxCheckBox*> caselle;
        Mostrati(p, caselle);
        std::vector<wxWindow*> nelModulo;
        for (wxWindow* w : campi)
            if (ColonnaDi(w, f))
                nelModulo.push_back(w);
        for (wxWindow* w : caselle)
            if (ColonnaDi(w, f))
                nelModulo.push_back(w);
        ASSERT_GE(nelModulo.size(), 10u) << nome;
        for (wxWindow* w : nelModulo)
            VisibileSenzaScorrere(f, w, wxString(nome) + " field " + w->GetName());
        crvTest::Fotografa(wxString(nome) + " editor as it opens");
        Chiudi(f);
    }
}

// Each chooser in a main window of its own, from its editor: its buttons, Seleziona
// first, what the user came for, in view as the chooser opens.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_OgniSceltaSiRaggiunge) {
    ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Cliente')"));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Fornitore')"));
    ASSERT_TRUE(m_db->Esegui("INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Agente')"));
    for (const crvSceltaDaAprire& s : Scelte()) {
        crvFramePrincipale* f = Apri();
        EditorDetto(s.editor).apri(f);
        Attendi();
        wxWindow* editor = f->PanelMostrato();
        s.apri(f);
        Attendi();
        ASSERT_NE(f->PanelMostrato(), editor) << s.editor << ": no chooser opened";
        wxWindow* p = f->PanelMostrato();
        const wxString nome = wxString("chooser of the ") + s.editor + " " + typeid(*p).name();
        Disposto(p, nome);
        wxWindow* seleziona = p->FindWindow(s.seleziona);
        EXPECT_TRUE(seleziona && seleziona->IsShownOnScreen()) << nome << ": no Seleziona";
        if (seleziona)
            VisibileSenzaScorrere(f, seleziona, nome + " Seleziona");
        PulsantiVisibiliSenzaScorrere(f, p, nome);
        OgniPulsanteRaggiungibile(f, p, nome);
        Chiudi(f);
    }
}

// Every editor's title is centred and whole; so is the heading over the warehouse
// search, on whichever page it stands. Checked by the walk over every page above; here
// the titles themselves are looked for, so that none escapes the walk unseen.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_ITitoliDegliEditorSonoCentratiEInteri) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    const struct {
        const char* editor;
        const char* titolo;
    } casi[] = {{"quote", "Nuovo preventivo"},          {"supply", "Nuova fornitura"},
                {"outgoing document", "Nuova uscita"},  {"sales note", "Nuova nota di vendita"},
                {"customer order", "Nuovo ordine"},    {"invoice", "Nuova fattura"},
                {"delivery note", "Nuovo DDT"},          {"supplier order", "Nuovo ordine"},
                {"FVS", "Nuova fvs"},                     {"pro-forma sale", "Nuova prefattura"}};
    for (const auto& c : casi) {
        crvFramePrincipale* f = Apri();
        EditorDetto(c.editor).apri(f);
        Attendi();
        wxWindow* p = f->PanelMostrato();
        Disposto(p, c.editor);
        wxStaticText* titolo = EtichettaCon(p, c.titolo);
        EXPECT_TRUE(titolo) << c.editor << " shows no title \"" << c.titolo << "\"";
        if (titolo) {
            EXPECT_TRUE(titolo->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) << c.editor;
            const TestoDisegnato d = Disegnato(titolo);
            EXPECT_NEAR(d.testo.x + d.testo.width / 2.0, d.etichetta.x / 2.0, 1.5)
                << c.editor << " title drawn from " << d.testo.x << " in " << d.etichetta.x;
            EXPECT_GE(d.etichetta.y, d.testo.height) << c.editor << " title cut";
            EXPECT_GE(titolo->GetSize().y, titolo->GetTextExtent(c.titolo).y) << c.editor;
        }
        Chiudi(f);
    }
}

// A name longer than the title's room wraps onto a second line and shows whole, "&"
// as stored.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_IlTitoloDelloEstrattoContoSiVedeIntero) {
    const wxString nome = "Bar Centrale di Rossi Giovanni & Figli S.n.c. - Tabacchi";
    ASSERT_TRUE(m_db->Esegui("INSERT INTO clienti (id, ragione_sociale) VALUES (1, ?)", {nome}));
    crvFramePrincipale* f = Apri();
    f->ApriPanelEstrattoContoDaClienti("1", nome);
    Attendi();
    ASSERT_TRUE(f->m_panelEstrattoConto);
    wxWindow* p = f->PanelMostrato();
    Disposto(p, "statement");
    EXPECT_EQ(f->m_panelEstrattoConto->Titolo(), "Estratto conto " + nome);
    wxStaticText* titolo = EtichettaCon(p, "Estratto conto " + nome);
    ASSERT_TRUE(titolo);
    ASSERT_GT(titolo->GetTextExtent("Estratto conto " + nome).x, titolo->GetSize().x)
        << "the name fits on one line: too short to show the fault";
    const TestoDisegnato d = Disegnato(titolo);
    EXPECT_GE(d.righe, 2);
    EXPECT_LE(d.testo.height, d.etichetta.y) << "the title's " << d.righe << " lines are cut";
    wxString mostrato = wxString::FromUTF8(d.mostrato.c_str());
    mostrato.Replace("\n", " ");
    EXPECT_EQ(mostrato, "Estratto conto " + nome);
    MostratiInteri(f, p, "statement");
    Chiudi(f);
}

// The receipt's warehouse search has room for its results, and typing part of a code
// lists the products that have it.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_LaRicercaDelloScontrinoMostraIProdotti) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    ASSERT_TRUE(m_db->Esegui("INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Fornitore')"));
    for (const char* p : {"(1, 'TOV01', 'Tovaglia gialla')", "(2, 'TOV02', 'Tovagliolo')",
                          "(3, 'BIC01', 'Bicchiere')"})
        ASSERT_TRUE(m_db->Esegui(
            wxString("INSERT INTO magazzino (id, codice, descrizione) VALUES ") + p));
    ASSERT_TRUE(m_db->Esegui("UPDATE magazzino SET id_fornitore = 1, a_magazzino = '1'"));
    crvFramePrincipale* f = Apri();
    crvTestDialoghi::Get().Rispondi(wxID_OK); // the register's port cannot be opened
    f->ApriPanelOperazioniScontriniDaScontrini(MODO_NUOVO, "-1");
    Attendi();
    crvPanelOperazioniScontrini* e = f->m_panelOperazioniScontrini;
    ASSERT_TRUE(e);
    vardoGrigliaSelezione* g = e->m_grigliaMagazzino;
    EXPECT_GE(g->GetSize().x, 200);
    EXPECT_GE(g->GetSize().y, 200);
    crvTest::Digita(e->m_filtroCodice, "TOV");
    Attendi();
    ASSERT_EQ(g->GetNumberRows(), 2);
    EXPECT_EQ(g->GetCellValue(0, 1), "TOV01");
    EXPECT_EQ(g->GetCellValue(1, 1), "TOV02");
    // Both rows drawn in the grid's window.
    const wxRect ultima = g->CellToRect(1, 1);
    EXPECT_LE(ultima.GetBottom(), g->GetGridWindow()->GetClientSize().y)
        << "the second product lies below the grid's " << g->GetGridWindow()->GetClientSize().y;
    MostratiInteri(f, e, "receipt after the search");
    Chiudi(f);
}

using crvTest::DentroLaCella;
using crvTest::Inchiostro;
using crvTest::PixelDi;

// A description longer than its column stays in its cell: the empty cell beside it
// ("Unita' misura") shows nothing of it, so it never reads as a unit. Every editor's
// rows grid, a new row typed into as the user does.
TEST_F(crvSchermoPiccoloFiglio, DISABLED_UnaDescrizioneLungaRestaNellaSuaCella) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    const wxString descrizione =
        "Viti acciaio 6x4 (conf. 100) zincate a caldo per lamiera, scatola da cento pezzi";
    int provati = 0;
    const auto prova = [&](crvFramePrincipale* f, const char* nome) {
        crvPanelOperazioniDocumento* editor =
            dynamic_cast<crvPanelOperazioniDocumento*>(f->PanelMostrato());
        ASSERT_TRUE(editor);
        wxGrid* g = editor->m_grigliaRighe;
        ASSERT_TRUE(g && editor->m_pulsanteNuovaRiga);
        crvTest::MostraScheda(g);
        Disposto(editor, nome);
        crvTest::PremiPulsante(editor->m_pulsanteNuovaRiga);
        Attendi();
        const int colonna = crvTest::CercaColonna(g, "Descrizione");
        ASSERT_GE(colonna, 0);
        ASSERT_GT(g->GetNumberRows(), 0);
        const int riga = g->GetNumberRows() - 1;
        crvTest::DigitaInCella(g, riga, colonna, descrizione);
        ASSERT_EQ(g->GetCellValue(riga, colonna), descrizione);
        ASSERT_LT(colonna + 1, g->GetNumberCols());
        // A text of its own beside leaves nothing for the description to run into.
        if (!g->GetCellValue(riga, colonna + 1).empty())
            return;
        ASSERT_GT(g->GetTextExtent(descrizione).x, g->GetColSize(colonna))
            << "the description fits its column: too short to show the fault";
        g->MakeCellVisible(riga, colonna + 1);
        Disposto(editor, nome);
        const wxRect propria = DentroLaCella(g, riga, colonna);
        const wxRect accanto = DentroLaCella(g, riga, colonna + 1);
        ASSERT_TRUE(wxRect(g->GetGridWindow()->GetClientSize()).Contains(accanto))
            << "the cell beside is not in view";
        // Drawn once both cells show their ground, the description's with its text on it.
        const wxColour fondo = g->GetCellBackgroundColour(riga, colonna);
        const wxColour fondoAccanto = g->GetCellBackgroundColour(riga, colonna + 1);
        const auto disegnate = [&] {
            const int area = propria.width * propria.height;
            const int inchiostro = Inchiostro(PixelDi(g->GetGridWindow(), propria), fondo);
            return inchiostro > 0 && inchiostro < area / 2 &&
                   Inchiostro(PixelDi(g->GetGridWindow(), accanto), fondoAccanto) < area / 2;
        };
        const wxLongLong limite = wxGetLocalTimeMillis() + 5000;
        while (!disegnate() && wxGetLocalTimeMillis() < limite)
            Attendi();
        ASSERT_TRUE(disegnate()) << "the cells are never drawn";
        crvTest::Fotografa(wxString("long description in the ") + nome);
        EXPECT_EQ(Inchiostro(PixelDi(g->GetGridWindow(), accanto), fondoAccanto), 0)
            << "the description runs on into \"" << g->GetColLabelValue(colonna + 1) << "\"";
        ++provati;
    };
    for (const crvSchermoDaAprire& e : Editor()) {
        // The sales note takes its rows through a box of its own, never typed in its grid.
        if (e.anagrafica || std::string(e.nome) == "sales note")
            continue;
        SCOPED_TRACE(e.nome);
        crvFramePrincipale* f = Apri();
        e.apri(f);
        Attendi();
        prova(f, e.nome);
        Chiudi(f);
    }
    EXPECT_GE(provati, 5);
}

namespace {
// The most common laptop screen, under a window manager as a desktop shows it.
void InUnoSchermo1366x768(const std::string& figlio) {
    crvTest::InUnoSchermo("crvSchermoPiccoloFiglio.DISABLED_" + figlio, "1366x768");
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

TEST(crvSchermoPiccolo, A1366x768OgniPulsanteSiVedeSenzaScorrere) {
    InUnoSchermo1366x768("OgniPulsanteSiVedeSenzaScorrere");
}

TEST(crvSchermoPiccolo, A1366x768OgniCampoDegliEditorSiVedeSenzaScorrere) {
    InUnoSchermo1366x768("OgniCampoDegliEditorSiVedeSenzaScorrere");
}

TEST(crvSchermoPiccolo, A1366x768OgniSceltaSiRaggiunge) {
    InUnoSchermo1366x768("OgniSceltaSiRaggiunge");
}

TEST(crvSchermoPiccolo, A1366x768ITitoliDegliEditorSonoCentratiEInteri) {
    InUnoSchermo1366x768("ITitoliDegliEditorSonoCentratiEInteri");
}

TEST(crvSchermoPiccolo, A1366x768IlTitoloDelloEstrattoContoSiVedeIntero) {
    InUnoSchermo1366x768("IlTitoloDelloEstrattoContoSiVedeIntero");
}

TEST(crvSchermoPiccolo, A1366x768LaRicercaDelloScontrinoMostraIProdotti) {
    InUnoSchermo1366x768("LaRicercaDelloScontrinoMostraIProdotti");
}

TEST(crvSchermoPiccolo, A1366x768UnaDescrizioneLungaRestaNellaSuaCella) {
    InUnoSchermo1366x768("UnaDescrizioneLungaRestaNellaSuaCella");
}
