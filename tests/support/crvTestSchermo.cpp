/*
 * Runs window tests on a real X screen of a chosen size, in a child process, and gives them the
 * means to wait until the desktop settles. InUnoSchermo starts the test binary again with the
 * screen named in the environment; in that child, the fixture's SetUp checks the screen and the
 * window manager, then creates the database. Apri lends that database to a main window and waits
 * until it is maximised and still, and Chiudi detaches it before destroying the window.
 * AttendiDisposta polls the GTK widget tree, while Fotografa copies the X root window to a PNG.
 */
#include "support/crvTestSchermo.h"
#include "app/crvFramePrincipale.h"
#include "common/crvModi.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestEventi.h"
#include "support/crvTestGestoreFinestre.h"
#include "support/crvTestTastiX.h"
#include "warehouse/crvProcessoProva.h"
#include <cstdlib>
#include <typeinfo>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/image.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h> // last: Xlib's macros (Bool, Status, None) clash with the headers above

namespace crvTest {

void InUnoSchermo(const std::string& prova, const std::string& schermo) {
    // The link /proc/self/exe leads back to the test binary itself. GoogleTest skips a test with
    // the DISABLED_ prefix even when the filter names it, hence the extra flag.
    crvProcessoProva processo(
        {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + prova},
        {{"CORVANE_TEST_SCHERMO", schermo},
         {"CORVANE_TEST_DISPLAY", ""},
         {"CORVANE_TEST_GESTORE_FINESTRE", "openbox"}});
    ASSERT_TRUE(processo.Avviato());
    processo.Ingresso(std::string());
    const int codice = processo.Attendi(240000);
    EXPECT_EQ(codice, 0) << processo.Uscita();
    // Exit code 0 is not proof enough: a filter that matches nothing, or a test that skips itself,
    // can also end with 0, but then the summary counts 0 passed tests.
    EXPECT_NE(processo.Uscita().find("[  PASSED  ] 1 test"), std::string::npos)
        << processo.Uscita();
}

void Attendi() {
    for (int i = 0; i < 5; ++i) {
        SvuotaEventi();
        wxYield();
    }
    // The toolkit lays its widgets out and draws them on its frame clock: some time
    // must pass with the loop turning.
    const wxLongLong fine = wxGetLocalTimeMillis() + 150;
    while (wxGetLocalTimeMillis() < fine) {
        GiroDelCiclo();
        wxMilliSleep(10);
    }
}

namespace {
// The first window shown inside `w` (itself included) that the toolkit has not yet
// mapped or given the size the program set, or nullptr.
wxWindow* NonDisposta(wxWindow* w) {
    // A hidden window is passed over together with its children, as it is not expected to be
    // mapped.
    if (!w->IsShown())
        return nullptr;
    GtkWidget* g = w->GetHandle();
    // A window is tested before its children, so the result is the outermost one still waiting on
    // its branch.
    if (!g || !gtk_widget_get_mapped(g))
        return w;
    GtkAllocation a;
    gtk_widget_get_allocation(g, &a);
    if (wxSize(a.width, a.height) != w->GetSize())
        return w;
    // A notebook's pages behind the front one are not drawn and keep their old sizes.
    wxBookCtrlBase* libro = dynamic_cast<wxBookCtrlBase*>(w);
    for (wxWindow* figlio : w->GetChildren()) {
        // Dialogs and frames can be listed as children too, but they are laid out on their own and
        // not inside their parent.
        if (figlio->IsTopLevel())
            continue;
        if (libro && libro->FindPage(figlio) != wxNOT_FOUND && figlio != libro->GetCurrentPage())
            continue;
        if (wxWindow* n = NonDisposta(figlio))
            return n;
    }
    return nullptr;
}
} // namespace

wxString AttendiDisposta(wxWindow* w) {
    const wxLongLong limite = wxGetLocalTimeMillis() + 10000;
    // Twice in a row: a size the toolkit gives may make the program lay out again.
    int ferma = 0;
    wxWindow* n = nullptr;
    while (ferma < 2 && wxGetLocalTimeMillis() < limite) {
        SvuotaEventi();
        GiroDelCiclo();
        n = NonDisposta(w);
        // One window still waiting resets the count: passes that find nothing, a window, nothing,
        // nothing give 1, 0, 1, 2, and the loop ends after the fourth.
        ferma = n ? 0 : ferma + 1;
        if (n)
            wxMilliSleep(5);
    }
    if (!n)
        return wxString();
    GtkAllocation a;
    gtk_widget_get_allocation(n->GetHandle(), &a);
    // typeid on the dereferenced pointer names the window's actual class, not wxWindow, in the
    // compiler's own spelling.
    return wxString::Format("%s %d \"%s\" laid out %dx%d, drawn %dx%d%s", typeid(*n).name(),
                            n->GetId(), n->GetLabel(), n->GetSize().x, n->GetSize().y, a.width,
                            a.height, gtk_widget_get_mapped(n->GetHandle()) ? "" : ", not mapped");
}

void Fotografa(const wxString& nome) {
    const char* cartella = std::getenv("CORVANE_TEST_FOTO");
    if (!cartella || !*cartella)
        return;
    Attendi();
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const int larghezza = DisplayWidth(d, DefaultScreen(d));
    const int altezza = DisplayHeight(d, DefaultScreen(d));
    // The root window holds the whole screen, so the picture includes the window manager's frames
    // and any dialog on top.
    XImage* x = XGetImage(d, DefaultRootWindow(d), 0, 0, unsigned(larghezza), unsigned(altezza),
                          AllPlanes, ZPixmap);
    ASSERT_TRUE(x);
    wxImage immagine(larghezza, altezza);
    for (int r = 0; r < altezza; ++r)
        for (int c = 0; c < larghezza; ++c) {
            // Red is read from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699
            // becomes (51, 102, 153).
            const unsigned long p = XGetPixel(x, c, r);
            immagine.SetRGB(c, r, (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
        }
    // Xlib allocated the image, and it can be released only after the last XGetPixel.
    XDestroyImage(x);
    wxString file = nome;
    // Iterating a wxString yields proxy references, so assigning to ch changes file even without
    // an ampersand: "sales note" is saved as sales-note.png.
    for (auto ch : file)
        if (!wxIsalnum(ch))
            ch = '-';
    immagine.SaveFile(wxString(cartella) + "/" + file + ".png", wxBITMAP_TYPE_PNG);
}

const std::vector<crvSchermoDaAprire>& Editori() {
    using F = crvFramePrincipale;
    // Built on the first call and kept, so the returned reference stays valid. The closing true
    // sets anagrafica on the last five entries; the eleven documents before them keep the default
    // false.
    static const std::vector<crvSchermoDaAprire> v = {
        {"invoice",
         [](F* f) {
             f->ApriPanelOperazioniFattureDaFatture(MODO_NUOVO, "-1", true, "", "", "", "");
         }},
        {"FVS",
         [](F* f) { f->ApriPanelOperazioniFVSDaFVS(MODO_NUOVO, "-1", true, "", "", "", ""); }},
        {"delivery note",
         [](F* f) { f->ApriPanelOperazioniDDTDaDDT(MODO_NUOVO, "-1", true, "", ""); }},
        {"pro-forma sale",
         [](F* f) {
             f->ApriPanelOperazioniVenditeDaVendite(MODO_NUOVO, "-1", true, "", "", "", "");
         }},
        {"sales note",
         [](F* f) {
             f->ApriPanelOperazioniNoteVenditaDaNoteVendita(MODO_NUOVO, "-1", true, "", "");
         }},
        {"receipt",
         [](F* f) {
             // It opens the register's port at once and says it cannot.
             crvTestDialoghi::Get().Rispondi(wxID_OK);
             f->ApriPanelOperazioniScontriniDaScontrini(MODO_NUOVO, "-1");
         }},
        {"quote",
         [](F* f) {
             f->ApriPanelOperazioniPreventiviDaPreventivi(MODO_NUOVO, "-1", true, "", "");
         }},
        {"customer order",
         [](F* f) {
             f->ApriPanelOperazioniOrdiniClienteDaOrdiniCliente(MODO_NUOVO, "-1", true, "", "");
         }},
        {"supply", [](F* f) { f->ApriPanelOperazioniFornitureDaForniture(MODO_NUOVO, "-1"); }},
        {"outgoing document",
         [](F* f) { f->ApriPanelOperazioniUsciteDaUscite(MODO_NUOVO, "-1", true, "", ""); }},
        {"supplier order",
         [](F* f) {
             f->ApriPanelOperazioniOrdiniFornitoriDaOrdiniFornitori(MODO_NUOVO, "-1", true, "", "");
         }},
        {"customer", [](F* f) { f->ApriPanelOperazioniClientiDaClienti(MODO_NUOVO, -1); }, true},
        {"supplier", [](F* f) { f->ApriPanelOperazioniFornitoriDaFornitori(MODO_NUOVO, -1); },
         true},
        {"agent", [](F* f) { f->ApriPanelOperazioniAgentiDaAgenti(MODO_NUOVO, -1); }, true},
        {"collaborator",
         [](F* f) { f->ApriPanelOperazioniCollaboratoriDaCollaboratori(MODO_NUOVO, -1); }, true},
        {"product", [](F* f) { f->ApriPanelOperazioniMagazzinoDaMagazzino(MODO_NUOVO, -1); }, true},
    };
    return v;
}

} // namespace crvTest

void crvTestSchermoFiglio::SetUp() {
    crvTestAmbiente::SetUp();
    const char* schermo = std::getenv("CORVANE_TEST_SCHERMO");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a test started by hand
    // without the variable stops here.
    ASSERT_TRUE(schermo && *schermo) << "run by crvTest::InUnoSchermo";
    const wxSize dimensione = wxDisplay(0u).GetGeometry().GetSize();
    ASSERT_EQ(wxString::Format("%dx%d", dimensione.x, dimensione.y), wxString(schermo))
        << "not started on the screen asked for";
    ASSERT_TRUE(crvTestGestoreFinestre::Attivo()) << "no window manager on this screen";
    m_db = crvTest::CreaDatabase(Percorso("archivio.crv"));
    ASSERT_TRUE(m_db);
}

crvFramePrincipale* crvTestSchermoFiglio::Apri() {
    crvFramePrincipale* f = new crvFramePrincipale();
    // The frame only borrows the database: m_db keeps ownership, so the fixture must outlive the
    // frame's use of it.
    f->m_db = m_db.get();
    f->AdattaAlloSchermo();
    f->Show();
    // Settled once the window manager has framed and maximised it: its size stays the
    // same a few turns of the event loop in a row.
    const wxLongLong limite = wxGetLocalTimeMillis() + 10000;
    wxRect prima;
    int ferma = 0;
    while (ferma < 5 && wxGetLocalTimeMillis() < limite) {
        crvTest::Attendi();
        wxMilliSleep(20);
        const wxRect ora(f->GetScreenPosition(), f->GetClientSize());
        // The first pass compares with an empty rectangle and normally counts 0, so settling takes
        // about six passes. Each lasts at least 170 ms, which makes roughly one second in the best
        // case.
        ferma = f->IsMaximized() && ora == prima ? ferma + 1 : 0;
        prima = ora;
    }
    // An ASSERT cannot be used in a function that returns a value; the frame is returned even
    // after a failure, so the caller can still close it.
    EXPECT_EQ(ferma, 5) << "the window manager did not settle the window";
    return f;
}

void crvTestSchermoFiglio::Chiudi(crvFramePrincipale* f) {
    // Detached first, so that the window's destruction does not reach the fixture's database
    // through this pointer.
    f->m_db = nullptr;
    f->m_modificato = false;
    // wxWidgets defers the deletion of a top-level window to the event loop, so the events are
    // drained next. The caller must not use f afterwards.
    f->Destroy();
    crvTest::SvuotaEventi();
}
