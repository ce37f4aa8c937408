/*
 * Checks how the program finds, starts and replaces its external updater. A shell script takes the
 * updater's place and writes the arguments it received into a file beside itself, so that file
 * tells which copy ran and with what. The fixture lays out three folders, the program's, the
 * working one and one at the head of PATH, and the tests place updaters in them. The updater runs
 * as a separate process, so its file has to be waited for.
 */
#include "app/crvAggiornamentoProgramma.h"
#include "app/crvFramePrincipale.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {
// A stand-in updater: writes its own path and then each argument on a line.
const char* FINTO_AGGIORNATORE = "#!/bin/sh\n"
                                 "out=\"$(dirname \"$0\")/$1.argomenti\"\n"
                                 "{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' "
                                 "\"$a\"; done; } > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";

// Holds the three folders and the PATH to put back. The program folder and PATH are state of the
// whole process, so both are reset after each test.
class crvAggiornamentoProgrammaTest : public crvTestAmbiente {
protected:
    // The base set-up comes first, and TearDown undoes things in the reverse order, with the base
    // last.
    void SetUp() override {
        crvTestAmbiente::SetUp();
        programma = Percorso("programma");
        lavoro = Percorso("lavoro");
        ASSERT_TRUE(wxFileName::Mkdir(programma));
        ASSERT_TRUE(wxFileName::Mkdir(lavoro));
        crvAggiornamentoProgramma::ImpostaCartellaProgramma(programma);
        // A decoy in the working folder must never be the one that runs.
        Scrivi(wxFileName(lavoro, "webupdater.exe").GetFullPath(), FINTO_AGGIORNATORE, true);
        // Makes the folder with the decoy the current one, so a lookup by bare relative name would
        // find the wrong updater.
        wxSetWorkingDirectory(lavoro);
        // A folder of the test's own ahead of the rest of PATH, which the stand-in
        // updater still needs for its tools.
        percorso = Percorso("percorso");
        ASSERT_TRUE(wxFileName::Mkdir(percorso));
        // Read before the change below, so that TearDown can restore it.
        ASSERT_TRUE(wxGetEnv("PATH", &pathOriginale));
        wxSetEnv("PATH", percorso + ":" + pathOriginale);
    }
    void TearDown() override {
        wxSetEnv("PATH", pathOriginale);
        crvAggiornamentoProgramma::ImpostaCartellaProgramma(wxEmptyString);
        crvTestAmbiente::TearDown();
    }
    // Overwrites the file if it exists. The chmod is run synchronously, so the file is executable
    // when this returns, and the path is quoted in case it holds blanks.
    static void Scrivi(const wxString& percorso, const wxString& testo, bool eseguibile) {
        wxFFile f(percorso, "w");
        ASSERT_TRUE(f.IsOpened());
        f.Write(testo);
        f.Close();
        if (eseguibile)
            wxExecute(wxString::Format("chmod 755 \"%s\"", percorso), wxEXEC_SYNC);
    }
    void InstallaAggiornatore(const wxString& cartella) {
        Scrivi(wxFileName(cartella, "webupdater.exe").GetFullPath(), FINTO_AGGIORNATORE, true);
    }
    // Lines written by the fake updater started with `primo` as its first argument.
    wxArrayString Argomenti(const wxString& cartella, const wxString& primo) {
        // The script names its file after its first argument, as in "--savelog.argomenti". It
        // writes to a .tmp name and renames it at the end, so once the file is visible it is
        // complete.
        const wxString file = wxFileName(cartella, primo + ".argomenti").GetFullPath();
        // Waits at most 250 x 20 ms, about five seconds, running pending events meanwhile. If the
        // file never comes the result is an empty array, and the caller's check on its size fails.
        for (int i = 0; i < 250 && !wxFileExists(file); ++i) {
            wxMilliSleep(20);
            crvTest::SvuotaEventi();
        }
        wxArrayString righe;
        wxTextFile t;
        if (wxFileExists(file) && t.Open(file))
            for (wxString r = t.GetFirstLine(); !t.Eof(); r = t.GetNextLine())
                righe.Add(r);
        return righe;
    }

    wxString programma, lavoro, percorso, pathOriginale;
};
} // namespace

TEST_F(crvAggiornamentoProgrammaTest, OptionsInTheirOrder) {
    using A = crvAggiornamentoProgramma;
    // Arguments are the two switches, savelog and restart, then the values for xrc, res, xml and
    // uri. A false switch or an empty value leaves its option out, down to the bare program name.
    EXPECT_EQ(A::RigaComando(A::Opzioni(true, true, "webupdatedlg.xrc", "wxWebUpdateDlg", "", "")),
              "webupdater.exe --savelog --restart --xrc=webupdatedlg.xrc --res=wxWebUpdateDlg");
    EXPECT_EQ(A::RigaComando(A::Opzioni(false, false, "", "", "", "")), "webupdater.exe");
    EXPECT_EQ(A::RigaComando(A::Opzioni(false, true, "", "r", "x.xml", "http://h/u")),
              "webupdater.exe --restart --res=r --xml=x.xml --uri=http://h/u");
}

// The updater is looked for in the program's folder, then in the folders of PATH; the
// one found runs with the menu's options and the window closes; one found nowhere is
// reported, and the window stays.
TEST_F(crvAggiornamentoProgrammaTest, TheMenuCommandStartsTheUpdaterFoundFirst) {
    // The last case also relies on the rest of PATH holding no webupdater.exe.
    const struct {
        const char* caso;
        bool proprio, sulPath; // where an updater lies
    } casi[] = {
        {"only in the program's folder", true, false},
        {"only on PATH", false, true},
        {"in both: the program's own", true, true},
        {"in neither", false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Clears updaters and argument files from the case before, so that a file found later was
        // written in this one.
        for (const wxString& cartella : {programma, percorso})
            for (const char* nome : {"webupdater.exe", "--savelog.argomenti"})
                if (wxFileExists(wxFileName(cartella, nome).GetFullPath()))
                    wxRemoveFile(wxFileName(cartella, nome).GetFullPath());
        if (c.proprio)
            InstallaAggiornatore(programma);
        if (c.sulPath)
            InstallaAggiornatore(percorso);
        // The folder whose updater must run: the program's own wins over PATH, and an empty string
        // means that none is found. `altro` is a folder whose updater must stay idle.
        const wxString avviato = c.proprio ? programma : c.sulPath ? percorso : wxString();
        const wxString altro = avviato == programma ? percorso : programma;

        crvFramePrincipale* frame = new crvFramePrincipale();
        // The weak reference turns null when the window is destroyed, which allows the test to ask
        // about it without touching a dead pointer.
        wxWeakRef<wxWindow> rif(frame);
        // A dialog is expected only in this case, and its reply must be ready before the command
        // runs.
        if (avviato.empty())
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxCommandEvent ev(wxEVT_MENU, 0);
        frame->AvviaAggiornamento(ev);

        if (avviato.empty()) {
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                      "Impossibile avviare il programma di aggiornamento:\n" +
                          wxFileName(programma, "webupdater.exe").GetFullPath());
            crvTestDialoghi::Get().Azzera();
        } else {
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
            wxArrayString righe = Argomenti(avviato, "--savelog");
            // The script's own path and the four options of the menu command.
            ASSERT_EQ(righe.size(), 5u);
            EXPECT_EQ(righe[0], wxFileName(avviato, "webupdater.exe").GetFullPath());
            EXPECT_EQ(righe[1], "--savelog");
            EXPECT_EQ(righe[2], "--restart");
            EXPECT_EQ(righe[3], "--xrc=webupdatedlg.xrc");
            EXPECT_EQ(righe[4], "--res=wxWebUpdateDlg");
        }
        // Argument files lie beside the script that wrote them, so none here means that neither
        // the other copy nor the decoy has written one.
        EXPECT_FALSE(wxFileExists(wxFileName(altro, "--savelog.argomenti").GetFullPath()));
        EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "--savelog.argomenti").GetFullPath()));
        // Runs pending events so that a window closed by the command is really gone before the
        // reference is tested.
        crvTest::SvuotaEventi();
        EXPECT_EQ(bool(rif), avviato.empty()); // the window closed after a start
        if (rif)
            frame->Destroy();
        crvTest::SvuotaEventi();
    }
}

// The updater found on PATH, as the one in the program's folder, gets each value as
// one argument, blanks and shell signs untouched.
TEST_F(crvAggiornamentoProgrammaTest, EachValueIsOneArgumentAndNoShellSeesIt) {
    InstallaAggiornatore(percorso);
    // A shell would split this value at the blanks and run both touch commands; the updater must
    // get it as a single argument.
    const wxString xml = "due parole; touch bucato $(touch bucato2)";
    crvFramePrincipale* frame = new crvFramePrincipale();
    frame->LanciaAggiornamento(frame, false, false, "", "a b", xml, "");
    // With both switches off and no xrc, the first option is --res, so the argument file is named
    // after it, blank included.
    wxArrayString righe = Argomenti(percorso, "--res=a b");
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], wxFileName(percorso, "webupdater.exe").GetFullPath());
    EXPECT_EQ(righe[1], "--res=a b");
    EXPECT_EQ(righe[2], "--xml=" + xml);
    // The touch commands use relative names, so a shell would have left these files in the working
    // folder.
    EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "bucato").GetFullPath()));
    EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "bucato2").GetFullPath()));
    crvTest::SvuotaEventi();
}

TEST_F(crvAggiornamentoProgrammaTest, ANewerUpdaterReplacesTheOldOneInTheProgramsFolder) {
    const wxString vecchio = wxFileName(programma, "webupdater.exe").GetFullPath();
    const wxString nuovo = wxFileName(programma, "_webupdater.exe").GetFullPath();
    const wxString nuovoNelLavoro = wxFileName(lavoro, "_webupdater.exe").GetFullPath();

    Scrivi(vecchio, "vecchio", true);
    SostituisciAggiornatore(); // nothing newer: nothing changes
    EXPECT_TRUE(wxFileExists(vecchio));

    // A newer updater in the working folder must be ignored; the differing contents show which
    // file was taken.
    Scrivi(nuovoNelLavoro, "dal lavoro", true);
    Scrivi(nuovo, "nuovo", true);
    SostituisciAggiornatore();
    // The new file is moved over the old one, so its own name disappears, and the result has to
    // stay executable.
    EXPECT_FALSE(wxFileExists(nuovo));
    wxString contenuto;
    wxFFile(vecchio).ReadAll(&contenuto);
    EXPECT_EQ(contenuto, "nuovo");
    EXPECT_TRUE(wxFileName::IsFileExecutable(vecchio));
    EXPECT_TRUE(wxFileExists(nuovoNelLavoro));
}
