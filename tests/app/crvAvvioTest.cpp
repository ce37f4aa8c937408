/*
 * Drives the program's choice of its database at start-up with scripted answers to the boxes, and
 * checks which file ends up open, which path is remembered and which boxes were shown. The state
 * that passes from one start to the next is the configuration entry "path_ultimo_db": present, it
 * is tried first; missing or empty, "Scelta DB" asks. A test writes that entry if it needs one,
 * makes a window, queues the answers in the order the boxes will come, and then calls
 * ScegliDatabase, or OnInit for the whole start. A table of files that must be refused is run
 * twice, once as the remembered path and once as the user's pick.
 */
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "db/crvAggiornamentoDb.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvSchema.h"
#include "app/crvPanelPrincipale.h"
#include "db/crvAperturaDb.h"
#include "controls/vardoGrigliaSelezione.h"
#include "registries/crvPanelClienti.h"
#include "db/crvSegnalatoreErrori.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestDiscoPiccolo.h"
#include "support/crvTestFileDaFuori.h"
#include "support/crvTestFile.h"
#include "support/crvTestEventi.h"
#include "support/crvTestUtenteComune.h"
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/modalhook.h>
#include <wx/progdlg.h>
#include <wx/weakref.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Notes whether the main window was on screen when a modal dialog came up (the hook
// sees only dialogs shown modally).
class crvFinestraDietroDialogo : public wxModalDialogHook {
public:
    // State at the last dialog only; a test that expects several dialogs compares visibiliPrima
    // with dialoghi instead, since one early dialog without a window would not show here.
    bool visibile = false;
    int dialoghi = 0;
    int visibiliPrima = 0; // dialogs that came while the main window was on screen
    wxWindow* genitore = nullptr; // of the last dialog

protected:
    // Hooks are asked from the last registered to the first, so a spy registered after the
    // fixture's set-up sees the dialog before the hook that answers it. Returning wxID_NONE passes
    // the dialog on; any other id would end it here and the queued answer would not be used.
    int Enter(wxDialog* dialogo) override {
        ++dialoghi;
        genitore = dialogo->GetParent();
        wxWindow* top = wxTheApp->GetTopWindow();
        visibile = top && top->IsShown();
        if (visibile)
            ++visibiliPrima;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// Holds the main window through a weak reference, because the code under test may close it by
// itself. The short methods below read the window and the configuration afresh at each call, so
// they give the state after the last event handled.
class crvAvvioTest : public crvTestAmbiente {
protected:
    // The window goes first, while the environment the base class set up is still there.
    void TearDown() override {
        ChiudiFinestra();
        crvTestAmbiente::TearDown();
    }

    // Stands in for the part of OnInit that makes the window, so that a test can call
    // ScegliDatabase by itself and more than once. A window left from an earlier round is closed
    // first. The frame is freed through Destroy, not by delete, and has to be the top window,
    // where dialogs and the spy look for it.
    crvFramePrincipale* NuovaFinestra() {
        ChiudiFinestra();
        auto* frame = new crvFramePrincipale();
        wxGetApp().SetTopWindow(frame);
        frame->Show();
        m_frame = frame;
        return frame;
    }
    // Destroy on a top-level window only schedules the deletion; the events must run before the
    // weak reference turns null. They are run even when there is no window, so nothing pending
    // reaches the next round.
    void ChiudiFinestra() {
        if (m_frame) {
            m_frame->m_modificato = false;
            m_frame->Destroy();
        }
        crvTest::SvuotaEventi();
    }
    crvFramePrincipale* Finestra() { return m_frame.get(); }

    // False means that the entry does not exist, and valore is then left as it was. An entry
    // holding an empty path gives true, so "nothing remembered" is tested by the result and not by
    // the text.
    bool Chiave(wxString& valore) {
        return wxGetApp().GetConfig()->Read("path_ultimo_db", &valore);
    }
    void Ricorda(const wxString& percorso) {
        wxGetApp().GetConfig()->Write("path_ultimo_db", percorso);
    }
    bool Aperto() { return Finestra() && Finestra()->m_db && Finestra()->m_db->IsAperto(); }

    // The ASSERTs leave only this method, so a caller goes on after a failure here. The version is
    // written as given, which lets the refused cases store "9.0" or "8.47 " in a file that is
    // otherwise whole.
    void CreaDb(const wxString& percorso, const wxString& versione = "8.47") {
        auto db = crvTest::CreaDatabase(percorso);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->Esegui("UPDATE parametri_generali SET versione=?", {versione}));
    }

    // Turns null by itself when the window is deleted, which is how the tests see that the program
    // closed it.
    wxWeakRef<crvFramePrincipale> m_frame;
};
} // namespace

TEST_F(crvAvvioTest, FirstRunAsksInFrontOfTheMainWindowAndRemembersTheNewFile) {
    wxString percorso = Percorso("ditta.crv");
    crvFinestraDietroDialogo spia;
    spia.Register();
    crvTestDialoghi::Get().RispondiPercorso(percorso);
    // The qualified name calls crvApp's own OnInit without virtual dispatch, so an override in a
    // derived application class would not run in its place.
    EXPECT_TRUE(wxGetApp().crvApp::OnInit());
    spia.Unregister();
    // OnInit made this window, not NuovaFinestra, so it has to be taken over here for TearDown to
    // close it.
    m_frame = dynamic_cast<crvFramePrincipale*>(wxGetApp().GetTopWindow());
    ASSERT_TRUE(Finestra());

    // The home panel is on screen behind the dialog, which belongs to the main window.
    EXPECT_EQ(spia.dialoghi, 1);
    EXPECT_TRUE(spia.visibile);
    EXPECT_EQ(spia.genitore, Finestra());
    EXPECT_TRUE(Finestra()->IsShown());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    const crvBoxMostrato& dialogo = crvTestDialoghi::Get().Ultimo();
    EXPECT_EQ(dialogo.testo, "Scelta DB");
    // The save style lets the user type the name of a file that does not exist yet. Without the
    // overwrite prompt, picking an existing archive raises no question about replacing it.
    EXPECT_TRUE(dialogo.stile & wxFD_SAVE);
    EXPECT_FALSE(dialogo.stile & wxFD_OVERWRITE_PROMPT);

    EXPECT_TRUE(Aperto());
    EXPECT_EQ(Finestra()->m_versioneDb, "8.47");
    EXPECT_EQ(Finestra()->GetDb(), Finestra()->m_db);
    wxString ricordato;
    ASSERT_TRUE(Chiave(ricordato));
    EXPECT_EQ(ricordato, percorso);
    EXPECT_TRUE(Finestra()->m_db->EsisteTabella("magazzino"));
}

TEST_F(crvAvvioTest, ARememberedFileThatFailsIsReportedInFrontOfTheMainWindow) {
    wxString percorso = Percorso("ditta.crv");
    wxFFile(percorso, "w").Write("non un database");
    Ricorda(percorso);
    crvFinestraDietroDialogo spia;
    spia.Register();
    // The answers follow the order of the boxes: OK for the one about the file, then a cancelled
    // "Scelta DB".
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().AnnullaPercorso();
    EXPECT_TRUE(wxGetApp().crvApp::OnInit());
    spia.Unregister();
    m_frame = dynamic_cast<crvFramePrincipale*>(wxGetApp().GetTopWindow());
    ASSERT_TRUE(Finestra());
    // The box about the file, then "Scelta DB", both with the main window on screen.
    EXPECT_EQ(spia.dialoghi, 2);
    EXPECT_EQ(spia.visibiliPrima, 2);
    // Cancelled after a remembered file failed: the window stays, without a database.
    EXPECT_TRUE(Finestra()->IsShown());
    EXPECT_FALSE(Aperto());
}

TEST_F(crvAvvioTest, CancellingTheFirstDialogEndsWithoutAnyFile) {
    for (int volta = 0; volta < 2; ++volta) { // the next start asks again
        NuovaFinestra();
        crvTestDialoghi::Get().AnnullaPercorso();
        wxGetApp().ScegliDatabase(Finestra());
        crvTest::SvuotaEventi();
        EXPECT_FALSE(Finestra()) << "the main window should have closed";
        // The count is not reset between the rounds, so it must be 1 after the first and 2 after
        // the second: one dialog for each start.
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), static_cast<size_t>(volta + 1));
        wxString ricordato;
        EXPECT_FALSE(Chiave(ricordato));
        EXPECT_TRUE(crvTest::Istantanea(Cartella()).empty());
    }
}

TEST_F(crvAvvioTest, ARememberedPathOpensWithoutAsking) {
    wxString percorso = Percorso("ditta.crv");
    CreaDb(percorso);
    Ricorda(percorso);
    NuovaFinestra();
    wxGetApp().ScegliDatabase(Finestra());
    // No answer was queued, and none may be needed.
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_TRUE(Aperto());
    EXPECT_EQ(Finestra()->m_versioneDb, "8.47");
    EXPECT_EQ(Finestra()->m_db->Percorso(), percorso);
}

// A remembered file that lacks its indexes opens with the "Aggiornamento DB" window up
// while they are made, the main window taking no input meanwhile; one that has them
// all opens without any window.
TEST_F(crvAvvioTest, ARememberedFileWithoutItsIndexesShowsTheWindowWhileTheyAreMade) {
    for (bool senzaIndici : {true, false}) {
        SCOPED_TRACE(senzaIndici ? "without indexes" : "with them all");
        const wxString percorso = Percorso(senzaIndici ? "senza.crv" : "con.crv");
        CreaDb(percorso);
        if (senzaIndici) {
            // This connection lives only in the block, so it is gone before the program opens the
            // same file.
            crvDatabase db;
            ASSERT_TRUE(db.Apri(percorso));
            for (const crvIndiceSchema& i : crvSchema::Indici())
                ASSERT_TRUE(db.EseguiScript(wxString("DROP INDEX IF EXISTS ") + i.nome + ";"));
        }
        Ricorda(percorso);
        NuovaFinestra();
        std::vector<wxString> testi;
        // Counts the wrong moments, not the right ones: it grows by one whenever the observer
        // finds the main window enabled or the progress window hidden. It must still be 0 at the
        // end.
        int principaleAttivo = 0;
        crvFinestraAggiornamento::ImpostaOsservatore(
            [&](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
                // A call with a negative value brings no text to collect, but the state of the two
                // windows is checked for it as well.
                if (valore >= 0)
                    testi.push_back(testo);
                principaleAttivo += Finestra()->IsEnabled() || !finestra.IsShown();
            });
        wxGetApp().ScegliDatabase(Finestra());
        // The observer refers to testi and principaleAttivo, which end with this round, so it has
        // to be removed before they do.
        crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        EXPECT_TRUE(Aperto());
        // One text exactly in the first round, so the work is announced once; in the second an
        // empty list, as no step may be reported when nothing is missing.
        EXPECT_EQ(testi, senzaIndici ? std::vector<wxString>{"Creazione indici"}
                                     : std::vector<wxString>{});
        EXPECT_EQ(principaleAttivo, 0);
        EXPECT_TRUE(Finestra()->IsEnabled());
        // Checked in both rounds: the dropped indexes were made again under their names, and those
        // already there were kept.
        for (const crvIndiceSchema& i : crvSchema::Indici()) {
            long long n = 0;
            ASSERT_TRUE(Finestra()->m_db->LeggiIntero(
                "SELECT count(*) FROM sqlite_master WHERE type='index' AND name=?",
                {wxString(i.nome)}, n));
            EXPECT_EQ(n, 1) << i.nome;
        }
    }
}

// A remembered file whose missing indexes do not fit on its disk opens without them:
// one box says the disk is full, "Scelta DB" does not come up (the file did open), and
// a panel reads the file at once.
TEST_F(crvAvvioTest, ARememberedFileWhoseIndexesDoNotFitOnTheDiskOpensWithoutThem) {
    const wxString modello = Percorso("modello.crv");
    ASSERT_TRUE(crvTest::CreaArchivioSenzaIndici(modello, {"ROSSI SPA", "BIANCHI SRL"}));
    // The disk is sized from the file itself: its length plus 256 KiB. The copy fits, and what is
    // left over is meant to be too little for the indexes, however large the empty schema grows.
    const unsigned long long dimensione = wxFileName::GetSize(modello).GetValue();
    crvTest::crvDiscoPiccolo disco(Percorso("disco"), dimensione + 256 * 1024);
    // Where no small disk can be mounted the test is skipped with the reason, not failed.
    if (!disco.Montato())
        GTEST_SKIP() << disco.Motivo();
    const wxString percorso = disco.Cartella() + "/ditta.crv";
    ASSERT_TRUE(wxCopyFile(modello, percorso));
    Ricorda(percorso);
    NuovaFinestra();
    crvTest::crvFileDaFuori daFuori(percorso, Cartella());
    // Has to be set before the start, because the look from outside is taken while the box is up,
    // in the middle of ScegliDatabase.
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    EXPECT_TRUE(wxGetApp().ScegliDatabase(Finestra()));
    crvTest::SvuotaEventi();

    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    const crvBoxMostrato box = crvTestDialoghi::Get().Ultimo();
    EXPECT_EQ(box.titolo, "Errore DB");
    EXPECT_EQ(box.testo, wxString::FromUTF8(crvTest::TESTO_INDICE_PIENO));
    // The file as it was while the box is up, as another program sees it.
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});
    ASSERT_TRUE(Finestra());
    ASSERT_TRUE(Aperto());
    EXPECT_EQ(Finestra()->m_db->Percorso(), percorso);
    EXPECT_EQ(Finestra()->m_versioneDb, "8.47");
    EXPECT_TRUE(Finestra()->IsEnabled());
    wxString ricordato;
    ASSERT_TRUE(Chiave(ricordato));
    EXPECT_EQ(ricordato, percorso);

    // Forgets the start-up's box, so that the count below covers only what pressing the button
    // brings up.
    crvTestDialoghi::Get().Azzera();
    auto* clienti = wxDynamicCast(
        Finestra()->m_panelPrincipale->FindWindow(crvPanelPrincipale::ID_CLIENTI), wxAnyButton);
    ASSERT_TRUE(clienti);
    crvTest::PremiPulsante(clienti);
    crvTest::SvuotaEventi();
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    ASSERT_TRUE(Finestra()->m_panelClienti);
    EXPECT_TRUE(Finestra()->m_panelClienti->IsShown());
    EXPECT_EQ(Finestra()->m_panelClienti->Griglia()->GetNumberRows(), 2);
    // Starts at -1 so that a value left unwritten cannot pass for the expected 0. The pattern
    // leaves out the "sqlite_autoindex_" entries that SQLite makes for its own constraints.
    long long indici = -1;
    ASSERT_TRUE(Finestra()->m_db->LeggiIntero(
        "SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'idx_%'", {},
        indici));
    EXPECT_EQ(indici, 0);
}

TEST_F(crvAvvioTest, AnEmptyRememberedPathCountsAsMissing) {
    // The entry exists but is empty, which is not the same state as a first run without it.
    Ricorda("");
    wxString percorso = Percorso("nuovo.crv");
    NuovaFinestra();
    crvTestDialoghi::Get().RispondiPercorso(percorso);
    wxGetApp().ScegliDatabase(Finestra());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "Scelta DB");
    EXPECT_TRUE(Aperto());
    EXPECT_EQ(Finestra()->m_db->Percorso(), percorso);
    wxString ricordato;
    Chiave(ricordato);
    EXPECT_EQ(ricordato, percorso);
}

// Opening a missing path with SQLite's defaults would create an empty database there, and the user
// would see a blank archive in place of the one that was moved. The test therefore checks that the
// path still does not exist, and that it stays remembered after the cancel, so a file put back is
// found at the next start.
TEST_F(crvAvvioTest, ARememberedFileThatIsGoneIsNotRecreated) {
    wxString percorso = Percorso("spostato.crv");
    Ricorda(percorso);
    NuovaFinestra();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    crvTestDialoghi::Get().AnnullaPercorso();
    wxGetApp().ScegliDatabase(Finestra());
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    const crvBoxMostrato& box = crvTestDialoghi::Get().Mostrati()[0];
    EXPECT_EQ(box.titolo, "Errore file");
    EXPECT_EQ(box.testo,
              wxString::FromUTF8("Impossibile aprire il file: il file non esiste.\n") + percorso);
    EXPECT_TRUE(box.stile & wxICON_WARNING);
    EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[1].testo, "Scelta DB");
    crvTest::SvuotaEventi();
    // Cancelled: the window stays without a database, as after any remembered file
    // that did not open.
    ASSERT_TRUE(Finestra());
    EXPECT_FALSE(Aperto());
    EXPECT_FALSE(wxFileName::Exists(percorso));
    wxString ricordato;
    Chiave(ricordato);
    EXPECT_EQ(ricordato, percorso);
}

TEST_F(crvAvvioTest, AccentedPathsAreUsedAsTheyAre) {
    wxString cartella = Percorso(wxString::FromUTF8("Società Rossi & C"));
    ASSERT_TRUE(wxFileName::Mkdir(cartella));
    wxString percorso =
        wxFileName(cartella, wxString::FromUTF8("archivio è più.crv")).GetFullPath();
    NuovaFinestra();
    crvTestDialoghi::Get().RispondiPercorso(percorso);
    wxGetApp().ScegliDatabase(Finestra());
    EXPECT_TRUE(Aperto());
    EXPECT_TRUE(wxFileName::FileExists(percorso));
    // On disk under its UTF-8 name, nothing folded to '_'.
    EXPECT_EQ(access(percorso.utf8_str().data(), F_OK), 0);
    wxArrayString file;
    // The search goes into the subfolders too, so a second file made under an altered name would
    // show up in the count.
    wxDir::GetAllFiles(Cartella(), &file, "*.crv");
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0], percorso);

    // The next start opens it from the remembered path.
    NuovaFinestra();
    wxGetApp().ScegliDatabase(Finestra());
    // Still 1 from the first start: the second one asked nothing.
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_TRUE(Aperto());
    EXPECT_EQ(Finestra()->m_db->Percorso(), percorso);
}

// A new name typed without an extension gets ".crv", so that the dialog's "*.crv" shows
// the file the next time; a name with one, or a file that exists under the name typed,
// is used as it is.
TEST_F(crvAvvioTest, ANewNameWithoutAnExtensionGetsCrv) {
    CreaDb(Percorso("vecchio"));
    // The name typed and the name that must be opened. In "ditta2." the lone dot counts as no
    // extension and is not doubled; "archivio.db" keeps its own; "vecchio" was made just above, so
    // it is opened as it stands.
    struct Caso {
        const char* digitato;
        const char* aperto;
    } casi[] = {
        {"ditta", "ditta.crv"},
        {"ditta2.", "ditta2.crv"},
        {"archivio.db", "archivio.db"},
        {"vecchio", "vecchio"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.digitato);
        // The round before remembered its file; without this the start would open that one and not
        // ask.
        wxGetApp().GetConfig()->DeleteEntry("path_ultimo_db");
        NuovaFinestra();
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().RispondiPercorso(Percorso(caso.digitato));
        EXPECT_TRUE(wxGetApp().ScegliDatabase(Finestra()));
        ASSERT_TRUE(Aperto());
        const wxString aperto = Percorso(caso.aperto);
        EXPECT_EQ(Finestra()->m_db->Percorso(), aperto);
        EXPECT_TRUE(Finestra()->m_db->EsisteTabella("magazzino"));
        wxString ricordato;
        ASSERT_TRUE(Chiave(ricordato));
        EXPECT_EQ(ricordato, aperto);
        // Where the name was completed, nothing may be left under the name as typed.
        if (wxString(caso.digitato) != caso.aperto) {
            EXPECT_FALSE(wxFileName::Exists(Percorso(caso.digitato)));
        }
    }
    // What the dialog's filter shows of the folder: every file made here but the one
    // named with an extension of its own, and the old file, which it never showed.
    wxArrayString mostrati;
    wxDir::GetAllFiles(Cartella(), &mostrati, "*.crv", wxDIR_FILES);
    // The order of a folder listing is not defined. Sorted, "ditta.crv" comes before "ditta2.crv",
    // as '.' is less than '2'.
    mostrati.Sort();
    EXPECT_EQ(wxJoin(mostrati, '|'), Percorso("ditta.crv") + "|" + Percorso("ditta2.crv"));
}

// A file held by another program is waited for, here briefly.
class crvAvvioFileTest : public crvAvvioTest {
protected:
    // Cuts the wait to 1.5 seconds, as the case of the locked file runs it to its end in each test
    // that goes through the table.
    void SetUp() override {
        crvAvvioTest::SetUp();
        crvAggiornamentoDb::ImpostaAttesaPredefinita(std::chrono::milliseconds(1500));
    }
    // The wait is a setting of the class and outlives the test, so it is put back for the tests
    // that follow.
    void TearDown() override {
        crvAggiornamentoDb::ImpostaAttesaPredefinita(crvAggiornamentoDb::ATTESA_PROGRAMMA);
        crvAvvioTest::TearDown();
    }

public:
    using crvAvvioTest::CreaDb;
    using crvTestAmbiente::Percorso;
};

namespace {
// One file that must be refused, with the reason the user must read. The functions in the table
// are not members of the fixture, so they reach CreaDb and Percorso through its public using
// declarations. A cleanup, if left, has to run after the start and before the next case.
struct crvCasoFile {
    const char* nome;
    // Prepares the case and returns the path to choose; may leave a cleanup behind.
    std::function<wxString(crvAvvioFileTest* t, std::function<void()>& pulizia)> prepara;
    const char* motivo; // the reason after "Impossibile aprire il file: "; null: refused version
    bool utenteComune;  // permissions must hold, so not as root
    const char* motivoRicordato = nullptr; // when remembered, if not `motivo`
};

// The box of a file refused at start-up.
void ControllaRifiuto(const crvBoxMostrato& box, const char* motivo, const wxString& percorso) {
    EXPECT_EQ(box.titolo, "Errore file");
    if (motivo) {
        EXPECT_TRUE(box.testo.StartsWith("Impossibile aprire il file: ")) << box.testo;
        // The reason is searched for inside the text, so a case may give just a part of it,
        // without the name of a folder for instance.
        EXPECT_TRUE(box.testo.Contains(wxString::FromUTF8(motivo))) << box.testo;
        EXPECT_TRUE(box.testo.EndsWith("\n" + percorso)) << box.testo;
    } else {
        EXPECT_TRUE(box.testo.Contains(wxString::FromUTF8("non è stato modificato"))) << box.testo;
    }
}

// Bytes that are no file format at all, the same at every run.
wxString ByteCasuali(size_t n) {
    std::string b(n, '\0');
    unsigned x = 12345;
    for (char& c : b) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform. From 12345 the first step gives 3554416254, whose bits 16 to 23 are 220: the
        // file does not begin with the 'S' of SQLite's header. The low byte is not used because it
        // repeats every 256 steps.
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return wxString::From8BitData(b.data(), b.size());
}

const crvCasoFile CASI_FILE[] = {
    {"damaged file",
     [](crvAvvioFileTest* t, std::function<void()>&) {
         wxString p = t->Percorso("rovinato.crv");
         wxString b = ByteCasuali(64 * 1024);
         wxFFile(p, "wb").Write(b.To8BitData().data(), b.length());
         return p;
     },
     "il file non è un database.", false},
    {"text file",
     [](crvAvvioFileTest* t, std::function<void()>&) {
         wxString p = t->Percorso("x.crv");
         wxFFile(p, "w").Write("Elenco clienti\nRossi;Milano\n");
         return p;
     },
     "il file non è un database.", false},
    {"read-only file",
     [](crvAvvioFileTest* t, std::function<void()>&) {
         wxString p = t->Percorso("sola_lettura.crv");
         t->CreaDb(p);
         // Mode 0444 does not stop root, hence the ordinary user asked for by this case.
         chmod(p.fn_str(), 0444);
         return p;
     },
     "il file è di sola lettura.", true},
    {"new file in a folder without write permission",
     [](crvAvvioFileTest* t, std::function<void()>& pulizia) {
         wxString c = t->Percorso("protetta");
         wxFileName::Mkdir(c);
         // Mode 0555 lets the folder be read and entered but takes no new file; the cleanup gives
         // the write permission back. As a remembered path the same case ends sooner, because the
         // file does not exist, and so has a reason of its own.
         chmod(c.fn_str(), 0555);
         pulizia = [c] { chmod(c.fn_str(), 0755); };
         return wxFileName(c, "nuovo.crv").GetFullPath();
     },
     "non è permesso creare file nella cartella", true, "il file non esiste."},
    {"database in a folder without write permission",
     [](crvAvvioFileTest* t, std::function<void()>& pulizia) {
         wxString c = t->Percorso("protetta2");
         wxFileName::Mkdir(c);
         wxString p = wxFileName(c, "ditta.crv").GetFullPath();
         t->CreaDb(p);
         // The file itself is writable by anyone, so that the refusal can come only from the
         // folder: SQLite needs to create its journal beside the database. The file must be made
         // before the folder is closed to writing.
         chmod(p.fn_str(), 0666);
         chmod(c.fn_str(), 0555);
         pulizia = [c] { chmod(c.fn_str(), 0755); };
         return p;
     },
     "non permette la scrittura, quindi le modifiche non potrebbero essere salvate.", true},
    {"file locked by another process",
     [](crvAvvioFileTest* t, std::function<void()>& pulizia) {
         wxString p = t->Percorso("occupato.crv");
         t->CreaDb(p);
         // Shared because std::function needs a callable that can be copied. The cleanup holds the
         // only reference once this function returns, so the other program keeps its exclusive
         // lock until the cleanup runs.
         auto altro = std::make_shared<crvSecondoProgramma>(p);
         if (!altro->Esegui("BEGIN EXCLUSIVE; INSERT INTO scontrini VALUES(NULL,1,'',0);"))
             ADD_FAILURE() << "the other program did not take the file";
         // Its end closes its input: the transaction rolls back.
         pulizia = [altro = std::move(altro)]() mutable { altro.reset(); };
         return p;
     },
     "il file è in uso da un altro programma; riprovare più tardi.", false},
    {"file emptied by a copy that failed",
     [](crvAvvioFileTest* t, std::function<void()>&) {
         wxString p = t->Percorso("svuotato.crv");
         // SQLite takes a file of 0 bytes for a valid, empty database, so this one has to be
         // recognised by its size and not by a failed open.
         wxFFile(p, "wb").Close();
         return p;
     },
     "il file è vuoto (0 byte) e non contiene alcun archivio; il file non è stato modificato.",
     false},
    {"newer version",
     [](crvAvvioFileTest* t, std::function<void()>&) {
         wxString p = t->Percorso("futuro.crv");
         t->CreaDb(p, "9.0");
         return p;
     },
     nullptr, false},
    {"version with a trailing blank",
     [](crvAvvioFileTest* t, std::function<void()>&) {
         wxString p = t->Percorso("strano.crv");
         // The blank makes it a different version: the text is not trimmed before it is judged.
         t->CreaDb(p, "8.47 ");
         return p;
     },
     nullptr, false},
};
} // namespace

TEST_F(crvAvvioFileTest, ARememberedFileThatCannotBeOpenedIsReportedThenTheUserChooses) {
    crvTestUtenteComune::ApriCartella(Cartella());
    int n = 0;
    for (const crvCasoFile& caso : CASI_FILE) {
        SCOPED_TRACE(caso.nome);
        std::function<void()> pulizia;
        wxString percorso = caso.prepara(this, pulizia);
        // False for the case of the new file in a protected folder: there the check at the end is
        // that the file was still not created.
        const bool esiste = wxFileName::FileExists(percorso);
        const wxString contenuto = esiste ? crvTest::Contenuto(percorso) : wxString();
        Ricorda(percorso);
        // A new name in each round, "scelto1.crv", "scelto2.crv" and so on, so each choice makes a
        // file of its own.
        wxString scelto = Percorso(wxString::Format("scelto%d.crv", ++n));
        NuovaFinestra();
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvTestDialoghi::Get().RispondiPercorso(scelto);
        {
            // The ordinary user lasts only for this block; the cleanup and the checks after it run
            // as the user of the test.
            std::unique_ptr<crvTestUtenteComune> utente;
            if (caso.utenteComune)
                utente = std::make_unique<crvTestUtenteComune>();
            EXPECT_TRUE(wxGetApp().ScegliDatabase(Finestra()));
        }
        if (pulizia)
            pulizia();
        // Reported with its reason, then "Scelta DB" as for a missing file.
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
        ControllaRifiuto(crvTestDialoghi::Get().Mostrati()[0],
                         caso.motivoRicordato ? caso.motivoRicordato : caso.motivo, percorso);
        EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[1].testo, "Scelta DB");
        // The chosen file is open and remembered; the other one is left as it was.
        ASSERT_TRUE(Finestra());
        EXPECT_TRUE(Aperto());
        EXPECT_EQ(Finestra()->m_db->Percorso(), scelto);
        wxString ricordato;
        EXPECT_TRUE(Chiave(ricordato));
        EXPECT_EQ(ricordato, scelto);
        EXPECT_EQ(wxFileName::FileExists(percorso), esiste);
        if (esiste) {
            // Compared inside EXPECT_TRUE so that a failure does not print both contents, 64 KiB
            // in the case of the damaged file.
            EXPECT_TRUE(crvTest::Contenuto(percorso) == contenuto);
        }
    }
}

TEST_F(crvAvvioFileTest, WithoutADatabaseAPanelSaysSoInOneShortLine) {
    wxString percorso = Percorso("rovinato.crv");
    wxFFile(percorso, "w").Write("Elenco clienti\nRossi;Milano\n");
    // Once is enough for all the rounds, because cancelling "Scelta DB" leaves the remembered path
    // in place.
    Ricorda(percorso);
    const int panel[] = {crvPanelPrincipale::ID_FATTURE,  crvPanelPrincipale::ID_CLIENTI,
                         crvPanelPrincipale::ID_MAGAZZINO, crvPanelPrincipale::ID_DDT,
                         crvPanelPrincipale::ID_SCONTRINI, crvPanelPrincipale::ID_AGENTI,
                         crvPanelPrincipale::ID_FORNITURE, crvPanelPrincipale::ID_VENDITE};
    for (int id : panel) {
        SCOPED_TRACE(id);
        // The remembered file is damaged and "Scelta DB" is cancelled.
        NuovaFinestra();
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvTestDialoghi::Get().AnnullaPercorso();
        EXPECT_TRUE(wxGetApp().ScegliDatabase(Finestra()));
        crvTest::SvuotaEventi();
        // The window stays after the cancel because a file was remembered; on a first start it
        // would have closed and there would be no button to press.
        ASSERT_TRUE(Finestra());
        ASSERT_FALSE(Aperto());
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);

        // One box for the button (a second one would find no answer), one short line.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxAnyButton* pulsante =
            wxDynamicCast(Finestra()->m_panelPrincipale->FindWindow(id), wxAnyButton);
        ASSERT_TRUE(pulsante);
        crvTest::PremiPulsante(pulsante);
        crvTest::SvuotaEventi();
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(box.testo, wxString::FromUTF8(crvSegnalatoreErrori::NESSUN_DATABASE));
        EXPECT_FALSE(box.testo.Contains("\n"));
        EXPECT_FALSE(box.testo.Upper().Contains("SELECT"));
    }
}

TEST_F(crvAvvioFileTest, BadChoicesAreReportedAndNotRemembered) {
    crvTestUtenteComune::ApriCartella(Cartella());
    for (const crvCasoFile& caso : CASI_FILE) {
        SCOPED_TRACE(caso.nome);
        std::function<void()> pulizia;
        wxString percorso = caso.prepara(this, pulizia);
        // Taken after the case is prepared, so it holds the files of this case and of those before
        // it, and any difference later comes from the start-up.
        auto prima = crvTest::Istantanea(Cartella());
        NuovaFinestra();
        crvTestDialoghi::Get().Azzera();
        // The answers in the order they are used: the bad file is picked, the box about it is
        // confirmed, and the "Scelta DB" that comes back is cancelled.
        crvTestDialoghi::Get().RispondiPercorso(percorso);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        crvTestDialoghi::Get().AnnullaPercorso();
        {
            std::unique_ptr<crvTestUtenteComune> utente;
            if (caso.utenteComune)
                utente = std::make_unique<crvTestUtenteComune>();
            EXPECT_FALSE(wxGetApp().ScegliDatabase(Finestra()));
        }
        // As the program left it, before another program's end changes it.
        const auto dopo = crvTest::Istantanea(Cartella());
        if (pulizia)
            pulizia();
        // Reported, then "Scelta DB" again; cancelled on a first start, the program ends.
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 3u);
        EXPECT_EQ(crvTestDialoghi::Get().Mostrati()[2].testo, "Scelta DB");
        // The second box, and with the plain reason even for the new file in a protected folder: a
        // name just picked may be created, so here it is the creation that fails.
        ControllaRifiuto(crvTestDialoghi::Get().Mostrati()[1], caso.motivo, percorso);
        // Nothing created, changed or remembered.
        EXPECT_EQ(dopo, prima);
        wxString ricordato;
        // Also what makes the next round a first start again, since no round writes the entry.
        EXPECT_FALSE(Chiave(ricordato));
        crvTest::SvuotaEventi();
        EXPECT_FALSE(Finestra());
    }
}
