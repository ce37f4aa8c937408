// A limit on the size of the files the program may write (ulimit -f, prlimit --fsize):
// a save that would pass it fails like a save on a full disk, and the program lives on.
#include "app/crvApp.h"
#include "documents/sales/crvTestPreventivi.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvProcessoProva.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
using Orologio = std::chrono::steady_clock;

// A program as a shell starts it: SIGXFSZ at its default action, whatever this process
// does with it.
std::vector<std::string> ComeDaShell(std::vector<std::string> argv) {
    argv.insert(argv.begin(), {"env", "--default-signal=SIGXFSZ"});
    return argv;
}

// This test program, by its path (through env, /proc/self/exe would name env).
std::string ProgrammaTest() {
    char percorso[4096];
    const ssize_t n = readlink("/proc/self/exe", percorso, sizeof percorso - 1);
    if (n <= 0)
        return std::string();
    percorso[n] = '\0';
    return percorso;
}

class crvLimiteDimensioneFileFiglio : public crvTestPreventivi {};
} // namespace

namespace {
enum { DESCR = 2, QTA = 4, PREZZO = 6 }; // columns of the quote's rows

// Where the limit stops the save.
struct crvCasoLimite {
    const char* nome;
    bool nuovePagine; // rows that need pages beyond the file's end, under a limit at its size;
                      // otherwise a limit of one byte, which stops the journal's first write
};
const crvCasoLimite CASI_LIMITE[] = {
    {"the journal cannot be written", false},
    {"the file cannot grow", true},
};
} // namespace

// Run by the test below, in a process started with the signal at its default.
TEST_F(crvLimiteDimensioneFileFiglio, DISABLED_SalvataggioOltreIlLimite) {
    const long long cliente = Cliente("Rossi");
    for (const crvCasoLimite& caso : CASI_LIMITE) {
        SCOPED_TRACE(caso.nome);
        crvTestDialoghi::Get().Azzera();
        crvPanelOperazioniPreventivi* e = NuovoPreventivo();
        ASSERT_TRUE(e);
        e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi");
        crvTest::Digita(e->m_testoRiferimento, "Ordine del 9");
        crvTest::Digita(e->m_testoAggiuntivo, wxString::FromUTF8("Validità 30 giorni"));
        const int righe = caso.nuovePagine ? 40 : 1;
        for (int r = 0; r < righe; ++r) {
            Premi(e->m_pulsanteNuovaRiga);
            Cambia(e->m_grigliaRighe, r, DESCR,
                   wxString::Format("Riga %02d ", r) + wxString('d', 140));
            Cambia(e->m_grigliaRighe, r, QTA, "2");
            Cambia(e->m_grigliaRighe, r, PREZZO, "10");
        }
        const long long salvati = Conta("preventivi");
        // No free page inside the file: new rows of this size go past its end.
        ASSERT_EQ(Valore("PRAGMA freelist_count"), "0");

        rlimit solito = {}, limite = {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &solito), 0);
        limite = solito;
        limite.rlim_cur =
            caso.nuovePagine ? rlim_t(wxFileName::GetSize(PercorsoDb()).GetValue()) : 1;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        Premi(e->m_pulsanteSalva);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &solito), 0);

        // The disk-full box; the editor stays with what the user typed; nothing is stored.
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(box.titolo, "Errore DB");
        EXPECT_TRUE(box.testo.StartsWith("Errore durante ")) << box.testo;
        EXPECT_TRUE(box.testo.EndsWith(wxString::FromUTF8(sqlite3_errstr(SQLITE_FULL))))
            << box.testo;
        ASSERT_EQ(Preventivo(), e);
        EXPECT_TRUE(m_frame->m_modificato);
        EXPECT_EQ(e->m_testoRiferimento->GetValue(), "Ordine del 9");
        EXPECT_EQ(e->m_testoAggiuntivo->GetValue(), wxString::FromUTF8("Validità 30 giorni"));
        EXPECT_EQ(e->m_grigliaRighe->GetNumberRows(), righe);
        EXPECT_EQ(Conta("preventivi"), salvati);
        EXPECT_EQ(Valore("PRAGMA integrity_check"), "ok");

        // With room again the same save goes through, whole.
        Premi(e->m_pulsanteSalva);
        EXPECT_EQ(Preventivo(), nullptr);
        EXPECT_EQ(Conta("preventivi"), salvati + 1);
        EXPECT_EQ(Valore("SELECT count(*) FROM righe_preventivi WHERE id_preventivo = "
                         "(SELECT max(id) FROM preventivi)"),
                  wxString::Format("%d", righe));
    }
}

namespace {
class crvLimiteDimensioneFileTest : public crvTestAmbiente {};
} // namespace

TEST_F(crvLimiteDimensioneFileTest, ASavePastTheLimitIsRefusedAndTheProgramLivesOn) {
    crvProcessoProva figlio(ComeDaShell({ProgrammaTest(), "--gtest_also_run_disabled_tests",
                                         "--gtest_filter=crvLimiteDimensioneFileFiglio.DISABLED_*"}),
                            {{"CORVANE_TEST_DISPLAY", ""}});
    ASSERT_TRUE(figlio.Avviato());
    figlio.Ingresso(std::string());
    // -1: killed by a signal (SIGXFSZ in the middle of the save).
    EXPECT_EQ(figlio.Attendi(240000), 0) << figlio.Uscita();
    EXPECT_NE(figlio.Uscita().find("[  PASSED  ] 1 test"), std::string::npos) << figlio.Uscita();
}

// The program itself ignores the signal from its first line on.
TEST_F(crvLimiteDimensioneFileTest, TheProgramIgnoresTheLimitsSignal) {
    const std::string programma =
        wxFileName(wxString::FromUTF8(ProgrammaTest())).GetPath().utf8_string() + "/wxCorvane";
    ASSERT_EQ(access(programma.c_str(), X_OK), 0) << programma << " is built with the tests";
    crvProcessoProva corvane(ComeDaShell({programma}),
                             {{"HOME", Cartella().utf8_string()},
                              {"XDG_CONFIG_HOME", Percorso("config").utf8_string()}});
    ASSERT_TRUE(corvane.Avviato());
    // SigIgn in /proc: the mask of the ignored signals, signal n at bit n - 1. env keeps
    // the pid when it starts the program.
    const unsigned long long bit = 1ull << (SIGXFSZ - 1);
    bool ignorato = false;
    const auto fine = Orologio::now() + std::chrono::seconds(60);
    while (!ignorato && Orologio::now() < fine) {
        std::ifstream stato("/proc/" + std::to_string(corvane.Pid()) + "/status");
        std::string riga;
        bool programmaAvviato = false;
        unsigned long long ignorati = 0;
        while (std::getline(stato, riga)) {
            if (riga.rfind("Name:", 0) == 0)
                programmaAvviato = riga.find("wxCorvane") != std::string::npos;
            if (riga.rfind("SigIgn:", 0) == 0)
                ignorati = std::stoull(riga.substr(7), nullptr, 16);
        }
        ignorato = programmaAvviato && (ignorati & bit) != 0;
        if (!ignorato)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(ignorato);
}
