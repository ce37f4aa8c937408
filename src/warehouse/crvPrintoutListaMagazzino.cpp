/*
 * Supplies the inventory's own parts to the base printout, which does the paging and draws code
 * and description. While planning the pages the base calls PreparaDati, which stores the two
 * totals; StampaCoda prints them later on the last page, so planning must come before drawing.
 * Cells are read by fixed grid column numbers.
 */
#include "warehouse/crvPrintoutListaMagazzino.h"
#include "app/crvApp.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutLista.h"
#include "controls/crvNumeri.h"
#include "controls/crvNumero.h"
#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
// Positions in the grid, from 0; they must follow the grid if its columns are moved.
enum {
    COL_QUANTITA = 3,
    COL_COSTO = 5,
    COL_TOTALE = 6,
    COL_TOTALE_IVATO = 7
};
}

crvPrintoutListaMagazzino::crvPrintoutListaMagazzino(const wxString& titolo,
                                                     crvPanelMagazzino* panel, wxGrid* griglia,
                                                     bool perCategoria)
    : crvPrintoutProdottiPerCategoria(titolo, panel, griglia, perCategoria) {}

void crvPrintoutListaMagazzino::PreparaDati() {
    // The totals are those of every product, whatever pages are printed, each product's
    // amount taken to the cent as the list prints it.
    m_totale = crvPrintoutLista::SommaImporti(*m_griglia, COL_TOTALE);
    m_totaleIvato = crvPrintoutLista::SommaImporti(*m_griglia, COL_TOTALE_IVATO);
}

void crvPrintoutListaMagazzino::StampaIntestazione(wxDC& dc) {
    wxString azienda;
    // When the key is missing azienda stays empty and the line prints blank.
    wxGetApp().GetConfig()->Read("intestazione_azienda", &azienda);
    crvDisegnoStampa::Font(dc, 7, true);
    Centrato(dc, azienda, 10);
    Centrato(dc, "Inventario al " + wxDateTime::Now().Format("%d/%m/%Y"), 20);
    crvDisegnoStampa::Font(dc, 6, true);
    const struct {
        const char* titolo;
        int x, larghezza;
    } titoli[] = {{"Codice", 20, 70},
                  {"Descrizione", 90, 200},
                  {"Qta", 440, 30},
                  {"Costo acquisto.", 480, 35},
                  {"Totale", 525, 35}};
    // The heading boxes run from y 30 to 45, above the first row at y 50.
    for (auto& t : titoli)
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, t.titolo, wxRect(t.x, 30, t.larghezza, 15));
}

// The right edges stay 5 units inside the boxes: quantity ends at 465 in the box from 440 to 470,
// cost at 510 in 480 to 515, total at 555 in 525 to 560.
void crvPrintoutListaMagazzino::StampaProdotto(wxDC& dc, int riga, int y) {
    // Each number within its column's heading box.
    // The stock as a printed row's quantity is drawn: every stored digit, never an
    // older file's "2,5" as it stands.
    crvDisegnoStampa::TestoADestra(
        dc, crvDisegnoStampa::Cifra(crvNumero::Digitato(Cella(riga, COL_QUANTITA))), 465, y, 24);
    crvDisegnoStampa::TestoADestra(dc, crvDisegnoStampa::Importo(Cella(riga, COL_COSTO)),
                                   510, y, 29);
    crvDisegnoStampa::TestoADestra(dc, crvDisegnoStampa::Importo(Cella(riga, COL_TOTALE)),
                                   555, y, 29);
}

void crvPrintoutListaMagazzino::StampaCoda(wxDC& dc, int y) {
    crvDisegnoStampa::FontGrassetto(dc, true);
    // With slots of 11 units, y stays empty and y + 11 and y + 22 are the second and third slots,
    // the 3 that RigheCoda reserves. A further line needs that number raised too.
    crvDisegnoStampa::TestoADestra(dc, "Totale   " + crvNumeri::Formatta2f(m_totale), 555, y + 11);
    crvDisegnoStampa::TestoADestra(dc, "Totale ivato  " + crvNumeri::Formatta2f(m_totaleIvato), 555,
                                   y + 22);
    dc.DrawText("Le merci di cui al presente riepilogo sono state valutate in base al criterio del",
                20, y + 11);
    dc.DrawText(L"costo sostenuto; il metodo utilizzato è stato quello della media ponderata.", 20,
                y + 22);
}
