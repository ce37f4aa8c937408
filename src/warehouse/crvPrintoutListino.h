#pragma once
#include "warehouse/crvPrintoutProdottiPerCategoria.h"

// The price list of one of the three list prices: "Listino - " and today's date, one
// line per product with code, description and price.
class crvPrintoutListino : public crvPrintoutProdottiPerCategoria {
public:
    // listino: 0, 1 or 2 for list price 1, 2 or 3.
    crvPrintoutListino(const wxString& titolo, crvPanelMagazzino* panel, wxGrid* griglia,
                       bool perCategoria, int listino);

protected:
    void StampaIntestazione(wxDC& dc) override;
    void StampaProdotto(wxDC& dc, int riga, int y) override;

private:
    int m_listino;
};
