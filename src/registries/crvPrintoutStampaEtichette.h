#pragma once
#include "common/crvPrintoutBase.h"
#include <vector>

class crvPanelClienti;
class wxGrid;

// Address labels of the customers the grid shows, in grid order: 3 x 8 label places
// a page, filled left to right, then top to bottom. A label holds the second extra
// text (when set), the name, the third extra text (when set), the street address, and
// "cap city (prov)", each wrapped at the label's width. A label whose lines do not fit
// its place is printed smaller, down to 70 % of the size; one that still does not fit
// goes on in the next place, at that size: nothing is cut.
class crvPrintoutStampaEtichette : public crvPrintoutBase {
public:
    static const int ETICHETTE_PER_PAGINA = 24;

    crvPrintoutStampaEtichette(const wxString& titolo, crvPanelClienti* lista, wxGrid* griglia);

    // The places the plan gave: page by page, 24 a page, each holding lines of one
    // customer's label (grid row) from its first line.
    struct Posto {
        int riga, primaLinea, linee;
    };
    const std::vector<Posto>& Posti() const { return m_posti; }
    // The size the label of a grid row is printed in, a fraction of 7 points.
    double Fattore(int riga) const { return m_etichette[size_t(riga)].fattore; }

protected:
    bool FoglioDiEtichette() const override { return true; }
    int Pianifica(wxDC& dc) override;
    void DisegnaPagina(wxDC& dc, int pagina) override;

private:
    wxArrayString Testi(int riga) const;

    struct Etichetta {
        wxArrayString righe;
        double fattore = 1;
    };
    crvPanelClienti* m_lista;
    wxGrid* m_griglia;
    std::vector<Etichetta> m_etichette;
    std::vector<Posto> m_posti;
};
