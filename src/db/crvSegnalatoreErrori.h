#pragma once
#include <wx/string.h>
#include <functional>

class crvDatabase;

// Shows the database error boxes; every panel reports through here so the
// wording and the icon stay the same everywhere.
class crvSegnalatoreErrori {
public:
    // Caption "Errore DB" (or "Errore db"), text = prefix followed by the reason (Motivo),
    // the warning icon unless the command's box asks for another (wxICON_ERROR).
    // A failure because no file is open (crvDatabase::NessunDatabase) shows
    // NESSUN_DATABASE instead, once for the action under way.
    static void Mostra(const wxString& titolo, const wxString& testo, long icona = wxICON_WARNING);
    static const char* const NESSUN_DATABASE;
    // The reason of an SQLite failure in words the user can act on (the file is in
    // use, read-only, not a database, the disk is full...); SQLite's message only for a
    // reason without words of its own. `codiceSqlite` may be an extended code (a
    // read-only folder); `erroreSistema` is the errno behind an I/O error, if known.
    // Every box that gives a failure's reason takes it from here: crvDatabase's
    // UltimoErrore() already is in these words.
    static wxString Motivo(int codiceSqlite, const wxString& messaggioSqlite,
                           int erroreSistema = 0);
    static void ErroreDb(const wxString& prefisso, const wxString& erroreSqlite,
                         const wxString& titolo = "Errore DB", long icona = wxICON_WARNING);
    // A read of a panel that failed on `db`, after `prefisso` (which quotes the statement).
    // On a file left to its next opening (crvDatabase::IsDaRiaprire) every read fails so,
    // and the statement tells the user nothing: the box says only what that means.
    static void ErroreLettura(const crvDatabase& db, const wxString& prefisso,
                              const wxString& titolo = "Errore DB");

    // Programs without windows (the benchmark tools) send the boxes elsewhere; an
    // empty function brings the message boxes back. Returns the one it replaces.
    using Destinazione = std::function<void(const wxString& titolo, const wxString& testo)>;
    static Destinazione ImpostaDestinazione(Destinazione destinazione);
};
