#include "db/crvDatabase.h"
#include "db/crvFunzioniSql.h"
#include "db/crvSegnalatoreErrori.h"
#include "db/crvVfsDiscoPieno.h"
#include <fstream>
#include <sys/stat.h>

wxString crvDatabase::NessunDatabase() {
    return "nessun database aperto";
}

crvDatabase::~crvDatabase() {
    Chiudi();
}

namespace {
// What the file's header says, read without a lock: versions 2 are WAL's.
bool InModoWal(const wxString& percorso) {
    std::ifstream file(percorso.utf8_string(), std::ios::binary);
    char intestazione[20] = {};
    return file.read(intestazione, sizeof intestazione) &&
           (intestazione[18] == 2 || intestazione[19] == 2);
}
} // namespace

bool crvDatabase::Apri(const wxString& percorso, int flags) {
    Chiudi();
    // A write past the file-size limit reads as a full disk.
    crvVfsDiscoPieno::Registra();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(percorso.utf8_str().data(), &db, flags, nullptr);
    if (rc != SQLITE_OK || !crvRegistraFunzioniSql(db)) {
        m_ultimoCodice = (db ? sqlite3_errcode(db) : rc) & 0xff;
        m_ultimoErrore = crvSegnalatoreErrori::Motivo(db ? sqlite3_extended_errcode(db) : rc,
                                                      db ? wxString::FromUTF8(sqlite3_errmsg(db))
                                                         : wxString("out of memory"),
                                                      db ? sqlite3_system_errno(db) : 0);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_percorso = percorso;
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, 2000);
    // The rollback journal, whatever mode another program left the file in: in WAL mode
    // a write would stay in a -wal beside the file, which a copy of the file alone
    // lacks, and a refused write could not be undone before its box. Any other file is
    // in it already; asking would wait for a program that holds the file.
    if ((flags & SQLITE_OPEN_READWRITE) && InModoWal(percorso)) {
        wxString modo;
        const bool letto = LeggiTesto("PRAGMA journal_mode=DELETE", {}, modo);
        if (!letto || (modo.Lower() != "delete" && modo.Lower() != "memory")) {
            if (letto) // left as it was: another program holds the file in its mode
                ImpostaErrore(SQLITE_BUSY, wxString());
            const wxString errore = m_ultimoErrore;
            const int codice = m_ultimoCodice;
            Chiudi();
            m_ultimoErrore = errore;
            m_ultimoCodice = codice;
            return false;
        }
    }
    return true;
}

void crvDatabase::SvuotaCache() {
    for (auto& voce : m_cache)
        sqlite3_finalize(voce.second);
    m_cache.clear();
    m_ultimaIstruzione = nullptr;
    m_ultimoTesto.clear();
}

void crvDatabase::Chiudi() {
    if (!m_db)
        return;
    SvuotaCache();
    sqlite3_close(m_db);
    m_db = nullptr;
    m_profondita = 0;
    m_persa = false;
    m_daRiaprire = false;
    m_codiceDaRiaprire = SQLITE_OK;
}

void crvDatabase::ImpostaErrore() {
    if (!m_db) {
        m_ultimoErrore = NessunDatabase();
        m_ultimoCodice = SQLITE_MISUSE;
        return;
    }
    ImpostaErrore(sqlite3_extended_errcode(m_db), wxString::FromUTF8(sqlite3_errmsg(m_db)));
}

void crvDatabase::ImpostaErrore(int codice, const wxString& messaggioSqlite) {
    m_ultimoCodice = codice & 0xff;
    // The errno is the one of the last I/O call that failed: it tells an I/O error only.
    const int sistema = m_db && m_ultimoCodice == SQLITE_IOERR ? sqlite3_system_errno(m_db) : 0;
    m_ultimoErrore = crvSegnalatoreErrori::Motivo(codice, messaggioSqlite, sistema);
}

wxString crvDatabase::TestoDaRiaprire() {
    return wxString::FromUTF8(
        "\nNon è stato salvato nulla, ma il file non ha potuto essere riportato com'era "
        "prima: lo sarà alla prossima apertura. Chiudere il programma; fino ad allora "
        "non è possibile salvare nulla in questo file.");
}

void crvDatabase::DaRiaprire(int codice) {
    if (!m_daRiaprire) {
        m_daRiaprire = true;
        m_codiceDaRiaprire = codice & 0xff;
        // The journal stays hot: nothing else of this connection may write over it.
        m_persa = m_profondita > 0;
    }
    RifiutaDaRiaprire();
}

bool crvDatabase::RifiutaDaRiaprire() {
    m_ultimoCodice = m_codiceDaRiaprire;
    m_ultimoErrore =
        crvSegnalatoreErrori::Motivo(m_codiceDaRiaprire, wxString()) + TestoDaRiaprire();
    return false;
}

sqlite3_stmt* crvDatabase::Prepara(const std::string& sql) {
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* resto = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt, &resto) != SQLITE_OK) {
        ImpostaErrore();
        DopoErrore();
        return nullptr;
    }
    if (!stmt) {
        m_ultimoErrore = "empty statement";
        m_ultimoCodice = SQLITE_MISUSE;
        return nullptr;
    }
    // Schema changes invalidate nothing here: sqlite re-prepares v3 statements itself.
    if (m_cache.size() > 256)
        SvuotaCache();
    m_cache[sql] = stmt;
    return stmt;
}

bool crvDatabase::Lega(sqlite3_stmt* stmt, const Parametri& parametri) {
    int n = sqlite3_bind_parameter_count(stmt);
    if (n != static_cast<int>(parametri.size())) {
        m_ultimoErrore = wxString::Format("bind parameter count mismatch (%d expected, %d given)",
                                          n, static_cast<int>(parametri.size()));
        m_ultimoCodice = SQLITE_RANGE;
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const crvValore& v = parametri[i];
        int rc = SQLITE_OK;
        switch (v.GetTipo()) {
        case crvValore::NULLO:
            rc = sqlite3_bind_null(stmt, i + 1);
            break;
        case crvValore::INTERO:
            rc = sqlite3_bind_int64(stmt, i + 1, v.GetIntero());
            break;
        case crvValore::REALE:
            rc = sqlite3_bind_double(stmt, i + 1, v.GetReale());
            break;
        case crvValore::TESTO:
            rc = sqlite3_bind_text(stmt, i + 1, v.GetTestoUtf8().data(),
                                   static_cast<int>(v.GetTestoUtf8().size()), SQLITE_TRANSIENT);
            break;
        }
        if (rc != SQLITE_OK) {
            ImpostaErrore();
            return false;
        }
    }
    return true;
}

bool crvDatabase::Esegui(const wxString& sql, const Parametri& parametri,
                         const Callback& callback) {
    if (!m_db) {
        m_ultimoErrore = NessunDatabase();
        m_ultimoCodice = SQLITE_MISUSE;
        return false;
    }
    if (m_daRiaprire)
        return RifiutaDaRiaprire();
    if (Persa())
        return false;
    // A loop that runs one statement per row repeats the same text: the last one is
    // kept with its statement, so a repeat is neither converted nor looked up.
    sqlite3_stmt* stmt = m_ultimaIstruzione;
    if (stmt && sql == m_ultimoTesto) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    } else {
        stmt = Prepara(std::string(sql.utf8_str().data()));
        if (!stmt)
            return false;
        m_ultimaIstruzione = stmt;
        m_ultimoTesto = sql;
    }
    if (!Lega(stmt, parametri)) {
        sqlite3_reset(stmt);
        return false;
    }
    bool ok = true;
    for (;;) {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            if (callback && !callback(crvRigaDb(stmt)))
                break;
            continue;
        }
        if (rc != SQLITE_DONE) {
            ImpostaErrore();
            ok = false;
        }
        break;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!ok)
        DopoErrore();
    return ok;
}

bool crvDatabase::EseguiScript(const wxString& sql) {
    if (!m_db) {
        m_ultimoErrore = NessunDatabase();
        m_ultimoCodice = SQLITE_MISUSE;
        return false;
    }
    if (m_daRiaprire)
        return RifiutaDaRiaprire();
    if (Persa())
        return false;
    if (!EseguiSemplice(sql.utf8_str().data())) {
        DopoErrore();
        return false;
    }
    return true;
}

bool crvDatabase::LeggiPrimo(const wxString& sql, const Parametri& parametri,
                             const std::function<void(const crvRigaDb&)>& prendi, bool* trovato) {
    bool preso = false;
    bool ok = Esegui(sql, parametri, [&](const crvRigaDb& r) {
        prendi(r);
        preso = true;
        return false;
    });
    if (trovato)
        *trovato = preso;
    return ok;
}

bool crvDatabase::LeggiTesto(const wxString& sql, const Parametri& parametri, wxString& valore,
                             bool* trovato) {
    return LeggiPrimo(
        sql, parametri, [&](const crvRigaDb& r) { valore = r.TestoEsatto(0); }, trovato);
}

bool crvDatabase::LeggiIntero(const wxString& sql, const Parametri& parametri, long long& valore,
                              bool* trovato) {
    return LeggiPrimo(
        sql, parametri, [&](const crvRigaDb& r) { valore = r.Intero(0); }, trovato);
}

bool crvDatabase::LeggiReale(const wxString& sql, const Parametri& parametri, double& valore,
                             bool* trovato) {
    return LeggiPrimo(
        sql, parametri, [&](const crvRigaDb& r) { valore = r.Reale(0); }, trovato);
}

bool crvDatabase::EsisteTabella(const wxString& nome) {
    bool trovato = false;
    long long n = 0;
    Esegui("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", {nome},
           [&](const crvRigaDb& r) {
               n = r.Intero(0);
               trovato = true;
               return false;
           });
    return trovato && n == 1;
}

long long crvDatabase::UltimoId() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int crvDatabase::Modifiche() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool crvDatabase::EseguiSemplice(const char* sql) {
    char* errore = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &errore);
    if (rc != SQLITE_OK) {
        const int esteso = sqlite3_extended_errcode(m_db);
        ImpostaErrore((esteso & 0xff) == (rc & 0xff) ? esteso : rc,
                      errore ? wxString::FromUTF8(errore) : wxString(sqlite3_errstr(rc)));
        sqlite3_free(errore);
        return false;
    }
    return true;
}

namespace {
// A write the disk refused (a full disk, a file-size limit, an I/O error).
bool ScritturaRifiutata(int codice) {
    codice &= 0xff;
    return codice == SQLITE_FULL || codice == SQLITE_IOERR;
}

// An undo or a read that failed because the file cannot be written back now; another
// program that holds the file (busy, locked) will play the journal back itself.
bool RipristinoRifiutato(int codice) {
    codice &= 0xff;
    return codice != SQLITE_OK && codice != SQLITE_BUSY && codice != SQLITE_LOCKED;
}
} // namespace

void crvDatabase::DopoErrore() {
    if (!m_db || m_daRiaprire)
        return;
    const bool scritturaRifiutata = ScritturaRifiutata(m_ultimoCodice);
    if (m_profondita == 0) {
        if (scritturaRifiutata)
            RiportaFile();
        return;
    }
    if (m_persa)
        return;
    // SQLite keeps the transaction after some failed writes (it undid the statement
    // alone): nothing of a save the disk refused may be kept, nor stay in a journal
    // while its box is up.
    if (scritturaRifiutata && !sqlite3_get_autocommit(m_db)) {
        const int rc = sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (RipristinoRifiutato(rc) && sqlite3_get_autocommit(m_db) == 0) {
            m_persa = true;
            DaRiaprire(rc);
            return;
        }
    }
    if (!sqlite3_get_autocommit(m_db))
        return; // the transaction goes on: the caller decides
    m_persa = true;
    RiportaFile();
}

void crvDatabase::RiportaFile() {
    if (!sqlite3_get_autocommit(m_db) || m_daRiaprire)
        return;
    const char* file = sqlite3_db_filename(m_db, "main");
    const char* giornale = file && *file ? sqlite3_filename_journal(file) : nullptr;
    struct stat dati;
    if (!giornale || stat(giornale, &dati) != 0)
        return;
    // A read of the file plays the journal back into it and removes it; it waits for
    // another program's readers as any statement does.
    const int rc = sqlite3_exec(m_db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    // Playing it back was refused as the write was (a size limit below the file's size):
    // the journal stands, hot, for the next opening to play back.
    if (RipristinoRifiutato(rc) && stat(giornale, &dati) == 0)
        DaRiaprire(ScritturaRifiutata(m_ultimoCodice) ? m_ultimoCodice : rc);
}

bool crvDatabase::Inizia() {
    if (!m_db) {
        m_ultimoErrore = NessunDatabase();
        m_ultimoCodice = SQLITE_MISUSE;
        return false;
    }
    if (m_daRiaprire)
        return RifiutaDaRiaprire();
    if (Persa())
        return false;
    bool ok = m_profondita == 0
                  ? EseguiSemplice("BEGIN IMMEDIATE")
                  : EseguiSemplice(wxString::Format("SAVEPOINT crv%d", m_profondita).utf8_str());
    if (!ok) {
        DopoErrore();
        return false;
    }
    ++m_profondita;
    return true;
}

bool crvDatabase::Conferma() {
    if (m_profondita <= 0 || Persa())
        return false;
    bool ok = m_profondita == 1
                  ? EseguiSemplice("COMMIT")
                  : EseguiSemplice(wxString::Format("RELEASE crv%d", m_profondita - 1).utf8_str());
    if (!ok) {
        DopoErrore();
        return false;
    }
    --m_profondita;
    return true;
}

bool crvDatabase::Annulla() {
    if (m_profondita <= 0)
        return false;
    // keep the failure that caused the rollback
    const wxString errore = m_ultimoErrore;
    const int codice = m_ultimoCodice;
    bool ok = true;
    if (!m_persa && m_profondita == 1) {
        ok = EseguiSemplice("ROLLBACK");
        if (!ok && sqlite3_get_autocommit(m_db))
            ok = true; // sqlite already rolled back on its own
    } else if (!m_persa) {
        wxString sp = wxString::Format("crv%d", m_profondita - 1);
        ok = EseguiSemplice(("ROLLBACK TO " + sp).utf8_str()) &&
             EseguiSemplice(("RELEASE " + sp).utf8_str());
    }
    --m_profondita;
    if (m_profondita == 0) {
        m_persa = false;
        // Even a ROLLBACK that succeeded may have left the journal for the next read.
        RiportaFile();
    }
    m_ultimoErrore = errore;
    m_ultimoCodice = codice;
    if (m_daRiaprire)
        RifiutaDaRiaprire();
    return ok;
}
