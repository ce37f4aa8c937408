#pragma once
#include <wx/string.h>
#include <functional>

// Shows the database error boxes; every panel reports through here so the
// wording and the icon stay the same everywhere.
class crvSegnalatoreErrori {
public:
    // Caption "Errore DB" (or "Errore db"), text = prefix followed by SQLite's message.
    static void Mostra(const wxString& titolo, const wxString& testo);
    static void ErroreDb(const wxString& prefisso, const wxString& erroreSqlite,
                         const wxString& titolo = "Errore DB");

    // Programs without windows (the benchmark tools) send the boxes elsewhere; an
    // empty function brings the message boxes back.
    using Destinazione = std::function<void(const wxString& titolo, const wxString& testo)>;
    static void ImpostaDestinazione(Destinazione destinazione);
};
