#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelForniture;
class wxGrid;

// The printed supply list: number, year, supplier, date, total and settled amount of
// every row of the list's grid as shown, 65 a page, "Pag. n/m" at the foot and, after
// the last row, the totals of the whole list.
class crvPrintoutListaForniture : public crvPrintoutLista {
public:
    crvPrintoutListaForniture(const wxString& titolo, crvPanelForniture* lista, wxGrid* griglia);

    double Totale() const { return m_totale; }
    double TotaleSaldato() const { return m_totaleSaldato; }

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    void PreparaDati() override;
    // An empty line and two lines of totals.
    int RigheCoda(wxDC& dc) override { return 3; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    wxGrid* m_griglia;
    double m_totale = 0;
    double m_totaleSaldato = 0;
};
