// A write that the file refuses, from the commands of the main window: its box ends with
// the reason in the user's words, whatever SQLite calls it.
#include "app/crvAzzeramentoMagazzino.h"
#include "app/crvImportazioneClienti.h"
#include "app/crvTracciatoClienti.h"
#include "db/crvDatabase.h"
#include "controls/vardoGrigliaSelezione.h"
#include "documents/sales/crvTestPreventivi.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestDiscoPiccolo.h"
#include "support/crvTestEventi.h"
#include "support/crvTestFileDaFuori.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

namespace {
class crvErroriScritturaTest : public crvTestAmbiente {};

// A file with products and customers at `percorso`.
bool CreaArchivio(const wxString& percorso) {
    // The connection is local, so it is closed on return and each condition reopens the file in
    // its own way.
    auto db = crvTest::CreaDatabase(percorso);
    return db && db->EseguiScript(
                     "INSERT INTO magazzino(codice,quantita_posseduta) VALUES('A',3),('B',4);"
                     "INSERT INTO clienti(ragione_sociale) VALUES('ROSSI SPA');");
}

// The state of the file, and the connection the command runs on.
struct crvCondizione {
    // Names the case in the trace of a failed check, since one test runs all the combinations.
    const char* nome;
    // Makes the condition on a file made by CreaArchivio in `cartella`; returns the
    // connection, or null with a reason to skip; may leave a cleanup.
    std::function<std::unique_ptr<crvDatabase>(const wxString& cartella, wxString& salta,
                                               std::function<void()>& pulizia)>
        prepara;
    const char* motivo; // how the box ends
    int codiceSqlite;   // whose English message never shows
};

// Returns null when the file can't be opened, which the test reports as a failure and not as a
// skip.
std::unique_ptr<crvDatabase> Apri(const wxString& percorso, int flags = SQLITE_OPEN_READWRITE) {
    auto db = std::make_unique<crvDatabase>();
    if (!db->Apri(percorso, flags))
        return nullptr;
    return db;
}

// Each entry builds its file from scratch in the folder it is given. The full disk stays last
// because it is the only one that can ask for a skip, and a skip ends the whole test: placed
// earlier it would drop the cases after it.
const crvCondizione CONDIZIONI[] = {
    {"a file opened read-only",
     [](const wxString& cartella, wxString&, std::function<void()>&) {
         const wxString file = cartella + "/sola.crv";
         if (!CreaArchivio(file))
             return std::unique_ptr<crvDatabase>();
         // The file itself is writable, as CreaArchivio has just written it; the refusal comes
         // from the flags of this connection.
         return Apri(file, SQLITE_OPEN_READONLY);
     },
     "il file è di sola lettura.", SQLITE_READONLY},
    {"a damaged file",
     [](const wxString& cartella, wxString&, std::function<void()>&) {
         const wxString file = cartella + "/rovinato.crv";
         if (!CreaArchivio(file))
             return std::unique_ptr<crvDatabase>();
         long long pagina = 0, magazzino = 0, clienti = 0;
         {
             // The inner scope closes this connection before the raw writes below, so no open
             // connection holds pages of the old content.
             auto db = Apri(file);
             if (!db || !db->LeggiIntero("PRAGMA page_size", {}, pagina) ||
                 !db->LeggiIntero("SELECT rootpage FROM sqlite_master WHERE name='magazzino'", {},
                                  magazzino) ||
                 !db->LeggiIntero("SELECT rootpage FROM sqlite_master WHERE name='clienti'", {},
                                  clienti))
                 return std::unique_ptr<crvDatabase>();
         }
         // The pages of the two tables overwritten, as a disk fault leaves them.
         wxFFile f(file, "r+b");
         const std::string rumore(size_t(pagina), '\x5a');
         for (long long p : {magazzino, clienti}) {
             // SQLite numbers pages from 1, so page p starts at (p - 1) * pagina: with pages of
             // 4096 bytes, page 3 starts at byte 8192. Page 1, which holds the header and the
             // schema, is never a table's root page, so it stays intact and the damage shows only
             // when the tables are used.
             f.Seek(wxFileOffset((p - 1) * pagina));
             f.Write(rumore.data(), rumore.size());
         }
         // Closing flushes the buffered bytes, so the connection opened next reads the damaged
         // pages.
         f.Close();
         return Apri(file);
     },
     "il database è danneggiato.", SQLITE_CORRUPT},
    {"a file held by another program",
     [](const wxString& cartella, wxString&, std::function<void()>& pulizia) {
         const wxString file = cartella + "/occupato.crv";
         if (!CreaArchivio(file))
             return std::unique_ptr<crvDatabase>();
         // Shared ownership lets the cleanup function keep this object alive after the lambda
         // returns; std::function needs a copyable capture, which a unique_ptr would not be.
         auto altro = std::make_shared<crvSecondoProgramma>(file);
         // The transaction is deliberately left without a COMMIT, so the exclusive lock lasts as
         // long as the other program does.
         if (!altro->Esegui("BEGIN EXCLUSIVE; UPDATE magazzino SET quantita_posseduta=9;"))
             return std::unique_ptr<crvDatabase>();
         // The body is empty because the capture does the work: setting `pulizia` to null drops
         // the last reference and ends the other program.
         pulizia = [altro] {};
         return Apri(file);
     },
     "il file è in uso da un altro programma; riprovare più tardi.", SQLITE_BUSY},
    {"a full disk",
     [](const wxString& cartella, wxString& salta, std::function<void()>& pulizia) {
         // 2 << 20 is 2097152 bytes, or 2 MiB: room for the archive, yet quick to fill.
         auto disco = std::make_shared<crvTest::crvDiscoPiccolo>(cartella + "/disco", 2 << 20);
         if (!disco->Montato()) {
             // A disk that can't be mounted is a limit of the machine, so the reason goes to
             // `salta` and the test is skipped instead of failed.
             salta = disco->Motivo();
             return std::unique_ptr<crvDatabase>();
         }
         const wxString file = disco->Cartella() + "/ditta.crv";
         if (!CreaArchivio(file))
             return std::unique_ptr<crvDatabase>();
         // The rest of the disk taken by another file.
         const int riempi =
             open((disco->Cartella() + "/riempi").fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         const std::string blocco(4096, 'x');
         // A short write still returns a positive count and the loop goes on, so it stops only
         // when nothing more fits or an error occurs. The descriptor is tested first, as a failed
         // open gives -1.
         while (riempi >= 0 && write(riempi, blocco.data(), blocco.size()) > 0)
             ;
         if (riempi >= 0)
             close(riempi);
         // Keeps the disk mounted until the test clears `pulizia`, after its connection has been
         // closed.
         pulizia = [disco] {};
         return Apri(file);
     },
     "il disco è pieno.", SQLITE_FULL},
};

// A command is run straight on a connection, without a main window, and queues the answers for its
// own boxes.
struct crvComando {
    const char* nome;
    const char* inizio; // how its box begins
    std::function<void(crvDatabase&)> esegui;
};

const crvComando COMANDI[] = {
    {"the reset of the stock", "Errore durante l'azzeramento delle quantita': ",
     [](crvDatabase& db) {
         // The reset asks for confirmation before it writes, so the error box takes the second
         // answer; the import below goes straight to its error box and needs one.
         crvTestDialoghi::Get().Rispondi(wxID_YES);
         crvTestDialoghi::Get().Rispondi(wxID_OK);
         EXPECT_FALSE(crvAzzeramentoMagazzino::Esegui(&db));
     }},
    {"the import of customers", "Errore durante la scrittura de",
     [](crvDatabase& db) {
         crvTestDialoghi::Get().Rispondi(wxID_OK);
         crvClienteImportato c;
         c.ragioneSociale = "BIANCHI SRL";
         EXPECT_FALSE(crvImportazioneClienti::Scrivi(db, {c}));
     }},
};
} // namespace

// Four conditions by two commands give eight runs. Each has its own folder, from caso1 to caso8,
// so no file, lock or disk carries over from one to the next.
TEST_F(crvErroriScritturaTest, ARefusedWriteEndsItsBoxWithTheReasonInWords) {
    int n = 0;
    for (const crvCondizione& condizione : CONDIZIONI) {
        for (const crvComando& comando : COMANDI) {
            SCOPED_TRACE(std::string(condizione.nome) + ", " + comando.nome);
            const wxString cartella = Percorso(wxString::Format("caso%d", ++n));
            ASSERT_TRUE(wxFileName::Mkdir(cartella));
            wxString salta;
            std::function<void()> pulizia;
            std::unique_ptr<crvDatabase> db = condizione.prepara(cartella, salta, pulizia);
            // Tested before the connection, because a condition that asks for a skip also returns
            // null and would fail the next assertion.
            if (!salta.empty())
                GTEST_SKIP() << salta;
            ASSERT_TRUE(db);
            // Forgets the boxes and answers of the previous run, so that the last box below
            // belongs to this command.
            crvTestDialoghi::Get().Azzera();
            comando.esegui(*db);
            // The connection goes before the cleanup: its file may lie on the small disk that the
            // cleanup releases.
            db.reset();
            pulizia = nullptr;
            ASSERT_FALSE(crvTestDialoghi::Get().Mostrati().empty());
            const crvBoxMostrato box = crvTestDialoghi::Get().Ultimo();
            EXPECT_EQ(box.titolo, "Errore DB");
            EXPECT_TRUE(box.testo.StartsWith(comando.inizio)) << box.testo;
            // The reasons contain accented letters in UTF-8, so they are converted explicitly and
            // don't depend on the current locale.
            EXPECT_TRUE(box.testo.EndsWith(wxString::FromUTF8(condizione.motivo))) << box.testo;
            // sqlite3_errstr gives SQLite's own English text for the code, such as "database or
            // disk is full" for SQLITE_FULL.
            EXPECT_FALSE(box.testo.Contains(sqlite3_errstr(condizione.codiceSqlite))) << box.testo;
        }
    }
}

namespace {
class crvDiscoPienoPreventiviTest : public crvTestPreventivi {};

// Takes what is left of the disk that holds `cartella` with a file of its own.
wxString Riempi(const wxString& cartella) {
    // The path is returned so that the caller can delete the file later and give the disk its room
    // back.
    const wxString file = cartella + "/riempi";
    const int fd = open(file.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string blocco(4096, 'x');
    while (fd >= 0 && write(fd, blocco.data(), blocco.size()) > 0)
        ;
    if (fd >= 0)
        close(fd);
    return file;
}
} // namespace

// A quote saved, and another deleted, on a disk that is full: each box ends with the
// full disk in words, the file as it was while it is up; with room again both go through.
TEST_F(crvDiscoPienoPreventiviTest, ASaveAndADeletionOnAFullDiskSaySoInWords) {
    const long long cliente = Cliente("Rossi");
    const long long salvato = PreventivoSalvato(1, 2024, cliente, {{"A", "a", "1", "1", "22", "", "", "", ""}});
    // The disk is sized from the database plus 1 MiB, so the copy fits however large the schema
    // grows, with some room left for work before it is filled.
    crvTest::crvDiscoPiccolo disco(Percorso("disco"),
                                   wxFileName::GetSize(PercorsoDb()).GetValue() + (1 << 20));
    if (!disco.Montato())
        GTEST_SKIP() << disco.Motivo();
    const wxString file = disco.Cartella() + "/ditta.crv";
    // Closed before copying, so the copy is taken from a file with no connection of this window at
    // work on it.
    m_frame->m_db->Chiudi();
    ASSERT_TRUE(wxCopyFile(PercorsoDb(), file));
    ASSERT_TRUE(m_frame->m_db->Apri(file));

    crvPanelOperazioniPreventivi* e = NuovoPreventivo();
    ASSERT_TRUE(e);
    e->ImpostaCliente(wxString::Format("%lld", cliente), "Rossi");
    // Each description has 8 + 140 = 148 characters, 5920 over the 40 rows, too much to rely on
    // spare room inside pages already in the file.
    for (int r = 0; r < 40; ++r) {
        Premi(e->m_pulsanteNuovaRiga);
        Cambia(e->m_grigliaRighe, r, 2, wxString::Format("Riga %02d ", r) + wxString('d', 140));
    }
    // The disk is filled only now, after the form is complete, so that the save is the step that
    // meets the lack of space.
    const wxString riempi = Riempi(disco.Cartella());
    crvTest::crvFileDaFuori daFuori(file, Cartella());
    // Armed before the button is pressed, since the look at the file has to happen while the box
    // is up.
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(e->m_pulsanteSalva);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.StartsWith("Errore durante "))
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith(
        wxString::FromUTF8(": il disco è pieno.")))
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});
    // The same panel is still open, so the quote typed by the user is not lost with the failed
    // save.
    EXPECT_EQ(Preventivo(), e);
    // The one quote counted is the one stored at the start; nothing of the refused one remains.
    EXPECT_EQ(Conta("preventivi"), 1);

    // The stored quote, deleted from the list.
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // The refused quote is still unsaved, so a Yes is queued for leaving it; the list can be used
    // only once this panel is gone.
    Premi(e->m_pulsanteAnnulla);
    ASSERT_EQ(Preventivo(), nullptr);
    crvPanelPreventivi* lista = ListaPreventivi();
    ASSERT_TRUE(lista);
    crvTest::SelezionaRiga(lista->Griglia(), 0);
    ASSERT_EQ(lista->IdSelezionato(), wxString::Format("%lld", salvato));
    // Clears the earlier boxes, so the count of two below covers just the question and the error
    // of the deletion.
    crvTestDialoghi::Get().Azzera();
    daFuori.Ricorda();
    daFuori.GuardaAlBox();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    Premi(lista, 11);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 2u);
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().testo.EndsWith(
        wxString::FromUTF8(": il disco è pieno.")))
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_EQ(daFuori.DifferenzeAlBox(), std::vector<std::string>{});
    EXPECT_EQ(Conta("preventivi"), 1);

    // With room again.
    ASSERT_TRUE(wxRemoveFile(riempi));
    crvTestDialoghi::Get().Azzera();
    crvTestDialoghi::Get().Rispondi(wxID_YES);
    // The same button as before now succeeds, which shows that the failed attempt left neither the
    // list nor the connection stuck. One answer is queued, for the question.
    Premi(lista, 11);
    EXPECT_EQ(Conta("preventivi"), 0);
    // The disk is a local object and is destroyed at the end of this test, while the window lives
    // until the teardown; closing here keeps the window from holding a file on a disk that is
    // going away.
    m_frame->m_db->Chiudi();
}
