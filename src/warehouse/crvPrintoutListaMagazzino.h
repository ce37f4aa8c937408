#pragma once
#include "warehouse/crvPrintoutProdottiPerCategoria.h"

// The inventory valued at average cost: the company line, "Inventario al " and today's
// date, one line per product (code, description, stock, unit cost, value) and, on the
// last page, the totals of every product with the note on the valuation method.
class crvPrintoutListaMagazzino : public crvPrintoutProdottiPerCategoria {
public:
    crvPrintoutListaMagazzino(const wxString& titolo, crvPanelMagazzino* panel, wxGrid* griglia,
                              bool perCategoria);

protected:
    void PreparaDati() override;
    void StampaIntestazione(wxDC& dc) override;
    void StampaProdotto(wxDC& dc, int riga, int y) override;
    void StampaCoda(wxDC& dc, int y) override;
    // An empty line, the two totals beside the two lines of the note.
    int RigheCoda() const override { return 3; }

private:
    double m_totale = 0;
    double m_totaleIvato = 0;
};
