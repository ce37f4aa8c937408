#pragma once
#include "documents/sales/crvPrintoutListaFatture.h"

// The outgoing-document list as its grid holds it: the invoice list's pages, with
// the supplier in the third column.
class crvPrintoutListaUscite : public crvPrintoutListaFatture {
public:
    crvPrintoutListaUscite(const wxString& titolo, wxGrid* griglia)
        : crvPrintoutListaFatture(titolo, griglia, "Fornitore") {}
};
