/*
 * Feeds the list printout with the grid's cell texts, read at printing time, so the grid must
 * outlive the printout.
 */
#include "registries/crvPrintoutListaClienti.h"
#include <wx/grid.h>

// Each column starts where the one before ends: Indirizzo begins at 100, is 230 wide and meets
// Citta' at 330, its text 5 units in.
crvPrintoutListaClienti::crvPrintoutListaClienti(const wxString& titolo, crvPanelClienti* /*lista*/,
                                                 wxGrid* griglia)
    : crvPrintoutLista(titolo, {{"Codice", 20, 40, 25},
                                {"Rag. sociale", 60, 40, 65},
                                {"Indirizzo", 100, 230, 105},
                                {"Citta'", 330, 70, 335},
                                {"CAP", 400, 60, 405},
                                {"Prov.", 460, 60, 465}}),
      m_griglia(griglia) {}

int crvPrintoutListaClienti::NumeroRighe() const {
    return m_griglia->GetNumberRows();
}

wxString crvPrintoutListaClienti::TestoCella(int riga, int colonna) const {
    return m_griglia->GetCellValue(riga, colonna);
}
