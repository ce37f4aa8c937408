/*
 * Ties window redraws to an object's lifetime through two hooks: one connection's progress
 * handler, and a disk callback that is set even when the connection is null.
 */
#include "db/crvRavvivaIstruzioni.h"
#include "db/crvFinestraAggiornamento.h"
#include "db/crvVfsDiscoPieno.h"
#include <wx/thread.h>

namespace {
// A nonzero result would make SQLite abort the running statement with SQLITE_INTERRUPT.
int Ravviva(void*) {
    crvFinestraAggiornamento::RavvivaAperta(); // at most every Intervallo()
    return 0;
}
void RavvivaAlDisco() {
    if (wxThread::IsMain()) // the window is the main thread's
        crvFinestraAggiornamento::RavvivaAperta();
}
} // namespace

crvRavvivaIstruzioni::crvRavvivaIstruzioni(sqlite3* db) : m_db(db) {
    if (m_db)
        sqlite3_progress_handler(m_db, ISTRUZIONI, &Ravviva, nullptr);
    crvVfsDiscoPieno::ImpostaAttornoAlDisco(&RavvivaAlDisco);
}

crvRavvivaIstruzioni::~crvRavvivaIstruzioni() {
    if (m_db)
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    // Clears the callback rather than restoring an earlier one, so two objects' lifetimes must not
    // overlap.
    crvVfsDiscoPieno::ImpostaAttornoAlDisco(nullptr);
}
