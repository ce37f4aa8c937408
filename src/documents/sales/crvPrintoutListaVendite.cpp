/*
 * Prints six columns of the sales grid and then the totals of the amounts and of what is settled.
 * TestoCella goes through COLONNE_GRIGLIA to find a printed column's cell, while PreparaDati sums
 * the grid columns directly. DisegnaCoda prints those sums, so PreparaDati has to come first.
 */
#include "documents/sales/crvPrintoutListaVendite.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
// The list's grid columns printed, in the order of the printed columns.
const int COLONNE_GRIGLIA[] = {0, 1, 2, 3, 5, 6};
// Grid indexes: printed columns 4 and 5 are grid columns 5 and 6, because grid column 4 is not
// printed.
enum { COL_IMPORTO = 5, COL_SALDATO = 6 };
} // namespace

crvPrintoutListaVendite::crvPrintoutListaVendite(const wxString& titolo, crvPanelVendite* lista,
                                                 wxGrid* griglia)
    : crvPrintoutLista(titolo,
                       {{"Numero", 20, 40, 55, true},
                        {"Anno", 60, 40, 95, true},
                        {"Cliente", 100, 230, 105},
                        {"Data", 330, 70, 395, true},
                        {"Importo", 400, 60, 455, true},
                        {"Saldato", 460, 60, 515, true}}),
      m_lista(lista), m_griglia(griglia) {}

int crvPrintoutListaVendite::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutListaVendite::TestoCella(int riga, int colonna) const {
    int c = COLONNE_GRIGLIA[colonna];
    // A grid with no table yields empty text, without reading a cell.
    wxString testo = m_griglia->GetTable() ? m_griglia->GetCellValue(riga, c) : wxString();
    return c == COL_IMPORTO || c == COL_SALDATO ? crvDisegnoStampa::Importo(testo, "%.2f") : testo;
}

// Both sums restart from zero, so a second call does not count the rows twice, and a grid without
// rows gives 0.
void crvPrintoutListaVendite::PreparaDati() {
    // The totals are those of the whole list, whatever pages are printed.
    m_totaleImporto = m_totaleSaldato = 0;
    // The sums are taken from the text of the cells, so they follow what the grid shows.
    for (int r = 0; r < m_griglia->GetNumberRows(); ++r) {
        m_totaleImporto += crvDisegnoStampa::Numero(m_griglia->GetCellValue(r, COL_IMPORTO));
        m_totaleSaldato += crvDisegnoStampa::Numero(m_griglia->GetCellValue(r, COL_SALDATO));
    }
}

void crvPrintoutListaVendite::DisegnaCoda(wxDC& dc, int y) {
    const int passo = Geometria().passo;
    crvDisegnoStampa::TotaliSaldati(dc, m_totaleImporto, m_totaleSaldato, 330, 455, 515,
                                    y + passo, passo);
}
