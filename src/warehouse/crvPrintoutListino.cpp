/*
 * Adds the heading and the price column to the base printout, which pages the rows and draws code
 * and description. The list chosen at construction selects the grid column that StampaProdotto
 * reads for each row.
 */
#include "warehouse/crvPrintoutListino.h"
#include "common/crvDisegnoStampa.h"
#include <wx/datetime.h>
#include <wx/dc.h>
#include <algorithm>

namespace {
// Grid columns "Listino 1" to "Listino 3".
const int COL_PRIMO_LISTINO = 10;
} // namespace

// An index out of range is brought to the nearest list, so -1 prints list 1 and 5 prints list 3;
// the column read thus stays within 10 to 12.
crvPrintoutListino::crvPrintoutListino(const wxString& titolo, crvPanelMagazzino* panel,
                                       wxGrid* griglia, bool perCategoria, int listino)
    : crvPrintoutProdottiPerCategoria(titolo, panel, griglia, perCategoria),
      m_listino(std::clamp(listino, 0, 2)) {}

void crvPrintoutListino::StampaIntestazione(wxDC& dc) {
    crvDisegnoStampa::Font(dc, 9, true);
    Centrato(dc, "Listino - " + wxDateTime::Now().Format("%d/%m/%Y"), 10);
    crvDisegnoStampa::Font(dc, 6, true);
    const struct {
        const char* titolo;
        int x, larghezza;
    } titoli[] = {{"Codice", 20, 70}, {"Descrizione", 90, 200}, {"Listino", 315, 35}};
    for (auto& t : titoli)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, t.titolo, wxRect(t.x, 30, t.larghezza, 15));
}

void crvPrintoutListino::StampaProdotto(wxDC& dc, int riga, int y) {
    // Within its column's heading box.
    crvDisegnoStampa::TestoADestra(
        dc, crvDisegnoStampa::Importo(Cella(riga, COL_PRIMO_LISTINO + m_listino)), 345, y,
        29);
}
