#include "accounts/crvPrintoutEstrattoConto.h"
#include "accounts/crvPanelEstrattoConto.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
crvGeometriaLista GeometriaEstratto() {
    crvGeometriaLista g;
    // The totals take the three lines after the one that follows the last row; on a
    // full page they end at 798, clear of the page number on the left.
    g.capienza = 69;
    return g;
}
} // namespace

crvPrintoutEstrattoConto::crvPrintoutEstrattoConto(const wxString& titolo,
                                                   crvPanelEstrattoConto* panel, wxGrid* griglia)
    : crvPrintoutLista(titolo,
                       {{"Data", 20, 70, 85, true},
                        {"Descrizione", 90, 110, 95},
                        {"Numero", 200, 40, 235, true},
                        {"Anno", 240, 40, 275, true},
                        {"Dare", 280, 60, 335, true},
                        {"Avere", 340, 60, 395, true}},
                       GeometriaEstratto()),
      m_panel(panel), m_griglia(griglia) {}

int crvPrintoutEstrattoConto::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutEstrattoConto::TestoCella(int riga, int colonna) const {
    // The amounts from the panel's numbers, never read back from the cells' texts.
    if (colonna >= crvPanelEstrattoConto::COL_DARE) {
        const std::optional<double> importo = m_panel->ImportoMostrato(riga, colonna);
        return importo ? crvNumeri::Formatta2f(*importo) : wxString();
    }
    return m_griglia->GetTable() ? m_griglia->GetCellValue(riga, colonna) : "";
}

void crvPrintoutEstrattoConto::DisegnaCoda(wxDC& dc, int y) {
    crvDisegnoStampa::FontGrassetto(dc, true);
    const int passo = Geometria().passo;
    // The two sums of a line each keep to their side of x 437.
    crvDisegnoStampa::TestoADestra(dc, m_panel->GetSaldoPrecedente(), 435, y + passo, 235);
    crvDisegnoStampa::TestoADestra(dc, m_panel->GetDare(), 435, y + 2 * passo, 235);
    crvDisegnoStampa::TestoADestra(dc, m_panel->GetAvere(), 495, y + 2 * passo, 57);
    crvDisegnoStampa::TestoADestra(dc, m_panel->GetSaldo(), 435, y + 3 * passo, 235);
}
