#include "db/crvAggiornamentoDb.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvRavvivaIstruzioni.h"
#include "db/crvSchema.h"
#include "db/crvSchemaVersione40.h"
#include "db/crvTransazione.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include "support/crvPixelFinestra.h"
#include "support/crvTestVersioni.h"
#include <wx/evtloop.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <glib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <map>
#include <memory>
#include <vector>
#include <cstdlib>
#include <unistd.h>

namespace {

// One statement long enough for the progress handler to be called inside it.
const char* const kLungo =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
    "INSERT INTO note SELECT i,'riga' FROM n";

// Enough invoices for the date rewrite to run a while, few enough for a quick test.
const long kFatture = 1500;

// A GLib idle call asked for at one drawing of the window: whether it ran before the
// next drawing.
struct Giro {
    guint sorgente = 0;
    bool eseguito = false;
};

gboolean EseguiGiro(gpointer dati) {
    Giro* giro = static_cast<Giro*>(dati);
    giro->eseguito = true;
    giro->sorgente = 0;
    return G_SOURCE_REMOVE;
}

// Turns the event loop until `condizione` holds, for ten seconds at most.
void GiraFinche(const std::function<bool()>& condizione) {
    wxEventLoopGuarantor ciclo;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condizione() && std::chrono::steady_clock::now() < fine) {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(2);
    }
}

// What the window was seen doing under one text (a label of a step).
struct SottoEtichetta {
    int ridisegni = 0;        // drawings from inside the step, the bar moving to and fro
    int giriEseguiti = 0;     // idle calls that ran between two such drawings
    int ferme = 0;            // such drawings that left the window's pixels as they were
    int testoNonMostrato = 0; // drawings whose text was not the window's, on screen
};

class crvFinestraAggiornamentoTest : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        percorso = Percorso("ditta.crv");
        intervallo = crvFinestraAggiornamento::Intervallo();
        // Every call from inside a step draws: what the test sees does not hang on
        // how fast the machine runs.
        crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::milliseconds(0));
    }
    void TearDown() override {
        crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
        crvFinestraAggiornamento::ImpostaIntervallo(intervallo);
        for (auto& giro : giri)
            if (giro->sorgente)
                g_source_remove(giro->sorgente);
        crvTestAmbiente::TearDown();
    }

    // A 1.0 file of a chain made up for the test, with an empty table of notes.
    void CreaFile10() {
        if (wxFileName::FileExists(percorso))
            wxRemoveFile(percorso);
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        ASSERT_TRUE(db.EseguiScript("CREATE TABLE parametri_generali(id INTEGER,versione TEXT);"
                                    "INSERT INTO parametri_generali VALUES(0,'1.0');"
                                    "CREATE TABLE note(id INTEGER,testo TEXT);"));
    }
    // The same with about 20 MB of notes: a backup of some pieces of copy.
    void CreaFile10Grande() {
        CreaFile10();
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        ASSERT_TRUE(db.EseguiScript("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM "
                                    "n WHERE i<2000) INSERT INTO note SELECT i,randomblob(10000) "
                                    "FROM n"));
    }
    static crvIstruzioneAggiornamento Istruzione(const char* sql) {
        crvIstruzioneAggiornamento i;
        i.sql = sql;
        i.testoErrore = "Errore: ";
        return i;
    }

    static bool Apri(crvDatabase& db, const wxString& file) {
        return db.Apri(file) && db.EseguiScript("PRAGMA synchronous=OFF");
    }

    // A 4.0 file of kFatture invoices with typed dates (every other one paid), a row each.
    void CreaFile40(const wxString& file) {
        crvDatabase db;
        ASSERT_TRUE(Apri(db, file));
        ASSERT_TRUE(crvSchemaVersione40::Crea(db)) << db.UltimoErrore();
        crvTransazione t(db);
        ASSERT_TRUE(db.EseguiScript("INSERT INTO clienti VALUES(1,'Rossi srl','','','','','','',"
                                    "'','','','');"));
        for (long f = 1; f <= kFatture; ++f) {
            const wxString data = wxString::Format("%ld/%ld/%ld", f % 28 + 1, f % 12 + 1, 2000 + f % 10);
            const wxString pagamento =
                f % 2 ? wxString::Format("%ld/%ld/2011", f % 27 + 1, f % 11 + 1) : wxString();
            ASSERT_TRUE(db.Esegui("INSERT INTO fatture VALUES(?,?,?,1,?,'',0,100,122,'Bonifico',1,?)",
                                  {f, f, 2000 + f % 10, data, pagamento}))
                << db.UltimoErrore();
            ASSERT_TRUE(db.Esegui("INSERT INTO righe_fatture VALUES(NULL,?,'A1','Vite',2,5.5,22,"
                                  "'','','pz',0,0,0,1,'')",
                                  {f}))
                << db.UltimoErrore();
        }
        ASSERT_TRUE(t.Conferma());
    }

    // Every table's rows, in order, as texts: what an upgrade left in the file.
    static std::map<wxString, std::vector<wxString>> Contenuto(const wxString& file) {
        std::map<wxString, std::vector<wxString>> contenuto;
        crvDatabase db;
        EXPECT_TRUE(db.Apri(file, SQLITE_OPEN_READONLY));
        std::vector<wxString> tabelle;
        db.Esegui("SELECT name,sql FROM sqlite_master ORDER BY name", {}, [&](const crvRigaDb& r) {
            contenuto["sqlite_master"].push_back(r.TestoEsatto(0) + ": " + r.TestoEsatto(1));
            if (r.TestoEsatto(1).StartsWith("CREATE TABLE"))
                tabelle.push_back(r.TestoEsatto(0));
            return true;
        });
        for (const wxString& t : tabelle)
            EXPECT_TRUE(db.Esegui("SELECT * FROM " + t + " ORDER BY rowid", {},
                                  [&](const crvRigaDb& r) {
                                      wxString riga;
                                      for (int c = 0; c < r.NumeroColonne(); ++c)
                                          riga += (r.IsNull(c) ? wxString("NULL")
                                                               : "'" + r.TestoEsatto(c) + "'") +
                                                  ",";
                                      contenuto[t].push_back(riga);
                                      return true;
                                  }))
                << t;
        return contenuto;
    }

    // Follows the window: under which text each drawing came, whether it changed what
    // the X server shows of the window (read back right after it on the program's own
    // connection, so after all it drew), and whether each turn of the event loop asked
    // for at a drawing from inside a step ran, drawing only, before the next such
    // drawing.
    void OsservaFinestra() {
        crvFinestraAggiornamento::ImpostaOsservatore(
            [this](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
                const bool nuova = Nuova(finestra, osservata);
                if (nuova)
                    crvPixelFinestra::TieniPixelPropri(&finestra); // others may lie over it
                uint64_t impronta = 0;
                const bool letta = crvPixelFinestra::ImprontaOra(&finestra, impronta);
                const bool ferma = !letta || (!nuova && impronta == improntaPrecedente);
                improntaPrecedente = impronta;
                if (valore >= 0) {
                    disegniTraIPassi.emplace_back(valore, testo);
                    precedenteDaDentro = false;
                } else {
                    SottoEtichetta& s = sotto[testo];
                    ++s.ridisegni;
                    s.ferme += ferma;
                    if (precedenteDaDentro && !giri.empty())
                        s.giriEseguiti += giri.back()->eseguito;
                    bool mostrato = false;
                    for (wxWindow* figlio : finestra.GetChildren())
                        if (auto* etichetta = dynamic_cast<wxStaticText*>(figlio))
                            mostrato = mostrato || (etichetta->GetLabel() == testo &&
                                                    etichetta->IsShownOnScreen());
                    s.testoNonMostrato += !mostrato;
                    precedenteDaDentro = true;
                }
                giri.push_back(std::make_unique<Giro>());
                giri.back()->sorgente = g_idle_add(&EseguiGiro, giri.back().get());
            });
    }

    // Whether `finestra` is another window than the one `vista` follows, which it then
    // follows. A window made after another one has gone may stand where it stood in
    // memory: the reference, cleared when a window goes, tells them apart.
    static bool Nuova(wxGenericProgressDialog& finestra,
                      wxWeakRef<wxGenericProgressDialog>& vista) {
        if (vista.get() == &finestra)
            return false;
        vista = &finestra;
        return true;
    }

    // Counts the paints of each window the observer is given; true the first time
    // (its paint just before was not counted).
    bool ContaPitture(wxGenericProgressDialog& finestra) {
        if (!Nuova(finestra, dipinta))
            return false;
        finestra.Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++pitture;
            e.Skip();
        });
        return true;
    }

    // A long statement, run with the window drawn from inside it: how many drawings.
    int EseguiConRidisegno(crvDatabase& db, const char* sql) {
        int disegni = 0;
        crvFinestraAggiornamento::ImpostaOsservatore(
            [&](wxGenericProgressDialog& finestra, int valore, const wxString&) {
                ContaPitture(finestra);
                if (valore < 0)
                    ++disegni;
            });
        crvRavvivaIstruzioni ridisegno(db.Handle());
        EXPECT_TRUE(db.EseguiScript(sql)) << db.UltimoErrore();
        return disegni;
    }

    wxString percorso;
    std::chrono::milliseconds intervallo{0};
    wxWeakRef<wxGenericProgressDialog> dipinta, osservata;
    int pitture = 0;
    uint64_t improntaPrecedente = 0;
    std::map<wxString, SottoEtichetta> sotto;
    std::vector<std::pair<int, wxString>> disegniTraIPassi;
    std::vector<std::unique_ptr<Giro>> giri;
    bool precedenteDaDentro = false;
};

} // namespace

// The upgrade of a 4.0 file keeps its window drawn through the long statements of its
// steps and through the rewrite of every invoice's dates, painting it whole each time
// and running nothing else meanwhile (no idle call of the event loop); what
// the window shows between the rows and what ends in the file stay as they were.
TEST_F(crvFinestraAggiornamentoTest, AnUpgradeKeepsItsWindowDrawnThroughItsLongWork) {
    CreaFile40(percorso);
    const wxString senza = Percorso("senza.crv");
    ASSERT_TRUE(wxCopyFile(percorso, senza));

    OsservaFinestra();
    std::vector<std::pair<int, wxString>> mostrati;
    {
        crvDatabase db;
        ASSERT_TRUE(Apri(db, percorso));
        crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), crvSchema::VERSIONE);
        agg.ImpostaOsservatore([&](int v, const wxString& t) { mostrati.emplace_back(v, t); });
        wxString versione = "4.0";
        ASSERT_TRUE(agg.Aggiorna(versione));
        EXPECT_EQ(versione, crvSchema::VERSIONE);
        wxRemoveFile(agg.PercorsoCopia());
    }
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);

    struct Caso {
        const char* etichetta;
        int almeno; // drawings from inside the step under it
    };
    const Caso casi[] = {
        // single statements over every invoice
        {"5.1->6.0 Backup tabella fatture", 1},
        {"5.1->6.0 Copia dati nella nuova tabella fatture", 1},
        // the drops of the old table and of its copy, emptied row by row first
        {"5.1->6.0 Eliminazione tabella fatture", 1},
        {"5.1->6.0 Eliminazione tabella temporanea", 1},
        {"6.0->6.1 Backup date fatture", 1},
        // the rewrite: at least one per invoice read and one per invoice written back
        // (a query that hands back a row at each step never calls the progress handler)
        {"6.0->6.1 Aggiornamento date", 2 * int(kFatture)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.etichetta);
        ASSERT_TRUE(sotto.count(c.etichetta));
        const SottoEtichetta& s = sotto[c.etichetta];
        EXPECT_GE(s.ridisegni, c.almeno);
        EXPECT_EQ(s.testoNonMostrato, 0);
        EXPECT_EQ(s.ferme, 0) << "drawings that left the window as it was, of " << s.ridisegni;
        EXPECT_EQ(s.giriEseguiti, 0) << "nothing but the window's drawing runs inside a step";
    }
    // Only under the texts the steps show, never under a text of their own.
    for (const auto& voce : sotto)
        EXPECT_TRUE(std::any_of(mostrati.begin(), mostrati.end(),
                                [&](const auto& m) { return m.second == voce.first; }))
            << voce.first;

    // Between the rows, the window shows every text given (with no beat, each as it is
    // given), in the same order: its first paint the first. A text given again as it
    // stands, at the same value, may be drawn once.
    ASSERT_FALSE(mostrati.empty());
    mostrati.erase(std::unique(mostrati.begin(), mostrati.end()), mostrati.end());
    disegniTraIPassi.erase(std::unique(disegniTraIPassi.begin(), disegniTraIPassi.end()),
                           disegniTraIPassi.end());
    EXPECT_TRUE(mostrati == disegniTraIPassi);

    // The same file upgraded with its window drawn only between the rows holds the
    // same rows and schema.
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::hours(24));
    {
        crvDatabase db;
        ASSERT_TRUE(Apri(db, senza));
        crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), crvSchema::VERSIONE);
        wxString versione = "4.0";
        ASSERT_TRUE(agg.Aggiorna(versione));
        wxRemoveFile(agg.PercorsoCopia());
    }
    const auto con = Contenuto(percorso), atteso = Contenuto(senza);
    EXPECT_TRUE(con == atteso);
    // and its dates rewritten as always
    ASSERT_TRUE(con.count("fatture"));
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso, SQLITE_OPEN_READONLY));
    wxString date;
    ASSERT_TRUE(db.LeggiTesto("SELECT data || '|' || data_pagamento || '|' || "
                              "(SELECT data_pagamento FROM fatture WHERE id=2) FROM fatture "
                              "WHERE id=1",
                              {}, date));
    EXPECT_EQ(date, "2001-02-02|2011-02-02|");
}

// However the upgrade ends, its redrawing goes with it, and so does its window: a
// long statement on the connection afterwards runs normally and draws no window, not
// even one open then. Also when a step throws.
TEST_F(crvFinestraAggiornamentoTest, TheRedrawingEndsWithTheUpgrade) {
    enum Fine { RIUSCITO, FALLITO, ECCEZIONE };
    struct Caso {
        const char* nome;
        const char* secondo; // the second step's statement
        Fine fine;
    } casi[] = {
        {"every step ran", "UPDATE note SET testo='fatto'", RIUSCITO},
        {"a step failed", "UPDATE tabella_mancante SET x=1", FALLITO},
        {"a step threw", "", ECCEZIONE},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CreaFile10();
        crvIstruzioneAggiornamento seconda = Istruzione(c.secondo);
        if (c.fine == ECCEZIONE)
            seconda.azione = [](crvDatabase&) -> bool { throw std::runtime_error("passo"); };
        std::vector<crvPassoAggiornamento> catena = {
            {"1.0", "1.1", {{"Righe", {Istruzione(kLungo)}}}, ""},
            {"1.1", "1.2", {{"Testo", {seconda}}}, ""},
        };
        int disegni = 0;
        sotto.clear();
        crvFinestraAggiornamento::ImpostaOsservatore(
            [&](wxGenericProgressDialog&, int valore, const wxString& testo) {
                if (valore < 0)
                    ++sotto[testo].ridisegni;
                ++disegni;
            });
        crvDatabase db;
        ASSERT_TRUE(db.Apri(percorso));
        {
            crvAggiornamentoDb agg(db, catena, "1.2");
            agg.TieniFinestra(); // only a completed upgrade keeps it
            crvTestDialoghi::Get().Azzera();
            if (c.fine == FALLITO)
                crvTestDialoghi::Get().Rispondi(wxID_OK);
            wxString versione = "1.0";
            if (c.fine == ECCEZIONE) {
                EXPECT_THROW(agg.Aggiorna(versione), std::runtime_error);
                EXPECT_EQ(versione, "1.1");
                // the window is gone with the upgrade, while the object is still there
                for (wxWindow* w : wxTopLevelWindows)
                    EXPECT_FALSE(dynamic_cast<wxGenericProgressDialog*>(w) && w->IsShown());
            } else {
                EXPECT_EQ(agg.Aggiorna(versione), c.fine == RIUSCITO);
                EXPECT_EQ(versione, c.fine == RIUSCITO ? "1.2" : "1.1");
            }
            wxRemoveFile(agg.PercorsoCopia());
        }
        EXPECT_GE(sotto["Righe"].ridisegni, 1); // the long statement drew the window
        crvFinestraAggiornamento altra;
        const int primaDopo = disegni;
        ASSERT_TRUE(db.EseguiScript("DELETE FROM note;"));
        ASSERT_TRUE(db.EseguiScript(kLungo)) << db.UltimoErrore();
        long long righe = 0;
        ASSERT_TRUE(db.LeggiIntero("SELECT count(*) FROM note", {}, righe));
        EXPECT_EQ(righe, 20000);
        EXPECT_EQ(disegni, primaDopo);
    }
}

// Inside a statement only the window is drawn: a timer of the program, a GLib timer,
// an idle call and a queued call, all due meanwhile, run only once the statement is
// over, so none of them can use the connection inside it. The window is painted at
// every drawing.
TEST_F(crvFinestraAggiornamentoTest, NothingButTheWindowRunsInsideAStatement) {
    CreaFile10();
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    bool dentro = false;
    int dentroTimer = 0, dentroGlib = 0, dentroIdle = 0, dentroCoda = 0;
    int fuoriTimer = 0;
    bool glib = false, idle = false, coda = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // what a panel's timer could do: read the file
        long long n = 0;
        db.LeggiIntero("SELECT count(*) FROM note", {}, n);
        dentro ? ++dentroTimer : ++fuoriTimer;
    });
    struct Dati {
        bool* dentro;
        int* conta;
        bool* eseguito;
    } datiGlib{&dentro, &dentroGlib, &glib}, datiIdle{&dentro, &dentroIdle, &idle};
    auto richiama = [](gpointer p) -> gboolean {
        Dati* d = static_cast<Dati*>(p);
        *d->conta += *d->dentro;
        *d->eseguito = true;
        return G_SOURCE_REMOVE;
    };
    crvFinestraAggiornamento finestra;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog& f, int, const wxString&) { ContaPitture(f); });
    finestra.Mostra(0, "Righe");
    timer.Start(1);
    const guint sorgenteGlib = g_timeout_add(1, richiama, &datiGlib);
    const guint sorgenteIdle = g_idle_add(richiama, &datiIdle);
    wxTheApp->CallAfter([&] {
        dentroCoda += dentro;
        coda = true;
    });
    wxMilliSleep(20); // every one of them is due before the statement starts
    dentro = true;
    const int primaPitture = pitture;
    const int disegni = EseguiConRidisegno(db, kLungo);
    dentro = false;
    EXPECT_GE(disegni, 2);
    EXPECT_GE(pitture - primaPitture, disegni) << "the window is painted at each drawing";
    EXPECT_EQ(dentroTimer, 0);
    EXPECT_EQ(dentroGlib, 0);
    EXPECT_EQ(dentroIdle, 0);
    EXPECT_EQ(dentroCoda, 0);
    // They were put off, not lost.
    GiraFinche([&] { return glib && idle && coda && fuoriTimer > 0; });
    EXPECT_TRUE(glib && idle && coda);
    EXPECT_GT(fuoriTimer, 0);
    timer.Stop();
    if (!glib)
        g_source_remove(sorgenteGlib);
    if (!idle)
        g_source_remove(sorgenteIdle);
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
}

// While a step runs the window holds the program: the main window is disabled, so it
// takes no click or key, between the statements and while a long one redraws; it is
// usable again once the upgrade ends, however it ended.
TEST_F(crvFinestraAggiornamentoTest, TheMainWindowTakesNoInputWhileAStepRuns) {
    wxWindow* primaCima = wxTheApp->GetTopWindow();
    wxFrame* principale = new wxFrame(nullptr, wxID_ANY, "wxCorvane");
    wxTheApp->SetTopWindow(principale);
    principale->Show();
    for (bool riuscito : {true, false}) {
        SCOPED_TRACE(riuscito ? "every step ran" : "a step failed");
        CreaFile10();
        // What the main window and the upgrade's window were at each moment looked at.
        int guardati = 0, principaleAttivo = 0, finestraNascosta = 0;
        auto guarda = [&] {
            ++guardati;
            principaleAttivo += principale->IsEnabled();
            bool vista = false;
            for (wxWindow* w : wxTopLevelWindows)
                vista = vista || (dynamic_cast<wxGenericProgressDialog*>(w) && w->IsShown() &&
                                  w->IsEnabled());
            finestraNascosta += !vista;
        };
        const crvIstruzioneAggiornamento lunga = Istruzione(kLungo);
        crvIstruzioneAggiornamento controllo = Istruzione("");
        controllo.azione = [&](crvDatabase&) {
            guarda();
            return true;
        };
        const crvIstruzioneAggiornamento ultima = Istruzione(
            riuscito ? "UPDATE note SET testo='fatto'" : "UPDATE tabella_mancante SET x=1");
        std::vector<crvPassoAggiornamento> catena = {
            {"1.0", "1.1", {{"Righe", {controllo, lunga, controllo}}, {"", {controllo}}}, ""},
            {"1.1", "1.2", {{"Testo", {controllo, ultima}}}, ""},
        };
        int ridisegni = 0;
        crvFinestraAggiornamento::ImpostaOsservatore(
            [&](wxGenericProgressDialog&, int valore, const wxString&) {
                if (valore < 0) {
                    ++ridisegni;
                    guarda();
                }
            });
        {
            crvDatabase db;
            ASSERT_TRUE(db.Apri(percorso));
            crvAggiornamentoDb agg(db, catena, "1.2");
            crvTestDialoghi::Get().Azzera();
            if (!riuscito)
                crvTestDialoghi::Get().Rispondi(wxID_OK);
            wxString versione = "1.0";
            EXPECT_EQ(agg.Aggiorna(versione), riuscito);
            wxRemoveFile(agg.PercorsoCopia());
        }
        crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
        EXPECT_GE(ridisegni, 1);
        EXPECT_GE(guardati, 5);
        EXPECT_EQ(principaleAttivo, 0);
        EXPECT_EQ(finestraNascosta, 0);
        EXPECT_TRUE(principale->IsEnabled()) << "usable again after the upgrade";
    }
    wxTheApp->SetTopWindow(primaCima);
    principale->Destroy();
    wxTheApp->ProcessPendingEvents();
}

// The window stands from the start of the backup: it is drawn between the pieces of
// the copy, before the first step, and the copy is whole.
TEST_F(crvFinestraAggiornamentoTest, TheWindowIsDrawnThroughTheBackup) {
    CreaFile10Grande();
    const wxDateTime giorno(15, wxDateTime::Mar, 2026);
    const wxString parziale =
        crvAggiornamentoDb::NomeParziale(crvAggiornamentoDb::NomeCopia(percorso, giorno));
    int durante = 0, dopo = 0;
    std::vector<wxString> testiDurante;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
            const bool nuova = ContaPitture(finestra);
            if (wxFileName::FileExists(parziale)) {
                durante += valore < 0 && !nuova;
                testiDurante.push_back(testo);
            } else {
                ++dopo;
            }
        });
    std::vector<crvPassoAggiornamento> catena = {
        {"1.0", "1.1", {{"Testo", {Istruzione("UPDATE note SET testo='x' WHERE id=1")}}}, ""},
    };
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso));
    crvAggiornamentoDb agg(db, catena, "1.1");
    agg.ImpostaGiorno(giorno);
    wxString versione = "1.0";
    const int primaPitture = pitture;
    ASSERT_TRUE(agg.Aggiorna(versione));
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    EXPECT_GE(durante, 3);
    EXPECT_GE(pitture - primaPitture, durante);
    EXPECT_GE(dopo, 1);
    for (const wxString& t : testiDurante)
        EXPECT_EQ(t, "Inizio aggiornamento");
    EXPECT_FALSE(wxFileName::FileExists(parziale));
    crvDatabase copia;
    ASSERT_TRUE(copia.Apri(agg.PercorsoCopia(), SQLITE_OPEN_READONLY));
    wxString integrita;
    long long righe = 0;
    ASSERT_TRUE(copia.LeggiTesto("PRAGMA integrity_check", {}, integrita));
    EXPECT_EQ(integrita, "ok");
    ASSERT_TRUE(copia.LeggiIntero("SELECT count(*) FROM note WHERE length(testo)=10000", {}, righe));
    EXPECT_EQ(righe, 2000);
}

// The opening makes the missing indexes with the window up and drawn: after an upgrade,
// at its own text, and on a current file that lacks them; a file that has them all
// opens without any window.
TEST_F(crvFinestraAggiornamentoTest, TheIndexesAreMadeWithTheWindowDrawn) {
    CreaFile40(percorso);
    auto indiciMancanti = [&] {
        crvDatabase db;
        EXPECT_TRUE(db.Apri(percorso, SQLITE_OPEN_READONLY));
        int mancanti = 0;
        for (const crvIndiceSchema& i : crvSchema::Indici()) {
            long long n = 0;
            db.LeggiIntero("SELECT count(*) FROM sqlite_master WHERE type='index' AND name=?",
                           {wxString(i.nome)}, n);
            mancanti += n == 0;
        }
        return mancanti;
    };
    struct Caso {
        const char* nome;
        bool togliIndici;                  // drop every index first
        std::vector<wxString> ultimiTesti; // the texts the opening shows last
        const char* primoDipinto;          // the window's text at its first paint
    };
    const Caso casi[] = {
        {"a 4.0 file",
         false,
         {crvTest::TestoUltimoPasso(), "Creazione indici"},
         "Inizio aggiornamento"},
        {"a current file without indexes", true, {"Creazione indici"}, "Creazione indici"},
        {"a current file with them all", false, {}, nullptr},
    };
    // The text of each window at its first paint: what the user first reads.
    struct PrimiTesti : wxEventFilter {
        std::set<wxWindow*> viste;
        std::vector<wxString> testi;
        PrimiTesti() { wxEvtHandler::AddFilter(this); }
        ~PrimiTesti() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& e) override {
            auto* d = e.GetEventType() == wxEVT_PAINT
                          ? dynamic_cast<wxGenericProgressDialog*>(e.GetEventObject())
                          : nullptr;
            if (d && viste.insert(d).second)
                for (wxWindow* figlio : d->GetChildren())
                    if (auto* t = dynamic_cast<wxStaticText*>(figlio))
                        if (t->IsShown() && !t->GetLabel().empty()) {
                            testi.push_back(t->GetLabel());
                            break;
                        }
            return Event_Skip;
        }
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.togliIndici) {
            crvDatabase db;
            ASSERT_TRUE(db.Apri(percorso));
            for (const crvIndiceSchema& i : crvSchema::Indici())
                ASSERT_TRUE(db.EseguiScript(wxString("DROP INDEX IF EXISTS ") + i.nome + ";"));
            EXPECT_EQ(indiciMancanti(), int(crvSchema::Indici().size()));
        }
        sotto.clear();
        disegniTraIPassi.clear();
        OsservaFinestra();
        std::vector<wxString> testi;
        crvDatabase db;
        PrimiTesti primi;
        {
            crvAperturaDb apertura(db);
            apertura.ImpostaOsservatore([&](int, const wxString& t) { testi.push_back(t); });
            wxString versione;
            ASSERT_TRUE(apertura.Apri(percorso, false, versione));
            EXPECT_EQ(versione, crvSchema::VERSIONE);
        }
        crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
        if (c.primoDipinto)
            EXPECT_EQ(primi.testi, std::vector<wxString>{c.primoDipinto}) << "one window";
        else
            EXPECT_TRUE(primi.testi.empty());
        ASSERT_GE(testi.size(), c.ultimiTesti.size());
        EXPECT_TRUE(std::equal(c.ultimiTesti.begin(), c.ultimiTesti.end(),
                               testi.end() - long(c.ultimiTesti.size())));
        if (c.ultimiTesti.empty()) {
            EXPECT_TRUE(testi.empty());
            EXPECT_TRUE(sotto.empty() && disegniTraIPassi.empty()) << "no window at all";
        } else {
            const SottoEtichetta& s = sotto[crvAperturaDb::TESTO_INDICI];
            EXPECT_GE(s.ridisegni, 1) << "drawn while the indexes are made";
            EXPECT_EQ(s.ferme, 0) << "drawings that left the window as it was, of "
                                  << s.ridisegni;
            EXPECT_EQ(s.testoNonMostrato, 0);
        }
        for (wxWindow* w : wxTopLevelWindows)
            EXPECT_FALSE(dynamic_cast<wxGenericProgressDialog*>(w) && w->IsShown())
                << "the window goes with the opening";
        db.Chiudi();
        EXPECT_EQ(indiciMancanti(), 0);
    }
    wxArrayString copie;
    wxDir::GetAllFiles(Cartella(), &copie, "backup*.crv");
    for (const wxString& f : copie)
        wxRemoveFile(f);
}

// A text longer than the window makes it grow, and by the time Mostra returns the
// window has its new size and is drawn whole at it: no blank strip, the whole text.
TEST_F(crvFinestraAggiornamentoTest, AWindowThatGrowsIsDrawnWholeAtOnce) {
    wxGenericProgressDialog* dialogo = nullptr;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog& f, int, const wxString&) { dialogo = &f; });
    crvFinestraAggiornamento finestra;
    finestra.Mostra(0, "4.0->4.1 Aggiunta colonna");
    ASSERT_TRUE(dialogo);
    // The other tests' windows may lie over it.
    crvPixelFinestra::TieniPixelPropri(dialogo);
    const int prima = dialogo->GetClientSize().x;
    const wxString lungo = wxString::FromUTF8(
        "6.0->6.1 Aggiornamento delle date di pagamento delle fatture già registrate");
    finestra.Mostra(10, lungo);
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    // Right away, with no turn of the event loop after Mostra.
    const wxSize cliente = dialogo->GetClientSize();
    GdkWindow* gdk = gtk_widget_get_window(dialogo->GetHandle());
    ASSERT_TRUE(gdk);
    EXPECT_GT(cliente.x, prima);
    EXPECT_EQ(gdk_window_get_width(gdk), cliente.x) << "the window has its new size";
    wxStaticText* etichetta = nullptr;
    for (wxWindow* figlio : dialogo->GetChildren())
        if (auto* t = dynamic_cast<wxStaticText*>(figlio))
            if (t->GetLabel() == lungo)
                etichetta = t;
    ASSERT_TRUE(etichetta);
    const wxRect testo = etichetta->GetRect();
    EXPECT_LE(testo.GetRight(), cliente.x);

    // What the X server has of the window.
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XImage* x = XGetImage(d, GDK_WINDOW_XID(gdk), 0, 0, unsigned(cliente.x), unsigned(cliente.y),
                          AllPlanes, ZPixmap);
    ASSERT_TRUE(x);
    const unsigned long sfondo = XGetPixel(x, 1, 1);
    int margineDiverso = 0, testoNelNuovo = 0;
    for (int r = 0; r < cliente.y; ++r)
        for (int c = cliente.x - 3; c < cliente.x; ++c) // the right margin, all new
            margineDiverso += XGetPixel(x, c, r) != sfondo;
    for (int r = testo.GetTop(); r <= testo.GetBottom() && r < cliente.y; ++r)
        for (int c = std::max(prima, testo.GetLeft()); c <= testo.GetRight(); ++c)
            testoNelNuovo += XGetPixel(x, c, r) != sfondo;
    XDestroyImage(x);
    EXPECT_EQ(margineDiverso, 0) << "the grown part is drawn";
    EXPECT_GT(testoNelNuovo, 0) << "the text's end is drawn in it";
}

// The window is on the screen, painted, as soon as it is made: the backup that follows
// draws it only every so often, so a window not yet mapped at its first drawing would
// come up only at the next one.
TEST_F(crvFinestraAggiornamentoTest, TheWindowIsPaintedAsSoonAsItIsMade) {
    struct Pitture : wxEventFilter {
        int n = 0;
        Pitture() { wxEvtHandler::AddFilter(this); }
        ~Pitture() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& e) override {
            if (e.GetEventType() == wxEVT_PAINT &&
                dynamic_cast<wxGenericProgressDialog*>(e.GetEventObject()))
                ++n;
            return Event_Skip;
        }
    } pitture;
    for (int volta = 0; volta < 3; ++volta) {
        SCOPED_TRACE(volta);
        pitture.n = 0;
        crvFinestraAggiornamento finestra;
        // Right away, with no turn of the event loop after it was made.
        EXPECT_GE(pitture.n, 1);
        wxGenericProgressDialog* dialogo = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxGenericProgressDialog*>(w))
                if (d->IsShown())
                    dialogo = d;
        ASSERT_TRUE(dialogo);
        GdkWindow* gdk = gtk_widget_get_window(dialogo->GetHandle());
        ASSERT_TRUE(gdk);
        EXPECT_TRUE(gdk_window_is_viewable(gdk));
    }
}

// A commit syncs the file to disk two or three times in a row, each a wait the
// progress handler cannot divide: while the upgrade redraws, the window is drawn
// before and after each sync, so it stays unpainted for one sync at the most. A short
// statement (too short for the progress handler) shows it; once the redrawing ends,
// a commit draws nothing.
TEST_F(crvFinestraAggiornamentoTest, TheWindowIsDrawnAroundEveryDiskSync) {
    CreaFile10();
    crvDatabase db;
    ASSERT_TRUE(db.Apri(percorso)); // the usual syncs, none turned off
    crvFinestraAggiornamento finestra;
    int disegni = 0;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog&, int valore, const wxString&) { disegni += valore < 0; });
    finestra.Mostra(0, "Testo");
    {
        crvRavvivaIstruzioni ridisegno(db.Handle());
        ASSERT_TRUE(db.EseguiScript("INSERT INTO note VALUES(1,'uno');"));
        // the journal and the file synced at least once each, a drawing on each side
        EXPECT_GE(disegni, 4);
    }
    const int dopo = disegni;
    ASSERT_TRUE(db.EseguiScript("INSERT INTO note VALUES(2,'due');"));
    EXPECT_EQ(disegni, dopo);
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
}

namespace {
// True for the given milliseconds from its first call in a statement: a step that works
// that long whatever the machine's speed.
void InCorso(sqlite3_context* contesto, int, sqlite3_value** valori) {
    static std::chrono::steady_clock::time_point fine;
    static bool avviata = false;
    const auto ora = std::chrono::steady_clock::now();
    if (!avviata) {
        fine = ora + std::chrono::milliseconds(sqlite3_value_int(valori[0]));
        avviata = true;
    }
    const bool ancora = ora < fine;
    if (!ancora)
        avviata = false;
    sqlite3_result_int(contesto, ancora);
}

// Opens `file` with in_corso(ms) among its functions.
void ApriConInCorso(crvDatabase& db, const wxString& file) {
    ASSERT_TRUE(db.Apri(file));
    ASSERT_EQ(sqlite3_create_function(db.Handle(), "in_corso", 1, SQLITE_UTF8, nullptr, &InCorso,
                                      nullptr, nullptr),
              SQLITE_OK);
}
} // namespace

// What the X server shows of the window moves at every drawing from inside a step, not
// only its drawings: through a long upgrade (the backup copied in pieces, a statement
// that works for a second and a half, texts of other lengths each followed by work, the
// commit) each drawing leaves the window's pixels other than the drawing before, read
// back right after it on the program's own connection to the X server (so after all it
// drew), and the window is drawn under every text. A text of another length makes the
// window ask for another size, and GTK paints it again only once the answer is handled;
// a bar that moves only on the toolkit's frame clock, which does not tick inside a
// statement, would stand still however often the window is drawn. Read that way, what
// is seen does not hang on how soon a loaded machine lets the X server or a watcher run.
TEST_F(crvFinestraAggiornamentoTest, TheBarVisiblyMovesThroughALongUpgrade) {
    crvFinestraAggiornamento::ImpostaIntervallo(intervallo); // the program's own
    const char* const kRiempimento1500 =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE in_corso(1500)) "
        "INSERT INTO note SELECT 100000+i,'riga' FROM n";
    const char* const kRiempimento300 =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE in_corso(300)) "
        "INSERT INTO note SELECT 200000+i+(SELECT count(*) FROM note),'riga' FROM n";
    char modello[] = "/dev/shm/crvPixelXXXXXX";
    const char* cartella = mkdtemp(modello);
    ASSERT_TRUE(cartella) << "no tmpfs at /dev/shm";
    percorso = wxString(cartella) + "/ditta.crv";
    CreaFile10Grande();
    const std::vector<wxString> testi = {
        "Riempimento note", "1.0->1.1 Riempimento della tabella delle note con righe nuove",
        "Note", "1.0->1.1 Aggiornamento completato delle note", "Conteggio note"};
    std::vector<crvPassoAggiornamento> catena = {
        {"1.0",
         "1.1",
         {{testi[0], {Istruzione(kRiempimento1500)}},
          {testi[1], {Istruzione(kRiempimento300)}},
          {testi[2], {Istruzione(kRiempimento300)}},
          {testi[3], {Istruzione(kRiempimento300)}},
          {testi[4], {Istruzione(kRiempimento300)}}},
         ""},
    };
    // Each drawing: what the X server has of the window right after it.
    wxGenericProgressDialog* vista = nullptr;
    uint64_t precedente = 0;
    int disegniDaDentro = 0, fermi = 0, nonLetti = 0;
    std::map<wxString, int> daDentroSotto;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
            if (vista != &finestra) {
                // other tests' windows may lie over it
                vista = &finestra;
                crvPixelFinestra::TieniPixelPropri(vista);
                crvPixelFinestra::ImprontaOra(vista, precedente);
                return;
            }
            uint64_t impronta = 0;
            if (!crvPixelFinestra::ImprontaOra(vista, impronta)) {
                ++nonLetti;
                return;
            }
            if (valore < 0) {
                ++disegniDaDentro;
                ++daDentroSotto[testo];
                fermi += impronta == precedente;
            }
            precedente = impronta;
        });
    const auto inizio = std::chrono::steady_clock::now();
    {
        crvDatabase db;
        ASSERT_NO_FATAL_FAILURE(ApriConInCorso(db, percorso));
        crvAggiornamentoDb agg(db, catena, "1.1");
        wxString versione = "1.0";
        ASSERT_TRUE(agg.Aggiorna(versione));
        EXPECT_EQ(versione, "1.1");
    }
    const auto durata = std::chrono::steady_clock::now() - inizio;
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    wxArrayString file;
    wxDir::GetAllFiles(cartella, &file);
    for (const wxString& f : file)
        wxRemoveFile(f);
    rmdir(cartella);

    ASSERT_TRUE(vista) << "the window was drawn";
    EXPECT_GE(durata, std::chrono::milliseconds(2700));
    EXPECT_EQ(nonLetti, 0) << "the window was on the screen at every drawing";
    EXPECT_GE(disegniDaDentro, 10);
    EXPECT_EQ(fermi, 0) << "drawings from inside a step that left the window as it was, of "
                        << disegniDaDentro;
    for (const wxString& t : testi)
        EXPECT_GE(daDentroSotto[t], 1) << "drawn from inside the step under " << t;
}

// The pixels of the window's client area (or of `parte` of it) as the X server has them.
std::vector<unsigned long> PixelFinestra(wxWindow* finestra, wxRect parte = wxRect()) {
    GdkWindow* gdk = gtk_widget_get_window(finestra->GetHandle());
    if (parte.IsEmpty())
        parte = wxRect(finestra->GetClientSize());
    parte.Intersect(wxRect(finestra->GetClientSize()));
    std::vector<unsigned long> pixel;
    if (!gdk || parte.IsEmpty())
        return pixel;
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XImage* x = XGetImage(d, GDK_WINDOW_XID(gdk), parte.x, parte.y, unsigned(parte.width),
                          unsigned(parte.height), AllPlanes, ZPixmap);
    for (int r = 0; x && r < parte.height; ++r)
        for (int c = 0; c < parte.width; ++c)
            pixel.push_back(XGetPixel(x, c, r));
    if (x)
        XDestroyImage(x);
    return pixel;
}

// The window grows for a text it has no room for, and never narrows again: a shorter
// text, and one longer than that but within the window, leave it at its width (it does
// not ask the X server for another size) with the whole text in it, drawn by the time
// Mostra returns.
TEST_F(crvFinestraAggiornamentoTest, AWindowNeverNarrowsForTheTextsAfterALongOne) {
    wxGenericProgressDialog* dialogo = nullptr;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog& f, int, const wxString&) { dialogo = &f; });
    crvFinestraAggiornamento finestra;
    finestra.Mostra(0, wxString::FromUTF8(
                           "6.0->6.1 Aggiornamento delle date di pagamento delle fatture già "
                           "registrate"));
    ASSERT_TRUE(dialogo);
    const int larga = dialogo->GetSize().x;
    GdkWindow* gdk = gtk_widget_get_window(dialogo->GetHandle());
    ASSERT_TRUE(gdk);
    // The other tests' windows may lie over it.
    crvPixelFinestra::TieniPixelPropri(dialogo);
    for (const char* testo : {"4.0->4.1 Fatto", "4.1->4.2 Aggiunta colonna sconto alle righe"}) {
        const std::vector<unsigned long> prima = PixelFinestra(dialogo);
        finestra.Mostra(10, testo);
        // Right away, with no turn of the event loop after Mostra.
        EXPECT_NE(PixelFinestra(dialogo), prima) << "drawn: " << testo;
        EXPECT_EQ(dialogo->GetSize().x, larga) << testo;
        EXPECT_EQ(gdk_window_get_width(gdk), dialogo->GetClientSize().x) << testo;
        wxStaticText* etichetta = nullptr;
        for (wxWindow* figlio : dialogo->GetChildren())
            if (auto* t = dynamic_cast<wxStaticText*>(figlio))
                if (t->GetLabel() == testo)
                    etichetta = t;
        ASSERT_TRUE(etichetta) << testo;
        EXPECT_LE(etichetta->GetRect().GetRight(), dialogo->GetClientSize().x) << testo;
        EXPECT_GE(etichetta->GetSize().x, etichetta->GetBestSize().x) << testo;
    }
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
}

// As a user sees it, with the window's own beat and interval: a burst of texts that
// follow each other faster than the beat (short statements, each under its label)
// costs a drawing or two, not one each; the last text of a burst, which stands while
// a long statement runs, is on the screen within the beat of being given. Each drawing
// is read back from the X server right after it (on the program's own connection, so
// after all it drew): the band of the window where the text stands shows other pixels
// than at the drawing before, under the text the label holds.
TEST_F(crvFinestraAggiornamentoTest, ATextThatStandsIsOnTheScreenWithinTheBeat) {
    crvFinestraAggiornamento::ImpostaIntervallo(intervallo); // the program's own
    const auto battito = crvFinestraAggiornamento::Battito();
    ASSERT_GT(battito.count(), 0);
    ASSERT_LE(battito, std::chrono::milliseconds(50)) << "well under the quarter of a second";
    // What a loaded machine may add before the program's thread runs again.
    const auto ritardo = std::chrono::milliseconds(60);
    CreaFile10();
    const int kRaffiche = 3, kTestiRaffica = 40;
    std::vector<crvRigaAggiornamento> righe;
    std::set<wxString> ultimi; // the last text of each burst
    for (int r = 1; r <= kRaffiche; ++r)
        for (int t = 1; t <= kTestiRaffica; ++t) {
            const wxString testo = wxString::Format("1.0->1.1 Raffica %d, nota %d di %d", r, t,
                                                    kTestiRaffica);
            crvIstruzioneAggiornamento breve;
            breve.sql = wxString::Format("INSERT INTO note VALUES(%d,'nota')", r * 1000 + t);
            breve.testoErrore = "Errore: ";
            righe.push_back({testo, {breve}});
            if (t == kTestiRaffica) {
                righe.back().istruzioni.push_back(
                    Istruzione("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                               "WHERE in_corso(300)) SELECT count(*) FROM n"));
                ultimi.insert(testo);
            }
        }
    const std::vector<crvPassoAggiornamento> catena = {{"1.0", "1.1", righe, ""}};

    using Orologio = std::chrono::steady_clock;
    struct Dato {
        Orologio::time_point ora;
        wxString testo;
    };
    std::vector<Dato> dati; // every text given
    struct Disegno {
        Orologio::time_point inizio;
        wxString testo;
        bool etichetta = false; // the label holds the text, on the screen
        bool cambiata = false;  // the band of the text shows other pixels
    };
    std::vector<Disegno> disegni; // every drawing of a text
    wxGenericProgressDialog* vista = nullptr;
    std::vector<unsigned long> fascia;
    crvFinestraAggiornamento::ImpostaOsservatore(
        [&](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
            if (vista != &finestra) {
                vista = &finestra; // other tests' windows may lie over it
                crvPixelFinestra::TieniPixelPropri(vista);
            }
            if (valore < 0)
                return; // the bar moving to and fro under the text shown
            Disegno d{crvFinestraAggiornamento::InizioDisegno(), testo};
            wxRect riga;
            for (wxWindow* figlio : finestra.GetChildren())
                if (auto* e = dynamic_cast<wxStaticText*>(figlio))
                    if (e->GetLabel() == testo && e->IsShownOnScreen()) {
                        d.etichetta = true;
                        riga = wxRect(0, e->GetRect().y, finestra.GetClientSize().x,
                                      e->GetRect().height);
                    }
            const std::vector<unsigned long> ora = PixelFinestra(&finestra, riga);
            d.cambiata = !ora.empty() && ora != fascia;
            fascia = ora;
            disegni.push_back(d);
        });
    {
        crvDatabase db;
        ASSERT_NO_FATAL_FAILURE(ApriConInCorso(db, percorso));
        crvAggiornamentoDb agg(db, catena, "1.1");
        agg.ImpostaOsservatore(
            [&](int, const wxString& testo) { dati.push_back({Orologio::now(), testo}); });
        wxString versione = "1.0";
        ASSERT_TRUE(agg.Aggiorna(versione));
        wxRemoveFile(agg.PercorsoCopia());
    }
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);

    // Each text that stood is drawn, and seen, within the beat of being given.
    int stati = 0;
    for (size_t i = 0; i < dati.size(); ++i) {
        const bool ultimo = i + 1 == dati.size();
        if (!ultimi.count(dati[i].testo))
            continue;
        SCOPED_TRACE(dati[i].testo);
        ASSERT_FALSE(ultimo);
        ASSERT_GE(dati[i + 1].ora - dati[i].ora, std::chrono::milliseconds(300)) << "it stood";
        ++stati;
        auto d = std::find_if(disegni.begin(), disegni.end(), [&](const Disegno& x) {
            return x.testo == dati[i].testo && x.inizio >= dati[i].ora;
        });
        ASSERT_TRUE(d != disegni.end()) << "drawn";
        EXPECT_LE(d->inizio - dati[i].ora, battito + ritardo)
            << "drawn after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(d->inizio - dati[i].ora)
                   .count()
            << " ms";
        EXPECT_TRUE(d->etichetta) << "the label holds it";
        EXPECT_TRUE(d->cambiata) << "on the screen";
    }
    EXPECT_EQ(stati, kRaffiche);
    // A burst costs a drawing for every beat it lasts, and one more.
    for (int r = 1; r <= kRaffiche; ++r) {
        SCOPED_TRACE(r);
        const wxString testa = wxString::Format("1.0->1.1 Raffica %d,", r);
        auto primo = std::find_if(dati.begin(), dati.end(),
                                  [&](const Dato& x) { return x.testo.StartsWith(testa); });
        auto ultimo = std::find_if(dati.rbegin(), dati.rend(),
                                   [&](const Dato& x) { return x.testo.StartsWith(testa); });
        ASSERT_TRUE(primo != dati.end() && ultimo != dati.rend());
        const auto durata = ultimo->ora - primo->ora;
        int disegnati = 0;
        for (const Disegno& d : disegni)
            disegnati += d.testo.StartsWith(testa) && !ultimi.count(d.testo);
        EXPECT_LE(disegnati, 1 + int(durata / battito))
            << "of " << kTestiRaffica - 1 << " texts in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(durata).count() << " ms";
        EXPECT_LT(durata, battito * kTestiRaffica / 2) << "a burst, quicker than a text a beat";
        // Every drawing of a text shows it.
        for (const Disegno& d : disegni) {
            if (d.testo.StartsWith(testa)) {
                EXPECT_TRUE(d.etichetta) << d.testo;
            }
        }
    }
}
