/*
 * Keeps the state shared by a whole benchmark run: the registered measurements and summaries, the
 * trial flag, and one open connection per file for each side. Registration objects fill the lists
 * as they are constructed. A connection that cannot be opened ends the process through
 * crvFallisciMisura, except in crvApriNudo, which returns nullptr.
 */
#include "crvMisura.h"
#include "db/crvDatabase.h"
#include "db/crvFunzioniSql.h"
#include <map>
#include <memory>
#include <cstdio>
#include <cstdlib>

std::vector<crvMisura>& crvMisureRegistrate() {
    // Built on the first call, so static registration objects in other source files can push into
    // it whatever order they are constructed in.
    static std::vector<crvMisura> misure;
    return misure;
}

crvRegistraMisura::crvRegistraMisura(crvMisura misura) {
    crvMisureRegistrate().push_back(std::move(misura));
}

std::vector<crvRiepilogo>& crvRiepiloghiRegistrati() {
    static std::vector<crvRiepilogo> riepiloghi;
    return riepiloghi;
}

crvRegistraRiepilogo::crvRegistraRiepilogo(crvRiepilogo riepilogo) {
    crvRiepiloghiRegistrati().push_back(std::move(riepilogo));
}

void crvFallisciMisura(const wxString& messaggio) {
    // The figures taken so far first, then why the run ends.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", messaggio.utf8_str().data());
    std::exit(1);
}

bool& crvMisuraDiProva() {
    static bool prova = false;
    return prova;
}

sqlite3* crvApriNudo(const wxString& file, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.utf8_str().data(), &db, flags, nullptr) == SQLITE_OK &&
        crvRegistraFunzioniSql(db))
        return db;
    // sqlite3_open_v2 can leave a handle even when it fails, so both failure paths close it.
    sqlite3_close(db);
    return nullptr;
}

crvDatabase& crvConnessioneMisura(const wxString& file) {
    static std::map<wxString, std::unique_ptr<crvDatabase>> aperte;
    std::unique_ptr<crvDatabase>& db = aperte[file];
    if (!db) {
        db = std::make_unique<crvDatabase>();
        if (!db->Apri(file, SQLITE_OPEN_READWRITE))
            crvFallisciMisura("cannot open " + file);
    }
    return *db;
}

sqlite3* crvConnessioneNudaMisura(const wxString& file) {
    static std::map<wxString, sqlite3*> aperte;
    sqlite3*& db = aperte[file];
    if (!db && !(db = crvApriNudo(file)))
        crvFallisciMisura("cannot open " + file + " (bare)");
    return db;
}
