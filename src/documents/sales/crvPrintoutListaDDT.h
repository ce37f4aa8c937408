#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelDDT;
class wxGrid;

// The printed delivery-note list: number, year, customer, date and amount of every
// row of the list's grid as it is shown, and the total of the amounts after the last
// row. A long list goes on as many pages as it needs.
class crvPrintoutListaDDT : public crvPrintoutLista {
public:
    crvPrintoutListaDDT(const wxString& titolo, crvPanelDDT* lista, wxGrid* griglia);

    double Totale() const { return m_totale; }

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    void PreparaDati() override;
    int RigheCoda(wxDC& dc) override { return 2; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    wxGrid* m_griglia;
    double m_totale = 0;
};
