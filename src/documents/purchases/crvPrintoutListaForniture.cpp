/*
 * Prints the supply list straight from the grid, which it reads through a pointer it doesn't own,
 * so the grid must outlive the printout. Cells are fetched one at a time through a table that maps
 * printed columns to grid columns. The two sums taken while preparing the data are what the
 * closing lines show.
 */
#include "documents/purchases/crvPrintoutListaForniture.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
// Grid columns of the list, in the order they are printed.
const int COLONNE[] = {1, 2, 0, 3, 5, 6};
// These are grid columns, not printed ones: the total is grid column 5 but the fifth printed
// column, index 4.
enum { COL_TOTALE = 5, COL_SALDATO = 6 };
} // namespace

crvPrintoutListaForniture::crvPrintoutListaForniture(const wxString& titolo,
                                                     crvPanelForniture* /*lista*/, wxGrid* griglia)
    : crvPrintoutLista(titolo, {{"Numero", 20, 40, 55, true},
                                {"Anno", 60, 40, 95, true},
                                {"Fornitore", 100, 230, 105},
                                {"Data", 330, 70, 395, true},
                                {"Importo", 400, 60, 455, true},
                                {"Saldato", 460, 60, 520, true}}),
      m_griglia(griglia) {}

int crvPrintoutListaForniture::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutListaForniture::TestoCella(int riga, int colonna) const {
    // Printed column 0 reads grid column 1, the number, and printed column 2 reads grid column 0,
    // the supplier.
    int c = COLONNE[colonna];
    wxString testo = m_griglia->GetCellValue(riga, c);
    return c == COL_TOTALE || c == COL_SALDATO ? crvDisegnoStampa::Importo(testo) : testo;
}

void crvPrintoutListaForniture::PreparaDati() {
    // The totals are those of the whole list, whatever pages are printed.
    m_totale = SommaImporti(*m_griglia, COL_TOTALE);
    m_totaleSaldato = SommaImporti(*m_griglia, COL_SALDATO);
}

void crvPrintoutListaForniture::DisegnaCoda(wxDC& dc, int y) {
    // Starting one step below y leaves the empty line counted among the three of the tail.
    const int passo = Geometria().passo;
    crvDisegnoStampa::TotaliSaldati(dc, m_totale, m_totaleSaldato, 330, 455, 515, y + passo,
                                    passo);
}
