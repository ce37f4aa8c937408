#pragma once
#include "common/crvPrintoutBase.h"

class crvPanelClienti;
class wxGrid;

// Address labels of the customers the grid shows, in grid order: 3 x 8 labels a
// page. A label holds the second extra text (when set), the name, the third extra
// text (when set), the street address, and "cap city (prov)". Page p holds the
// customers (p - 1) * 24 to p * 24 - 1, whichever pages are printed and in what order.
class crvPrintoutStampaEtichette : public crvPrintoutBase {
public:
    static const int ETICHETTE_PER_PAGINA = 24;

    crvPrintoutStampaEtichette(const wxString& titolo, crvPanelClienti* lista, wxGrid* griglia);

protected:
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    void DisegnaEtichetta(wxDC& dc, int riga, int x, int y);

    crvPanelClienti* m_lista;
    wxGrid* m_griglia;
};
