/*
 * Prints six columns of a document grid and, after the rows, the totals of the amounts and of what
 * is settled. COLONNE_GRIGLIA turns a printed column into a grid column for the cells, while
 * PreparaDati addresses the grid columns directly. The sums it stores are what DisegnaCoda prints,
 * so it must run before the tail is drawn.
 */
#include "documents/sales/crvPrintoutListaFatture.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
// The grid's columns printed, in the order of the printed columns.
const int COLONNE_GRIGLIA[] = {0, 1, 2, 3, 5, 6};
// These are grid indexes, not printed ones: printed column 4 is grid column 5, printed column 5 is
// grid column 6.
enum { COL_TOTALE = 5, COL_SALDATO = 6 };
} // namespace

crvPrintoutListaFatture::crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia)
    : crvPrintoutListaFatture(titolo, griglia, "Cliente") {}

crvPrintoutListaFatture::crvPrintoutListaFatture(const wxString& titolo, wxGrid* griglia,
                                                 const wxString& parte, int xSaldato)
    : crvPrintoutLista(titolo,
                       {{"Numero", 20, 40, 55, true},
                        {"Anno", 60, 40, 95, true},
                        {parte, 100, 230, 105},
                        {"Data", 330, 70, 395, true},
                        {"Importo", 400, 60, 455, true},
                        {"Saldato", 460, 60, xSaldato, true}}),
      m_griglia(griglia) {}

int crvPrintoutListaFatture::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutListaFatture::TestoCella(int riga, int colonna) const {
    const int c = COLONNE_GRIGLIA[colonna];
    const wxString testo = m_griglia->GetTable() ? m_griglia->GetCellValue(riga, c) : wxString();
    // The test is on the mapped index; on the printed one, the settled amounts at 5 would be taken
    // for the totals.
    return c == COL_TOTALE || c == COL_SALDATO ? crvDisegnoStampa::Importo(testo) : testo;
}

void crvPrintoutListaFatture::PreparaDati() {
    // The totals are those of the whole list, whatever pages are printed.
    m_sommaTotale = SommaImporti(*m_griglia, COL_TOTALE);
    // Where crvQueryListaFatture fills the grid, credit notes are already negative in the cells,
    // so a plain sum subtracts them.
    m_sommaSaldato = SommaImporti(*m_griglia, COL_SALDATO);
}

void crvPrintoutListaFatture::DisegnaCoda(wxDC& dc, int y) {
    const int passo = Geometria().passo;
    crvDisegnoStampa::TotaliSaldati(dc, m_sommaTotale, m_sommaSaldato, 330, 455, 515,
                                    y + passo, passo);
}
