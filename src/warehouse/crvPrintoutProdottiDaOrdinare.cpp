/*
 * Feeds the generic list printout with the reorder grid: the constructor passes column heads and
 * page geometry to the base, and the two overrides give it the row count and the text of each
 * cell, read from the grid when asked. The grid must therefore outlive the printout.
 */
#include "warehouse/crvPrintoutProdottiDaOrdinare.h"
#include "common/crvDisegnoStampa.h"
#include "warehouse/crvPanelProdottiDaOrdinare.h"
#include <wx/grid.h>

namespace {
// A function, because the base constructor needs the filled structure before this class's
// constructor body runs.
crvGeometriaLista GeometriaProdotti() {
    crvGeometriaLista g;
    g.righePerPagina = 55;
    g.capienza = 55;
    g.puntiRighe = 6;
    g.passo = 13;
    g.conPiede = false;
    return g;
}
// Grid column of each printed column.
const int COLONNE_GRIGLIA[] = {
    crvPanelProdottiDaOrdinare::COL_FORNITORE, crvPanelProdottiDaOrdinare::COL_CODICE,
    crvPanelProdottiDaOrdinare::COL_DESCRIZIONE, crvPanelProdottiDaOrdinare::COL_QUANTITA,
    crvPanelProdottiDaOrdinare::COL_MINIMA};
} // namespace

crvPrintoutProdottiDaOrdinare::crvPrintoutProdottiDaOrdinare(const wxString& titolo,
                                                             crvPanelProdottiDaOrdinare* /*panel*/,
                                                             wxGrid* griglia)
    : crvPrintoutLista(titolo,
                       {{"Fornitore", 20, 75, 25},
                        {"Codice", 95, 75, 100},
                        {"Descrizione", 170, 220, 175},
                        {"Q.ta poss.", 390, 60, 445, true},
                        {"Q.ta minima", 450, 60, 505, true}},
                       GeometriaProdotti()),
      m_griglia(griglia) {}

int crvPrintoutProdottiDaOrdinare::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

// colonna counts printed columns, so COLONNE_GRIGLIA must keep the order of the heads given in the
// constructor. Columns 3 and 4 are the two quantities; without a table every text is empty.
wxString crvPrintoutProdottiDaOrdinare::TestoCella(int riga, int colonna) const {
    const wxString testo =
        m_griglia->GetTable() ? m_griglia->GetCellValue(riga, COLONNE_GRIGLIA[colonna]) : "";
    // A quantity that is no number prints as 0.00.
    if (colonna >= 3)
        return crvDisegnoStampa::Quantita(testo);
    return testo;
}
