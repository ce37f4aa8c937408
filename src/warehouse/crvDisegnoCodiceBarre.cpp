#include "warehouse/crvDisegnoCodiceBarre.h"
#include "warehouse/crvCodice128.h"
#include <wx/dc.h>

int crvDisegnoCodiceBarre::Disegna(wxDC& dc, int x, int y, const wxString& testo,
                                   Direzione direzione, int lunghezza) {
    wxPen penna = dc.GetPen();
    if (!penna.IsOk())
        penna = wxPen(*wxBLACK);
    penna.SetWidth(1);
    dc.SetPen(penna);
    const wxString moduli = crvCodice128::Moduli(testo);
    int k = 0;
    for (wxUniChar m : moduli) {
        if (m == '1') {
            if (direzione == VERSO_DESTRA)
                dc.DrawLine(x + k, y, x + k, y + lunghezza);
            else
                dc.DrawLine(x, y + k, x + lunghezza, y + k);
        }
        ++k;
    }
    return k;
}
