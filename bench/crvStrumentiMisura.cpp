/*
 * Gives the two sides of a measurement comparable work: the program's side drives real panels in a
 * main window, the bare side runs SQL on plain sqlite3 connections. For the panel measurements,
 * Registrata traces the statements of the first program run on a file, can cut them down with
 * Pavimento and simplify them with VeroPavimento, and keeps them by file for the bare sides to
 * replay. The document helpers run statements passed in or built here. Windows and copied files
 * are remembered in static containers for the whole run.
 */
#include "crvStrumentiMisura.h"
#include "app/crvApp.h"
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include "db/crvSchema.h"
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <memory>

// The cast is unchecked: it holds only once Finestra has installed a crvApp as the application
// object.
crvApp& wxGetApp() {
    return *static_cast<crvApp*>(wxApp::GetInstance());
}

namespace {
// Has the type wxGetApp casts to, but its OnInit does none of crvApp's start-up: Finestra opens
// the database and the window itself.
class crvAppBench : public crvApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

// The first call starts the toolkit; the first call for a file also builds its window and opens
// its database, and later calls return the same window. A caller that times its work therefore
// pays for the opening only once per file. The windows are never deleted here, so the pointers in
// the map stay usable for the run.
crvFramePrincipale* Finestra(const wxString& file) {
    static std::map<wxString, crvFramePrincipale*> finestre;
    static bool avviate = false;
    if (!avviate) {
        // The bench tool starts only the toolkit's base; the panels want its windows.
        avviate = true;
        wxApp::SetInstance(new crvAppBench);
        int argc = 1;
        wxChar nome[] = L"corvane_bench";
        wxChar* argv[] = {nome, nullptr};
        if (!wxTheApp->Initialize(argc, argv))
            crvFallisciMisura("finestra: no display (run under xvfb)");
        // The toolkit's own messages go to stderr: shown in a box at the next idle time,
        // they would land in a later measurement, one that takes any box for a failure.
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }
    // Checked on every call, not only the first: with another kind of application object in place,
    // wxGetApp's cast would be invalid.
    if (!dynamic_cast<crvApp*>(wxTheApp))
        crvFallisciMisura("finestra: run these measurements alone (--misura)");
    auto it = finestre.find(file);
    if (it != finestre.end())
        return it->second;
    crvFramePrincipale* f = new crvFramePrincipale();
    f->m_db = new crvDatabase;
    if (!f->m_db->Apri(file))
        crvFallisciMisura("finestra: " + f->m_db->UltimoErrore());
    // The indexes the program makes at every opening, on a file written before them.
    for (const crvIndiceSchema& i : crvSchema::Indici())
        f->m_db->EseguiScript(i.creazione);
    f->Show();
    finestre[file] = f;
    return f;
}

// The first loop handles only what is already queued, so it does not wait for new events. The idle
// passes are limited to five, so an object that stays in wxPendingDelete cannot hold the run here
// forever.
void Eventi() {
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    // Idle time runs the deferred deletion of closed panels.
    for (int i = 0; i < 5 && !wxPendingDelete.IsEmpty(); ++i)
        wxTheApp->ProcessIdle();
}

// The prefix goes before the name, in the same directory: "/tmp/a.crv" with "salva" gives
// "/tmp/salva-a.crv". The first request overwrites a copy left by an earlier run; later ones
// return the copy as it stands, with whatever has been written to it since.
wxString CopiaMisura(const wxString& file, const wxString& prefisso) {
    static std::map<wxString, wxString> copie;
    wxFileName nome(file);
    wxString copia = nome.GetPathWithSep() + prefisso + "-" + nome.GetFullName();
    if (copie.count(copia))
        return copia;
    if (!wxCopyFile(file, copia, true))
        crvFallisciMisura("cannot copy " + file);
    copie[copia] = file;
    return copia;
}

wxString FileAccanto(const wxString& file, const wxString& suffisso,
                     const std::function<void(const wxString& accanto)>& scrivi) {
    static std::set<wxString> scritti;
    const wxString accanto = file + suffisso;
    // insert().second is true only the first time this path is asked for, so `scrivi` runs once
    // per path and run, even if the file already exists on disk.
    if (scritti.insert(accanto).second)
        scrivi(accanto);
    return accanto;
}

wxString CopiaConCategorie(const wxString& file) {
    return FileAccanto(file, "-categorie.crv", [&file](const wxString& copia) {
        sqlite3 *da = nullptr, *a = nullptr;
        if (sqlite3_open_v2(file.utf8_str().data(), &da, SQLITE_OPEN_READONLY, nullptr) !=
                SQLITE_OK ||
            sqlite3_open_v2(copia.utf8_str().data(), &a, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            crvFallisciMisura("categorie: cannot copy " + file);
        // The backup replaces the whole content of the destination, so a copy left by an earlier
        // run does not show through. A step of -1 copies all the pages in one call.
        sqlite3_backup* b = sqlite3_backup_init(a, "main", da, "main");
        if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE)
            crvFallisciMisura("categorie: cannot copy " + file);
        // The backup must be finished before its source is closed and before the copy is used.
        sqlite3_backup_finish(b);
        sqlite3_close(da);
        // Categories 1 to 20 get parent -1; the others get 1+(i%20), so 21 goes under 2 and 40
        // under 1. Every tenth product has no category (-1); the rest get 1+(id%200), so product 7
        // goes to category 8 and product 199 to 200.
        const char* script =
            "BEGIN;DELETE FROM categorie;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200) "
            "INSERT INTO categorie SELECT i, CASE WHEN i<=20 THEN -1 ELSE 1+(i%20) END,"
            "'Categoria '||i,'','' FROM n;"
            "UPDATE magazzino SET id_categoria = CASE WHEN id%10=0 THEN -1 ELSE 1+(id%200) END;"
            "COMMIT;";
        if (sqlite3_exec(a, script, nullptr, nullptr, nullptr) != SQLITE_OK)
            crvFallisciMisura(wxString("categorie: ") + sqlite3_errmsg(a));
        sqlite3_close(a);
    });
}

// Uses the same order and limit as RigheProdotti, so both sides save the same products. Testi
// finalizes the statement.
std::vector<std::vector<std::string>> ProdottiNudi(Nudo& n, int quante) {
    sqlite3_stmt* q = n.Prepara("SELECT codice,descrizione,lotto,prezzo_listino FROM magazzino "
                                "ORDER BY id DESC LIMIT ?");
    sqlite3_bind_int(q, 1, quante);
    return n.Testi(q);
}

// The products are read before the transaction starts, then the header, rows and stock updates are
// committed together. Each row statement is prepared once and reset after every step, because
// sqlite3 refuses new bindings on a statement that has not been reset. A null `magazzino` skips
// the stock updates.
void SalvaDocumentoNudo(const wxString& file, const char* testata, const char* riga,
                        const char* magazzino, int quante) {
    Nudo n(file);
    const std::vector<std::vector<std::string>> prodotti = ProdottiNudi(n, quante);
    n.Exec("BEGIN IMMEDIATE");
    n.Exec(testata);
    // Taken straight after the header insert: the row inserts that follow can change the last
    // rowid.
    const long long id = sqlite3_last_insert_rowid(n.db);
    sqlite3_stmt* ins = n.Prepara(riga);
    sqlite3_stmt* mag = magazzino ? n.Prepara(magazzino) : nullptr;
    // A name the statement lacks has index 0 and is skipped. SQLITE_STATIC makes no copy of the
    // text, which works because `prodotti` outlives both statements.
    auto Testo = [](sqlite3_stmt* st, const char* nome, const std::string& valore) {
        if (int i = sqlite3_bind_parameter_index(st, nome))
            sqlite3_bind_text(st, i, valore.c_str(), -1, SQLITE_STATIC);
    };
    for (const auto& p : prodotti) {
        if (int i = sqlite3_bind_parameter_index(ins, ":id"))
            sqlite3_bind_int64(ins, i, id);
        if (int i = sqlite3_bind_parameter_index(ins, ":prezzo"))
            sqlite3_bind_double(ins, i, std::atof(p[3].c_str()));
        Testo(ins, ":codice", p[0]);
        Testo(ins, ":descrizione", p[1]);
        Testo(ins, ":lotto", p[2]);
        if (sqlite3_step(ins) != SQLITE_DONE)
            crvFallisciMisura(wxString("nudo: row insert: ") + sqlite3_errmsg(n.db));
        sqlite3_reset(ins);
        if (mag) {
            Testo(mag, ":codice", p[0]);
            Testo(mag, ":descrizione", p[1]);
            Testo(mag, ":lotto", p[2]);
            if (sqlite3_step(mag) != SQLITE_DONE)
                crvFallisciMisura(wxString("nudo: stock update: ") + sqlite3_errmsg(n.db));
            sqlite3_reset(mag);
        }
    }
    sqlite3_finalize(ins);
    if (mag)
        sqlite3_finalize(mag);
    n.Exec("COMMIT");
}

long LeggiNudoPerId(Nudo& n, const char* sql, long long id, long minimo) {
    sqlite3_stmt* st = n.Prepara(sql);
    sqlite3_bind_int64(st, 1, id);
    long righe = n.Leggi(st);
    sqlite3_finalize(st);
    // Without this, a missing document would be timed as a very quick read. The default `minimo`
    // of 0 accepts an empty result.
    if (righe < minimo)
        crvFallisciMisura(wxString("nudo: rows missing: ") + sql);
    return righe;
}

long LeggiNudoTesti(Nudo& n, const wxString& sql, const std::vector<std::string>& testi) {
    sqlite3_stmt* st = n.Prepara(sql.utf8_str().data());
    for (size_t i = 0; i < testi.size(); ++i)
        sqlite3_bind_text(st, int(i + 1), testi[i].c_str(), -1, SQLITE_TRANSIENT);
    long righe = n.Leggi(st);
    sqlite3_finalize(st);
    return righe;
}

void InfoPrezziNuda(Nudo& n, const char* documenti, const char* righe, const char* colonna,
                    long long cliente, const std::string& codice, const std::string& descrizione) {
    // Writes a JSON string, with quotes and backslashes escaped: 5" becomes "5\"".
    auto Stringa = [](const std::string& t) {
        std::string s = "\"";
        for (char c : t) {
            if (c == '"' || c == '\\')
                s += '\\';
            s += c;
        }
        return s + '"';
    };
    // For code A1 and description Vite these are [["A1"]] and [["A1","Vite"]]. The first query
    // walks the inner array at $[0] and gets the codes; the second walks the outer array and gets
    // one pair per element, with its position as the key.
    const std::string codici = "[[" + Stringa(codice) + "]]";
    const std::string coppie = "[[" + Stringa(codice) + "," + Stringa(descrizione) + "]]";
    const wxString ultimo = wxString("SELECT r.codice,r.descrizione,r.prezzo_unitario FROM ") +
                            documenti + " AS d JOIN " + righe + " AS r ON r." + colonna +
                            " = d.id WHERE d.id_cliente = ? AND d.data IS NOT NULL AND r.codice "
                            "IN (SELECT value FROM json_each(?,'$[0]')) ORDER BY d.data,r.id";
    sqlite3_stmt* st = n.Prepara(ultimo.utf8_str().data());
    sqlite3_bind_int64(st, 1, cliente);
    sqlite3_bind_text(st, 2, codici.c_str(), -1, SQLITE_TRANSIENT);
    n.Leggi(st);
    sqlite3_finalize(st);
    // SQLite keeps the written order of a CROSS JOIN, so the pairs drive the loop and the
    // warehouse is searched for each of them, not the other way round.
    LeggiNudoTesti(n,
                   "SELECT j.key,m.prezzo_listino,m.prezzo_listino2,m.costo_acquisto,m.costo_medio "
                   "FROM json_each(?) AS j CROSS JOIN magazzino AS m WHERE m.codice = "
                   "json_extract(j.value,'$[0]') AND m.descrizione = json_extract(j.value,'$[1]') "
                   "ORDER BY j.key,m.id",
                   {coppie});
}

long long DocumentoConRighe(crvDatabase& db, const char* tabellaRighe, const char* colonna,
                            long long id, long righe) {
    long long trovate = 0;
    db.LeggiIntero(wxString::Format("SELECT count(*) FROM %s WHERE %s=?", tabellaRighe, colonna),
                   {id}, trovate);
    // A document of another size would still give a figure, but not for the load the measurement
    // claims.
    if (trovate != righe)
        crvFallisciMisura(wxString::Format("%s: document %lld has %lld rows, not %ld (generate "
                                           "the file with its option)",
                                           tabellaRighe, id, trovate, righe));
    return id;
}

// The join drops products whose id_fornitore matches no supplier.
const char* const MAGAZZINO_EDITORE =
    "SELECT NULL,magazzino.codice,magazzino.descrizione,magazzino.quantita_posseduta,"
    "magazzino.iva_perc,magazzino.costo_acquisto,magazzino.costo_medio,magazzino.prezzo_listino,"
    "NULL,magazzino.unita_misura_standard,magazzino.peso_lordo,magazzino.tara,"
    "magazzino.peso_netto,magazzino.colli,magazzino.lotto FROM magazzino,fornitori WHERE "
    "(fornitori.id = magazzino.id_fornitore) ORDER BY descrizione,lotto,codice";

namespace {
// What a recording keeps: the reads, and the writes of the temporary tables the
// program made on its connection (a list that joins one needs it on the bare side too).
struct Registrazione {
    // Not owned: points at the list Registrata keeps for the file.
    std::vector<std::string>* istruzioni;
    std::vector<std::string> temporanee;
};

bool Inizia(const std::string& testo, size_t da, const std::string& parola) {
    return !testo.compare(da, parola.size(), parola);
}

// Called by sqlite3 as each statement starts. The text is taken with its bound values written in,
// so the bare side can run it later without binding anything. Reads are kept; writes are kept only
// for temporary tables whose creation was seen earlier in the same recording, so writes to the
// file's own tables are not replayed. The expanded text belongs to the caller and must be freed
// with sqlite3_free.
int Registra(unsigned, void* contesto, void* istruzione, void*) {
    auto* r = static_cast<Registrazione*>(contesto);
    if (char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(istruzione))) {
        std::string testo(sql);
        sqlite3_free(sql);
        size_t inizio = testo.find_first_not_of(" \t\n");
        if (inizio == std::string::npos)
            return 0;
        bool tieni = Inizia(testo, inizio, "SELECT") || Inizia(testo, inizio, "WITH");
        const std::string crea = "CREATE TEMP TABLE IF NOT EXISTS ";
        if (Inizia(testo, inizio, crea)) {
            // The table's name runs up to the next space: "CREATE TEMP TABLE IF NOT EXISTS t1
            // (id)" gives "t1".
            const size_t nome = inizio + crea.size();
            r->temporanee.push_back(testo.substr(nome, testo.find(' ', nome) - nome));
            tieni = true;
        }
        for (const std::string& t : r->temporanee)
            tieni = tieni || Inizia(testo, inizio, "INSERT INTO " + t + " ") ||
                    Inizia(testo, inizio, "DELETE FROM " + t);
        if (tieni)
            r->istruzioni->push_back(testo);
    }
    return 0;
}
} // namespace

namespace {
// The floor of a list: its counts, and its first block as one screen of rows (and the
// temporary tables they join, written as the program wrote them).
std::vector<std::string> Pavimento(const std::vector<std::string>& registrate) {
    // Only a statement ending in exactly this text is the first block; it comes out ending in "
    // LIMIT 50 OFFSET 0". Later blocks and other reads are dropped. The recorded order is kept, so
    // a temporary table is filled before the statements that join it.
    const std::string blocco = " LIMIT 200 OFFSET 0";
    std::vector<std::string> pavimento;
    for (const std::string& sql : registrate) {
        if (!sql.compare(0, 15, "SELECT COUNT(*)") || !sql.compare(0, 12, "CREATE TEMP ") ||
            !sql.compare(0, 12, "INSERT INTO ") || !sql.compare(0, 12, "DELETE FROM "))
            pavimento.push_back(sql);
        else if (sql.size() > blocco.size() &&
                 !sql.compare(sql.size() - blocco.size(), blocco.size(), blocco))
            pavimento.push_back(sql.substr(0, sql.size() - blocco.size()) + " LIMIT " +
                                std::to_string(RIGHE_SCHERMO) + " OFFSET 0");
    }
    return pavimento;
}
} // namespace

void DisegnaSchermo(wxGrid* griglia) {
    // Refresh only marks the grid as needing a repaint; Update makes the repaint happen now,
    // inside the timed run.
    griglia->Refresh();
    griglia->Update();
    const int righe = std::min(griglia->GetNumberRows(), int(RIGHE_SCHERMO));
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < griglia->GetNumberCols(); ++c)
            (void)griglia->GetCellValue(r, c);
}

namespace {
// `sql` with each call of the program's SQL functions (named crv_...: reading an amount
// to the cent, a value as the program shows it) replaced by its argument, and TOTAL by
// SUM: the same statement read plainly. Literals are left as they are.
std::string SenzaFunzioni(const std::string& sql) {
    auto Lettera = [&sql](size_t i) {
        return i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_');
    };
    std::string fuori;
    for (size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        // A literal is copied whole, so a function name or bracket inside it is not taken for
        // code. A doubled quote simply reads as two literals side by side.
        if (c == '\'' || c == '"') {
            const size_t fine = sql.find(c, i + 1);
            const size_t fino = fine == std::string::npos ? sql.size() : fine + 1;
            fuori.append(sql, i, fino - i);
            i = fino;
            continue;
        }
        // A name is matched only from its first character, so "SUBTOTAL(" is not mistaken for
        // "TOTAL(".
        if (i == 0 || !Lettera(i - 1)) {
            size_t fine = i;
            while (Lettera(fine))
                ++fine;
            const std::string nome = sql.substr(i, fine - i);
            if (fine < sql.size() && sql[fine] == '(' && nome == "TOTAL") {
                fuori += "SUM";
                i = fine; // the bracket stays
                continue;
            }
            if (fine < sql.size() && sql[fine] == '(' && !nome.compare(0, 4, "crv_")) {
                // The call's arguments, split at its own commas: a second one is the
                // condition under which the amount counts as negative (a credit note).
                std::vector<std::string> argomenti(1);
                // Finds the bracket that closes the call. Commas and brackets inside nested calls
                // or literals do not count: in crv_x(f(a,b),c) the arguments are f(a,b) and c.
                size_t j = fine + 1;
                for (int livello = 0; j < sql.size(); ++j) {
                    const char d = sql[j];
                    if (d == '\'' || d == '"') {
                        const size_t chiude = sql.find(d, j + 1);
                        const size_t fino = chiude == std::string::npos ? sql.size() : chiude;
                        argomenti.back().append(sql, j, fino + 1 - j);
                        j = fino;
                        continue;
                    }
                    if (d == ')' && livello == 0)
                        break;
                    if (d == ',' && livello == 0) {
                        argomenti.emplace_back();
                        continue;
                    }
                    livello += d == '(' ? 1 : d == ')' ? -1 : 0;
                    argomenti.back() += d;
                }
                // The arguments may hold further calls, so they are rewritten too. crv_x(a)
                // becomes (a), and crv_x(a,b<0) becomes (CASE WHEN b<0 THEN 0 - ABS(a) ELSE a
                // END). The outer brackets keep the value whole within the surrounding expression.
                const std::string valore = SenzaFunzioni(argomenti[0]);
                fuori += argomenti.size() > 1 ? "(CASE WHEN " + SenzaFunzioni(argomenti[1]) +
                                                    " THEN 0 - ABS(" + valore + ") ELSE " +
                                                    valore + " END)"
                                              : "(" + valore + ")";
                i = j + 1;
                continue;
            }
            if (fine > i) {
                fuori += nome;
                i = fine;
                continue;
            }
        }
        fuori += c;
        ++i;
    }
    return fuori;
}

// The true floor of a list from its floor: the same counts, filters and screens, read
// plainly (SenzaFunzioni).
std::vector<std::string> VeroPavimento(const std::vector<std::string>& pavimento) {
    std::vector<std::string> vero;
    for (const std::string& sql : pavimento)
        vero.push_back(SenzaFunzioni(sql));
    return vero;
}

// The first column of the first row of every count among `istruzioni`, as texts.
std::vector<std::string> Conteggi(const wxString& file, const std::vector<std::string>& istruzioni) {
    // One connection serves the whole list, because temporary tables exist only on the connection
    // that made them.
    Nudo n(file);
    std::vector<std::string> conteggi;
    for (const std::string& sql : istruzioni) {
        if (sql.compare(0, 15, "SELECT COUNT(*)")) {
            LeggiNudoTesti(n, sql, {}); // the temporary tables a count may join
            continue;
        }
        const auto righe = n.Testi(n.Prepara(sql.c_str()));
        conteggi.push_back(righe.empty() || righe[0].empty() ? "" : righe[0][0]);
    }
    return conteggi;
}

// Builds the sides around lists of statements shared by file. The program's first run on a file
// does the action under trace and then prepares the lists; later runs only do the action. With
// `nudi` null the bare side replays everything recorded, otherwise what `nudi` returns. With
// `conVero` a third side replays the simplified statements.
crvMisura Registrata(const char* nome, const char* descrizione,
                     std::function<void(crvFramePrincipale*)> azione,
                     std::vector<std::string> (*nudi)(const std::vector<std::string>&),
                     bool conVero = false) {
    using Istruzioni = std::map<wxString, std::vector<std::string>>;
    // Shared pointers, because the lambdas are copied into std::function objects and must all see
    // the same lists.
    auto registrate = std::make_shared<Istruzioni>();
    auto veri = std::make_shared<Istruzioni>();
    auto programma = [azione, registrate, veri, nudi, conVero, nome](const wxString& file) {
        crvFramePrincipale* f = Finestra(file);
        if (registrate->count(file)) {
            azione(f);
            Eventi();
            return;
        }
        std::vector<std::string>& sql = (*registrate)[file];
        Registrazione registrazione{&sql, {}};
        // Events are run before the trace is removed, so statements stepped by deferred work are
        // recorded too. The trace must go before this block ends, as it points at the local
        // `registrazione`.
        sqlite3_trace_v2(f->m_db->Handle(), SQLITE_TRACE_STMT, Registra, &registrazione);
        azione(f);
        Eventi();
        sqlite3_trace_v2(f->m_db->Handle(), 0, nullptr, nullptr);
        if (nudi)
            sql = nudi(sql);
        // Only the counts are compared: sums of plainly read amounts may differ from the
        // program's.
        if (conVero) {
            (*veri)[file] = VeroPavimento(sql);
            // Read plainly, the filters must keep the same rows.
            if (Conteggi(file, sql) != Conteggi(file, (*veri)[file]))
                crvFallisciMisura(wxString(nome) + ": the true floor counts other rows");
        }
    };
    auto Esegui = [nome](const std::shared_ptr<Istruzioni>& istruzioni) {
        return [istruzioni, nome](const wxString& file) {
            auto it = istruzioni->find(file);
            if (it == istruzioni->end())
                crvFallisciMisura(wxString(nome) + ": the bare side runs after the program");
            // A new connection for each run, so the temporary tables of the previous run are gone
            // and are filled again from empty.
            Nudo n(file);
            for (const std::string& sql : it->second)
                LeggiNudoTesti(n, sql, {});
        };
    };
    crvMisura m{nome, descrizione, programma, Esegui(registrate)};
    if (conVero)
        m.vero = Esegui(veri);
    return m;
}
} // namespace

crvMisura MisuraRegistrata(const char* nome, const char* descrizione,
                           std::function<void(crvFramePrincipale*)> azione) {
    // No reduction is passed, so the bare side repeats every recorded statement.
    return Registrata(nome, descrizione, std::move(azione), nullptr);
}

crvMisura MisuraListaSulPavimento(const char* nome, const char* descrizione,
                                  std::function<void(crvFramePrincipale*)> azione) {
    return Registrata(nome, descrizione, std::move(azione), Pavimento, true);
}
