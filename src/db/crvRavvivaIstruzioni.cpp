#include "db/crvRavvivaIstruzioni.h"
#include "db/crvFinestraAggiornamento.h"

namespace {
int Ravviva(void*) {
    crvFinestraAggiornamento::RavvivaAperta(); // at most every Intervallo()
    return 0;
}
} // namespace

crvRavvivaIstruzioni::crvRavvivaIstruzioni(sqlite3* db) : m_db(db) {
    if (m_db)
        sqlite3_progress_handler(m_db, ISTRUZIONI, &Ravviva, nullptr);
}

crvRavvivaIstruzioni::~crvRavvivaIstruzioni() {
    if (m_db)
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}
