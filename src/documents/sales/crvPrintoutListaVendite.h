#pragma once
#include "documents/sales/crvPrintoutListaFatture.h"

class crvPanelVendite;

// The printed pro-forma sales list: number, year, customer, date, total and settled
// amount of every row of the list's grid as it is shown, 65 rows a page, and after
// the last row the totals of the whole list and what is left to settle. Its grid
// has the invoice list's columns; the settled amounts end at 515.
class crvPrintoutListaVendite : public crvPrintoutListaFatture {
public:
    crvPrintoutListaVendite(const wxString& titolo, crvPanelVendite* lista, wxGrid* griglia)
        : crvPrintoutListaFatture(titolo, griglia, "Cliente", 515), m_lista(lista) {}

    crvPanelVendite* Lista() const { return m_lista; }

private:
    crvPanelVendite* m_lista;
};
