#include "db/crvAggiornamentoDb.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "db/crvPassoAggiornamento.h"
#include "db/crvSchema.h"
#include "db/crvSchemaVersione40.h"
#include "support/crvSecondoProgramma.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestFile.h"
#include "support/crvTestVersioni.h"
#include "warehouse/crvProcessoProva.h"
#include <wx/filename.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// One run of the program's opening in a process of its own: the file named by
// CORVANE_APERTURA_FILE, opened as the program opens it at start-up once a line comes on
// the input (so that two such processes begin at one moment), after the pause of
// CORVANE_APERTURA_RITARDO microseconds. It prints its outcome, every box it showed and
// how many times it waited for the file, and says "ATTENDE" when it first waits. With
// CORVANE_APERTURA_TRATTIENI the first upgrade step it runs holds the file, as a step on
// a large file does, says "TRATTENUTO" once it holds it and lets it go at the next line
// of its input (so that the test, not the machine's speed, says how long);
// CORVANE_APERTURA_ATTESA (milliseconds) shortens how long it waits for another program.
class crvAperturaConcorrenteFiglio : public crvTestAmbiente {};

std::string Riga(const wxString& testo) {
    wxString t = testo;
    t.Replace("\n", "\\n");
    t.Replace("\t", " ");
    return t.utf8_string();
}

// The program's chain, its first step to run made to hold the file until a line comes
// on the input: it writes more pages than the cache keeps, so SQLite takes the file for
// itself until the step commits, and nobody can read it meanwhile.
std::vector<crvPassoAggiornamento> CatenaCheTrattiene() {
    std::vector<crvPassoAggiornamento> catena = crvCatenaAggiornamenti();
    crvIstruzioneAggiornamento trattieni;
    trattieni.testoErrore = "trattieni: ";
    trattieni.azione = [](crvDatabase& db) {
        static bool fatto = false; // the first step only
        if (fatto)
            return true;
        fatto = true;
        long long cache = 0;
        if (!db.LeggiIntero("PRAGMA cache_size", {}, cache) ||
            !db.EseguiScript("PRAGMA cache_size=10; CREATE TABLE trattenuta(x);"
                             "INSERT INTO trattenuta WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                             "SELECT i + 1 FROM n WHERE i < 300) SELECT randomblob(4000) FROM n;"
                             "DROP TABLE trattenuta;"))
            return false;
        std::printf("TRATTENUTO\n");
        std::fflush(stdout);
        std::string lascia;
        std::getline(std::cin, lascia);
        return db.EseguiScript(wxString::Format("PRAGMA cache_size=%lld", cache));
    };
    for (crvPassoAggiornamento& passo : catena)
        passo.righe.insert(passo.righe.begin(), crvRigaAggiornamento{wxString(), {trattieni}});
    return catena;
}
} // namespace

TEST_F(crvAperturaConcorrenteFiglio, DISABLED_ApreIlFile) {
    const char* file = std::getenv("CORVANE_APERTURA_FILE");
    ASSERT_TRUE(file && *file);
    const char* ritardo = std::getenv("CORVANE_APERTURA_RITARDO");
    const char* trattieni = std::getenv("CORVANE_APERTURA_TRATTIENI");
    const char* attesa = std::getenv("CORVANE_APERTURA_ATTESA");
    std::printf("PRONTO\n");
    std::fflush(stdout);
    std::string via;
    std::getline(std::cin, via);
    if (ritardo)
        usleep(useconds_t(std::atol(ritardo)));
    for (int i = 0; i < 10; ++i)
        crvTestDialoghi::Get().Rispondi(wxID_OK);
    const std::vector<crvPassoAggiornamento> catena =
        trattieni ? CatenaCheTrattiene() : crvCatenaAggiornamenti();
    crvDatabase db;
    crvAperturaDb apertura(db, catena);
    if (attesa)
        apertura.ImpostaAttesa(std::chrono::milliseconds(std::atol(attesa)));
    int attese = 0;
    apertura.ImpostaOsservatore([&](int valore, const wxString&) {
        if (valore < 0 && attese++ == 0) {
            std::printf("ATTENDE\n");
            std::fflush(stdout);
        }
    });
    wxString versione;
    const bool ok = apertura.Apri(wxString::FromUTF8(file), false, versione);
    std::printf("ESITO\t%d\t%d\t%s\n", ok ? 1 : 0, int(apertura.UltimoEsito()),
                versione.utf8_str().data());
    std::printf("ATTESE\t%d\n", attese);
    for (const crvBoxMostrato& b : crvTestDialoghi::Get().Mostrati())
        std::printf("BOX\t%s\t%s\n", Riga(b.titolo).c_str(), Riga(b.testo).c_str());
    std::fflush(stdout);
    crvTestDialoghi::Get().Azzera();
}

namespace {
struct crvEsitoFiglio {
    bool letto = false;
    bool ok = false;
    int esito = -1;
    std::string versione;
    int attese = 0; // times it waited for the file
    std::vector<std::string> box; // "title: text"
};

crvEsitoFiglio LeggiEsito(const std::string& uscita) {
    crvEsitoFiglio e;
    std::istringstream righe(uscita);
    std::string riga;
    while (std::getline(righe, riga)) {
        std::vector<std::string> campi;
        std::istringstream parti(riga);
        std::string campo;
        while (std::getline(parti, campo, '\t'))
            campi.push_back(campo);
        if (campi.size() >= 3 && campi[0] == "ESITO") {
            e.letto = true;
            e.ok = campi[1] == "1";
            e.esito = std::atoi(campi[2].c_str());
            e.versione = campi.size() > 3 ? campi[3] : std::string();
        } else if (campi.size() == 2 && campi[0] == "ATTESE") {
            e.attese = std::atoi(campi[1].c_str());
        } else if (campi.size() == 3 && campi[0] == "BOX") {
            e.box.push_back(campi[1] + ": " + campi[2]);
        }
    }
    return e;
}

class crvAperturaConcorrenteTest : public crvTestAmbiente {
protected:
    // A file of the oldest format with a few rows, brought to `versione` by the steps
    // before it, each in its transaction as the program runs them.
    void CreaModello(const wxString& percorso, const wxString& versione) {
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        ASSERT_TRUE(db.EseguiScript("PRAGMA synchronous=OFF"));
        ASSERT_TRUE(crvSchemaVersione40::Crea(db)) << db.UltimoErrore();
        ASSERT_TRUE(db.EseguiScript(
            "INSERT INTO clienti VALUES(1,'Rossi srl','Via Roma 1','Torino','10100','TO','RSS',"
            "'0123','011-9','011-8','333','r@x.it');"
            "INSERT INTO fatture VALUES(12,3,2009,1,'5/3/2009','Grazie',10,100,122,'Bonifico',2,"
            "'');"))
            << db.UltimoErrore();
        wxString errore;
        ASSERT_TRUE(crvTest::PortaAllaVersione(db, versione, errore)) << errore;
    }

    static wxString Versione(const wxString& file) { return crvTest::VersioneDelFile(file); }
};
} // namespace

// Two programs started at one moment on a file that needs an upgrade: one upgrades it
// (and writes the one backup), the other waits and opens it as the first left it. No
// step runs twice, no English text of SQLite reaches a box, the version ends current.
TEST_F(crvAperturaConcorrenteTest, TwoProgramsOpeningAnOldFileUpgradeItOnce) {
    using Orologio = std::chrono::steady_clock;
    const auto fine = Orologio::now() + std::chrono::seconds(100);
    const wxString versioni[] = {"4.0", "8.30"};
    std::vector<wxString> modelli;
    for (const wxString& v : versioni) {
        modelli.push_back(Percorso("modello-" + v + ".crv"));
        CreaModello(modelli.back(), v);
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::string eseguibile = "/proc/self/exe";
    int giri = 0;
    for (int giro = 0; giro < 12 && Orologio::now() < fine; ++giro, ++giri) {
        const size_t quale = size_t(giro) % modelli.size();
        SCOPED_TRACE("round " + std::to_string(giro) + " from " + versioni[quale].utf8_string());
        const wxString cartella = Percorso(wxString::Format("giro%d", giro));
        ASSERT_TRUE(wxFileName::Mkdir(cartella, 0700));
        const wxString file = wxFileName(cartella, "ditta.crv").GetFullPath();
        ASSERT_TRUE(wxCopyFile(modelli[quale], file));

        // The second one starts a little later in some rounds, so that it comes in at
        // different points of the first one's steps.
        std::vector<std::unique_ptr<crvProcessoProva>> figli;
        for (int i = 0; i < 2; ++i) {
            const int ritardo = i == 1 ? (giro / 2) * 15000 : 0;
            figli.emplace_back(new crvProcessoProva(
                {eseguibile, "--gtest_also_run_disabled_tests",
                 "--gtest_filter=crvAperturaConcorrenteFiglio.DISABLED_ApreIlFile"},
                {{"CORVANE_APERTURA_FILE", file.utf8_string()},
                 {"CORVANE_APERTURA_RITARDO", std::to_string(ritardo)},
                 {"CORVANE_TEST_DISPLAY", "condiviso"}}));
            ASSERT_TRUE(figli.back()->Avviato());
        }
        for (auto& figlio : figli) {
            std::string riga;
            bool pronto = false;
            while (!pronto && figlio->LeggiRiga(riga, 60000))
                pronto = riga == "PRONTO";
            ASSERT_TRUE(pronto) << figlio->Uscita();
        }
        for (auto& figlio : figli)
            figlio->Ingresso("via\n");
        std::vector<crvEsitoFiglio> esiti;
        for (auto& figlio : figli) {
            EXPECT_EQ(figlio->Attendi(240000), 0) << figlio->Uscita();
            esiti.push_back(LeggiEsito(figlio->Uscita()));
            ASSERT_TRUE(esiti.back().letto) << figlio->Uscita();
        }

        // One upgraded the file; the other found it current, or said it was busy.
        int aggiornati = 0, aperti = 0;
        for (size_t i = 0; i < esiti.size(); ++i) {
            const crvEsitoFiglio& e = esiti[i];
            SCOPED_TRACE("program " + std::to_string(i) + "\n" + figli[i]->Uscita());
            if (e.ok) {
                EXPECT_TRUE(e.box.empty()) << e.box.front();
                EXPECT_EQ(e.versione, crvSchema::VERSIONE);
                aggiornati += e.esito == crvAperturaDb::AGGIORNATO;
                aperti += e.esito == crvAperturaDb::APERTO;
            } else {
                ASSERT_EQ(e.box.size(), 1u);
                EXPECT_EQ(e.box[0], ("Errore file: " + Riga(crvAggiornamentoDb::TestoOccupato(
                                                          true, 120))));
            }
            for (const std::string& b : e.box)
                for (const char* inglese : {"database is locked", "already exists",
                                            "duplicate column", "no such", "SQL logic"})
                    EXPECT_EQ(b.find(inglese), std::string::npos) << b;
        }
        EXPECT_EQ(aggiornati, 1);
        EXPECT_EQ(aggiornati + aperti, 2);

        EXPECT_EQ(Versione(file), crvSchema::VERSIONE);
        std::vector<wxString> copie;
        for (const wxString& nome : crvTest::FileNellaCartella(cartella))
            if (nome != "ditta.crv")
                copie.push_back(nome);
        wxString nomi;
        for (const wxString& c : copie)
            nomi += c + " ";
        ASSERT_EQ(copie.size(), 1u) << nomi;
        EXPECT_TRUE(copie[0].StartsWith("backup") && copie[0].EndsWith(".crv")) << copie[0];
        EXPECT_EQ(Versione(wxFileName(cartella, copie[0]).GetFullPath()), versioni[quale]);
        crvDatabase db;
        ASSERT_TRUE(db.Apri(file, SQLITE_OPEN_READONLY));
        wxString integrita;
        EXPECT_TRUE(db.LeggiTesto("PRAGMA integrity_check", {}, integrita));
        EXPECT_EQ(integrita, "ok");
        if (HasFailure())
            break;
    }
    // Both old versions were tried at least once.
    EXPECT_GE(giri, 2);
}

// The second program comes in while the first holds the file through a long upgrade
// step (as on a large old file): its first reads wait for the file as the upgrade does,
// window and all, instead of giving up after SQLite's own short wait.
TEST_F(crvAperturaConcorrenteTest, ASecondProgramWaitsWhileTheFirstHoldsTheFileThroughAStep) {
    const wxString modello = Percorso("modello.crv");
    CreaModello(modello, "8.30");
    ASSERT_FALSE(HasFatalFailure());
    struct Caso {
        const char* nome;
        const char* attesa; // the second's wait, ms; empty: the program's own
        bool apre;
    } casi[] = {
        {"the second opens the file as the first left it", "", true},
        {"past its wait the second says the file is in use", "1000", false},
    };
    int n = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const wxString cartella = Percorso(wxString::Format("caso%d", n++));
        ASSERT_TRUE(wxFileName::Mkdir(cartella, 0700));
        const wxString file = wxFileName(cartella, "ditta.crv").GetFullPath();
        ASSERT_TRUE(wxCopyFile(modello, file));
        const std::vector<std::string> argv = {
            "/proc/self/exe", "--gtest_also_run_disabled_tests",
            "--gtest_filter=crvAperturaConcorrenteFiglio.DISABLED_ApreIlFile"};
        crvProcessoProva primo(argv, {{"CORVANE_APERTURA_FILE", file.utf8_string()},
                                      {"CORVANE_APERTURA_TRATTIENI", "1"},
                                      {"CORVANE_TEST_DISPLAY", "condiviso"}});
        crvProcessoProva secondo(argv, {{"CORVANE_APERTURA_FILE", file.utf8_string()},
                                        {"CORVANE_APERTURA_ATTESA", caso.attesa},
                                        {"CORVANE_TEST_DISPLAY", "condiviso"}});
        for (crvProcessoProva* figlio : {&primo, &secondo}) {
            ASSERT_TRUE(figlio->Avviato());
            std::string riga;
            bool pronto = false;
            while (!pronto && figlio->LeggiRiga(riga, 60000))
                pronto = riga == "PRONTO";
            ASSERT_TRUE(pronto) << figlio->Uscita();
        }
        primo.Scrivi("via\n");
        std::string riga;
        bool trattiene = false;
        while (!trattiene && primo.LeggiRiga(riga, 60000))
            trattiene = riga == "TRATTENUTO";
        ASSERT_TRUE(trattiene) << primo.Uscita();
        {
            // The file cannot be read now: what made the second give up before.
            crvDatabase lettura;
            ASSERT_TRUE(lettura.Apri(file, SQLITE_OPEN_READONLY));
            sqlite3_busy_timeout(lettura.Handle(), 0);
            EXPECT_FALSE(lettura.Esegui("SELECT count(*) FROM sqlite_master"));
            EXPECT_EQ(lettura.UltimoCodice(), SQLITE_BUSY);
        }
        secondo.Ingresso("via\n");
        if (caso.apre) {
            // The first lets go of the file while the second waits for it.
            bool attende = false;
            while (!attende && secondo.LeggiRiga(riga, 60000))
                attende = riga == "ATTENDE";
            EXPECT_TRUE(attende) << secondo.Uscita();
            primo.Ingresso("lascia\n");
            EXPECT_EQ(secondo.Attendi(240000), 0) << secondo.Uscita();
        } else {
            // held past the second's wait, however long the machine takes to get there
            EXPECT_EQ(secondo.Attendi(240000), 0) << secondo.Uscita();
            primo.Ingresso("lascia\n");
        }
        EXPECT_EQ(primo.Attendi(240000), 0) << primo.Uscita();
        const crvEsitoFiglio uno = LeggiEsito(primo.Uscita()), due = LeggiEsito(secondo.Uscita());
        ASSERT_TRUE(uno.letto && due.letto) << primo.Uscita() << secondo.Uscita();

        EXPECT_TRUE(uno.ok) << primo.Uscita();
        EXPECT_EQ(uno.esito, crvAperturaDb::AGGIORNATO);
        EXPECT_TRUE(uno.box.empty()) << primo.Uscita();
        // The second really came in while the file was held, and waited.
        EXPECT_GT(due.attese, 0) << secondo.Uscita();
        if (caso.apre) {
            EXPECT_TRUE(due.ok) << secondo.Uscita();
            EXPECT_EQ(due.esito, crvAperturaDb::APERTO);
            EXPECT_EQ(due.versione, crvSchema::VERSIONE);
            EXPECT_TRUE(due.box.empty()) << secondo.Uscita();
        } else {
            EXPECT_FALSE(due.ok);
            ASSERT_EQ(due.box.size(), 1u) << secondo.Uscita();
            EXPECT_EQ(due.box[0], "Errore file: " + Riga(crvAperturaDb::TestoImpossibileAprire(
                                                       file, crvAperturaDb::Motivo(SQLITE_BUSY, ""))));
        }
        EXPECT_EQ(Versione(file), crvSchema::VERSIONE);
        std::vector<wxString> copie;
        for (const wxString& nome : crvTest::FileNellaCartella(cartella))
            if (nome != "ditta.crv")
                copie.push_back(nome);
        EXPECT_EQ(copie.size(), 1u) << "one backup, the first program's";
    }
}

// A current file that another program holds for a few seconds (a long save of its
// own): the opening waits and then opens it, its tables and indexes made sure of.
TEST_F(crvAperturaConcorrenteTest, ACurrentFileHeldByAnotherProgramIsWaitedFor) {
    const wxString file = Percorso("ditta.crv");
    {
        crvDatabase db;
        crvAperturaDb apertura(db);
        wxString versione;
        ASSERT_TRUE(apertura.Apri(file, true, versione));
        ASSERT_TRUE(db.EseguiScript("DROP TABLE righe_ddt"));
    }
    crvSecondoProgramma altro(file);
    ASSERT_TRUE(altro.Avviato());
    ASSERT_TRUE(altro.Esegui("BEGIN EXCLUSIVE; INSERT INTO clienti(id) VALUES(7);"));

    crvDatabase db;
    crvAperturaDb apertura(db);
    apertura.ImpostaAttesa(std::chrono::seconds(60));
    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();
    bool liberato = false;
    int attese = 0;
    apertura.ImpostaOsservatore([&](int valore, const wxString& testo) {
        if (valore >= 0)
            return;
        ++attese;
        EXPECT_EQ(testo, crvAggiornamentoDb::TestoAttesa());
        // Held past SQLite's own wait, then let go.
        if (!liberato && Orologio::now() - inizio > std::chrono::milliseconds(3000)) {
            liberato = true;
            EXPECT_TRUE(altro.Esegui("COMMIT;"));
        }
    });
    wxString versione;
    EXPECT_TRUE(apertura.Apri(file, false, versione));
    EXPECT_TRUE(liberato);
    EXPECT_GT(attese, 0);
    EXPECT_EQ(apertura.UltimoEsito(), crvAperturaDb::APERTO);
    EXPECT_EQ(versione, crvSchema::VERSIONE);
    EXPECT_TRUE(crvTestDialoghi::Get().Mostrati().empty())
        << crvTestDialoghi::Get().Ultimo().testo;
    EXPECT_TRUE(db.EsisteTabella("righe_ddt"));
    long long clienti = 0;
    EXPECT_TRUE(db.LeggiIntero("SELECT count(*) FROM clienti WHERE id = 7", {}, clienti));
    EXPECT_EQ(clienti, 1);
}
