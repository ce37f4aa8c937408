#pragma once
#include "db/crvDatabase.h"
#include "db/crvTransazione.h"
#include "documents/crvSalvataggioDocumento.h"

// The statements of one user action, run in one transaction. At the first statement
// that fails everything is rolled back and its error box is shown; the later steps
// then do nothing.
//
//   crvScritturaMagazzino s(db, crvSalvataggioDocumento::Azione::SALVATAGGIO);
//   s.Passo(sql1, {id}, "Errore durante ...: ") && s.Passo(sql2, {id}, "...") && s.Conferma();
class crvScritturaMagazzino {
public:
    // `azione` closes the box of a file held by another program.
    crvScritturaMagazzino(crvDatabase& db, crvSalvataggioDocumento::Azione azione);

    bool Passo(const wxString& sql, const crvDatabase::Parametri& parametri,
               const wxString& prefisso);
    // Commits; on failure the box shows `prefisso` (the last step's when empty).
    bool Conferma(const wxString& prefisso = wxString());
    bool IsFallita() const { return m_fallita; }

private:
    void Fallisci(const wxString& prefisso);
    // SQLite's message of the last failure, or a busy file in words.
    wxString Errore() const;

    crvDatabase& m_db;
    crvSalvataggioDocumento::Azione m_azione;
    crvTransazione m_transazione;
    bool m_fallita = false;
    wxString m_ultimoPrefisso;
    // Why the transaction could not start, kept for the first step's box.
    wxString m_erroreAvvio;
};
