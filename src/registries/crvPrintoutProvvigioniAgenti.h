#pragma once
#include "common/crvPrintoutLista.h"

class crvPanelProvvigioniAgenti;
class wxGrid;

// One agent's commission grid on landscape pages: headings, one row per grid row (a
// long customer or description wraps in its column), and on the last page the total
// of the commissions.
class crvPrintoutProvvigioniAgenti : public crvPrintoutLista {
public:
    crvPrintoutProvvigioniAgenti(const wxString& titolo, crvPanelProvvigioniAgenti* panel,
                                 wxGrid* griglia);

    // Sum of the commission column over every row.
    double Totale() const { return m_totale; }

protected:
    int NumeroRighe() const override;
    wxString TestoCella(int riga, int colonna) const override;
    void PreparaDati() override;
    // After the last row: an empty line, then the total.
    int RigheCoda(wxDC&) override { return 2; }
    void DisegnaCoda(wxDC& dc, int y) override;

private:
    wxGrid* m_griglia;
    double m_totale = 0;
};
