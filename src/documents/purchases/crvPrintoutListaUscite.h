#pragma once
#include "documents/sales/crvPrintoutListaFatture.h"

// The outgoing-document list as its grid holds it: the invoice list's pages, with
// the supplier in the third column and the settled amounts ending at 515, under the
// settled total.
class crvPrintoutListaUscite : public crvPrintoutListaFatture {
public:
    crvPrintoutListaUscite(const wxString& titolo, wxGrid* griglia)
        : crvPrintoutListaFatture(titolo, griglia, "Fornitore", 515) {}
};
