// Start-up under a window manager: the main window is on screen first, and every box of
// the start-up comes up in front of it, as its child, and stays there.
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "db/crvDatabase.h"
#include "db/crvSchemaVersione40.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvProcessoProva.h"
#include "db/crvSchema.h"
#include <gtest/gtest.h>
#include <wx/anybutton.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/progdlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <chrono>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <gtk/gtk.h>
#include <gdk/gdk.h>
#include <X11/Xlib.h> // last: its macros (Bool, Status, None) would clash with the others

namespace {
using Orologio = std::chrono::steady_clock;

// A top-level window as the window manager lists it.
struct crvFinestraX {
    unsigned long id = 0;
    std::string titolo;
    unsigned long transitoriaPer = 0; // WM_TRANSIENT_FOR: the window it belongs to
};
using crvPila = std::vector<crvFinestraX>; // bottom to top

std::string Xprop(const std::vector<std::string>& argomenti) {
    std::vector<std::string> argv = {"xprop"};
    argv.insert(argv.end(), argomenti.begin(), argomenti.end());
    std::string uscita;
    crvProcessoProva::Esegui(argv, &uscita);
    return uscita;
}

// The window ids after "#" in a line of xprop.
std::vector<unsigned long> Identificativi(const std::string& riga) {
    std::vector<unsigned long> id;
    const size_t cancelletto = riga.find('#');
    if (cancelletto == std::string::npos)
        return id;
    std::stringstream resto(riga.substr(cancelletto + 1));
    std::string voce;
    while (std::getline(resto, voce, ','))
        if (voce.find("0x") != std::string::npos)
            id.push_back(std::stoul(voce, nullptr, 16));
    return id;
}

// The manager's stacking list with each window's title, read as any X client reads it.
crvPila LeggiPila() {
    crvPila pila;
    for (unsigned long id : Identificativi(Xprop({"-root", "_NET_CLIENT_LIST_STACKING"}))) {
        crvFinestraX f;
        f.id = id;
        char testo[32];
        std::snprintf(testo, sizeof testo, "0x%lx", id);
        std::stringstream righe(Xprop({"-id", testo, "_NET_WM_NAME", "WM_TRANSIENT_FOR"}));
        std::string riga;
        while (std::getline(righe, riga)) {
            if (riga.rfind("_NET_WM_NAME", 0) == 0) {
                const size_t a = riga.find('"'), b = riga.rfind('"');
                if (a != std::string::npos && b > a)
                    f.titolo = riga.substr(a + 1, b - a - 1);
            } else if (riga.rfind("WM_TRANSIENT_FOR", 0) == 0) {
                auto per = Identificativi(riga);
                if (!per.empty())
                    f.transitoriaPer = per[0];
            }
        }
        pila.push_back(f);
    }
    return pila;
}

int Posizione(const crvPila& pila, const std::string& titolo) {
    for (size_t i = 0; i < pila.size(); ++i)
        if (pila[i].titolo == titolo)
            return int(i);
    return -1;
}

std::string Descrivi(const crvPila& pila) {
    std::string testo = "bottom to top:";
    for (const crvFinestraX& f : pila)
        testo += " \"" + f.titolo + "\"";
    return testo;
}

// Asks the manager to bring the window forward as a click on it in a task bar does.
void Attiva(unsigned long finestra) {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return;
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = finestra;
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2; // from a pager: the user asked for it
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XSync(d, False);
    XCloseDisplay(d);
}

// What the user sees while a start-up box is up.
struct crvFotografia {
    std::string titolo;      // the box's
    std::string principale;  // the main window's
    crvPila pila;            // when the manager first listed the box
    crvPila dopoAttivazione; // after the main window was brought forward
    bool panelPrincipale = false; // the home panel on screen in the main window
};

// How a box that comes up is answered.
struct crvRisposta {
    std::string titolo;
    int id;              // wxID_OK, wxID_CANCEL
    wxString percorso;   // for the file dialog
};

// Lets the start-up's boxes come up for real, waits until the window manager lists each
// one, notes the stacking and answers it. A timer of the main loop runs it, also inside
// the modal loops and in the progress dialog's redraws.
class crvOsservatore : public wxTimer, public wxModalDialogHook {
public:
    explicit crvOsservatore(std::deque<crvRisposta> risposte) : m_risposte(std::move(risposte)) {}

    void Avvia() {
        Register();
        m_registrato = true;
        Start(1);
    }
    void Ferma() {
        Stop();
        if (m_registrato)
            Unregister();
        m_registrato = false;
    }

    std::vector<crvFotografia> fotografie;
    std::vector<std::string> inattesi;
    size_t RisposteRimaste() const { return m_risposte.size(); }

protected:
    int Enter(wxDialog* dialogo) override {
        m_modale = dialogo;
        // GTK's file chooser carries the message as its title.
        auto* file = dynamic_cast<wxFileDialogBase*>(dialogo);
        m_titolo = (file ? file->GetMessage() : dialogo->GetTitle()).utf8_string();
        m_fotografata = false;
        m_rispostaPronta = false;
        m_risposto = false;
        return wxID_NONE; // shown for real
    }
    void Exit(wxDialog*) override { m_modale = nullptr; }

    void Notify() override {
        if (m_occupato)
            return;
        m_occupato = true;
        Osserva();
        m_occupato = false;
    }

private:
    void Osserva() {
        wxGenericProgressDialog* progresso = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* p = dynamic_cast<wxGenericProgressDialog*>(w); p && p->IsShown())
                progresso = p;
        if (!m_modale && progresso != m_progresso) {
            m_progresso = progresso;
            if (progresso)
                Fotografa(progresso->GetTitle().utf8_string());
        }
        if (!m_modale)
            return;
        if (!m_fotografata) {
            m_fotografata = true;
            Fotografa(m_titolo);
        }
        Rispondi();
    }

    void Fotografa(const std::string& titolo) {
        crvFotografia f;
        f.titolo = titolo;
        auto* frame = dynamic_cast<crvFramePrincipale*>(wxTheApp->GetTopWindow());
        if (frame)
            f.principale = frame->GetTitle().utf8_string();
        f.panelPrincipale = frame && frame->m_panelPrincipale &&
                            frame->m_panelPrincipale->IsShownOnScreen();
        gdk_display_flush(gdk_display_get_default());
        const auto fine = Orologio::now() + std::chrono::seconds(20);
        while (Orologio::now() < fine) {
            f.pila = LeggiPila();
            if (Posizione(f.pila, titolo) >= 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The user clicks the main window: the box must stay in front of it.
        const int principale = frame ? Posizione(f.pila, f.principale) : -1;
        if (principale >= 0 && Posizione(f.pila, titolo) >= 0) {
            Attiva(f.pila[size_t(principale)].id);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            f.dopoAttivazione = LeggiPila();
        }
        fotografie.push_back(f);
    }

    void Rispondi() {
        if (m_risposto)
            return; // the modal loop ends at its next round
        wxDialog* dialogo = m_modale;
        GtkWidget* widget = dialogo->GetHandle();
        if (!widget || !GTK_IS_DIALOG(widget))
            return; // not built yet: the next round
        if (m_risposte.empty() || m_risposte.front().titolo != m_titolo) {
            inattesi.push_back(m_titolo);
            m_risposto = true;
            gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
            return;
        }
        const crvRisposta& r = m_risposte.front();
        auto* file = dynamic_cast<wxFileDialog*>(dialogo);
        if (file && !r.percorso.empty()) {
            if (!m_rispostaPronta) {
                file->SetPath(r.percorso);
                m_rispostaPronta = true;
            }
            if (file->GetPath() != r.percorso)
                return; // GTK's chooser takes the folder change asynchronously
        }
        gint risposta = GTK_RESPONSE_CANCEL;
        if (r.id == wxID_OK)
            risposta = file ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_OK;
        m_risposte.pop_front();
        m_risposto = true;
        gtk_dialog_response(GTK_DIALOG(widget), risposta);
    }

    std::deque<crvRisposta> m_risposte;
    wxDialog* m_modale = nullptr;
    std::string m_titolo;
    bool m_fotografata = false;
    bool m_rispostaPronta = false;
    bool m_risposto = false;
    bool m_occupato = false;
    bool m_registrato = false;
    wxGenericProgressDialog* m_progresso = nullptr;
};

// A window manager on the test process's own X server, for the whole suite.
std::unique_ptr<crvProcessoProva>& GestoreFinestre() {
    static std::unique_ptr<crvProcessoProva> gestore;
    return gestore;
}

bool AvviaGestoreFinestre() {
    if (GestoreFinestre())
        return true;
    GestoreFinestre() = std::make_unique<crvProcessoProva>(
        std::vector<std::string>{"openbox", "--sm-disable"});
    if (!GestoreFinestre()->Avviato())
        return false;
    const auto fine = Orologio::now() + std::chrono::seconds(30);
    while (Orologio::now() < fine) {
        if (!Identificativi(Xprop({"-root", "_NET_SUPPORTING_WM_CHECK"})).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class crvAvvioFinestreFiglio : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        ASSERT_TRUE(AvviaGestoreFinestre()) << "openbox did not start (tools/setup-debian.sh)";
        // The boxes come up for real and this test answers them.
        crvTestDialoghi::Get().Unregister();
    }
    void TearDown() override {
        if (m_osservatore)
            m_osservatore->Ferma();
        if (m_frame) {
            m_frame->m_modificato = false;
            m_frame->Destroy();
        }
        crvTest::SvuotaEventi();
        crvTestDialoghi::Get().Register();
        crvTestAmbiente::TearDown();
    }

    void Ricorda(const wxString& percorso) {
        wxGetApp().GetConfig()->Write("path_ultimo_db", percorso);
    }
    bool Chiave(wxString& valore) {
        return wxGetApp().GetConfig()->Read("path_ultimo_db", &valore);
    }
    bool Aperto() { return m_frame && m_frame->m_db && m_frame->m_db->IsAperto(); }

    // The program's start-up, with these answers to its boxes.
    void Avvia(std::deque<crvRisposta> risposte) {
        m_osservatore = std::make_unique<crvOsservatore>(std::move(risposte));
        m_osservatore->Avvia();
        EXPECT_TRUE(wxGetApp().crvApp::OnInit());
        m_frame = dynamic_cast<crvFramePrincipale*>(wxGetApp().GetTopWindow());
        m_osservatore->Ferma();
        EXPECT_EQ(m_osservatore->RisposteRimaste(), 0u) << "a box expected did not come up";
        EXPECT_TRUE(m_osservatore->inattesi.empty())
            << "unexpected box: " << m_osservatore->inattesi.front();
    }

    // Each box, in the order they came, stood in front of the main window as its child
    // while the home panel was on screen, and stayed in front when the main window was
    // brought forward.
    void ControllaDavanti(const std::vector<std::string>& titoli) {
        const auto& fotografie = m_osservatore->fotografie;
        ASSERT_EQ(fotografie.size(), titoli.size());
        for (size_t i = 0; i < titoli.size(); ++i) {
            const crvFotografia& f = fotografie[i];
            SCOPED_TRACE(f.titolo);
            EXPECT_EQ(f.titolo, titoli[i]);
            ASSERT_FALSE(f.principale.empty()) << "no main window";
            EXPECT_TRUE(f.panelPrincipale) << "the home panel was not on screen";
            const int box = Posizione(f.pila, f.titolo);
            const int principale = Posizione(f.pila, f.principale);
            ASSERT_GE(box, 0) << "the manager never listed the box; " << Descrivi(f.pila);
            ASSERT_GE(principale, 0) << "the main window was not on screen; " << Descrivi(f.pila);
            EXPECT_GT(box, principale) << Descrivi(f.pila);
            EXPECT_EQ(f.pila[size_t(box)].transitoriaPer, f.pila[size_t(principale)].id)
                << "the box does not belong to the main window";
            EXPECT_GT(Posizione(f.dopoAttivazione, f.titolo),
                      Posizione(f.dopoAttivazione, f.principale))
                << "brought forward, the main window hid the box; " << Descrivi(f.dopoAttivazione);
        }
    }

    wxWeakRef<crvFramePrincipale> m_frame;
    std::unique_ptr<crvOsservatore> m_osservatore;
};
} // namespace

TEST_F(crvAvvioFinestreFiglio, DISABLED_PrimoAvvio) {
    const wxString percorso = Percorso("ditta.crv");
    Avvia({{"Scelta DB", wxID_OK, percorso}});
    ControllaDavanti({"Scelta DB"});
    EXPECT_TRUE(Aperto());
    wxString ricordato;
    EXPECT_TRUE(Chiave(ricordato));
    EXPECT_EQ(ricordato, percorso);
}

TEST_F(crvAvvioFinestreFiglio, DISABLED_PrimoAvvioAnnullato) {
    Avvia({{"Scelta DB", wxID_CANCEL, wxString()}});
    ControllaDavanti({"Scelta DB"});
    crvTest::SvuotaEventi();
    EXPECT_FALSE(m_frame) << "cancelled on a first start, the program ends";
    wxString ricordato;
    EXPECT_FALSE(Chiave(ricordato));
}

TEST_F(crvAvvioFinestreFiglio, DISABLED_FileRicordatoRifiutatoPoiAnnullato) {
    const wxString percorso = Percorso("clienti.crv");
    wxFFile(percorso, "w").Write("Elenco clienti\nRossi;Milano\n");
    Ricorda(percorso);
    Avvia({{"Errore file", wxID_OK, wxString()}, {"Scelta DB", wxID_CANCEL, wxString()}});
    ControllaDavanti({"Errore file", "Scelta DB"});
    crvTest::SvuotaEventi();
    // Left without a database: the window stays and a panel says so, in front of it too.
    ASSERT_TRUE(m_frame);
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_FALSE(Aperto());
    wxAnyButton* fatture = wxDynamicCast(
        m_frame->m_panelPrincipale->FindWindow(crvPanelPrincipale::ID_FATTURE), wxAnyButton);
    ASSERT_TRUE(fatture);
    m_osservatore = std::make_unique<crvOsservatore>(
        std::deque<crvRisposta>{{"Errore db", wxID_OK, wxString()}});
    m_osservatore->Avvia();
    crvTest::PremiPulsante(fatture);
    crvTest::SvuotaEventi();
    m_osservatore->Ferma();
    EXPECT_TRUE(m_osservatore->inattesi.empty()) << m_osservatore->inattesi.front();
    EXPECT_EQ(m_osservatore->RisposteRimaste(), 0u);
    ASSERT_EQ(m_osservatore->fotografie.size(), 1u);
    const crvFotografia& f = m_osservatore->fotografie[0];
    const int box = Posizione(f.pila, f.titolo), principale = Posizione(f.pila, f.principale);
    ASSERT_GE(box, 0) << Descrivi(f.pila);
    ASSERT_GE(principale, 0) << Descrivi(f.pila);
    EXPECT_GT(box, principale) << Descrivi(f.pila);
    EXPECT_EQ(f.pila[size_t(box)].transitoriaPer, f.pila[size_t(principale)].id);
}

TEST_F(crvAvvioFinestreFiglio, DISABLED_AggiornamentoDiUnFileVecchio) {
    const wxString percorso = Percorso("vecchio.crv");
    {
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        ASSERT_TRUE(crvSchemaVersione40::Crea(db)) << db.UltimoErrore();
    }
    Ricorda(percorso);
    Avvia({});
    ControllaDavanti({"Aggiornamento DB"});
    EXPECT_TRUE(Aperto());
    EXPECT_EQ(m_frame->m_versioneDb, crvSchema::VERSIONE);
}

// Each case in a process of its own X server with openbox running on it.
TEST(crvAvvioFinestre, UnderAWindowManagerTheStartUpBoxesStayInFrontOfTheMainWindow) {
    crvProcessoProva processo({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                               "--gtest_filter=crvAvvioFinestreFiglio.DISABLED_*"},
                              {{"CORVANE_TEST_DISPLAY", ""}});
    ASSERT_TRUE(processo.Avviato());
    processo.Ingresso(std::string());
    const int codice = processo.Attendi(240000);
    EXPECT_EQ(codice, 0) << processo.Uscita();
    EXPECT_NE(processo.Uscita().find("[  PASSED  ] 4 tests"), std::string::npos)
        << processo.Uscita();
}
