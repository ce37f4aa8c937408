#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "accounts/crvDialogAppuntamento.h"
#include "common/crvModi.h"
#include "documents/crvPanelListaDocumenti.h"
#include "documents/sales/RigaNotaVendita.h"
#include "documents/sales/crvDialogQuantitaRiga.h"
#include "documents/sales/crvDialogRigaNotaVendita.h"
#include "warehouse/crvDialogSeriali.h"
#include "documents/sales/crvPortaSeriale.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestSchermo.h"
#include "support/crvTestTastiX.h"
#include <wx/anybutton.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <typeinfo>
#include <vector>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h> // last: Xlib's macros clash with the headers above

namespace {
using F = crvFramePrincipale;

// What the keyboard reaches: fields, boxes, buttons, lists and grids.
bool DaTastiera(wxWindow* w) {
    return dynamic_cast<wxTextCtrl*>(w) || dynamic_cast<wxCheckBox*>(w) ||
           dynamic_cast<wxAnyButton*>(w) || dynamic_cast<wxGrid*>(w) ||
           dynamic_cast<wxChoice*>(w) || dynamic_cast<wxComboBox*>(w) ||
           dynamic_cast<wxSpinCtrl*>(w) || dynamic_cast<wxSpinCtrlDouble*>(w) ||
           dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxListBox*>(w) ||
           dynamic_cast<wxTreeCtrl*>(w);
}

void Raggiungibili(wxWindow* w, std::vector<wxWindow*>& trovati) {
    for (wxWindow* figlio : w->GetChildren()) {
        if (!figlio->IsShownOnScreen() || !figlio->IsEnabled())
            continue;
        if (DaTastiera(figlio)) {
            trovati.push_back(figlio);
            continue; // a grid's own windows are the grid
        }
        if (!dynamic_cast<wxBookCtrlBase*>(figlio))
            Raggiungibili(figlio, trovati);
    }
}

// The control of the list that holds the keyboard's focus, as the toolkit has it (a
// grid's focus is in its own window, a choice's in its button).
wxWindow* Controllo(const std::vector<wxWindow*>& controlli) {
    wxWindow* w = controlli.empty() ? nullptr : wxGetTopLevelParent(controlli[0]);
    if (!w)
        return nullptr;
    GtkWidget* fuoco = gtk_window_get_focus(GTK_WINDOW(w->GetHandle()));
    if (!fuoco)
        return nullptr;
    for (wxWindow* c : controlli)
        if (fuoco == c->GetHandle() || gtk_widget_is_ancestor(fuoco, c->GetHandle()))
            return c;
    return nullptr;
}

// Where the control stands on its screen with every column around it scrolled back to
// its top: a field far down a scrolled form stands below what is above the form.
wxRect Posto(wxWindow* w) {
    wxRect r = w->GetScreenRect();
    for (wxWindow* p = w->GetParent(); p; p = p->GetParent())
        if (wxScrolledWindow* s = dynamic_cast<wxScrolledWindow*>(p)) {
            const wxPoint scorso = s->CalcUnscrolledPosition(wxPoint(0, 0));
            r.Offset(scorso);
        }
    return r;
}

wxString Nome(wxWindow* w) {
    if (!w)
        return "(outside the page)";
    wxString n = typeid(*w).name();
    if (wxTextCtrl* t = dynamic_cast<wxTextCtrl*>(w))
        n += " \"" + t->GetValue() + "\"";
    else if (!w->GetLabel().empty())
        n += " \"" + w->GetLabel() + "\"";
    const wxRect r = Posto(w);
    return n + wxString::Format(" id %d at %d,%d", w->GetId(), r.x, r.y);
}

// Shift+Tab as the keyboard gives it.
void TabIndietro() {
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const KeyCode maiuscolo = XKeysymToKeycode(d, XK_Shift_L);
    const KeyCode tab = XKeysymToKeycode(d, XK_Tab);
    XTestFakeKeyEvent(d, maiuscolo, True, CurrentTime);
    XTestFakeKeyEvent(d, tab, True, CurrentTime);
    XTestFakeKeyEvent(d, tab, False, CurrentTime);
    XTestFakeKeyEvent(d, maiuscolo, False, CurrentTime);
    XSync(d, False);
}

GtkWidget* Fuoco(wxWindow* w) {
    return gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(w)->GetHandle()));
}

// Where the focus goes from `da` with the key: the control of the page it lands on,
// or nothing when it leaves the page. A control made of parts (a choice's field and
// its button) takes the key once for each part.
wxWindow* Dopo(wxWindow* da, const std::vector<wxWindow*>& controlli, bool indietro) {
    da->SetFocus();
    crvTest::GiroDelCiclo();
    EXPECT_EQ(Controllo(controlli), da) << Nome(da) << " takes no focus";
    for (int parte = 0; parte < 3 && Controllo(controlli) == da; ++parte) {
        GtkWidget* prima = Fuoco(da);
        if (indietro)
            TabIndietro();
        else
            crvTest::Raffica("\t");
        const wxLongLong limite = wxGetLocalTimeMillis() + 3000;
        while (Fuoco(da) == prima && wxGetLocalTimeMillis() < limite) {
            crvTest::GiroDelCiclo();
            wxMilliSleep(5);
        }
        crvTest::GiroDelCiclo();
        if (Fuoco(da) == prima)
            break; // the key stays where it is
    }
    return Controllo(controlli);
}

int s_falliti = 0;

// What stands for `w` beside `altro`: the outermost scrolled column that holds `w` and
// not `altro`, or `w` itself. A form's field that the column has to be scrolled to
// stands, beside what is outside the form, where the form does.
wxWindow* Rappresentante(wxWindow* w, wxWindow* altro) {
    wxWindow* r = w;
    for (wxWindow* p = w->GetParent(); p; p = p->GetParent()) {
        bool contiene = false;
        for (wxWindow* a = altro; a && !contiene; a = a->GetParent())
            contiene = a == p;
        if (contiene)
            break;
        if (dynamic_cast<wxScrolledWindow*>(p))
            r = p;
    }
    return r;
}

// `b` stands after `a` as the eye reads the page: further right on the same row, on a
// row below, or in a column of its own to the right.
bool StaDopo(const wxRect& a, const wxRect& b) {
    const int margine = 2;
    if (b.x >= a.GetRight() - margine)
        return true;
    const bool stessaRiga = b.y < a.GetBottom() - margine && a.y < b.GetBottom() - margine;
    if (stessaRiga)
        return b.x > a.x;
    return b.y >= a.GetBottom() - margine;
}

// Tab from each control of the page goes to the one that stands next, Shift+Tab from
// it comes back, and the walk from the first reaches every one. A grid keeps Tab for
// its cells: its place in the walk is the one Shift+Tab from the next control gives.
void TabNellOrdine(wxTopLevelWindow* finestra, wxWindow* pagina, const wxString& nome) {
    crvTest::Attendi();
    std::vector<wxWindow*> controlli;
    Raggiungibili(pagina, controlli);
    ASSERT_FALSE(controlli.empty()) << nome;
    std::map<wxWindow*, wxWindow*> avanti, indietro;
    for (wxWindow* c : controlli) {
        if (dynamic_cast<wxGrid*>(c))
            continue;
        avanti[c] = Dopo(c, controlli, false);
        indietro[c] = Dopo(c, controlli, true);
    }
    // The control that stands first, before every other (the left column's top where
    // there are columns): Tab from the last one comes back to it where the page is the
    // whole window.
    auto prima = [&](wxWindow* a, wxWindow* b) {
        return StaDopo(Posto(Rappresentante(a, b)), Posto(Rappresentante(b, a)));
    };
    std::set<wxWindow*> primi;
    for (wxWindow* c : controlli) {
        bool davanti = true;
        for (wxWindow* x : controlli)
            davanti = davanti && (x == c || prima(c, x));
        if (davanti)
            primi.insert(c);
    }
    // Once round, from the last back to the first.
    bool giro = false;
    auto daCapo = [&](wxWindow* a, wxWindow* b) {
        if (giro || !primi.count(b) || prima(a, b))
            return false;
        giro = true;
        return true;
    };
    // The walk's steps.
    std::map<wxWindow*, wxWindow*> passo;
    std::map<wxWindow*, int> arrivi;
    for (wxWindow* c : controlli) {
        if (dynamic_cast<wxGrid*>(c))
            continue;
        wxWindow* n = avanti[c];
        if (n && n != c && !daCapo(c, n)) {
            passo[c] = n;
            ++arrivi[n];
            if (!dynamic_cast<wxGrid*>(n)) {
                EXPECT_EQ(indietro[n], c) << nome << ": Tab goes from " << Nome(c) << " to "
                                          << Nome(n) << ", Shift+Tab back to " << Nome(indietro[n]);
            }
        }
        if (wxWindow* p = indietro[c])
            if (dynamic_cast<wxGrid*>(p) && !daCapo(p, c)) {
                EXPECT_EQ(passo.count(p) ? passo[p] : c, c)
                    << nome << ": two controls after " << Nome(p);
                passo[p] = c;
                ++arrivi[c];
            }
    }
    for (const auto& s : passo)
        EXPECT_TRUE(prima(s.first, s.second))
            << nome << ": Tab goes from " << Nome(s.first) << " to " << Nome(s.second)
            << ", which stands before it";
    // One first control; from it the walk reaches every one, each once.
    std::vector<wxWindow*> inizi;
    for (wxWindow* c : controlli)
        if (!arrivi.count(c))
            inizi.push_back(c);
    wxString cammino;
    std::set<wxWindow*> visti;
    for (wxWindow* inizio : inizi) {
        cammino += "\n  from " + Nome(inizio) + ":";
        for (wxWindow* c = inizio; c && !visti.count(c); c = passo.count(c) ? passo[c] : nullptr) {
            visti.insert(c);
            cammino += "\n    " + Nome(c);
        }
    }
    EXPECT_EQ(inizi.size(), 1u) << nome << ": the walk starts at " << inizi.size() << " controls"
                                << cammino;
    EXPECT_EQ(visti.size(), controlli.size())
        << nome << ": Tab reaches " << visti.size() << " of the page's " << controlli.size()
        << " controls" << cammino;
    const int falliti =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    if (falliti != s_falliti) {
        s_falliti = falliti;
        std::printf("%s: Tab order%s\n", static_cast<const char*>(nome.utf8_str()),
                    static_cast<const char*>(cammino.utf8_str()));
        crvTest::Fotografa(nome);
    }
    (void)finestra;
}

class crvOrdineTabFiglio : public crvTestSchermoFiglio {
protected:
    // Every page of the screen each opens, as the user brings it to the front.
    void OgniPagina(const std::vector<crvSchermoDaAprire>& schermi) {
        for (const crvSchermoDaAprire& s : schermi) {
            F* f = Apri();
            crvTest::TastieraX tastiera(f);
            ASSERT_TRUE(tastiera.Presa());
            s.apri(f);
            crvTest::Attendi();
            wxWindow* p = f->PanelMostrato();
            ASSERT_NE(p, static_cast<wxWindow*>(f->m_panelPrincipale)) << s.nome;
            std::vector<wxBookCtrlBase*> schede;
            std::function<void(wxWindow*)> cerca = [&](wxWindow* w) {
                for (wxWindow* figlio : w->GetChildren()) {
                    if (wxBookCtrlBase* b = dynamic_cast<wxBookCtrlBase*>(figlio))
                        schede.push_back(b);
                    cerca(figlio);
                }
            };
            cerca(p);
            if (schede.empty())
                TabNellOrdine(f, p, s.nome);
            for (wxBookCtrlBase* libro : schede)
                for (size_t i = 0; i < libro->GetPageCount(); ++i) {
                    libro->SetSelection(i);
                    crvTest::Attendi();
                    TabNellOrdine(f, libro->GetPage(i),
                                  wxString(s.nome) + " page \"" + libro->GetPageText(i) + "\"");
                }
            Chiudi(f);
        }
    }
};

// The editors of one side of the shared list.
std::vector<crvSchermoDaAprire> Editori(bool anagrafiche) {
    std::vector<crvSchermoDaAprire> v;
    for (const crvSchermoDaAprire& e : crvTest::Editori())
        if (e.anagrafica == anagrafiche)
            v.push_back(e);
    return v;
}
} // namespace

TEST_F(crvOrdineTabFiglio, DISABLED_NegliEditorDeiDocumenti) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    OgniPagina(Editori(false));
}

TEST_F(crvOrdineTabFiglio, DISABLED_NegliEditorDelleAnagrafiche) {
    OgniPagina(Editori(true));
}

// The screens with fields that are neither a document nor a registry: the stock load,
// the commissions, the statement and a schedule.
TEST_F(crvOrdineTabFiglio, DISABLED_NegliAltriSchermi) {
    for (const char* sql :
         {"INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Rossi')",
          "INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Verdi')",
          "INSERT INTO magazzino (id, codice, descrizione) VALUES (1, 'A1', 'Vite')"})
        ASSERT_TRUE(m_db->Esegui(sql));
    OgniPagina({
        {"stock load", [](F* f) { f->ApriPanelCaricoScaricoDaMagazzino(1); }},
        {"commissions", [](F* f) { f->ApriPanelProvvigioniAgentiDaAgenti("1", "Verdi"); }},
        {"statement", [](F* f) { f->ApriPanelEstrattoContoDaClienti("1", "Rossi"); }},
        {"invoice schedule", [](F* f) { f->ApriPanelScadenziarioDaFatture(); }},
    });
}

// The lists with a totals bar under the grid, with a row to show, the totals hidden and
// shown.
TEST_F(crvOrdineTabFiglio, DISABLED_NelleListe) {
    for (const char* sql :
         {"INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Rossi')",
          "INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Bianchi')",
          "INSERT INTO fatture (numero, anno, id_cliente, data, totale_ic, importo_saldato) "
          "VALUES (1, strftime('%Y','now'), 1, date('now'), 10, 0)",
          "INSERT INTO vendite (numero, anno, id_cliente, data, totale_ic, importo_saldato) "
          "VALUES (1, strftime('%Y','now'), 1, date('now'), 10, 0)",
          "INSERT INTO forniture (numero, anno, id_fornitore, data, totale_ic) "
          "VALUES (1, strftime('%Y','now'), 1, date('now'), 10)",
          "INSERT INTO uscite (numero, anno, id_fornitore, data, totale_ic, importo_saldato) "
          "VALUES (1, strftime('%Y','now'), 1, date('now'), 10, 0)"})
        ASSERT_TRUE(m_db->Esegui(sql));
    std::vector<crvSchermoDaAprire> liste;
    for (const auto& l : std::vector<std::pair<const char*, int>>{
             {"invoices", crvPanelPrincipale::ID_FATTURE},
             {"pro-forma sales", crvPanelPrincipale::ID_VENDITE},
             {"supplies", crvPanelPrincipale::ID_FORNITURE},
             {"outgoing documents", crvPanelPrincipale::ID_USCITE}}) {
        for (bool totali : {false, true})
            liste.push_back({l.first, [id = l.second, totali](F* f) {
                                 crvTest::PremiPulsante(dynamic_cast<wxAnyButton*>(
                                     f->m_panelPrincipale->FindWindow(id)));
                                 crvTest::Attendi();
                                 auto* lista =
                                     dynamic_cast<crvPanelListaDocumenti*>(f->PanelMostrato());
                                 ASSERT_TRUE(lista);
                                 if (totali)
                                     crvTest::PremiPulsante(lista->PulsanteMostraTotali());
                             }});
    }
    OgniPagina(liste);
}

TEST(crvOrdineTab, A1366x768NelleListe) {
    crvTest::InUnoSchermo("crvOrdineTabFiglio.DISABLED_NelleListe", "1366x768");
}

TEST(crvOrdineTab, A1366x768NegliAltriSchermi) {
    crvTest::InUnoSchermo("crvOrdineTabFiglio.DISABLED_NegliAltriSchermi", "1366x768");
}

// Each dialog as it stands when the program shows it.
TEST_F(crvOrdineTabFiglio, DISABLED_NeiDialoghi) {
    crvPortaSeriale::ImpostaDispositivo(2, Percorso("nessuna-porta").ToStdString());
    const struct {
        const char* nome;
        std::function<wxDialog*(F*)> crea;
    } dialoghi[] = {
        {"appointment",
         [](F*) {
             return new crvDialogAppuntamento(nullptr, wxArrayString(1, "Bianchi"),
                                              wxArrayString(1, "1"));
         }},
        {"serial numbers", [](F* f) { return new crvDialogSeriali(f, "", ""); }},
        {"sales note row",
         [this](F* f) { return new crvDialogRigaNotaVendita(f, m_db.get(), RigaNotaVendita()); }},
        {"receipt quantity",
         [this](F* f) {
             crvTestDialoghi::Get().Rispondi(wxID_OK); // the register's port
             f->ApriPanelOperazioniScontriniDaScontrini(MODO_NUOVO, "-1");
             crvTest::Attendi();
             return new crvDialogQuantitaRiga(f, m_db.get(), f->m_panelOperazioniScontrini);
         }},
    };
    for (const auto& d : dialoghi) {
        F* f = Apri();
        wxDialog* dialogo = d.crea(f);
        dialogo->Show();
        crvTest::Attendi();
        {
            crvTest::TastieraX tastiera(dialogo);
            ASSERT_TRUE(tastiera.Presa()) << d.nome;
            TabNellOrdine(dialogo, dialogo, d.nome);
        }
        dialogo->Destroy();
        crvTest::SvuotaEventi();
        Chiudi(f);
    }
}

TEST(crvOrdineTab, A1366x768NeiDialoghi) {
    crvTest::InUnoSchermo("crvOrdineTabFiglio.DISABLED_NeiDialoghi", "1366x768");
}

TEST(crvOrdineTab, A1366x768NegliEditorDeiDocumenti) {
    crvTest::InUnoSchermo("crvOrdineTabFiglio.DISABLED_NegliEditorDeiDocumenti", "1366x768");
}

TEST(crvOrdineTab, A1366x768NegliEditorDelleAnagrafiche) {
    crvTest::InUnoSchermo("crvOrdineTabFiglio.DISABLED_NegliEditorDelleAnagrafiche", "1366x768");
}

// A registry editor opens with the keyboard in its code field, new, to change or to
// view: what the user types first goes into the code, and Tab starts from there.
TEST_F(crvOrdineTabFiglio, DISABLED_GliEditorDelleAnagraficheApronoSulCodice) {
    for (const char* sql :
         {"INSERT INTO clienti (id, ragione_sociale) VALUES (1, 'Rossi')",
          "INSERT INTO fornitori (id, ragione_sociale) VALUES (1, 'Neri')",
          "INSERT INTO agenti (id, ragione_sociale) VALUES (1, 'Verdi')",
          "INSERT INTO collaboratori (id, ragione_sociale) VALUES (1, 'Bianchi')"})
        ASSERT_TRUE(m_db->Esegui(sql));
    const struct {
        const char* nome;
        std::function<void(F*, int, long)> apri;
    } editori[] = {
        {"customer", [](F* f, int m, long id) { f->ApriPanelOperazioniClientiDaClienti(m, id); }},
        {"supplier",
         [](F* f, int m, long id) { f->ApriPanelOperazioniFornitoriDaFornitori(m, id); }},
        {"agent", [](F* f, int m, long id) { f->ApriPanelOperazioniAgentiDaAgenti(m, id); }},
        {"collaborator",
         [](F* f, int m, long id) { f->ApriPanelOperazioniCollaboratoriDaCollaboratori(m, id); }},
    };
    for (const auto& e : editori)
        for (int modo : {MODO_NUOVO, MODO_MODIFICA, MODO_VISUALIZZA}) {
            F* f = Apri();
            crvTest::TastieraX tastiera(f);
            ASSERT_TRUE(tastiera.Presa());
            e.apri(f, modo, modo == MODO_NUOVO ? -1 : 1);
            crvTest::Attendi();
            wxTextCtrl* codice = dynamic_cast<wxTextCtrl*>(f->PanelMostrato()->FindWindow(0));
            ASSERT_NE(codice, nullptr) << e.nome;
            std::vector<wxWindow*> campi;
            Raggiungibili(f->PanelMostrato(), campi);
            EXPECT_EQ(Controllo(campi), codice)
                << e.nome << " in mode " << modo << " opens with the focus on "
                << Nome(Controllo(campi));
            if (modo == MODO_NUOVO) {
                codice->ChangeValue("");
                crvTest::Raffica("7");
                crvTest::Attendi();
                EXPECT_EQ(codice->GetValue(), "7") << e.nome;
            }
            Chiudi(f);
        }
}

TEST(crvOrdineTab, A1366x768GliEditorDelleAnagraficheApronoSulCodice) {
    crvTest::InUnoSchermo("crvOrdineTabFiglio.DISABLED_GliEditorDelleAnagraficheApronoSulCodice",
                          "1366x768");
}
