// The commission import of an agent who has every invoice of the file (100000 in the
// full one): the program's import on its connection against its one statement on a
// bare sqlite3 connection (with the program's SQL functions, which the statement
// calls). It works on a copy of the file that gives every invoice that agent; before
// each run the rows of the previous one are deleted, untimed, on a third connection.
// Then the same import when every invoice has its row, as each later opening finds it.
#include "crvMisura.h"
#include "crvStrumentiMisura.h"
#include "db/crvDatabase.h"
#include "db/crvSchema.h"
#include "registries/crvImportazioneProvvigioni.h"
#include <map>

namespace {
struct Archivio {
    wxString copia;
    long long agente = 0;
    long long fatture = 0;
};

const Archivio& Copia(const wxString& file) {
    static std::map<wxString, Archivio> archivi;
    auto it = archivi.find(file);
    if (it != archivi.end())
        return it->second;
    Archivio a;
    a.copia = CopiaMisura(file, "provvigioni");
    Nudo n(a.copia);
    n.Exec("BEGIN IMMEDIATE;"
           "DELETE FROM provvigioni_agenti;"
           "INSERT INTO agenti (ragione_sociale, percentuale) VALUES ('Agente misura', 7.5);"
           "UPDATE fatture SET id_agente = (SELECT max(id) FROM agenti);"
           "COMMIT;");
    // The indexes the program's opening makes (the file may predate some of them).
    for (const crvIndiceSchema& indice : crvSchema::Indici())
        n.Exec(indice.creazione);
    sqlite3_stmt* st = n.Prepara("SELECT (SELECT max(id) FROM agenti),(SELECT count(*) FROM "
                                 "fatture,clienti WHERE fatture.id_cliente = clienti.id)");
    if (sqlite3_step(st) == SQLITE_ROW) {
        a.agente = sqlite3_column_int64(st, 0);
        a.fatture = sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    if (a.fatture == 0)
        crvFallisciMisura("provvigioni: the file has no invoices");
    return archivi[file] = a;
}

// Each run starts with no commission row; the one before must have made every row.
void Svuota(const wxString& file) {
    const Archivio& a = Copia(file);
    Nudo n(a.copia);
    n.Exec("DELETE FROM provvigioni_agenti");
    static std::map<wxString, bool> primo;
    if (primo.emplace(file, true).second)
        return;
    if (sqlite3_changes(n.db) != a.fatture)
        crvFallisciMisura(wxString::Format("provvigioni: %d rows imported, not %lld",
                                           sqlite3_changes(n.db), a.fatture));
}

void ImportaConIlProgramma(const wxString& file) {
    const Archivio& a = Copia(file);
    if (!crvImportazioneProvvigioni::Importa(crvConnessioneMisura(a.copia), a.agente))
        crvFallisciMisura("provvigioni: the import failed");
}

void ImportaNudo(const wxString& file) {
    const Archivio& a = Copia(file);
    sqlite3* db = crvConnessioneNudaMisura(a.copia);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, crvImportazioneProvvigioni::Istruzione(), -1, &st, nullptr) !=
        SQLITE_OK)
        crvFallisciMisura(sqlite3_errmsg(db));
    sqlite3_bind_int64(st, 1, a.agente);
    if (sqlite3_step(st) != SQLITE_DONE)
        crvFallisciMisura(sqlite3_errmsg(db));
    sqlite3_finalize(st);
}

// The usual opening: every invoice has its row already, so nothing is written.
void Completa(const wxString& file) {
    const Archivio& a = Copia(file);
    Nudo n(a.copia);
    sqlite3_stmt* st = n.Prepara("SELECT count(*) FROM provvigioni_agenti");
    long long righe = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    if (righe == 0)
        ImportaNudo(file);
}

crvRegistraMisura importazione({"importa_provvigioni",
                                "commission import of the agent of every invoice (one statement)",
                                ImportaConIlProgramma, ImportaNudo, Svuota});
crvRegistraMisura giaImportate({"importa_provvigioni_fatte",
                                "the same import when every invoice has its row already",
                                ImportaConIlProgramma, ImportaNudo, Completa});
} // namespace
