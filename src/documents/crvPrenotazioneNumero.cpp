/*
 * Keeps the held number locks as a stack, linked from the innermost outward through m_precedente,
 * so that a save can take over the innermost one's transaction, or a box can have it released
 * first.
 */
#include "documents/crvPrenotazioneNumero.h"
#include "db/crvTransazione.h"

namespace {
// The innermost lock held; the program runs on one thread.
crvPrenotazioneNumero* g_attiva = nullptr;
} // namespace

crvPrenotazioneNumero::crvPrenotazioneNumero(crvDatabase& db)
    : m_db(db), m_transazione(new crvTransazione(db)), m_attiva(m_transazione->IsAttiva()),
      m_profondita(db.ProfonditaTransazione()), m_precedente(g_attiva) {
    if (!m_attiva)
        m_transazione.reset();
    g_attiva = this;
}

crvPrenotazioneNumero::~crvPrenotazioneNumero() {
    // The one before becomes the innermost again, so locks on the stack must end in reverse order
    // of their creation.
    m_transazione.reset();
    g_attiva = m_precedente;
}

bool crvPrenotazioneNumero::Conferma() {
    if (m_presa)
        return true;
    if (!m_transazione)
        return false;
    bool ok = m_transazione->Conferma();
    m_transazione.reset();
    return ok;
}

std::unique_ptr<crvTransazione> crvPrenotazioneNumero::Prendi(crvDatabase& db) {
    crvPrenotazioneNumero* p = g_attiva;
    // A different depth means something else was opened inside, and the lock must not be handed
    // over from under it.
    if (!p || &p->m_db != &db || !p->m_transazione || db.ProfonditaTransazione() != p->m_profondita)
        return nullptr;
    p->m_presa = true;
    return std::move(p->m_transazione);
}

void crvPrenotazioneNumero::Rilascia(crvDatabase& db) {
    for (crvPrenotazioneNumero* p = g_attiva; p; p = p->m_precedente)
        if (&p->m_db == &db && p->m_transazione) {
            p->m_transazione.reset();
            return;
        }
}
