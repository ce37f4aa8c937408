// A limit on the size of the files the program may write (ulimit -f, prlimit --fsize):
// a save that would pass it fails like a save on a full disk, and the program lives on.
#include "app/crvApp.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "db/crvSchema.h"
#include "db/crvSchemaVersione40.h"
#include "db/crvSegnalatoreErrori.h"
#include "controls/vardoGrigliaSelezione.h"
#include "support/crvLimiteFile.h"
#include "support/crvTestFile.h"
#include "documents/sales/crvTestPreventivi.h"
#include "documents/sales/crvTestScontrini.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestDiscoPiccolo.h"
#include "support/crvTestFileDaFuori.h"
#include "support/crvTestEventi.h"
#include "warehouse/crvProcessoProva.h"
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <chrono>
#include <csignal>
#include <functional>
#include <fstream>
#include <iterator>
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
enum { CODICE = 1, DESCR = 2, QTA = 4, PREZZO = 6 }; // columns of the quote's rows

// Where the limit stops the save: rows that need pages beyond the file's end, under a
// limit that many pages past its size; a limit of one byte stops the journal's first
// write. A write that starts at the limit is refused whole (EFBIG, which SQLite calls an
// I/O error), one that crosses it is cut short (which SQLite itself calls a full disk).
struct crvCasoLimite {
    const char* nome;
    double pagine; // room past the file's end, in pages; negative: a limit of one byte
};
const crvCasoLimite CASI_LIMITE[] = {
    {"the journal cannot be written", -1},
    {"the file cannot grow", 0},
    {"the file grows by a page, then the next page is refused", 1},
    {"the limit falls inside a page", 1.5},
};
} // namespace

namespace {
// Runs `lavoro` as another program would, without this process's file-size limit (the
// programs it starts meanwhile are without it too).
void SenzaLimite(const std::function<void()>& lavoro) {
    rlimit solito{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &solito), 0);
    rlimit alzato = solito;
    alzato.rlim_cur = alzato.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &alzato), 0);
    lavoro();
    setrlimit(RLIMIT_FSIZE, &solito);
}

// What the sqlite3 shell prints for `sql` on `file`; "" when it fails.
std::string Shell(const wxString& file, const std::string& sql, bool solaLettura = false) {
    std::vector<std::string> argv = {"sqlite3", "-batch"};
    if (solaLettura)
        argv.push_back("-readonly");
    argv.push_back(file.utf8_string());
    argv.push_back(sql);
    std::string uscita;
    return crvProcessoProva::Esegui(argv, &uscita) == 0 ? uscita : std::string();
}

std::string Byte(const wxString& file) {
    std::ifstream in(file.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first and last page of the products' table, as another program counts them.
bool PagineProdotti(const wxString& file, long long& prima, long long& ultima) {
    const wxString pagine = wxString::FromUTF8(Shell(
        file, "SELECT min(pageno) || ' ' || max(pageno) FROM dbstat WHERE name='magazzino';",
        true));
    return pagine.BeforeFirst(' ').ToLongLong(&prima) &&
           pagine.AfterFirst(' ').Trim().ToLongLong(&ultima);
}

const char* const GIACENZE = "SELECT total(quantita_posseduta) FROM magazzino; "
                             "PRAGMA integrity_check;";
} // namespace

// Run by the test below, in a process started with the signal at its default.
TEST_F(crvLimiteDimensioneFileFiglio, DISABLED_SalvataggioOltreIlLimite) {
    const long long cliente = Cliente("Rossi");
    // Another program left the file in WAL mode: the program opens it in the rollback
    // journal's, so that a save stands in the file itself, not in a -wal beside it.
    m_frame->m_db->Chiudi();
    ASSERT_EQ(Shell(PercorsoDb(), "PRAGMA journal_mode=WAL;"), "wal\n");
    {
        wxString versione;
        ASSERT_TRUE(crvAperturaDb(*m_frame->m_db).Apri(PercorsoDb(), false, versione));
    }
    for (const crvCasoLimite& caso : CASI_LIMITE) {
        SCOPED_TRACE(caso.nome);
        crvTestDialoghi::Get().Azzera();
        crvPanelOperazioniPreventivi* e = NuovoPreventivo();
        ASSERT_TRUE(e);
        e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi");
        crvTest::Digita(e->m_testoRiferimento, "Ordine del 9");
        crvTest::Digita(e->m_testoAggiuntivo, wxString::FromUTF8("Validità 30 giorni"));
        const int righe = caso.pagine >= 0 ? 60 : 1;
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

        double pagina = 0;
        ASSERT_TRUE(Valore("PRAGMA page_size").ToCDouble(&pagina));
        const unsigned long long byte =
            caso.pagine >= 0 ? (unsigned long long)(wxFileName::GetSize(PercorsoDb()).GetValue() +
                                                    caso.pagine * pagina)
                             : 1;
        crvTest::crvFileDaFuori daFuori(PercorsoDb(), Cartella());
        std::vector<std::string> differenzeAlBox = {"no box appeared"};
        std::string copiaAlBox;
        crvTestDialoghi::Get().AllaComparsa([&](const crvBoxMostrato&) {
            differenzeAlBox = daFuori.Differenze();
            SenzaLimite([&] {
                const wxString copia = Percorso("copia-al-box.crv");
                ASSERT_TRUE(wxCopyFile(PercorsoDb(), copia));
                copiaAlBox = Shell(copia, "SELECT count(*) FROM preventivi;", true);
                wxRemoveFile(copia);
            });
        });
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        {
            crvTest::crvLimiteFile limite(byte);
            ASSERT_TRUE(limite.Fatto());
            Premi(e->m_pulsanteSalva);
        }
        crvTestDialoghi::Get().AllaComparsa(nullptr);
        // While the box was up the file was as before the save, to another program too,
        // and so is a copy of the file alone: the quotes saved before are in it.
        EXPECT_EQ(differenzeAlBox, std::vector<std::string>{});
        EXPECT_EQ(copiaAlBox, wxString::Format("%lld\n", salvati).utf8_string());

        // The disk-full box; the editor stays with what the user typed; nothing is stored.
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        const crvBoxMostrato& box = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(box.titolo, "Errore DB");
        // In the user's words, never SQLite's.
        EXPECT_TRUE(box.testo.StartsWith("Errore durante ")) << box.testo;
        EXPECT_TRUE(box.testo.EndsWith(wxString::FromUTF8(": il disco è pieno."))) << box.testo;
        EXPECT_FALSE(box.testo.Contains(sqlite3_errstr(SQLITE_FULL))) << box.testo;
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
// What a box says of a write whose undo the disk refused too.
const wxString DA_RIAPRIRE = wxString::FromUTF8(
    "Non è stato salvato nulla, ma il file non ha potuto essere riportato com'era prima: lo "
    "sarà alla prossima apertura. Chiudere il programma; fino ad allora non è possibile "
    "salvare nulla in questo file.");
} // namespace

// Run by a test below, in a process started with the signal at its default: a limit
// below the size the file already has. The reset of the stock rewrites the products'
// pages; its commit is refused at the first page past the limit, and so is its undo,
// which must write that page back. The box says what happened, the journal stands for
// the next opening to put the file back, and nothing more is written meanwhile.
TEST_F(crvLimiteDimensioneFileFiglio, DISABLED_AnnullamentoOltreIlLimite) {
    const long long cliente = Cliente("Rossi");
    ASSERT_TRUE(Db().Inizia());
    for (int i = 0; i < 400; ++i)
        Prodotto(wxString::Format("P%03d", i),
                 wxString::Format("Prodotto %03d ", i) + wxString('x', 200), "", 5);
    ASSERT_TRUE(Db().Conferma());
    const wxString file = PercorsoDb();
    const std::string prima = Shell(file, GIACENZE, true);
    ASSERT_EQ(prima, "2000.0\nok\n");
    double pagina = 0;
    ASSERT_TRUE(Valore("PRAGMA page_size").ToCDouble(&pagina));
    const unsigned long long dimensione = wxFileName::GetSize(file).GetValue();
    long long primaPagina = 0, ultima = 0;
    ASSERT_TRUE(PagineProdotti(file, primaPagina, ultima));
    const struct {
        const char* nome;
        unsigned long long byte;
    } casi[] = {
        {"one byte into the last page of the products",
         (unsigned long long)((ultima - 1) * pagina) + 1},
        {"in the middle of the products' pages",
         (unsigned long long)(((primaPagina + ultima) / 2 - 1) * pagina) + 100},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_LT(caso.byte, dimensione);
        // A quote typed before, to be saved after.
        crvTestDialoghi::Get().Azzera();
        crvPanelOperazioniPreventivi* e = NuovoPreventivo();
        ASSERT_TRUE(e);
        e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi");
        Premi(e->m_pulsanteNuovaRiga);
        Cambia(e->m_grigliaRighe, 0, DESCR, "Riga");
        const long long preventivi = Conta("preventivi");

        std::string giornaleAlBox, copiaAlBox;
        crvTestDialoghi::Get().AllaComparsa([&](const crvBoxMostrato& box) {
            if (box.titolo != "Errore DB")
                return; // the question before
            SenzaLimite([&] {
                // The file and its journal as they stand, copied together: what the
                // next opening finds.
                giornaleAlBox = Byte(file + "-journal");
                const wxString copia = Percorso("copia-al-box.crv");
                ASSERT_TRUE(wxCopyFile(file, copia));
                ASSERT_TRUE(wxCopyFile(file + "-journal", copia + "-journal"));
                copiaAlBox = Shell(copia, GIACENZE);
                // played back into the copy, the journal is gone
                EXPECT_FALSE(wxFileName::FileExists(copia + "-journal"));
                wxRemoveFile(copia);
            });
        });
        std::string fileDopo, giornaleDopo;
        {
            crvTest::crvLimiteFile limite(caso.byte);
            ASSERT_TRUE(limite.Fatto());
            crvTestDialoghi::Get().Rispondi(wxID_YES);
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            wxCommandEvent comando(wxEVT_MENU, crvFramePrincipale::ID_MENU_AZZERA_MAGAZZINO);
            m_frame->AzzeraQuantitaMagazzino(comando);
            crvTestDialoghi::Get().AllaComparsa(nullptr);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
            const crvBoxMostrato box = crvTestDialoghi::Get().Ultimo();
            EXPECT_EQ(box.titolo, "Errore DB");
            EXPECT_EQ(box.testo, wxString::FromUTF8("Errore durante l'azzeramento delle "
                                                    "quantita': il disco è pieno.\n") +
                                     DA_RIAPRIRE);
            // While the box was up: the journal beside the file, and with it the file
            // as it was before the reset.
            EXPECT_FALSE(giornaleAlBox.empty());
            EXPECT_EQ(copiaAlBox, prima);

            // The quote is not saved, nor is anything written: the same box, the editor
            // stays with what was typed.
            fileDopo = Byte(file);
            giornaleDopo = Byte(file + "-journal");
            crvTestDialoghi::Get().Azzera();
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Premi(e->m_pulsanteSalva);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u)
                << crvTestDialoghi::Get().Mostrati()[0].testo;
            EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith(
                wxString::FromUTF8("il disco è pieno.\n") + DA_RIAPRIRE))
                << crvTestDialoghi::Get().Ultimo().testo;
            EXPECT_EQ(Preventivo(), e);
            EXPECT_TRUE(m_frame->m_modificato);
            EXPECT_TRUE(Byte(file) == fileDopo);
            EXPECT_TRUE(Byte(file + "-journal") == giornaleDopo);

            // A product looked for by its code: the same words alone.
            crvTestDialoghi::Get().Azzera();
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Cambia(e->m_grigliaRighe, 0, CODICE, "P001");
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, DA_RIAPRIRE);

            // Back to the list: its reload is refused too, and its box says only that,
            // not the list's statement.
            crvTestDialoghi::Get().Azzera();
            crvTestDialoghi::Get().Rispondi(wxID_YES);
            crvTestDialoghi::Get().Rispondi(wxID_OK);
            Premi(e->m_pulsanteAnnulla);
            EXPECT_EQ(Preventivo(), nullptr);
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
            const crvBoxMostrato lista = crvTestDialoghi::Get().Ultimo();
            EXPECT_EQ(lista.titolo, "Errore db");
            EXPECT_EQ(lista.testo, DA_RIAPRIRE);
            EXPECT_TRUE(Byte(file) == fileDopo);
            EXPECT_TRUE(Byte(file + "-journal") == giornaleDopo);
        }
        // The program closed, the next opening puts the file back.
        crvTestDialoghi::Get().Azzera();
        m_frame->m_db->Chiudi();
        {
            crvDatabase db;
            crvAperturaDb apertura(db);
            wxString versione;
            EXPECT_TRUE(apertura.Apri(file, false, versione));
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        }
        EXPECT_FALSE(wxFileName::FileExists(file + "-journal"));
        EXPECT_EQ(Shell(file, GIACENZE, true), prima);
        EXPECT_EQ(Shell(file, "SELECT count(*) FROM preventivi;", true),
                  std::to_string(preventivi) + "\n");
        // Opened again, the list reads the file without a word.
        ASSERT_TRUE(m_frame->m_db->Apri(file));
        ListaPreventivi()->Aggiorna();
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        EXPECT_EQ(ListaPreventivi()->Griglia()->GetNumberRows(), int(preventivi));
    }
}

namespace {
class crvLimiteScontrinoFiglio : public crvTestScontrini {};
} // namespace

// Run by a test below, in a process started with the signal at its default: the
// register takes a receipt whose commit is refused past a limit below the file's size,
// and so is its undo. The box says the register took it and that it cannot be saved;
// OK sends nothing again and writes nothing.
TEST_F(crvLimiteScontrinoFiglio, DISABLED_ScontrinoOltreIlLimite) {
    ASSERT_TRUE(Db().Inizia());
    long long venduto = 0;
    for (int i = 0; i < 400; ++i)
        venduto = Prodotto(wxString::Format("P%03d", i),
                           wxString::Format("Prodotto %03d ", i) + wxString('x', 200), "", 5, 10);
    ASSERT_TRUE(Db().Conferma());
    const wxString file = PercorsoDb();
    long long primaPagina = 0, ultima = 0;
    ASSERT_TRUE(PagineProdotti(file, primaPagina, ultima));
    double pagina = 0;
    ASSERT_TRUE(Valore("PRAGMA page_size").ToCDouble(&pagina));
    NuovoScontrino();
    ASSERT_TRUE(Cassa());
    Inviati();
    // The last product, on the products' last page.
    ASSERT_TRUE(crvTest::CambiaCella(Cassa()->m_grigliaRighe, 0, 0, "BP399"));
    const std::string fileBytes = Byte(file);
    std::string giornale;
    crvTestDialoghi::Get().AllaComparsa(
        [&](const crvBoxMostrato&) { giornale = Byte(file + "-journal"); });
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    {
        crvTest::crvLimiteFile limite((unsigned long long)((ultima - 1) * pagina) + 1);
        ASSERT_TRUE(limite.Fatto());
        Premi(Cassa()->m_bottoneStampaScontrino);
        crvTestDialoghi::Get().AllaComparsa(nullptr);
        EXPECT_FALSE(Inviati().empty()); // the register took it
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
                  wxString::FromUTF8(
                      "La cassa ha ricevuto lo scontrino, ma il salvataggio non è stato "
                      "confermato: il disco è pieno.\nNon è stato salvato nulla, ma il file non "
                      "ha potuto essere riportato com'era prima: lo sarà alla prossima apertura. "
                      "Chiudere il programma; fino ad allora non è possibile salvare nulla in "
                      "questo file.\nLo scontrino resta sullo schermo ma non può essere salvato "
                      "in questo file: annotarlo prima di chiudere il programma."));
        EXPECT_FALSE(giornale.empty()); // left for the next opening
        ASSERT_TRUE(Cassa());

        // OK sends nothing again and writes nothing.
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        const std::string primaDiOk = Byte(file);
        Premi(Cassa()->m_bottoneOk);
        EXPECT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.Contains(
            wxString::FromUTF8("Non è stato salvato nulla")))
            << crvTestDialoghi::Get().Ultimo().testo;
        EXPECT_EQ(Inviati(), "");
        EXPECT_TRUE(Byte(file) == primaDiOk);
        ASSERT_TRUE(Cassa());
    }
    // Opened again, the file is as before the receipt.
    crvTestDialoghi::Get().Azzera();
    m_frame->m_db->Chiudi();
    wxString versione;
    ASSERT_TRUE(crvAperturaDb(*m_frame->m_db).Apri(file, false, versione));
    EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
    EXPECT_FALSE(wxFileName::FileExists(file + "-journal"));
    EXPECT_EQ(Conta("scontrini"), 0);
    EXPECT_DOUBLE_EQ(Giacenza(venduto), 5);
    EXPECT_TRUE(Byte(file) == fileBytes);
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    Premi(Cassa()->m_pulsanteAnnulla);
}

namespace {
class crvLimiteAggiornamentoFiglio : public crvTestAmbiente {};
} // namespace

// Run by a test below, in a process started with the signal at its default: an old
// file under a limit at its size. The backup fits (it is the same size); the upgrade's
// first new page does not, wherever it falls: at a step's commit, or in the middle of a
// statement that copies a table.
TEST_F(crvLimiteAggiornamentoFiglio, DISABLED_AggiornamentoOltreIlLimite) {
    const struct {
        const char* nome;
        std::function<bool(const wxString&)> crea;
        const char* versioneRimasta;
        const char* testo;
    } casi[] = {
        {"a file at the first version, the commit of a step",
         [](const wxString& file) {
             crvDatabase db;
             return db.Apri(file) && crvSchemaVersione40::Crea(db) &&
                    db.EseguiScript("VACUUM"); // no free page inside
         },
         "4.1", "Errore durante l'aggiornamento dei parametri generali: il disco è pieno."},
        {"a file whose step copies its invoices", crvTest::CreaArchivio51ConFatture, "5.1",
         crvTest::TESTO_PASSO_PIENO},
    };
    int numero = 0;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const wxString cartella = Percorso(wxString::Format("caso%d", ++numero));
        ASSERT_TRUE(wxFileName::Mkdir(cartella));
        const wxString file = cartella + "/ditta.crv";
        ASSERT_TRUE(caso.crea(file));
        const wxString prima = crvTest::VersioneDelFile(file);
        const unsigned long long byte = wxFileName::GetSize(file).GetValue();
        crvTestDialoghi::Get().Azzera();
        // The file as the failed step found it: as each step before it left it.
        crvTest::crvFileDaFuori daFuori(file, Cartella());
        daFuori.GuardaAlBox();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxString versione;
        {
            crvDatabase db;
            crvAperturaDb apertura(db);
            apertura.ImpostaOsservatore([&](int, const wxString& testo) {
                if (testo.EndsWith(" Aggiornamento completato"))
                    daFuori.Ricorda();
            });
            crvTest::crvLimiteFile limite(byte);
            ASSERT_TRUE(limite.Fatto());
            EXPECT_FALSE(apertura.Apri(file, false, versione));
        }
        // One box, in the words of a full disk, never SQLite's.
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        const crvBoxMostrato box = crvTestDialoghi::Get().Ultimo();
        EXPECT_EQ(box.titolo, "Errore DB");
        EXPECT_EQ(box.testo, wxString::FromUTF8(caso.testo));
        EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});

        // The file stays whole at the last step that completed; the backup holds it as
        // it was.
        EXPECT_EQ(versione, caso.versioneRimasta);
        EXPECT_EQ(crvTest::VersioneDelFile(file), caso.versioneRimasta);
        std::vector<wxString> copie;
        for (const wxString& nome : crvTest::FileNellaCartella(cartella))
            if (nome.StartsWith("backup"))
                copie.push_back(nome);
        ASSERT_EQ(copie.size(), 1u);
        EXPECT_EQ(crvTest::VersioneDelFile(cartella + "/" + copie[0]), prima);

        // With room again the upgrade goes on from there.
        crvTestDialoghi::Get().Azzera();
        crvDatabase db;
        crvAperturaDb apertura(db);
        EXPECT_TRUE(apertura.Apri(file, false, versione));
        EXPECT_EQ(versione, crvSchema::VERSIONE);
        EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty())
            << crvTestDialoghi::Get().Ultimo().testo;
    }
}

// Run by a test below, in a process started with the signal at its default: a file
// that lacks its indexes, under a limit at its size. The first index does not fit; its
// box appears once the file is as it was, and the file opens without them.
TEST_F(crvLimiteAggiornamentoFiglio, DISABLED_IndiciOltreIlLimite) {
    const wxString file = Percorso("ditta.crv");
    ASSERT_TRUE(crvTest::CreaArchivioSenzaIndici(file));
    const unsigned long long byte = wxFileName::GetSize(file).GetValue();
    crvTest::crvFileDaFuori daFuori(file, Cartella());
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    const auto indici = [&](crvDatabase& db) {
        long long n = -1;
        EXPECT_TRUE(db.LeggiIntero("SELECT count(*) FROM sqlite_master WHERE type='index' AND "
                                   "name LIKE 'idx_%'",
                                   {}, n));
        return n;
    };
    {
        crvDatabase db;
        crvAperturaDb apertura(db);
        wxString versione;
        {
            crvTest::crvLimiteFile limite(byte);
            ASSERT_TRUE(limite.Fatto());
            EXPECT_TRUE(apertura.Apri(file, false, versione));
        }
        EXPECT_EQ(indici(db), 0);
    }
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              wxString::FromUTF8(crvTest::TESTO_INDICE_PIENO));
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});

    // Without the limit the next opening makes them.
    crvTestDialoghi::Get().Azzera();
    crvDatabase db;
    crvAperturaDb apertura(db);
    wxString versione;
    EXPECT_TRUE(apertura.Apri(file, false, versione));
    EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty());
    EXPECT_EQ(indici(db), static_cast<long long>(crvSchema::Indici().size()));
}

namespace {
class crvLimiteDimensioneFileTest : public crvTestAmbiente {};

// Runs the disabled test `nome` in a process of its own with the signal at its default
// (-1: killed by a signal, SIGXFSZ in the middle of a write), on `display` ("": an X
// server of its own).
void EseguiFiglio(const std::string& nome, const std::string& display) {
    crvProcessoProva figlio(
        ComeDaShell({ProgrammaTest(), "--gtest_also_run_disabled_tests", "--gtest_filter=" + nome}),
        {{"CORVANE_TEST_DISPLAY", display}});
    ASSERT_TRUE(figlio.Avviato());
    figlio.Ingresso(std::string());
    EXPECT_EQ(figlio.Attendi(240000), 0) << figlio.Uscita();
    EXPECT_NE(figlio.Uscita().find("[  PASSED  ] 1 test"), std::string::npos) << figlio.Uscita();
}
} // namespace

TEST_F(crvLimiteDimensioneFileTest, AnUpgradePastTheLimitStopsAsOnAFullDisk) {
    EseguiFiglio("crvLimiteAggiornamentoFiglio.DISABLED_AggiornamentoOltreIlLimite", "condiviso");
}

TEST_F(crvLimiteDimensioneFileTest, IndexesPastTheLimitAreUndoneBeforeTheirBox) {
    EseguiFiglio("crvLimiteAggiornamentoFiglio.DISABLED_IndiciOltreIlLimite", "condiviso");
}

TEST_F(crvLimiteDimensioneFileTest, ASavePastTheLimitIsRefusedAndTheProgramLivesOn) {
    EseguiFiglio("crvLimiteDimensioneFileFiglio.DISABLED_SalvataggioOltreIlLimite", "");
}

TEST_F(crvLimiteDimensioneFileTest, AnUndoPastTheLimitIsToldAndNothingMoreIsWritten) {
    EseguiFiglio("crvLimiteDimensioneFileFiglio.DISABLED_AnnullamentoOltreIlLimite", "");
}

TEST_F(crvLimiteDimensioneFileTest, AReceiptTheRegisterTookPastTheLimitSaysItCannotBeSaved) {
    EseguiFiglio("crvLimiteScontrinoFiglio.DISABLED_ScontrinoOltreIlLimite", "");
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
