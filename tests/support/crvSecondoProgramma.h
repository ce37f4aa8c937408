#pragma once
#include "warehouse/crvProcessoProva.h"
#include <wx/string.h>
#include <string>

// Another program on the same database file: the `sqlite3` shell, kept running, to
// which a test hands statements one batch at a time (a write transaction it holds
// open, then its commit). Ending it closes its input: an open transaction rolls back.
class crvSecondoProgramma {
public:
    explicit crvSecondoProgramma(const wxString& percorsoDb);
    ~crvSecondoProgramma();

    bool Avviato() const { return m_shell.Avviato(); }
    // Runs `sql` and waits (10 s at most) until the shell has finished it; false on
    // timeout or when the shell reported an error. `uscita` receives what it printed.
    bool Esegui(const std::string& sql, std::string* uscita = nullptr);

private:
    crvProcessoProva m_shell;
};
