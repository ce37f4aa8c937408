#pragma once
#include "db/crvDatabase.h"

// Scoped transaction: rolls back on destruction unless Conferma() succeeded.
class crvTransazione {
public:
    explicit crvTransazione(crvDatabase& db) : m_db(db), m_attiva(db.Inizia()) {}
    ~crvTransazione() {
        if (m_attiva)
            m_db.Annulla();
    }
    crvTransazione(const crvTransazione&) = delete;
    crvTransazione& operator=(const crvTransazione&) = delete;

    bool IsAttiva() const { return m_attiva; }
    bool Conferma() {
        if (!m_attiva)
            return false;
        if (!m_db.Conferma())
            return false;
        m_attiva = false;
        return true;
    }
    void Annulla() {
        if (m_attiva) {
            m_db.Annulla();
            m_attiva = false;
        }
    }

private:
    crvDatabase& m_db;
    bool m_attiva;
};
