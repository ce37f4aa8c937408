#include "registries/crvPrintoutListaClienti.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
struct Colonna {
    const char* titolo;
    int sinistra;
    int larghezza;
    int xTesto;
};
const Colonna COLONNE[] = {
    {"Codice", 20, 40, 25},   {"Rag. sociale", 60, 40, 65}, {"Indirizzo", 100, 230, 105},
    {"Citta'", 330, 70, 335}, {"CAP", 400, 60, 405},        {"Prov.", 460, 60, 465},
};
const int RIGHE_PER_PAGINA = 65;
const int Y_TITOLI = 30;
const int ALTEZZA_TITOLI = 15;
const int Y_PRIMA_RIGA = 50;
const int PASSO = 11;
} // namespace

crvPrintoutListaClienti::crvPrintoutListaClienti(const wxString& titolo, crvPanelClienti* lista,
                                                 wxGrid* griglia)
    : crvPrintoutBase(titolo), m_lista(lista), m_griglia(griglia) {}

int crvPrintoutListaClienti::Pianifica(wxDC&) {
    m_piano = crvPianoLista(m_griglia->GetNumberRows(), RIGHE_PER_PAGINA);
    return m_piano.NumeroPagine();
}

void crvPrintoutListaClienti::DisegnaPagina(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 6, true);
    for (const Colonna& c : COLONNE)
        crvDisegnoStampa::TestoCentratoNelRiquadro(
            dc, c.titolo, wxRect(c.sinistra, Y_TITOLI, c.larghezza, ALTEZZA_TITOLI));

    crvDisegnoStampa::Font(dc, 5, false);
    int y = Y_PRIMA_RIGA;
    const int prima = m_piano.PrimaRiga(pagina);
    for (int r = prima; r < prima + m_piano.RigheDellaPagina(pagina); ++r, y += PASSO)
        for (int c = 0; c < 6; ++c)
            // Within the column's heading box.
            crvDisegnoStampa::TestoIn(dc, m_griglia->GetCellValue(r, c), COLONNE[c].xTesto, y,
                                      COLONNE[c].sinistra + COLONNE[c].larghezza -
                                          COLONNE[c].xTesto - 1);

    crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine());
}
