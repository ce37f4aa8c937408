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

class crvAggiornamentoProgrammaTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        programma = Percorso("programma");
        lavoro = Percorso("lavoro");
        ASSERT_TRUE(wxFileName::Mkdir(programma));
        ASSERT_TRUE(wxFileName::Mkdir(lavoro));
        crvAggiornamentoProgramma::ImpostaCartellaProgramma(programma);
        // A decoy in the working folder must never be the one that runs.
        Scrivi(wxFileName(lavoro, "webupdater.exe").GetFullPath(), FINTO_AGGIORNATORE, true);
        wxSetWorkingDirectory(lavoro);
    }
    void TearDown() override {
        crvAggiornamentoProgramma::ImpostaCartellaProgramma(wxEmptyString);
        crvTestAmbiente::TearDown();
    }
    static void Scrivi(const wxString& percorso, const wxString& testo, bool eseguibile) {
        wxFFile f(percorso, "w");
        ASSERT_TRUE(f.IsOpened());
        f.Write(testo);
        f.Close();
        if (eseguibile)
            wxExecute(wxString::Format("chmod 755 \"%s\"", percorso), wxEXEC_SYNC);
    }
    void InstallaAggiornatore() {
        Scrivi(wxFileName(programma, "webupdater.exe").GetFullPath(), FINTO_AGGIORNATORE, true);
    }
    // Lines written by the fake updater started with `primo` as its first argument.
    wxArrayString Argomenti(const wxString& cartella, const wxString& primo) {
        const wxString file = wxFileName(cartella, primo + ".argomenti").GetFullPath();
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

    wxString programma, lavoro;
};
} // namespace

TEST_F(crvAggiornamentoProgrammaTest, OptionsInTheirOrder) {
    using A = crvAggiornamentoProgramma;
    EXPECT_EQ(A::RigaComando(A::Opzioni(true, true, "webupdatedlg.xrc", "wxWebUpdateDlg", "", "")),
              "webupdater.exe --savelog --restart --xrc=webupdatedlg.xrc --res=wxWebUpdateDlg");
    EXPECT_EQ(A::RigaComando(A::Opzioni(false, false, "", "", "", "")), "webupdater.exe");
    EXPECT_EQ(A::RigaComando(A::Opzioni(false, true, "", "r", "x.xml", "http://h/u")),
              "webupdater.exe --restart --res=r --xml=x.xml --uri=http://h/u");
}

TEST_F(crvAggiornamentoProgrammaTest, TheMenuCommandStartsTheProgramsOwnUpdaterAndCloses) {
    InstallaAggiornatore();
    crvFramePrincipale* frame = new crvFramePrincipale();
    wxWeakRef<wxWindow> rif(frame);
    wxCommandEvent ev(wxEVT_MENU, 0);
    frame->AvviaAggiornamento(ev);

    wxArrayString righe = Argomenti(programma, "--savelog");
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0], wxFileName(programma, "webupdater.exe").GetFullPath());
    EXPECT_EQ(righe[1], "--savelog");
    EXPECT_EQ(righe[2], "--restart");
    EXPECT_EQ(righe[3], "--xrc=webupdatedlg.xrc");
    EXPECT_EQ(righe[4], "--res=wxWebUpdateDlg");
    EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "--savelog.argomenti").GetFullPath()));
    crvTest::SvuotaEventi();
    EXPECT_FALSE(rif); // the window closed after the start
    if (rif)
        frame->Destroy();
}

TEST_F(crvAggiornamentoProgrammaTest, EachValueIsOneArgumentAndNoShellSeesIt) {
    InstallaAggiornatore();
    const wxString xml = "due parole; touch bucato $(touch bucato2)";
    crvFramePrincipale* frame = new crvFramePrincipale();
    frame->LanciaAggiornamento(frame, false, false, "", "a b", xml, "");
    wxArrayString righe = Argomenti(programma, "--res=a b");
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1], "--res=a b");
    EXPECT_EQ(righe[2], "--xml=" + xml);
    EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "bucato").GetFullPath()));
    EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "bucato2").GetFullPath()));
    crvTest::SvuotaEventi();
}

TEST_F(crvAggiornamentoProgrammaTest, AMissingUpdaterIsReportedAndTheWindowStays) {
    crvFramePrincipale* frame = new crvFramePrincipale();
    wxWeakRef<wxWindow> rif(frame);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxCommandEvent ev(wxEVT_MENU, 0);
    frame->AvviaAggiornamento(ev);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith(
        "Impossibile avviare il programma di aggiornamento"));
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains(programma));
    crvTest::SvuotaEventi();
    EXPECT_TRUE(rif);
    // the decoy in the working folder was not run either
    EXPECT_FALSE(wxFileExists(wxFileName(lavoro, "--savelog.argomenti").GetFullPath()));
    frame->Destroy();
}

TEST_F(crvAggiornamentoProgrammaTest, ANewerUpdaterReplacesTheOldOneInTheProgramsFolder) {
    const wxString vecchio = wxFileName(programma, "webupdater.exe").GetFullPath();
    const wxString nuovo = wxFileName(programma, "_webupdater.exe").GetFullPath();
    const wxString nuovoNelLavoro = wxFileName(lavoro, "_webupdater.exe").GetFullPath();

    Scrivi(vecchio, "vecchio", true);
    SostituisciAggiornatore(); // nothing newer: nothing changes
    EXPECT_TRUE(wxFileExists(vecchio));

    Scrivi(nuovoNelLavoro, "dal lavoro", true);
    Scrivi(nuovo, "nuovo", true);
    SostituisciAggiornatore();
    EXPECT_FALSE(wxFileExists(nuovo));
    wxString contenuto;
    wxFFile(vecchio).ReadAll(&contenuto);
    EXPECT_EQ(contenuto, "nuovo");
    EXPECT_TRUE(wxFileName::IsFileExecutable(vecchio));
    EXPECT_TRUE(wxFileExists(nuovoNelLavoro));
}
