#pragma once
#include "documents/crvIstruzione.h"
#include <wx/string.h>

// The two statements of a customer statement: the balance brought forward from before
// the start date, and the movements (pro-forma sales as debits, their settled
// instalments as credits) within the range. Dates are stored texts "%Y-%m-%d" and
// compare as texts; an empty date sets no limit.
class crvQueryEstrattoConto {
public:
    // Rows of two numbers: a sale's total (and 0), or 0 and a settled amount.
    static crvIstruzione SaldoPrecedente(const wxString& idCliente, const wxString& inizio);
    // Rows: date, description, number, year, debit, credit; by date.
    static crvIstruzione Movimenti(const wxString& idCliente, const wxString& inizio,
                                   const wxString& fine);
};
