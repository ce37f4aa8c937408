// Upgrading a version-4.0 file to the current version.
//
// "aggiornamento": a file with 100000 invoices and 1000000 invoice rows (and 10000
// supplies with 100000 rows, so every rewrite has work); the program's upgrade
// (backup, dialog, one transaction per step) against the same statements and row
// rewrites on a bare sqlite3 connection, one transaction per step.
//
// "stallo aggiornamento": a file with 300000 invoices; the program's upgrade as it is,
// against the same upgrade with its window drawn only between the rows of the steps.
// Both note the longest time the event loop went without a turn while the window was
// up (a GLib timer ticking every 5 ms sees it), printed after the measurements.
//
// Each 4.0 file is written once beside the file given; each run works on a fresh copy
// of it, made untimed before the run.
#include "crvMisura.h"
#include "controls/crvConversioni.h"
#include "db/crvAggiornamentoDb.h"
#include "db/crvDatabase.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvRiscritturaRighe.h"
#include "db/crvSchema.h"
#include "db/crvSchemaVersione40.h"
#include "db/crvTransazione.h"
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <glib.h>
#include <sqlite3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

// The rows of a generated 4.0 file, and the name of its model beside the file given.
struct Archivio40 {
    long fatture, righeFattura, forniture, righeFornitura;
    const char* modello;
};
const Archivio40 kConfronto{100000, 10, 10000, 10, "versione40.crv"};
const Archivio40 kStallo{300000, 3, 10000, 10, "versione40-300k.crv"};

wxString Cartella(const wxString& file) {
    wxFileName f(file);
    f.MakeAbsolute();
    return f.GetPath();
}
wxString Lavoro(const wxString& file) {
    return Cartella(file) + "/aggiornamento.crv";
}

wxString Data(long n) {
    return wxString::Format("%ld/%ld/%ld", n % 28 + 1, n % 12 + 1, 2000 + n % 10);
}

void Riempi(crvDatabase& db, const Archivio40& a) {
    crvTransazione t(db);
    auto esegui = [&](const wxString& sql, const crvDatabase::Parametri& p) {
        if (!db.Esegui(sql, p))
            crvFallisciMisura("aggiornamento: " + db.UltimoErrore());
    };
    for (long i = 1; i <= 1000; ++i)
        esegui(
            "INSERT INTO clienti VALUES(?,?,'Via Roma 1','Milano','20100','MI','','','','','','')",
            {i, wxString::Format("Cliente %ld", i)});
    for (long i = 1; i <= 100; ++i)
        esegui("INSERT INTO fornitori VALUES(?,?,'','','','','','02-1','02-2','','','','','')",
               {i, wxString::Format("Fornitore %ld", i)});
    for (long i = 1; i <= 5000; ++i)
        esegui("INSERT INTO magazzino VALUES(?,?,'',?,'Articolo',?,10,1,'pz',0,0,0,1,22,'')",
               {i, i % 100 + 1, wxString::Format("A%ld", i), 1.0 + i % 50});
    for (long f = 1; f <= a.fatture; ++f) {
        esegui("INSERT INTO fatture VALUES(?,?,?,?,?,'',0,100,122,'Bonifico 30 gg',1,?)",
               {f, f % 1000 + 1, 2000 + f % 10, f % 1000 + 1, Data(f),
                f % 2 ? Data(f + 30) : wxString()});
        for (long r = 0; r < a.righeFattura; ++r)
            esegui("INSERT INTO righe_fatture VALUES(NULL,?,?,'Articolo',2,5.5,22,'','','pz',0,0,"
                   "0,1,'')",
                   {f, wxString::Format("A%ld", (f + r) % 5000 + 1)});
    }
    for (long f = 1; f <= a.forniture; ++f) {
        esegui("INSERT INTO forniture VALUES(?,?,?,?,?,'',0,50,61,'Ri.Ba.',1)",
               {f, f, 2000 + f % 10, f % 100 + 1, Data(f)});
        for (long r = 0; r < a.righeFornitura; ++r)
            esegui("INSERT INTO righe_forniture VALUES(NULL,?,?,'Articolo',?,?,22,'','','pz',0,0,"
                   "0,1,'')",
                   {f, wxString::Format("A%ld", (f + r) % 5000 + 1), 1.0 + r, 2.5 + r});
    }
    if (!t.Conferma())
        crvFallisciMisura("aggiornamento: " + db.UltimoErrore());
}

void PreparaLavoro(const wxString& file, const Archivio40& a) {
    const wxString modello = Cartella(file) + "/" + a.modello;
    if (!wxFileName::FileExists(modello)) {
        std::fprintf(stderr, "aggiornamento: writing %s...\n", modello.utf8_str().data());
        crvDatabase db;
        if (!db.Apri(modello) || !crvSchemaVersione40::Crea(db))
            crvFallisciMisura("aggiornamento: cannot write " + modello);
        Riempi(db, a);
    }
    if (!wxCopyFile(modello, Lavoro(file), true))
        crvFallisciMisura("aggiornamento: cannot copy " + modello);
}

// The progress dialog needs the toolkit's windows, which the bench tool does not start.
void AvviaFinestre() {
    static bool avviate = false;
    if (avviate)
        return;
    avviate = true;
    wxApp* app = new wxApp;
    wxApp::SetInstance(app);
    int argc = 1;
    wxChar nome[] = L"corvane_bench";
    wxChar* argv[] = {nome, nullptr};
    if (!app->Initialize(argc, argv))
        crvFallisciMisura("aggiornamento: no display for the progress dialog (run under xvfb)");
}

// The longest gap between two ticks of a GLib timer while the upgrade's window is up,
// and the text the window showed when it ended.
struct Stallo {
    gint64 ultimo = 0; // last tick, 0 before the window
    gint64 massimo = 0;
    wxString testo, testoMassimo;
    wxString testoTick, testoInizioMassimo; // the text at the tick that began the gap
};

gboolean Battito(gpointer dati) {
    Stallo& s = *static_cast<Stallo*>(dati);
    const gint64 ora = g_get_monotonic_time();
    if (s.ultimo && ora - s.ultimo > s.massimo) {
        s.massimo = ora - s.ultimo;
        s.testoMassimo = s.testo;
        s.testoInizioMassimo = s.testoTick;
    }
    if (s.ultimo)
        s.ultimo = ora;
    s.testoTick = s.testo;
    return G_SOURCE_CONTINUE;
}

// The program's upgrade of the work copy; with `stallo`, timing the event loop's gaps.
void Aggiorna(const wxString& file, Stallo* stallo) {
    AvviaFinestre();
    crvDatabase db;
    if (!db.Apri(Lavoro(file)))
        crvFallisciMisura("aggiornamento: " + db.UltimoErrore());
    crvAggiornamentoDb aggiornamento(db, crvCatenaAggiornamenti(), crvSchema::VERSIONE);
    guint timer = 0;
    if (stallo) {
        timer = g_timeout_add(5, &Battito, stallo);
        aggiornamento.ImpostaOsservatore([stallo](int, const wxString& testo) {
            if (!stallo->ultimo) // the window has just come up
                stallo->ultimo = g_get_monotonic_time();
            stallo->testo = testo;
        });
    }
    wxString versione = "4.0";
    const bool ok = aggiornamento.Aggiorna(versione);
    if (stallo) {
        Battito(stallo); // the gap up to the window's end
        g_source_remove(timer);
        stallo->ultimo = 0;
    }
    if (!ok)
        crvFallisciMisura("aggiornamento: the upgrade stopped at " + versione);
    db.Chiudi();
    wxRemoveFile(aggiornamento.PercorsoCopia());
}

void AggiornaConIlProgramma(const wxString& file) {
    Aggiorna(file, nullptr);
}

// Over every run on a file.
Stallo& StalloProgramma(const wxString& file) {
    static std::map<wxString, Stallo> s;
    return s[file];
}
Stallo& StalloTraLeRighe(const wxString& file) {
    static std::map<wxString, Stallo> s;
    return s[file];
}

void AggiornaSeguendoLaFinestra(const wxString& file) {
    Aggiorna(file, &StalloProgramma(file));
}

// The window drawn only where the steps show a text, as before it was drawn from
// inside them too.
void AggiornaDisegnandoTraLeRighe(const wxString& file) {
    const auto intervallo = crvFinestraAggiornamento::Intervallo();
    crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::hours(24));
    Aggiorna(file, &StalloTraLeRighe(file));
    crvFinestraAggiornamento::ImpostaIntervallo(intervallo);
}

// ---- the same work on a bare connection ----

struct Nudo {
    sqlite3* db = nullptr;

    void Fallisci(const char* cosa) {
        crvFallisciMisura(wxString("aggiornamento (nudo): ") + cosa + ": " + sqlite3_errmsg(db));
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fallisci(sql);
    }
    sqlite3_stmt* Prepara(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            Fallisci(sql);
        return st;
    }
    void Passo(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE)
            Fallisci("update");
        sqlite3_reset(st);
    }
    static wxString Testo(sqlite3_stmt* st, int i) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return t ? wxString::FromUTF8(t) : wxString();
    }
    static void LegaTesto(sqlite3_stmt* st, int i, const wxString& testo) {
        sqlite3_bind_text(st, i, testo.utf8_str().data(), -1, SQLITE_TRANSIENT);
    }

    // Every row of the query rewritten with `scrivi`, streaming, one update per row.
    template <class F> void PerOgniRiga(const wxString& query, const char* aggiorna, F scrivi) {
        sqlite3_stmt* leggi = Prepara(query.utf8_str().data());
        sqlite3_stmt* upd = Prepara(aggiorna);
        while (sqlite3_step(leggi) == SQLITE_ROW)
            if (scrivi(leggi, upd))
                Passo(upd);
        sqlite3_finalize(leggi);
        sqlite3_finalize(upd);
    }

    void DateFatture(const wxString& q) {
        PerOgniRiga(q, "UPDATE fatture SET data=?,data_pagamento=? WHERE (fatture.id = ?);",
                    [](sqlite3_stmt* r, sqlite3_stmt* u) {
                        LegaTesto(u, 1, ConvertiDataInIso(Testo(r, 1)));
                        LegaTesto(u, 2, ConvertiDataInIso(Testo(r, 2)));
                        sqlite3_bind_int64(u, 3, sqlite3_column_int64(r, 0));
                        return true;
                    });
    }
    void DataForniture(const wxString& q) {
        PerOgniRiga(q, "UPDATE forniture SET data=? WHERE (forniture.id = ?);",
                    [](sqlite3_stmt* r, sqlite3_stmt* u) {
                        LegaTesto(u, 1, ConvertiDataInIso(Testo(r, 1)));
                        sqlite3_bind_int64(u, 2, sqlite3_column_int64(r, 0));
                        return true;
                    });
    }
    void DataPagamento(const wxString& q, const char* aggiorna, int colonna) {
        PerOgniRiga(q, aggiorna, [colonna](sqlite3_stmt* r, sqlite3_stmt* u) {
            wxString data = Testo(r, colonna);
            if (!data.Contains("/"))
                return false;
            LegaTesto(u, 1, ConvertiDataInIso(data));
            sqlite3_bind_int64(u, 2, sqlite3_column_int64(r, 0));
            return true;
        });
    }
    void RigheForniture(const wxString& q) {
        sqlite3_stmt* intera =
            Prepara("UPDATE righe_forniture SET totale=?,costo_medio=?,margine=?,ricarico=? WHERE "
                    "(righe_forniture.id = ?);");
        PerOgniRiga(
            q,
            "UPDATE righe_forniture SET totale=COALESCE(?,totale),costo_medio=COALESCE(?,costo_"
            "medio),margine=COALESCE(?,margine),ricarico=COALESCE(?,ricarico) WHERE "
            "(righe_forniture.id = ?);",
            [&](sqlite3_stmt* r, sqlite3_stmt* parte) {
                auto c = crvRiscritturaRighe::CalcolaRigaFornitura(sqlite3_column_double(r, 1),
                                                                   sqlite3_column_double(r, 2),
                                                                   sqlite3_column_double(r, 4));
                bool tutte =
                    c.totaleValido && c.costoMedioValido && c.margineValido && c.ricaricoValido;
                sqlite3_stmt* u = tutte ? intera : parte;
                auto lega = [u](int i, bool valido, double v) {
                    valido ? sqlite3_bind_double(u, i, v) : sqlite3_bind_null(u, i);
                };
                lega(1, c.totaleValido, c.totale);
                lega(2, c.costoMedioValido, c.costoMedio);
                lega(3, c.margineValido, c.margine);
                lega(4, c.ricaricoValido, c.ricarico);
                sqlite3_bind_int64(u, 5, sqlite3_column_int64(r, 0));
                if (tutte)
                    Passo(u);
                return !tutte;
            });
        sqlite3_finalize(intera);
    }

    void Riscrittura(const wxString& da, int n, const wxString& q) {
        if (da == "6.0")
            DateFatture(q);
        else if (da == "7.35")
            DataForniture(q);
        else if (da == "8.14")
            RigheForniture(q);
        else if (da == "8.5")
            DataPagamento(q,
                          "UPDATE pagamenti_forniture SET data=? WHERE "
                          "(pagamenti_forniture.id = ?);",
                          2);
        else if (da == "8.6")
            DataPagamento(q,
                          "UPDATE pagamenti_forniture SET data_saldo=? WHERE "
                          "(pagamenti_forniture.id = ?);",
                          6);
        else if (da == "8.9" && n == 0)
            DataPagamento(q,
                          "UPDATE pagamenti_fatture SET data=? WHERE "
                          "(pagamenti_fatture.id = ?);",
                          2);
        else if (da == "8.9" || da == "8.17")
            DataPagamento(q,
                          "UPDATE pagamenti_fatture SET data_saldo=? WHERE "
                          "(pagamenti_fatture.id = ?);",
                          6);
        else if (da == "8.16")
            DataPagamento(q,
                          "UPDATE pagamenti_vendite SET data_saldo=? WHERE "
                          "(pagamenti_vendite.id = ?);",
                          6);
        else
            crvFallisciMisura("aggiornamento (nudo): no rewrite for step " + da);
    }
};

void AggiornaNudo(const wxString& file) {
    Nudo n;
    if (sqlite3_open_v2(Lavoro(file).utf8_str().data(), &n.db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        n.Fallisci("open");
    sqlite3_stmt* versione = n.Prepara("UPDATE parametri_generali SET versione=?");
    for (const crvPassoAggiornamento& passo : crvCatenaAggiornamenti()) {
        n.Exec("BEGIN IMMEDIATE");
        int riscritture = 0;
        for (const crvRigaAggiornamento& riga : passo.righe)
            for (const crvIstruzioneAggiornamento& istruzione : riga.istruzioni) {
                if (istruzione.riscrittura)
                    n.Riscrittura(passo.da, riscritture++, istruzione.sql);
                else
                    n.Exec(istruzione.sql.utf8_str().data());
            }
        Nudo::LegaTesto(versione, 1, passo.a);
        n.Passo(versione);
        n.Exec("COMMIT");
    }
    sqlite3_finalize(versione);
    sqlite3_close(n.db);
}

crvRegistraMisura registra({"aggiornamento",
                            "4.0 file, 100k invoices, 1M invoice rows, 100k supply rows -> 8.47",
                            AggiornaConIlProgramma, AggiornaNudo,
                            [](const wxString& file) { PreparaLavoro(file, kConfronto); }});

crvRegistraMisura registraStallo(
    {"stallo aggiornamento",
     "4.0 file, 300k invoices, 900k invoice rows -> 8.47; against: the window drawn only "
     "between the rows of the steps",
     AggiornaSeguendoLaFinestra, AggiornaDisegnandoTraLeRighe,
     [](const wxString& file) { PreparaLavoro(file, kStallo); }});

crvRegistraRiepilogo riepilogoStallo([](const wxString& file,
                                        const std::map<std::string, crvMediane>& mediane) {
    if (!mediane.count("stallo aggiornamento"))
        return;
    auto riga = [](const char* come, const Stallo& s) {
        std::printf("  longest event-loop stall with the window up, %s: %.0f ms (from \"%s\" "
                    "to \"%s\")\n",
                    come, s.massimo / 1000.0, s.testoInizioMassimo.utf8_str().data(),
                    s.testoMassimo.utf8_str().data());
    };
    riga("the program", StalloProgramma(file));
    riga("drawn only between the rows", StalloTraLeRighe(file));
});

} // namespace
