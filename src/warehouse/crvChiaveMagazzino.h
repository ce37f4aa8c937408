#pragma once
#include "db/crvValore.h"
#include <wx/string.h>
#include <vector>

// A product of the warehouse named by code, description and batch, as a document's row
// names it. Files written by other programs hold a NULL batch where this program writes
// '': the two are one batch. The condition finds its rows through the product indexes
// on code and description (and batch, once SQLite knows the table's figures).
class crvChiaveMagazzino {
public:
    // "(t.codice = ?) AND (t.descrizione = ?) AND" the batch, for the parameters of
    // Parametri, which follow those of the statement before it.
    static wxString Condizione(const wxString& tabella = "magazzino");
    static std::vector<crvValore> Parametri(const wxString& codice, const wxString& descrizione,
                                            const wxString& lotto);
    // The batch alone: `colonna` holds the batch that `valore` names, an SQL expression
    // that is read twice (a parameter is bound twice).
    static wxString Lotto(const wxString& colonna, const wxString& valore);
};
