#pragma once
#include "documents/sales/crvPrintoutListaDDT.h"

// The printed FVS list. Its grid has the first five columns of the delivery-note
// list (number, year, customer, date, amount), so it prints as that list prints.
class crvPrintoutListaFVS : public crvPrintoutListaDDT {
public:
    crvPrintoutListaFVS(const wxString& titolo, wxGrid* griglia)
        : crvPrintoutListaDDT(titolo, nullptr, griglia) {}
};
