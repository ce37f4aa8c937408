#pragma once
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"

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
    // A statement of it failed: rolled back, so that the file is as it was while the
    // box is up, then the box gives `prefisso` and the reason in words (read before the
    // rollback, which would replace it; unless the rollback itself was refused, which
    // the box must then say). Always false.
    bool Fallita(const wxString& prefisso, const wxString& titolo = "Errore DB") {
        wxString motivo = m_db.UltimoErrore();
        Annulla();
        if (m_db.IsDaRiaprire())
            motivo = m_db.UltimoErrore();
        crvSegnalatoreErrori::ErroreDb(prefisso, motivo, titolo);
        return false;
    }

private:
    crvDatabase& m_db;
    bool m_attiva;
};
