#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelEstrattoConto;
class wxGrid;

// The customer statement as its grid holds it, 65 rows a page under the column
// titles, "Pag. n/m" at the foot and, under the last row, the screen's four totals.
class crvPrintoutEstrattoConto : public crvPrintoutLista {
public:
    crvPrintoutEstrattoConto(const wxString& titolo, crvPanelEstrattoConto* panel, wxGrid* griglia);

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    int RigheCoda(wxDC&) override { return 4; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    crvPanelEstrattoConto* m_panel;
    wxGrid* m_griglia;
};
