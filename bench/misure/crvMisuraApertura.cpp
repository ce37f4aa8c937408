// Opening a current file at start-up: the program's crvAperturaDb against the
// statements it runs, on a bare connection.
#include "crvMisura.h"
#include "db/crvAperturaDb.h"
#include "db/crvSchema.h"
#include <sqlite3.h>

namespace {
// Both conditions must hold: Apri returning true is not enough, because an outcome other than
// APERTO would time a different path from a plain opening of a current file.
void ApriConIlProgramma(const wxString& file) {
    crvDatabase db;
    crvAperturaDb apertura(db);
    wxString versione;
    if (!apertura.Apri(file, false, versione) || apertura.UltimoEsito() != crvAperturaDb::APERTO)
        crvFallisciMisura("apertura: " + file + " is not a current database file");
}

// Stepping to the end makes SQLite fetch every row, since preparing alone only compiles the
// statement. Only the first column is read.
void Passa(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        crvFallisciMisura(wxString("apertura (nudo): ") + sqlite3_errmsg(db));
    while (sqlite3_step(st) == SQLITE_ROW)
        (void)sqlite3_column_text(st, 0);
    sqlite3_finalize(st);
}

void ApriNudo(const wxString& file) {
    sqlite3* db = crvApriNudo(file);
    if (!db)
        crvFallisciMisura("apertura (nudo): cannot open " + file);
    // A lock held elsewhere is retried for up to 2000 ms before SQLite answers busy.
    sqlite3_busy_timeout(db, 2000);
    Passa(db, "SELECT type, name FROM sqlite_master WHERE type IN ('table','index')");
    Passa(db, crvSchema::LETTURA_VERSIONE);
    // IMMEDIATE takes the write lock at once, so the empty transaction costs a lock and a release
    // without changing a page.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

crvRegistraMisura registra({"apertura",
                            "open a current file, version check, table pass, indexes, close",
                            ApriConIlProgramma, ApriNudo});
} // namespace
