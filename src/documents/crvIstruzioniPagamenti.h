#pragma once
#include "documents/crvIstruzione.h"
#include "documents/crvRigaPagamento.h"

class crvRigaDb;

// The statements of a document's instalments, its columns by name. Every instalment
// table has the same columns (id, the document's id, due date, method, amount,
// settled amount, settlement date); dates are held as shown and stored
// year-month-day.
class crvIstruzioniPagamenti {
public:
    // `tabella` e.g. "pagamenti_fatture", `colonnaDocumento` e.g. "id_fattura"; the
    // three texts come before SQLite's message when the statement fails, each
    // followed by the statement in parentheses.
    crvIstruzioniPagamenti(const wxString& tabella, const wxString& colonnaDocumento,
                           const wxString& erroreInserimento, const wxString& erroreAggiornamento,
                           const wxString& erroreEliminazione);

    crvIstruzione Inserisci(const crvRigaPagamento& p, long long idDocumento) const;
    crvIstruzione Aggiorna(const crvRigaPagamento& p, long long idDocumento) const;
    crvIstruzione Elimina(const crvRigaPagamento& p) const;

    // The instalments of one document (its id the one parameter), in the order they
    // were written, and one of them into the record, which becomes RIGA_INVARIATA.
    static wxString Seleziona(const wxString& tabella, const wxString& colonnaDocumento);
    static void Leggi(const crvRigaDb& valori, crvRigaPagamento& p);

    // Whether the dates of every instalment the save writes (each one of a new
    // document, else the new and changed ones) may be stored: empty, or a day on the
    // calendar. Any other text would be stored empty, and a paid instalment would
    // then look open. The editor refuses the save with its date box when not.
    static bool DateScrivibili(const crvInsiemeRighe<crvRigaPagamento>& pagamenti,
                               bool documentoNuovo);

private:
    crvDatabase::Parametri Valori(const crvRigaPagamento& p, long long idDocumento,
                                  bool riscritto) const;

    wxString m_tabella, m_colonna;
    wxString m_erroreInserimento, m_erroreAggiornamento, m_erroreEliminazione;
};
