/*
 * Prints the commission grid by handing its cells, reformatted as quantities or amounts, to the
 * base list printout. PreparaDati has to run before DisegnaCoda, which writes the total it worked
 * out.
 */
#include "registries/crvPrintoutProvvigioniAgenti.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include "registries/crvCalcoloProvvigioni.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
// The columns from here on are numeric; the earlier ones are printed as they are.
const int PRIMO_IMPORTO = 4;
const int COLONNA_PROVVIGIONI = 9;

crvGeometriaLista GeometriaProvvigioni() {
    crvGeometriaLista g = crvGeometriaLista::OttoPunti();
    g.pagina = crvPrintoutBase::PAGINA_QUADRATA;
    return g;
}
} // namespace

// For right-aligned columns the last number is the text's right edge, 5 units inside the column:
// 20 + 40 - 5 = 55 for the code.
crvPrintoutProvvigioniAgenti::crvPrintoutProvvigioniAgenti(const wxString& titolo,
                                                           crvPanelProvvigioniAgenti* /*panel*/,
                                                           wxGrid* griglia)
    : crvPrintoutLista(titolo,
                       {{"Cod.", 20, 40, 55, true},
                        {"Data contratto", 60, 60, 115, true},
                        {"Cliente", 120, 230, 125},
                        {"Descrizione", 350, 160, 355},
                        {"Imponibile", 510, 60, 565, true},
                        {"Spese tecniche", 570, 60, 625, true},
                        {"Sconti", 630, 60, 685, true},
                        {"Tot.netto", 690, 60, 745, true},
                        {"%", 750, 40, 785, true},
                        {"Prov.", 790, 60, 845, true}},
                       GeometriaProvvigioni()),
      m_griglia(griglia) {}

int crvPrintoutProvvigioniAgenti::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutProvvigioniAgenti::TestoCella(int riga, int colonna) const {
    const wxString testo = m_griglia->GetCellValue(riga, colonna);
    // Tested first because the percentage also lies past PRIMO_IMPORTO and would be printed as an
    // amount.
    if (colonna == crvCalcoloProvvigioni::PERCENTUALE)
        return crvDisegnoStampa::Quantita(testo);
    return colonna >= PRIMO_IMPORTO ? crvDisegnoStampa::Importo(testo) : testo;
}

void crvPrintoutProvvigioniAgenti::PreparaDati() {
    m_totale = SommaImporti(*m_griglia, COLONNA_PROVVIGIONI);
}

// Skipping one step leaves the blank line counted by RigheCoda. The right edge 845 is that of the
// last column, so the total lines up under the commissions.
void crvPrintoutProvvigioniAgenti::DisegnaCoda(wxDC& dc, int y) {
    crvDisegnoStampa::FontGrassetto(dc, true);
    crvDisegnoStampa::TestoADestra(dc, "Totale provvigioni  " + crvNumeri::Formatta2f(m_totale), 845,
                                   y + Geometria().passo);
}
