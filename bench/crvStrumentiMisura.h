#pragma once
#include "crvMisura.h"
#include <wx/string.h>
#include <sqlite3.h>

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
    explicit Nudo(const wxString& file) {
        if (sqlite3_open_v2(file.utf8_str().data(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            crvFallisciMisura("nudo: open");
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
    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            crvFallisciMisura(wxString("nudo: ") + sqlite3_errmsg(db));
    }
};

