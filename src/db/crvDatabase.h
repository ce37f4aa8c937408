#pragma once
#include "db/crvRigaDb.h"
#include "db/crvValore.h"
#include <wx/string.h>
#include <sqlite3.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The program's one SQLite connection. Every statement runs prepared, with its
// values bound as parameters; statement texts are cached so lists that reload on
// every keystroke do not re-parse their query.
class crvDatabase {
public:
    // Return false from the callback to stop reading rows.
    using Callback = std::function<bool(const crvRigaDb&)>;
    using Parametri = std::vector<crvValore>;

    crvDatabase() = default;
    ~crvDatabase();
    crvDatabase(const crvDatabase&) = delete;
    crvDatabase& operator=(const crvDatabase&) = delete;

    bool Apri(const wxString& percorso, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    void Chiudi();
    bool IsAperto() const { return m_db != nullptr; }
    sqlite3* Handle() const { return m_db; }
    wxString Percorso() const { return m_percorso; }

    // One statement; rows (if any) go to the callback. False on error, with the
    // message in UltimoErrore().
    bool Esegui(const wxString& sql, const Parametri& parametri = {},
                const Callback& callback = nullptr);
    // Several statements without parameters (schema scripts).
    bool EseguiScript(const wxString& sql);
    // First column of the first row; false on error, `trovato` tells if a row came.
    bool LeggiTesto(const wxString& sql, const Parametri& parametri, wxString& valore,
                    bool* trovato = nullptr);
    bool LeggiIntero(const wxString& sql, const Parametri& parametri, long long& valore,
                     bool* trovato = nullptr);
    bool LeggiReale(const wxString& sql, const Parametri& parametri, double& valore,
                    bool* trovato = nullptr);
    bool EsisteTabella(const wxString& nome);

    // The reason of the last failure in the user's words (crvSegnalatoreErrori::Motivo):
    // SQLite's own message only where those words have none for it.
    wxString UltimoErrore() const { return m_ultimoErrore; }
    // UltimoErrore() of a statement run while no file is open (the start-up's
    // "Scelta DB" was cancelled).
    static wxString NessunDatabase();
    // SQLite's primary result code of the last failure (SQLITE_BUSY, SQLITE_NOTADB...).
    int UltimoCodice() const { return m_ultimoCodice; }
    long long UltimoId() const;
    int Modifiche() const;

    // Transactions nest through savepoints; crvTransazione is the usual way in.
    // A write the disk refuses (a full disk, a file-size limit, an I/O error) takes
    // the whole transaction back at once, in the file too, before the failing call
    // returns: its box may follow at once. Until it is ended (Annulla, at every
    // level begun) every statement of it fails with that same error, so that nothing
    // of it is written on its own.
    bool Inizia();
    bool Conferma();
    bool Annulla();
    int ProfonditaTransazione() const { return m_profondita; }

    // A failed write whose undo was refused too (a file-size limit below the file's
    // size: playing the journal back must write past it). The journal stays beside the
    // file, and the next opening puts the file back from it; until this connection is
    // closed every statement fails with TestoDaRiaprire(), so that nothing more is
    // written over it.
    bool IsDaRiaprire() const { return m_daRiaprire; }
    // The reason such a failure gives, after the reason of the write itself.
    static wxString TestoDaRiaprire();

private:
    bool LeggiPrimo(const wxString& sql, const Parametri& parametri,
                    const std::function<void(const crvRigaDb&)>& prendi, bool* trovato);
    sqlite3_stmt* Prepara(const std::string& sql);
    bool Lega(sqlite3_stmt* stmt, const Parametri& parametri);
    void SvuotaCache();
    bool EseguiSemplice(const char* sql);
    void ImpostaErrore();
    void ImpostaErrore(int codice, const wxString& messaggioSqlite);
    // A statement on a file left to the next opening: refused, with its reason.
    bool RifiutaDaRiaprire();
    void DaRiaprire(int codice);
    // After a failed statement: a transaction the failure cost (rolled back by SQLite
    // itself, or a write the disk refused) is undone in the file.
    void DopoErrore();
    // A transaction of this connection that SQLite rolled back after a failed write
    // may have left its journal hot beside the file, the file grown and changed,
    // until the next read: the read is made now. When that read cannot play the journal
    // back either, the file is left to the next opening (IsDaRiaprire).
    void RiportaFile();
    // A statement inside a transaction already lost: refused with its error.
    bool Persa() const { return m_persa; }

    sqlite3* m_db = nullptr;
    wxString m_percorso;
    wxString m_ultimoErrore;
    int m_ultimoCodice = SQLITE_OK;
    int m_profondita = 0;
    bool m_persa = false; // the open transaction was undone by a failure
    bool m_daRiaprire = false;
    int m_codiceDaRiaprire = SQLITE_OK;
    std::map<std::string, sqlite3_stmt*> m_cache;
    sqlite3_stmt* m_ultimaIstruzione = nullptr; // one of m_cache's, for m_ultimoTesto
    wxString m_ultimoTesto;
};
