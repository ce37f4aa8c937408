/*
 * Runs crvAggiornamentoDb on real SQLite files in the test folder, with short made-up chains. The
 * usual path is that CreaFile() writes a file at some version, Aggiorna() takes that version in
 * and gives back the one reached, and the test then reads the saved version, the backup, the
 * message boxes and the progress window. Boxes come up inside the call, so their answers are
 * queued before it. Some cases need a second process, to hold the file or to be killed during a
 * copy. Window observers and box handlers are shared settings that a test has to take off again.
 */
#include "db/crvAggiornamentoDb.h"
#include "db/crvBarraAggiornamento.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvSegnalatoreErrori.h"
#include "support/crvLimiteFile.h"
#include "support/crvLavoroFiglio.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestFile.h"
#include "support/crvTestUtenteComune.h"
#include <optional>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <chrono>
#include <memory>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {
// A short chain "1.0" -> "1.1" -> "1.2" for a program at "1.2".
crvPassoAggiornamento Passo(const wxString& da, const wxString& a,
                            std::vector<crvRigaAggiornamento> righe,
                            const wxString& etichettaVersione = wxString()) {
    crvPassoAggiornamento p;
    p.da = da;
    p.a = a;
    p.righe = std::move(righe);
    p.etichettaVersione = etichettaVersione;
    return p;
}

// A statement given as text. On failure the box shows errore followed directly by SQLite's
// message, so errore brings its own colon and space.
crvIstruzioneAggiornamento Sql(const wxString& sql, const wxString& errore) {
    crvIstruzioneAggiornamento i;
    i.sql = sql;
    i.testoErrore = errore;
    return i;
}

// A statement given as a function: sql stays empty, and a false result from f fails the step as a
// failing SQL text does, with a rollback and a box.
crvIstruzioneAggiornamento Azione(const wxString& errore, std::function<bool(crvDatabase&)> f) {
    crvIstruzioneAggiornamento i;
    i.testoErrore = errore;
    i.azione = std::move(f);
    return i;
}

class crvAggiornamentoDbTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        percorso = Percorso("ditta.crv");
        // A fixed day makes the backup's name predictable, "backup20250131.crv"; a test that
        // expects that name has to pass the day to ImpostaGiorno().
        giorno = wxDateTime(31, wxDateTime::Jan, 2025);
    }

    // Writes the version in row id 0, the row VersioneSalvata() reads, and one client. The tables
    // must not exist yet, or CREATE TABLE fails, so tests that loop remove the file first. An
    // ASSERT here leaves just this helper, not the test that called it.
    void CreaFile(const wxString& versione) {
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        ASSERT_TRUE(db.EseguiScript("CREATE TABLE parametri_generali(id INTEGER,versione TEXT);"
                                    "CREATE TABLE clienti(id INTEGER PRIMARY KEY,nome TEXT);"
                                    "INSERT INTO clienti VALUES(NULL,'Rossi');"));
        ASSERT_TRUE(db.Esegui("INSERT INTO parametri_generali VALUES(0,?)", {versione}));
    }

    // Reads through a connection of its own, so it sees what was committed and not what the
    // upgrading connection may still hold open. It uses EXPECT because ASSERT cannot leave a
    // function that returns a value.
    wxString VersioneSalvata(const wxString& file) {
        crvDatabase db;
        wxString v;
        EXPECT_TRUE(db.Apri(file, SQLITE_OPEN_READONLY));
        EXPECT_TRUE(db.LeggiTesto("SELECT versione FROM parametri_generali WHERE id=0", {}, v));
        return v;
    }

    std::vector<wxString> FileNellaCartella() { return crvTest::FileNellaCartella(Cartella()); }

    // Two steps whose progress is easy to follow: a step weighs one per row plus one for saving
    // the version, so 2 + 1 = 3 and 1 + 1 = 2. The unit is 100 / 5 = 20, and texts are given with
    // the bar at 0, 60, 80 and 100. The row without a label adds its unit but gives no text.
    std::vector<crvPassoAggiornamento> CatenaBuona() {
        return {Passo("1.0", "1.1",
                      {{"Creazione tabella note",
                        {Sql("CREATE TABLE note(id INTEGER,testo TEXT)",
                             "Errore durante la creazione di note: ")}},
                       {"", {Sql("INSERT INTO note VALUES(1,'a')", "Errore note: ")}}}),
                Passo("1.1", "1.2",
                      {{"Aggiunta colonna",
                        {Sql("ALTER TABLE clienti ADD COLUMN tel TEXT DEFAULT ''",
                             "Errore durante l'aggiunta di tel: ")}}},
                      "Aggiornamento versione")};
    }

    // Upgrades the file from "1.0" with CatenaBuona() on the day of the tests; the
    // backup written, empty when the upgrade failed.
    wxString AggiornaDa10() {
        auto catena = CatenaBuona();
        crvDatabase db;
        EXPECT_TRUE(db.Apri(percorso));
        crvAggiornamentoDb agg(db, catena, "1.2");
        agg.ImpostaGiorno(giorno);
        wxString versione = "1.0";
        EXPECT_TRUE(agg.Aggiorna(versione));
        return agg.PercorsoCopia();
    }

    wxString percorso;
    wxDateTime giorno;
};
} // namespace

TEST_F(crvAggiornamentoDbTest, RunsEveryStepAfterABackupAndShowsTheProgress) {
    CreaFile("1.0");
    auto catena = CatenaBuona();
    bool dialogoVisto = false;
    // The probe is an extra action row, because the window can be looked at only while the upgrade
    // runs. Having no label it gives the observer nothing, but it raises the second step's weight
    // from 2 to 3, which changes the unit used below.
    catena[1].righe.push_back({"", {Azione("", [&](crvDatabase& db) {
                                   for (wxWindow* w : wxTopLevelWindows)
                                       if (w->IsShown() && w->GetLabel() == "Aggiornamento DB" &&
                                           dynamic_cast<wxGenericProgressDialog*>(w))
                                           dialogoVisto = true;
                                   return true;
                               })}});
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.2");
    agg.ImpostaGiorno(giorno);
    std::vector<std::pair<int, wxString>> visti;
    agg.ImpostaOsservatore([&](int v, const wxString& t) { visti.emplace_back(v, t); });

    wxString versione = "1.0";
    ASSERT_TRUE(agg.Aggiorna(versione));
    EXPECT_EQ(agg.UltimoEsito(), crvAggiornamentoDb::AGGIORNATO);
    EXPECT_EQ(versione, "1.2");
    EXPECT_TRUE(dialogoVisto);
    EXPECT_EQ(VersioneSalvata(percorso), "1.2");
    EXPECT_TRUE(db.EsisteTabella("note"));

    // Weights 3 + 3 = 6, unit 100 / 6 = 16.
    std::vector<std::pair<int, wxString>> attesi = {{0, "Inizio aggiornamento"},
                                                    {0, "Creazione tabella note"},
                                                    {48, "1.0->1.1 Aggiornamento completato"},
                                                    {48, "Aggiunta colonna"},
                                                    {80, "Aggiornamento versione"},
                                                    {96, "1.1->1.2 Aggiornamento completato"}};
    // Three units done give 48. The probe row runs at 4 * 16 = 64 without a text, the version is
    // saved at 80, and the division's remainder leaves the end at 96 instead of 100.
    EXPECT_EQ(visti, attesi);

    // The backup holds the file as it was before the first step.
    wxString copia = Percorso("backup20250131.crv");
    EXPECT_EQ(agg.PercorsoCopia(), copia);
    EXPECT_EQ(VersioneSalvata(copia), "1.0");
    crvDatabase vecchio;
    ASSERT_TRUE(vecchio.Apri(copia, SQLITE_OPEN_READONLY));
    EXPECT_FALSE(vecchio.EsisteTabella("note"));
    EXPECT_TRUE(vecchio.EsisteTabella("clienti"));
}

TEST_F(crvAggiornamentoDbTest, AFailedStepIsRolledBackAndStopsTheChain) {
    CreaFile("1.0");
    auto catena = CatenaBuona();
    // The new step succeeds in its first statement and fails in the second, so the rollback has
    // something to undo: the table mezza must be gone afterwards.
    catena.insert(catena.begin() + 1,
                  Passo("1.1", "1.1b",
                        {{"",
                          {Sql("CREATE TABLE mezza(x)", "Errore mezza: "),
                           Sql("INSERT INTO inesistente VALUES(1)",
                               "Errore durante la scrittura di inesistente: ")}}}));
    // Joins the last step to the new one, so the chain reads 1.0, 1.1, 1.1b, 1.2 without a gap.
    catena[2].da = "1.1b";
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.2");
    agg.ImpostaGiorno(giorno);
    crvTestDialoghi::Get().Rispondi(wxID_OK);

    wxString versione = "1.0";
    EXPECT_FALSE(agg.Aggiorna(versione));
    EXPECT_EQ(agg.UltimoEsito(), crvAggiornamentoDb::PASSO_FALLITO);
    ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore DB");
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la scrittura di inesistente: no such table: inesistente");
    EXPECT_TRUE(crvTestDialoghi::Get().Ultimo().stile & wxICON_WARNING);
    // The first step stays, the failed one left nothing, the last never ran.
    EXPECT_EQ(versione, "1.1");
    EXPECT_EQ(VersioneSalvata(percorso), "1.1");
    EXPECT_TRUE(db.EsisteTabella("note"));
    EXPECT_FALSE(db.EsisteTabella("mezza"));
    // clienti starts with id and nome; a count of 3 would mean that the last step, which adds tel,
    // had run after the failure.
    long long colonne = 0;
    db.LeggiIntero("SELECT COUNT(*) FROM pragma_table_info('clienti')", {}, colonne);
    EXPECT_EQ(colonne, 2);
    EXPECT_EQ(db.ProfonditaTransazione(), 0);
}

TEST_F(crvAggiornamentoDbTest, AFailedActionShowsItsTextAndSqliteMessage) {
    CreaFile("1.0");
    std::vector<crvPassoAggiornamento> catena = {
        Passo("1.0", "1.2",
              {{"Riscrittura date",
                {Azione("Errore durante la riscrittura delle date: ", [](crvDatabase& db) {
                    // This change succeeds, so only a rollback can bring back the "Rossi" checked
                    // below. The failing SELECT comes after it, and its message is the one the box
                    // has to show.
                    db.Esegui("UPDATE clienti SET nome='x'");
                    return db.Esegui("SELECT nulla FROM clienti");
                })}}})};
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.2");
    agg.ImpostaGiorno(giorno);
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    wxString versione = "1.0";
    EXPECT_FALSE(agg.Aggiorna(versione));
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo,
              "Errore durante la riscrittura delle date: no such column: nulla");
    wxString nome;
    db.LeggiTesto("SELECT nome FROM clienti", {}, nome);
    EXPECT_EQ(nome, "Rossi");
    EXPECT_EQ(VersioneSalvata(percorso), "1.0");
}

namespace {
// Finds the first progress dialog among the top-level windows, hidden or not, so callers test
// IsShown() themselves; null when there is none. The caller does not own the window.
wxGenericProgressDialog* FinestraAggiornamentoAperta() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxGenericProgressDialog*>(w))
            return d;
    return nullptr;
}
// The text the window shows and the value of the bar the user sees.
std::pair<wxString, int> Mostrato(wxGenericProgressDialog* d) {
    // These starting values tell a missing dialog, text or bar from one that is really there. The
    // first shown, non-empty label counts as the text.
    std::pair<wxString, int> visto{"<nessuno>", -1};
    if (d)
        for (wxWindow* figlio : d->GetChildren()) {
            if (auto* t = dynamic_cast<wxStaticText*>(figlio))
                if (t->IsShown() && !t->GetLabel().empty() && visto.first == "<nessuno>")
                    visto.first = t->GetLabel();
            if (auto* b = dynamic_cast<crvBarraAggiornamento*>(figlio))
                visto.second = b->Valore();
        }
    return visto;
}
} // namespace

// A step that fails right after its text was given (within the window's beat) has that
// text, not the one before, behind its box.
TEST_F(crvAggiornamentoDbTest, TheWindowBehindAFailureBoxShowsTheFailedStepsText) {
    CreaFile("1.0");
    std::vector<crvPassoAggiornamento> catena = {
        Passo("1.0", "1.1",
              {{"Creazione tabella note", {Sql("CREATE TABLE note(id INTEGER)", "E1: ")}},
               {"Aggiunta colonna", {Sql("ALTER TABLE inesistente ADD COLUMN x", "E2: ")}}})};
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.1");
    agg.ImpostaGiorno(giorno);
    std::pair<wxString, int> dato;
    // Kept as text and value, the order Mostrato() returns, so that the two pairs can be compared.
    // Two rows make a weight of 3 and a unit of 33, so the failing row is due at 33.
    agg.ImpostaOsservatore([&](int v, const wxString& t) { dato = {t, v}; });
    crvTestDialoghi::Get().Rispondi(wxID_OK);
    std::pair<wxString, int> dietro{"<nessun box>", -1}, datoAlBox;
    bool aperta = false;
    // The window has to be looked at while the box is up, since it may be gone once Aggiorna()
    // returns. datoAlBox keeps the last text given up to that moment, and dietro must equal it.
    crvTestDialoghi::Get().AllaComparsa([&](const crvBoxMostrato&) {
        wxGenericProgressDialog* d = FinestraAggiornamentoAperta();
        aperta = d && d->IsShown();
        dietro = Mostrato(d);
        datoAlBox = dato;
    });
    wxString versione = "1.0";
    EXPECT_FALSE(agg.Aggiorna(versione));
    // The handler refers to locals of this test, while the object behind Get() is shared between
    // tests, so it is taken off before they go out of scope.
    crvTestDialoghi::Get().AllaComparsa(nullptr);
    EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, "E2: no such table: inesistente");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(datoAlBox.first, "Aggiunta colonna");
    EXPECT_EQ(dietro, datoAlBox);
}

// A chain whose bar ends at 100 hides its window; the indexes made after it get one.
TEST_F(crvAggiornamentoDbTest, TheIndexesWindowComesUpAfterABarThatReachedItsEnd) {
    CreaFile("1.0");
    auto catena = CatenaBuona(); // weights 3 + 2: steps of 20, the last at 100
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.2");
    agg.ImpostaGiorno(giorno);
    // Asks for the window to be kept after Aggiorna(), as the text about the indexes comes later
    // through MostraFinestra(); ChiudiFinestra() then ends it.
    agg.TieniFinestra();
    int ultimo = -1;
    agg.ImpostaOsservatore([&](int v, const wxString&) { ultimo = v; });
    wxString versione = "1.0";
    ASSERT_TRUE(agg.Aggiorna(versione));
    // The case depends on a bar at exactly 100, which is what hides the window; with any other end
    // the checks below would prove nothing.
    ASSERT_EQ(ultimo, 100);
    agg.MostraFinestra("Creazione indici");
    wxGenericProgressDialog* d = FinestraAggiornamentoAperta();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(Mostrato(d).first, "Creazione indici");
    agg.ChiudiFinestra();
}

// Starts at "1.10", which read as a number equals 1.1: a numeric match would take the step at
// index 0 and create da_1_1, while a match on the whole text takes index 2 and runs that one step.
TEST_F(crvAggiornamentoDbTest, VersionsAreComparedAsWholeTexts) {
    // "1.10" and "1.1" are different versions, each with its own step.
    std::vector<crvPassoAggiornamento> catena = {
        Passo("1.1", "1.2", {{"", {Sql("CREATE TABLE da_1_1(x)", "e: ")}}}),
        Passo("1.2", "1.10", {{"", {Sql("CREATE TABLE da_1_2(x)", "e: ")}}}),
        Passo("1.10", "1.11", {{"", {Sql("CREATE TABLE da_1_10(x)", "e: ")}}})};
    CreaFile("1.10");
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.11");
    agg.ImpostaGiorno(giorno);
    EXPECT_EQ(agg.Posizione("1.1"), 0);
    EXPECT_EQ(agg.Posizione("1.10"), 2);
    EXPECT_EQ(agg.Posizione("1.1 "), -1);
    EXPECT_EQ(agg.PesoTotale(1), 4);
    wxString versione = "1.10";
    ASSERT_TRUE(agg.Aggiorna(versione));
    EXPECT_TRUE(db.EsisteTabella("da_1_10"));
    EXPECT_FALSE(db.EsisteTabella("da_1_1"));
    EXPECT_FALSE(db.EsisteTabella("da_1_2"));
}

// Covers versions that start no step and are not the current one. "1.3" and "2.0" are past the
// program's "1.2" and are reported as newer; "0.9", "1.0 " with its trailing space and the empty
// text count as unknown. The box is the only effect: no progress, no backup, the same bytes in the
// file.
TEST_F(crvAggiornamentoDbTest, UnknownAndNewerVersionsAreRefusedAndLeftAlone) {
    struct Caso {
        wxString versione;
        crvAggiornamentoDb::Esito esito;
        wxString testo;
    } casi[] = {
        {"1.3", crvAggiornamentoDb::VERSIONE_PIU_RECENTE,
         wxString::FromUTF8("Il database è stato creato o aggiornato da una versione più recente "
                            "del programma (versione del database 1.3, versione del programma "
                            "1.2).\nIl file non è stato aperto e non è stato modificato.")},
        {"2.0", crvAggiornamentoDb::VERSIONE_PIU_RECENTE, ""},
        {"0.9", crvAggiornamentoDb::VERSIONE_SCONOSCIUTA,
         wxString::FromUTF8("La versione del database (\"0.9\") non è riconosciuta da questo "
                            "programma.\nIl file non è stato aperto e non è stato modificato.")},
        {"1.0 ", crvAggiornamentoDb::VERSIONE_SCONOSCIUTA, ""},
        {"", crvAggiornamentoDb::VERSIONE_SCONOSCIUTA,
         wxString::FromUTF8("Il database non indica la propria versione.\nIl file non è stato "
                            "aperto e non è stato modificato.")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.versione.utf8_str().data());
        if (wxFileExists(percorso))
            wxRemoveFile(percorso);
        CreaFile(c.versione);
        wxString prima = crvTest::Contenuto(percorso);
        auto catena = CatenaBuona();
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        crvAggiornamentoDb agg(db, catena, "1.2");
        agg.ImpostaGiorno(giorno);
        bool osservato = false;
        agg.ImpostaOsservatore([&](int, const wxString&) { osservato = true; });
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxString versione = c.versione;
        EXPECT_FALSE(agg.Aggiorna(versione));
        EXPECT_EQ(agg.UltimoEsito(), c.esito);
        EXPECT_EQ(versione, c.versione);
        EXPECT_FALSE(osservato);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo, "Errore file");
        // Cases with an empty testo check the result and the title but not the wording.
        if (!c.testo.empty()) {
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, c.testo);
        }
        db.Chiudi();
        EXPECT_EQ(crvTest::Contenuto(percorso), prima);
        EXPECT_EQ(FileNellaCartella(), std::vector<wxString>{"ditta.crv"});
    }
}

TEST_F(crvAggiornamentoDbTest, TheCurrentVersionNeedsNothing) {
    CreaFile("1.2");
    auto catena = CatenaBuona();
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    // No day and no box answer are set, since a current file needs neither a backup nor a message.
    crvAggiornamentoDb agg(db, catena, "1.2");
    wxString versione = "1.2";
    EXPECT_TRUE(agg.Aggiorna(versione));
    EXPECT_EQ(agg.UltimoEsito(), crvAggiornamentoDb::GIA_CORRENTE);
    EXPECT_EQ(FileNellaCartella(), std::vector<wxString>{"ditta.crv"});
}

TEST_F(crvAggiornamentoDbTest, ABackupNeverReplacesAnEarlierOne) {
    // Each temporary wxFFile closes at the end of its statement, so both files are complete on
    // disk before NomeCopia() looks for a free name.
    wxFFile(Percorso("backup20250131.crv"), "w").Write("prima copia");
    wxFFile(Percorso("backup20250131-2.crv"), "w").Write("seconda copia");
    // The first copy of a day has no number and later ones get -2, -3 and so on; with two present
    // the free name is -3. Another day starts again without a number.
    EXPECT_EQ(crvAggiornamentoDb::NomeCopia(percorso, giorno), Percorso("backup20250131-3.crv"));
    EXPECT_EQ(crvAggiornamentoDb::NomeCopia(percorso, wxDateTime(1, wxDateTime::Feb, 2025)),
              Percorso("backup20250201.crv"));

    CreaFile("1.0");
    EXPECT_EQ(AggiornaDa10(), Percorso("backup20250131-3.crv"));
    EXPECT_EQ(crvTest::Contenuto(Percorso("backup20250131.crv")), "prima copia");
    EXPECT_EQ(crvTest::Contenuto(Percorso("backup20250131-2.crv")), "seconda copia");
    EXPECT_EQ(VersioneSalvata(Percorso("backup20250131-3.crv")), "1.0");
}

// A folder the user cannot write into, a disk that fills up part way into a page,
// another program holding the file while it is copied: the box says why in the user's
// words, the file is not upgraded and no copy is left.
TEST_F(crvAggiornamentoDbTest, NoUpgradeWithoutABackup) {
    crvTestUtenteComune::ApriCartella(Cartella());
    enum Causa { CARTELLA_CHIUSA, DISCO_PIENO, FILE_IN_USO };
    const auto copiaImpossibile = [&](const char* motivo) {
        return ("Impossibile creare la copia di sicurezza del database in " +
                Percorso("backup20250131.crv") + ": ")
                   .utf8_string() +
               motivo + "\nIl database non è stato aggiornato e non è stato aperto.";
    };
    // A file another program writes to is waited for; past the wait the box says so.
    const struct {
        const char* nome;
        Causa causa;
        std::string testo;
        crvAggiornamentoDb::Esito esito;
    } casi[] = {{"folder", CARTELLA_CHIUSA,
                 copiaImpossibile("impossibile accedere al file o alla sua cartella."),
                 crvAggiornamentoDb::COPIA_FALLITA},
                {"full disk", DISCO_PIENO, copiaImpossibile("il disco è pieno."),
                 crvAggiornamentoDb::COPIA_FALLITA},
                {"file in use", FILE_IN_USO,
                 crvAggiornamentoDb::TestoOccupato(false, 1).utf8_string(),
                 crvAggiornamentoDb::OCCUPATO}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (wxFileExists(percorso))
            wxRemoveFile(percorso);
        CreaFile("1.0");
        // Adds 2000 names of 200 digits, at least 400000 bytes, so the copy is sure to reach the
        // limit of 100001 bytes set below.
        if (c.causa == DISCO_PIENO) {
            crvDatabase grande;
            ASSERT_TRUE(grande.Apri(percorso));
            ASSERT_TRUE(grande.Esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                      "FROM n WHERE i<2000) INSERT INTO clienti SELECT NULL, "
                                      "printf('%0200d', i) FROM n"));
        }
        const wxString prima = crvTest::Contenuto(percorso);
        auto catena = CatenaBuona();
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        crvAggiornamentoDb agg(db, catena, "1.2");
        agg.ImpostaGiorno(giorno);
        crvTestDialoghi::Get().Azzera();
        crvTestDialoghi::Get().Rispondi(wxID_OK);
        wxString versione = "1.0";
        if (c.causa == DISCO_PIENO) {
            // Files this process writes stop growing part way into a page.
            crvTest::crvLimiteFile limite(100001);
            // 100001 is odd, so it is no multiple of a SQLite page size, which is a power of two:
            // with pages of 4096 bytes, 24 whole pages take 98304 and the next one is cut. The
            // limit ends with this block, before later rounds write their files.
            ASSERT_TRUE(limite.Fatto());
            EXPECT_FALSE(agg.Aggiorna(versione));
        } else if (c.causa == FILE_IN_USO) {
            // Writing its own change, so that nothing can read the file meanwhile.
            crvSecondoProgramma altro(percorso);
            ASSERT_TRUE(altro.Esegui("BEGIN EXCLUSIVE; UPDATE clienti SET nome = nome;"));
            // The whole wait is set to 400 ms, which the expected text gives as 1. The
            // connection's own busy timeout is cut to 50 ms so that one blocked attempt cannot use
            // up that wait.
            sqlite3_busy_timeout(db.Handle(), 50);
            agg.ImpostaAttesa(std::chrono::milliseconds(400));
            EXPECT_FALSE(agg.Aggiorna(versione));
            ASSERT_TRUE(altro.Esegui("ROLLBACK;"));
        } else {
            // Mode 0555 still lets files be read but none be created, which is enough to stop the
            // copy. utente lives only for the call, and the mode is put back after it is gone so
            // that the next round can use the folder.
            chmod(Cartella().fn_str(), 0555);
            {
                crvTestUtenteComune utente;
                EXPECT_FALSE(agg.Aggiorna(versione));
            }
            chmod(Cartella().fn_str(), 0700);
        }
        EXPECT_EQ(agg.UltimoEsito(), c.esito);
        ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().titolo,
                  c.causa == FILE_IN_USO ? "Errore file" : "Errore DB");
        EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo.utf8_string(), c.testo);
        EXPECT_EQ(versione, "1.0");
        db.Chiudi();
        EXPECT_EQ(crvTest::Contenuto(percorso), prima);
        // A single name in the folder means that neither part of a copy nor a temporary file was
        // left.
        EXPECT_EQ(FileNellaCartella(), std::vector<wxString>{"ditta.crv"});
    }
}

namespace {
// How the copy running in a child process is cut short.
struct crvInterruzioneCopia {
    const char* nome;
    // This and attesaMicro are two ways to cut the copy, and each case uses one: a share of 0 goes
    // with a timed kill, a wait of -1 with a limit.
    double limite;      // the file size the child may write, as a share of the database's
    bool ignoraLimite;  // the write past it fails instead of killing the child
    int attesaMicro;    // otherwise: SIGKILL this long after the copy began (-1: none)
};
} // namespace

// The backup copy of the file argomenti[0] on the day argomenti[2], by a program of
// version argomenti[1], under a limit of argomenti[3] bytes on the size of its files
// (0: none) whose signal kills it ("uccide") or is ignored ("ignora"); once the file is
// open it says so on descriptor argomenti[5] (-1: none). 0 when the copy was made.
CRV_LAVORO_FIGLIO(CopiaDiSicurezzaSottoUnLimite) {
    // Declared before db and so destroyed after it: the limit covers opening, copying and closing.
    // With a size of 0 the optional stays empty and nothing is limited.
    std::optional<crvTest::crvLimiteFile> limite;
    if (const unsigned long long byte = std::stoull(argomenti[3]))
        limite.emplace(byte, argomenti[4] == "ignora");
    crvDatabase db;
    // Results 3 and 4 keep a failed start apart from a failed copy, whose 1 is the status the
    // parent looks for.
    if (!db.Apri(wxString::FromUTF8(argomenti[0])))
        return 3;
    wxDateTime giorno;
    giorno.ParseISODate(argomenti[2]);
    std::vector<crvPassoAggiornamento> nessuna;
    crvAggiornamentoDb agg(db, nessuna, wxString::FromUTF8(argomenti[1]));
    agg.ImpostaGiorno(giorno);
    const int canale = std::stoi(argomenti[5]);
    // The byte goes out after the file is open and before the copy, so the parent counts its delay
    // from there and not from the start of the process.
    if (canale >= 0 && write(canale, "x", 1) != 1)
        return 4;
    return agg.CopiaDiSicurezza() ? 0 : 1;
}

// A copy killed (or failing) anywhere leaves no backup that is not whole, and the file
// is not upgraded; the next start writes a good backup and upgrades.
TEST_F(crvAggiornamentoDbTest, ACopyCutShortNeverLeavesAnIncompleteBackup) {
    CreaFile("1.0");
    // 20000 names of 200 digits make at least 4000000 bytes, which gives a limit or a kill room to
    // fall inside the copy.
    const long long righe = 20000;
    {
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        ASSERT_TRUE(db.Esegui("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                              "WHERE i<?) INSERT INTO clienti SELECT NULL, printf('%0200d', i) "
                              "FROM n",
                              {righe}));
    }
    const wxULongLong dimensione = wxFileName::GetSize(percorso);
    ASSERT_GT(dimensione, wxULongLong(4000000));
    const wxString originale = crvTest::Contenuto(percorso);

    // Every file under a backup's name opens as the whole database as it was.
    auto copieIntere = [&] {
        for (const wxString& nome : FileNellaCartella()) {
            if (!nome.StartsWith("backup") || !nome.EndsWith(".crv"))
                continue;
            SCOPED_TRACE(nome.ToStdString());
            EXPECT_FALSE(wxFileName::Exists(Percorso(nome + "-journal")));
            crvDatabase copia;
            ASSERT_TRUE(copia.Apri(Percorso(nome), SQLITE_OPEN_READONLY));
            wxString integrita;
            EXPECT_TRUE(copia.LeggiTesto("PRAGMA integrity_check", {}, integrita));
            EXPECT_EQ(integrita, "ok");
            long long n = 0;
            EXPECT_TRUE(copia.LeggiIntero("SELECT count(*) FROM clienti", {}, n));
            EXPECT_EQ(n, righe + 1);
            EXPECT_EQ(VersioneSalvata(Percorso(nome)), "1.0");
        }
    };

    // The limits are shares of the database's size, so even the one at 99% stops the copy before
    // it is whole. The failing write has to come before the SIGKILL cases: those may let a copy
    // finish, and the backup left would break that case's check that there is none.
    const crvInterruzioneCopia casi[] = {
        {"killed by the size limit at 1%", 0.01, false, -1},
        {"killed by the size limit at 50%", 0.5, false, -1},
        {"killed by the size limit at 99%", 0.99, false, -1},
        {"write failing at 50%", 0.5, true, -1},
        {"SIGKILL at once", 0, false, 0},
        {"SIGKILL after 1 ms", 0, false, 1000},
        {"SIGKILL after 5 ms", 0, false, 5000},
        {"SIGKILL after 20 ms", 0, false, 20000},
    };
    for (const crvInterruzioneCopia& caso : casi) {
        SCOPED_TRACE(caso.nome);
        int canale[2];
        ASSERT_EQ(pipe(canale), 0);
        const std::string limite =
            caso.limite > 0
                ? std::to_string(static_cast<unsigned long long>(dimensione.GetValue() * caso.limite))
                : "0";
        const pid_t figlio = crvLavoroFiglio::Avvia(
            "CopiaDiSicurezzaSottoUnLimite",
            {percorso.utf8_string(), "1.2", giorno.FormatISODate().utf8_string(), limite,
             caso.ignoraLimite ? "ignora" : "uccide", std::to_string(canale[1])});
        ASSERT_GE(figlio, 0);
        // The parent's own writing end has to go: with it open, read() would wait for ever if the
        // child died before sending its byte, while now it returns 0 and the ASSERT fails.
        close(canale[1]);
        char c;
        ASSERT_EQ(read(canale[0], &c, 1), 1);
        close(canale[0]);
        // The kill may come after the copy has ended. The pid still belongs to the child until
        // waitpid() collects it, so no other process can be hit.
        if (caso.attesaMicro >= 0) {
            usleep(caso.attesaMicro);
            kill(figlio, SIGKILL);
        }
        int stato = 0;
        ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
        // SIGXFSZ by default kills a process that writes past its size limit, so this exact signal
        // shows that the limit cut the copy. The timed kills are not checked this way, as the
        // child may have exited first.
        if (caso.limite > 0 && !caso.ignoraLimite) {
            EXPECT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << stato;
        }
        // With the signal ignored the write returns an error, so the child lives on, has to remove
        // what it wrote and report 1. No name beginning with "backup" may be left, finished or
        // not.
        if (caso.ignoraLimite) {
            EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1) << stato;
            for (const wxString& nome : FileNellaCartella())
                EXPECT_FALSE(nome.StartsWith("backup")) << nome;
        }
        copieIntere();
        // The database itself is as it was.
        EXPECT_TRUE(crvTest::Contenuto(percorso) == originale);
    }

    // The next start: a whole backup, and the upgrade runs; nothing temporary is left.
    wxString copia = AggiornaDa10();
    EXPECT_EQ(VersioneSalvata(percorso), "1.2");
    copieIntere();
    EXPECT_TRUE(wxFileName::FileExists(copia));
    for (const wxString& nome : FileNellaCartella())
        EXPECT_TRUE(nome == "ditta.crv" || (nome.StartsWith("backup") && nome.EndsWith(".crv")))
            << nome;
}

// Each drawing of a text shows that text and its bar value in the window, in the order
// the steps gave them, from the window's first paint on. With the window's beat a text
// that the next one replaces within it may go undrawn, but the last one, the bar's end,
// is drawn and hides the window; with no beat every label and completion label is drawn
// when it is given, however short the step.
TEST_F(crvAggiornamentoDbTest, EveryTextDrawnShowsItsLabelAndBar) {
    // One drawing as seen from inside the observer. barra stays -1 when no shown bar is found, a
    // value that no expected entry has.
    struct Disegno {
        int valore;
        wxString testo;
        bool testoPosto; // the window's text is this one
        bool visibile;   // and on the screen
        int barra;
        bool operator==(const Disegno& d) const {
            return valore == d.valore && testo == d.testo && testoPosto == d.testoPosto &&
                   visibile == d.visibile && barra == d.barra;
        }
    };
    const auto intervallo = crvFinestraAggiornamento::Intervallo();
    // Works through a destructor because an ASSERT leaves the test early, and the interval and
    // observer are static settings that later tests would inherit.
    struct Ripristina {
        std::chrono::milliseconds intervallo;
        ~Ripristina() {
            crvFinestraAggiornamento::ImpostaIntervallo(intervallo);
            crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
        }
    } ripristina{intervallo};
    for (bool battito : {true, false}) {
        SCOPED_TRACE(battito ? "the window's beat" : "no beat");
        crvFinestraAggiornamento::ImpostaIntervallo(battito ? intervallo
                                                            : std::chrono::milliseconds(0));
        if (wxFileName::FileExists(percorso)) {
            ASSERT_TRUE(wxRemoveFile(percorso));
        }
        CreaFile("1.0");
        auto catena = CatenaBuona();
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        crvAggiornamentoDb agg(db, catena, "1.2");
        agg.ImpostaGiorno(giorno);
        std::vector<std::pair<int, wxString>> dati;
        agg.ImpostaOsservatore([&](int v, const wxString& t) { dati.emplace_back(v, t); });
        std::vector<Disegno> disegnati;
        crvFinestraAggiornamento::ImpostaOsservatore(
            [&](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
                // A step that takes longer than the window's interval (a loaded machine
                // makes any step do so) also draws it from inside: not a text of its own.
                if (valore < 0)
                    return;
                Disegno d{valore, testo, false, false, -1};
                for (wxWindow* figlio : finestra.GetChildren()) {
                    if (auto* etichetta = dynamic_cast<wxStaticText*>(figlio))
                        if (etichetta->GetLabel() == testo) {
                            d.testoPosto = true;
                            // IsShownOnScreen() also looks at the parent windows, while IsShown()
                            // below tells the bar's own state. Once the window hides itself at 100
                            // the text is therefore not visible, but the bar still reads 100, as
                            // the expected entries say.
                            d.visibile = etichetta->IsShownOnScreen();
                        }
                    if (auto* barra = dynamic_cast<crvBarraAggiornamento*>(figlio))
                        if (barra->IsShown())
                            d.barra = barra->Valore();
                }
                disegnati.push_back(d);
            });
        wxString versione = "1.0";
        const bool ok = agg.Aggiorna(versione);
        // Taken off before the ASSERT, as the lambda refers to disegnati, which ends with this
        // round, earlier than ripristina does.
        crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
        ASSERT_TRUE(ok);
        db.Chiudi();
        wxRemoveFile(agg.PercorsoCopia());

        // What each text given looks like drawn; the window hides itself once its bar is
        // full (weights 3 + 2, unit 20).
        std::vector<Disegno> attesi;
        for (const auto& [valore, testo] : dati)
            attesi.push_back({valore, testo, true, valore < 100, valore});
        ASSERT_EQ(attesi.size(), 6u);
        EXPECT_EQ(attesi.back().valore, 100);
        if (!battito) {
            ASSERT_EQ(disegnati.size(), attesi.size());
        }
        ASSERT_FALSE(disegnati.empty());
        EXPECT_TRUE(disegnati.front() == attesi.front()) << "the first paint";
        EXPECT_TRUE(disegnati.back() == attesi.back()) << "the bar's end";
        // Every drawing is one of the texts given, in their order.
        size_t dopo = 0;
        // Matches the drawings as a subsequence: dopo moves past texts that went undrawn and then
        // past the one matched, so none is used twice. Drawings of texts 0, 2 and 5 take dopo to
        // 1, 3 and 6. A drawing that fits nothing, or comes out of order, runs dopo to the end and
        // fails.
        for (const Disegno& d : disegnati) {
            while (dopo < attesi.size() && !(attesi[dopo] == d))
                ++dopo;
            EXPECT_LT(dopo, attesi.size()) << d.testo << " value " << d.valore << " bar "
                                           << d.barra << " set " << d.testoPosto << " shown "
                                           << d.visibile;
            ++dopo;
        }
    }
}

namespace {
// How another program holds the file while this one upgrades it.
enum class crvAltroProgramma { AGGIORNA_BREVE, AGGIORNA_A_LUNGO, PASSO_GIA_FATTO, SCRIVE_A_LUNGO };
} // namespace

// A second program waits for the one upgrading the file, then goes on from the
// version it finds: it never runs a step again, and past its wait it says why.
TEST_F(crvAggiornamentoDbTest, AnotherProgramOnTheFileIsWaitedFor) {
    using std::chrono::milliseconds;
    // A wait of 20000 ms is an upper bound, since the other program lets go once this one shows
    // that it is waiting; 600 ms is waited out and ends in a box. TestoOccupato() gets true when
    // the upgrade lock is held and false when the database itself is locked.
    const struct {
        const char* nome;
        crvAltroProgramma altro;
        milliseconds attesa;
        bool riuscito;
        std::vector<wxString> passi; // completion labels shown here
        const char* versioneCopia;   // empty: no backup
        wxString box;
    } casi[] = {
        {"upgrade lock held briefly", crvAltroProgramma::AGGIORNA_BREVE, milliseconds(20000), true,
         {"1.0->1.1 Aggiornamento completato", "1.1->1.2 Aggiornamento completato"}, "1.0", ""},
        {"upgrade lock held past the wait", crvAltroProgramma::AGGIORNA_A_LUNGO,
         milliseconds(600), false, {}, "", crvAggiornamentoDb::TestoOccupato(true, 1)},
        {"a step done meanwhile", crvAltroProgramma::PASSO_GIA_FATTO, milliseconds(20000), true,
         {"1.1->1.2 Aggiornamento completato"}, "1.1", ""},
        {"write lock held past the wait", crvAltroProgramma::SCRIVE_A_LUNGO, milliseconds(600),
         false, {}, "", crvAggiornamentoDb::TestoOccupato(false, 1)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const wxString& nome : FileNellaCartella())
            wxRemoveFile(Percorso(nome));
        CreaFile("1.0");
        std::unique_ptr<crvProcessoProva> blocco;
        std::unique_ptr<crvSecondoProgramma> altro;
        if (c.altro == crvAltroProgramma::AGGIORNA_BREVE ||
            c.altro == crvAltroProgramma::AGGIORNA_A_LUNGO) {
            // The folder's upgrade lock, held by another process until its input ends
            // (briefly: once this one is seen waiting).
            blocco.reset(new crvProcessoProva(
                {"flock", "-x", Cartella().utf8_string(), "-c", "echo preso; read x || true"}));
            // flock runs the command only once it has the lock, so reading "preso" proves that the
            // lock is held before the upgrade starts. read fails at the end of its input, and "||
            // true" turns that into the status 0 checked below.
            std::string riga;
            ASSERT_TRUE(blocco->LeggiRiga(riga));
            ASSERT_EQ(riga, "preso");
        } else {
            altro.reset(new crvSecondoProgramma(percorso));
            std::string sql = "BEGIN EXCLUSIVE; UPDATE clienti SET nome = nome;";
            // Does the work of step 1.0->1.1, version included, in a transaction that stays open
            // until the wait is seen. Running that step again would fail at CREATE TABLE note, so
            // success means it was skipped.
            if (c.altro == crvAltroProgramma::PASSO_GIA_FATTO)
                sql += "CREATE TABLE note(id INTEGER,testo TEXT); INSERT INTO note VALUES(1,'a');"
                       "UPDATE parametri_generali SET versione='1.1';";
            ASSERT_TRUE(altro->Esegui(sql));
        }
        auto catena = CatenaBuona();
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        crvAggiornamentoDb agg(db, catena, "1.2");
        agg.ImpostaGiorno(giorno);
        agg.ImpostaAttesa(c.attesa);
        std::vector<wxString> testi;
        bool attesaMostrata = false;
        agg.ImpostaOsservatore([&](int, const wxString& t) {
            // The waiting text may be given more than once; attesaMostrata keeps the COMMIT to the
            // first time, since a second one would find no transaction and fail.
            if (t == crvAggiornamentoDb::TestoAttesa()) {
                // The other program lets go of the file once this one is seen waiting,
                // however long the machine took to get here.
                if (!attesaMostrata && c.altro == crvAltroProgramma::PASSO_GIA_FATTO) {
                    EXPECT_TRUE(altro->Esegui("COMMIT;"));
                }
                if (!attesaMostrata && c.altro == crvAltroProgramma::AGGIORNA_BREVE)
                    blocco->Ingresso(std::string());
                attesaMostrata = true;
            } else if (t.EndsWith(" Aggiornamento completato")) {
                testi.push_back(t);
            }
        });
        crvTestDialoghi::Get().Azzera();
        if (!c.box.empty())
            crvTestDialoghi::Get().Rispondi(wxID_OK);
        // Passed as "1.0" even where the file reaches "1.1" during the wait: Aggiorna() has to go
        // by the version it finds once it has the file.
        wxString versione = "1.0";
        EXPECT_EQ(agg.Aggiorna(versione), c.riuscito);
        EXPECT_TRUE(attesaMostrata);
        EXPECT_EQ(testi, c.passi);
        if (c.box.empty()) {
            EXPECT_EQ(crvTestDialoghi::Get().Numero(), 0u);
        } else {
            ASSERT_EQ(crvTestDialoghi::Get().Numero(), 1u);
            EXPECT_EQ(crvTestDialoghi::Get().Ultimo().testo, c.box);
            EXPECT_EQ(agg.UltimoEsito(), crvAggiornamentoDb::OCCUPATO);
        }
        if (blocco) {
            blocco->Ingresso(std::string());
            EXPECT_EQ(blocco->Attendi(), 0);
        }
        // The other program has to give up its lock before VersioneSalvata() can read the file.
        if (altro && c.altro == crvAltroProgramma::SCRIVE_A_LUNGO) {
            ASSERT_TRUE(altro->Esegui("ROLLBACK;"));
        }
        altro.reset();
        db.Chiudi();
        EXPECT_EQ(VersioneSalvata(percorso),
                  c.riuscito ? "1.2" : c.altro == crvAltroProgramma::PASSO_GIA_FATTO ? "1.1" : "1.0");
        std::vector<wxString> copie;
        for (const wxString& nome : FileNellaCartella())
            if (nome != "ditta.crv")
                copie.push_back(nome);
        if (*c.versioneCopia) {
            // The backup is made after the wait: with a step done meanwhile it holds "1.1", the
            // state this upgrade really began from, and not the "1.0" passed in.
            ASSERT_EQ(copie, std::vector<wxString>{"backup20250131.crv"});
            EXPECT_EQ(VersioneSalvata(Percorso(copie[0])), c.versioneCopia);
        } else {
            EXPECT_TRUE(copie.empty());
        }
    }
}
