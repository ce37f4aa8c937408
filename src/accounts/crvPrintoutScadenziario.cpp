/*
 * Supplies the list printout with the schedule's columns, row count, cell texts and closing
 * totals. All of it comes from the grid while printing, so the rows must have been read before, as
 * StampaScadenziario does with LeggiTutte. PreparaDati sums the two amount columns into the
 * members that DisegnaCoda draws.
 */
#include "accounts/crvPrintoutScadenziario.h"
#include "accounts/crvPanelScadenziario.h"
#include "accounts/crvQueryScadenziario.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include <wx/dc.h>
#include <wx/grid.h>

// The columns stand in the order of the panel's COL_ values, because TestoCella passes `colonna`
// to the grid unchanged.
crvPrintoutScadenziario::crvPrintoutScadenziario(const wxString& titolo,
                                                 crvPanelScadenziario* /*panel*/, wxGrid* griglia,
                                                 int tipo)
    : crvPrintoutLista(titolo, {{"Data", 20, 70, 85, true},
                                {crvQueryScadenziario::EtichettaControparte(tipo), 90, 110, 95},
                                {"Numero", 200, 40, 235, true},
                                {"Anno", 240, 40, 275, true},
                                {"Modalita'", 280, 100, 285},
                                {"Importo", 380, 60, 435, true},
                                {"Saldato", 440, 60, 495, true}}),
      m_griglia(griglia) {}

int crvPrintoutScadenziario::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutScadenziario::Cella(int riga, int colonna) const {
    return m_griglia->GetTable() ? m_griglia->GetCellValue(riga, colonna) : wxString();
}

// COL_IMPORTO and COL_SALDATO are the last two columns, so one comparison covers both; a column
// added after them would be formatted as an amount too.
wxString crvPrintoutScadenziario::TestoCella(int riga, int colonna) const {
    if (colonna >= crvPanelScadenziario::COL_IMPORTO)
        return crvDisegnoStampa::Importo(Cella(riga, colonna));
    return Cella(riga, colonna);
}

void crvPrintoutScadenziario::PreparaDati() {
    // The totals are those of every row, whatever pages are printed.
    m_sommaImporti = SommaImporti(*m_griglia, crvPanelScadenziario::COL_IMPORTO);
    m_sommaSaldati = SommaImporti(*m_griglia, crvPanelScadenziario::COL_SALDATO);
}

void crvPrintoutScadenziario::DisegnaCoda(wxDC& dc, int y) {
    const int passo = Geometria().passo;
    crvDisegnoStampa::TotaliSaldati(dc, m_sommaImporti, m_sommaSaldati, 200, 435, 495, y + passo,
                                    passo);
}
