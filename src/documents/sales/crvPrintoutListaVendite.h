#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelVendite;
class wxGrid;

// The printed pro-forma sales list: number, year, customer, date, total and settled
// amount of every row of the list's grid as it is shown, 65 rows a page, and after
// the last row the totals of the whole list and what is left to settle.
class crvPrintoutListaVendite : public crvPrintoutLista {
public:
    crvPrintoutListaVendite(const wxString& titolo, crvPanelVendite* lista, wxGrid* griglia);

    double TotaleImporto() const { return m_totaleImporto; }
    double TotaleSaldato() const { return m_totaleSaldato; }

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    void PreparaDati() override;
    int RigheCoda(wxDC& dc) override { return 3; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    crvPanelVendite* m_lista;
    wxGrid* m_griglia;
    double m_totaleImporto = 0;
    double m_totaleSaldato = 0;
};
