#pragma once
#include <sqlite3.h>

// While it lives, the statements of `db` keep the open "Aggiornamento DB" window drawn
// (crvFinestraAggiornamento::RavvivaAperta, from SQLite's progress handler); it takes
// the handler away when it goes, however the scope ends (a step that throws too).
// The handler only draws the window: it never uses the connection, and it never
// interrupts the statement. The window is drawn around every sync of a file to disk
// as well (crvVfsDiscoPieno), so that a commit's syncs in a row leave it unpainted
// for one sync at the most.
class crvRavvivaIstruzioni {
public:
    explicit crvRavvivaIstruzioni(sqlite3* db);
    ~crvRavvivaIstruzioni();
    crvRavvivaIstruzioni(const crvRavvivaIstruzioni&) = delete;
    crvRavvivaIstruzioni& operator=(const crvRavvivaIstruzioni&) = delete;

    // Virtual machine instructions between two calls of the handler.
    static constexpr int ISTRUZIONI = 1000;

private:
    sqlite3* m_db;
};
