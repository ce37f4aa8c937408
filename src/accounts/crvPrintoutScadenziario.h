#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelScadenziario;
class wxGrid;

// The payment schedule as its grid holds it, 65 instalments a page under the column
// titles, "Pag. n/m" at the foot and, under the last row, the totals of every row.
class crvPrintoutScadenziario : public crvPrintoutLista {
public:
    crvPrintoutScadenziario(const wxString& titolo, crvPanelScadenziario* panel, wxGrid* griglia,
                            int tipo);

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    void PreparaDati() override;
    int RigheCoda(wxDC&) override { return 3; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    wxString Cella(int riga, int colonna) const;

    wxGrid* m_griglia;
    double m_sommaImporti = 0;
    double m_sommaSaldati = 0;
};
