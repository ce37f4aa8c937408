#pragma once
#include "crvMisura.h"
#include <wx/string.h>
#include <sqlite3.h>
#include "db/crvDatabase.h"
#include "documents/crvInsiemeRighe.h"
#include <functional>
#include <string>
#include <vector>

class crvFramePrincipale;

// The measurements that drive real panels: one main window per file, on the
// program's own connection, with the toolkit started as the program starts it (they
// need a display: esegui.sh runs under xvfb).
crvFramePrincipale* Finestra(const wxString& file);
// Runs the pending events and the deferred deletion of closed panels.
void Eventi();

// A bare sqlite3 connection on a file, for the side of a measurement that runs the
// statements alone.
struct Nudo {
    sqlite3* db = nullptr;
    explicit Nudo(const wxString& file) : db(crvApriNudo(file)) {
        if (!db)
            crvFallisciMisura("nudo: cannot open " + file);
    }
    ~Nudo() { sqlite3_close(db); }
    sqlite3_stmt* Prepara(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            crvFallisciMisura(wxString("nudo: ") + sqlite3_errmsg(db));
        return st;
    }
    // Steps every row and reads every column as text, as a list or a load does.
    long Leggi(sqlite3_stmt* st) {
        long righe = 0;
        size_t byte = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                sqlite3_column_text(st, c);
                byte += sqlite3_column_bytes(st, c);
            }
            ++righe;
        }
        sqlite3_reset(st);
        return righe + long(byte % 2);
    }
    // Steps every row and keeps its columns as texts (NULL as ""), then finalizes
    // the statement.
    std::vector<std::vector<std::string>> Testi(sqlite3_stmt* st) {
        std::vector<std::vector<std::string>> righe;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> r;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                r.push_back(t ? t : "");
            }
            righe.push_back(std::move(r));
        }
        sqlite3_finalize(st);
        return righe;
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            crvFallisciMisura(wxString("nudo: ") + sqlite3_errmsg(db));
    }
};

// ---- what the document measurements share ----

// A copy of the file for the measurements that write (the saves grow it), made once
// per file and name.
wxString CopiaMisura(const wxString& file, const wxString& prefisso);

// The file named `file` + `suffisso` beside `file`, written by `scrivi` the first time
// a run asks for it.
wxString FileAccanto(const wxString& file, const wxString& suffisso,
                     const std::function<void(const wxString& accanto)>& scrivi);

// The generated file has no categories: the grouped product list is measured on a copy
// of it (made once per run, beside it) with a tree of 20 top-level categories and 180
// below them, the products spread over them.
wxString CopiaConCategorie(const wxString& file);

// The first `quante` products from the end of the warehouse as new rows of a document
// (quantity 2 at the list price, VAT 22), as an editor hands them to the save.
template <class R> crvInsiemeRighe<R> RigheProdotti(crvDatabase& db, int quante) {
    crvInsiemeRighe<R> righe;
    db.Esegui("SELECT codice,descrizione,lotto,prezzo_listino FROM magazzino ORDER BY id DESC "
              "LIMIT ?",
              {quante}, [&](const crvRigaDb& v) {
                  R r;
                  r.codice = v.TestoEsatto(0);
                  r.descrizione = v.TestoEsatto(1);
                  r.lotto = v.TestoEsatto(2);
                  r.quantita = 2.0;
                  r.prezzo_unitario = v.Importo(3);
                  r.iva_perc = 22.0;
                  r.colli = 1.0;
                  r.sconto = r.sconto2 = 0.0;
                  r.stato = RIGA_NUOVA;
                  righe.Add(r);
                  return true;
              });
    return righe;
}

// The same products on a bare connection: code, description, batch and list price.
std::vector<std::vector<std::string>> ProdottiNudi(Nudo& n, int quante);

// The bare save of a new document of `quante` such rows in one transaction: the
// header insert, then per row its insert (named parameters :id, :codice,
// :descrizione, :prezzo, :lotto, each where the statement has it) and, when given,
// the stock update (:codice, :descrizione, :lotto).
void SalvaDocumentoNudo(const wxString& file, const char* testata, const char* riga,
                        const char* magazzino, int quante);

// The warehouse tab's statement as an editor fills it on opening (no filter, no
// second and third list price).
extern const char* const MAGAZZINO_EDITORE;

// Runs `sql` with `id` bound to its first parameter and reads everything; fails the
// measurement when fewer than `minimo` rows come back.
long LeggiNudoPerId(Nudo& n, const char* sql, long long id, long minimo = 0);
// Runs `sql` with its text parameters and reads everything.
long LeggiNudoTesti(Nudo& n, const wxString& sql, const std::vector<std::string>& testi);
// The price information of the one row an editor shows as it opens, as the editor
// reads it for one product: the customer's last prices of the product among
// `documenti`/`righe` (by `colonna`), then its list prices and costs.
void InfoPrezziNuda(Nudo& n, const char* documenti, const char* righe, const char* colonna,
                    long long cliente, const std::string& codice, const std::string& descrizione);

// `id`, once it is known to have `righe` rows in `tabellaRighe` (by `colonna`): the
// generated files put 500 rows in the first document and 50 in the second.
long long DocumentoConRighe(crvDatabase& db, const char* tabellaRighe, const char* colonna,
                            long long id, long righe);

// A measurement of a screen that only reads: `azione` works the real panels of the main
// window (opens a list, types into it, closes it). Its first run records the statements
// the program steps on its connection, with their values written in; the bare side
// runs those statements, reading every row and column.
crvMisura MisuraRegistrata(const char* nome, const char* descrizione,
                           std::function<void(crvFramePrincipale*)> azione);
// The same for a list read a screen at a time, against its floor: of the statements
// the program ran, the bare side runs only the counts (with the sums) and the first
// screen of rows in the list's order (the first block, cut to RIGHE_SCHERMO rows). Its
// true floor is those statements read plainly: every call of the program's SQL
// functions replaced by its argument (a plain SUM of each column, no per-row reading
// of an amount to the cent, in the sums and in the filters alike); they must count the
// same rows.
enum { RIGHE_SCHERMO = 50 };
crvMisura MisuraListaSulPavimento(const char* nome, const char* descrizione,
                                  std::function<void(crvFramePrincipale*)> azione);
// Draws the grid as the screen shows it, and reads its first screen of rows whether
// or not the display painted them.
class wxGrid;
void DisegnaSchermo(wxGrid* griglia);
