#pragma once
#include "db/crvDatabase.h"
#include <wx/string.h>

// The search fields of the invoice list, as typed.
struct crvFiltriFatture {
    wxString numero, anno, cliente;
    wxString dataInizioIso, dataFineIso; // empty: no bound
    wxString codiceProdotto, descrizioneProdotto;
    bool saldato = true;
    bool daSaldare = true;
    // The list of one customer: only its invoices, the Cliente text plays no part.
    bool perCliente = false;
    wxString idCliente;
};

// The statement of the invoice list. Its first seven columns are the grid's
// (number, year, customer, date, taxable amount, total, settled amount), then the
// invoice id and the credit-note mark. Every filter text goes in as a parameter and
// matches anywhere in its column ('%' and '_' keep their wildcard meaning).
class crvQueryListaFatture {
public:
    enum Colonna {
        NUMERO,
        ANNO,
        CLIENTE,
        DATA,
        IMPONIBILE,
        TOTALE,
        SALDATO,
        ID,
        NOTA_CREDITO,
        COLONNE_GRIGLIA = 7
    };
    explicit crvQueryListaFatture(const crvFiltriFatture& filtri);
    const wxString& Testo() const { return m_sql; }
    const crvDatabase::Parametri& Parametri() const { return m_parametri; }

private:
    wxString m_sql;
    crvDatabase::Parametri m_parametri;
};
