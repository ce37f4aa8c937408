/*
 * The constructor opens the transaction, Passo runs each statement inside it and Conferma closes
 * it. The failures that Passo and Conferma meet go through Fallisci, which rolls back, marks the
 * object failed and shows the box.
 */
#include "warehouse/crvScritturaMagazzino.h"
#include "db/crvSegnalatoreErrori.h"

crvScritturaMagazzino::crvScritturaMagazzino(crvDatabase& db,
                                             crvSalvataggioDocumento::Azione azione)
    : m_db(db), m_azione(azione), m_transazione(db) {
    if (!m_transazione.IsAttiva())
        m_erroreAvvio = Errore();
}

wxString crvScritturaMagazzino::Errore() const {
    // A file held by another program is said in words, as the document saves say it.
    return crvSalvataggioDocumento::TestoOccupato(m_azione, wxString(), m_db.UltimoCodice(),
                                                  m_db.UltimoErrore());
}

void crvScritturaMagazzino::Fallisci(const wxString& prefisso) {
    // The text is taken before the rollback, which may replace the connection's last error. A
    // failed start uses the text kept by the constructor.
    wxString errore = m_transazione.IsAttiva() || m_erroreAvvio.empty() ? Errore() : m_erroreAvvio;
    m_transazione.Annulla();
    m_fallita = true;
    crvSegnalatoreErrori::ErroreDb(prefisso, errore);
}

bool crvScritturaMagazzino::Passo(const wxString& sql, const crvDatabase::Parametri& parametri,
                                  const wxString& prefisso) {
    if (m_fallita)
        return false;
    m_ultimoPrefisso = prefisso;
    // Without an active transaction the statement is not run at all, so nothing is written outside
    // it.
    if (!m_transazione.IsAttiva() || !m_db.Esegui(sql, parametri)) {
        Fallisci(prefisso);
        return false;
    }
    return true;
}

bool crvScritturaMagazzino::Conferma(const wxString& prefisso) {
    if (m_fallita)
        return false;
    if (!m_transazione.Conferma()) {
        Fallisci(prefisso.empty() ? m_ultimoPrefisso : prefisso);
        return false;
    }
    return true;
}
