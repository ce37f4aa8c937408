#pragma once
#include "common/crvPianoLista.h"
#include "common/crvPrintoutBase.h"

class crvPanelProvvigioniAgenti;
class wxGrid;

// One agent's commission grid on landscape pages: headings, one line per grid row,
// and on the last page the total of the commissions.
class crvPrintoutProvvigioniAgenti : public crvPrintoutBase {
public:
    crvPrintoutProvvigioniAgenti(const wxString& titolo, crvPanelProvvigioniAgenti* panel,
                                 wxGrid* griglia);

    // Sum of the commission column over every row.
    double Totale() const { return m_totale; }

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    crvPanelProvvigioniAgenti* m_panel;
    wxGrid* m_griglia;
    crvPianoLista m_piano;
    double m_totale = 0;
};
