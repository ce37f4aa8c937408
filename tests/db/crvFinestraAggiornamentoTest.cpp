#include "db/crvAggiornamentoDb.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvSchemaVersione40.h"
#include "db/crvTransazione.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDialoghi.h"
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <glib.h>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// One statement long enough for the progress handler to be called inside it.
const char* const kLungo =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) "
    "INSERT INTO note SELECT i,'riga' FROM n";

// Enough invoices for the date rewrite to run a while, few enough for a quick test.
const long kFatture = 1500;

// An event-loop turn asked for at one drawing of the window: whether it ran before
// the next drawing, and what the loop let through at that moment.
struct Giro {
    guint sorgente = 0;
    bool eseguito = false;
    bool disegno = false; // drawing events were taken
    bool input = true;    // the user's input was taken
};

gboolean EseguiGiro(gpointer dati) {
    Giro* giro = static_cast<Giro*>(dati);
    giro->eseguito = true;
    wxEventLoopBase* ciclo = wxEventLoopBase::GetActive();
    giro->disegno = ciclo && ciclo->IsEventAllowedInsideYield(wxEVT_CATEGORY_UI);
    giro->input = !ciclo || !ciclo->IsYielding() ||
                  ciclo->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT);
    giro->sorgente = 0;
    return G_SOURCE_REMOVE;
}

// What the window was seen doing under one text (a label of a step).
struct SottoEtichetta {
    int ridisegni = 0;        // drawings from inside the step, the bar moving to and fro
    int giriMancati = 0;      // turns of the event loop asked for and not run by the next one
    int giriConInput = 0;     // turns that took the user's input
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
            contenuto["sqlite_master"].push_back(r.Testo(0) + ": " + r.Testo(1));
            if (r.Testo(1).StartsWith("CREATE TABLE"))
                tabelle.push_back(r.Testo(0));
            return true;
        });
        for (const wxString& t : tabelle)
            EXPECT_TRUE(db.Esegui("SELECT * FROM " + t + " ORDER BY rowid", {},
                                  [&](const crvRigaDb& r) {
                                      wxString riga;
                                      for (int c = 0; c < r.NumeroColonne(); ++c)
                                          riga += (r.IsNull(c) ? wxString("NULL")
                                                               : "'" + r.Testo(c) + "'") + ",";
                                      contenuto[t].push_back(riga);
                                      return true;
                                  }))
                << t;
        return contenuto;
    }

    // Follows the window: under which text each drawing came, and whether each turn of
    // the event loop asked for at a drawing from inside a step ran, drawing only,
    // before the next such drawing.
    void OsservaFinestra() {
        crvFinestraAggiornamento::ImpostaOsservatore(
            [this](wxGenericProgressDialog& finestra, int valore, const wxString& testo) {
                if (valore >= 0) {
                    disegniTraIPassi.emplace_back(valore, testo);
                    precedenteDaDentro = false;
                } else {
                    SottoEtichetta& s = sotto[testo];
                    ++s.ridisegni;
                    if (precedenteDaDentro && !giri.empty()) {
                        s.giriMancati += !giri.back()->eseguito;
                        s.giriConInput += giri.back()->eseguito && (giri.back()->input ||
                                                                    !giri.back()->disegno);
                    }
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

    wxString percorso;
    std::chrono::milliseconds intervallo{0};
    std::map<wxString, SottoEtichetta> sotto;
    std::vector<std::pair<int, wxString>> disegniTraIPassi;
    std::vector<std::unique_ptr<Giro>> giri;
    bool precedenteDaDentro = false;
};

} // namespace

// The upgrade of a 4.0 file keeps its window drawn through the long statements of its
// steps and through the rewrite of every invoice's dates, only drawing meanwhile; what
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
        crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), "8.47");
        agg.ImpostaOsservatore([&](int v, const wxString& t) { mostrati.emplace_back(v, t); });
        wxString versione = "4.0";
        ASSERT_TRUE(agg.Aggiorna(versione));
        EXPECT_EQ(versione, "8.47");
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
        EXPECT_EQ(s.giriMancati, 0);
        EXPECT_EQ(s.giriConInput, 0);
    }
    // Only under the texts the steps show, never under a text of their own.
    for (const auto& voce : sotto)
        EXPECT_TRUE(std::any_of(mostrati.begin(), mostrati.end(),
                                [&](const auto& m) { return m.second == voce.first; }))
            << voce.first;

    // Between the rows, the window shows what it showed before, in the same order.
    ASSERT_FALSE(mostrati.empty());
    const std::vector<std::pair<int, wxString>> traIPassi(mostrati.begin() + 1, mostrati.end());
    EXPECT_TRUE(traIPassi == disegniTraIPassi);

    // The same file upgraded with its window drawn only between the rows holds the
    // same rows and schema.
    crvFinestraAggiornamento::ImpostaOsservatore(nullptr);
    crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::hours(24));
    {
        crvDatabase db;
        ASSERT_TRUE(Apri(db, senza));
        crvAggiornamentoDb agg(db, crvCatenaAggiornamenti(), "8.47");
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

// However the upgrade ends, its redrawing goes with it: a long statement on the
// connection afterwards runs normally and draws no window, not even one open then.
TEST_F(crvFinestraAggiornamentoTest, TheRedrawingEndsWithTheUpgrade) {
    struct Caso {
        const char* nome;
        const char* secondo; // the second step's statement
        bool riuscito;
    } casi[] = {
        {"every step ran", "UPDATE note SET testo='fatto'", true},
        {"a step failed", "UPDATE tabella_mancante SET x=1", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CreaFile10();
        std::vector<crvPassoAggiornamento> catena = {
            {"1.0", "1.1", {{"Righe", {Istruzione(kLungo)}}}, ""},
            {"1.1", "1.2", {{"Testo", {Istruzione(c.secondo)}}}, ""},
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
            crvTestDialoghi::Get().Azzera();
            if (!c.riuscito)
                crvTestDialoghi::Get().Rispondi(wxID_OK);
            wxString versione = "1.0";
            EXPECT_EQ(agg.Aggiorna(versione), c.riuscito);
            EXPECT_EQ(versione, c.riuscito ? "1.2" : "1.1");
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
