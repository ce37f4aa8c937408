/*
 * Prints a document grid as a five-column list and closes it with the sum of the amounts. The
 * cells are read from the grid when asked for, so the grid must outlive the printout. PreparaDati
 * sets the total that DisegnaCoda prints, so it has to run first.
 */
#include "documents/sales/crvPrintoutListaDDT.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
enum { COL_TOTALE = 4 };
} // namespace

// The panel is ignored, which is why crvPrintoutListaFVS can pass a null pointer for it.
crvPrintoutListaDDT::crvPrintoutListaDDT(const wxString& titolo, crvPanelDDT* /*lista*/,
                                         wxGrid* griglia)
    : crvPrintoutLista(titolo,
                       {{"Numero", 20, 40, 55, true},
                        {"Anno", 60, 40, 95, true},
                        {"Cliente", 100, 230, 105},
                        {"Data", 330, 70, 395, true},
                        {"Importo", 400, 70, 465, true}},
                       crvGeometriaLista::OttoPunti()),
      m_griglia(griglia) {}

int crvPrintoutListaDDT::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutListaDDT::TestoCella(int riga, int colonna) const {
    // Printed and grid columns share the same index in this list.
    wxString testo = m_griglia->GetCellValue(riga, colonna);
    return colonna == COL_TOTALE ? crvDisegnoStampa::Importo(testo) : testo;
}

void crvPrintoutListaDDT::PreparaDati() {
    // The total is that of the whole list, whatever pages are printed.
    m_totale = SommaImporti(*m_griglia, COL_TOTALE);
}

void crvPrintoutListaDDT::DisegnaCoda(wxDC& dc, int y) {
    crvDisegnoStampa::FontGrassetto(dc, true);
    // One step below y, right-aligned at 465 like the amounts above it.
    crvDisegnoStampa::TestoADestra(dc, "Totale   " + crvNumeri::Formatta2f(m_totale), 465,
                                   y + Geometria().passo);
}
