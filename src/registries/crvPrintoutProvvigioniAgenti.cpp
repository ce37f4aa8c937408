#include "registries/crvPrintoutProvvigioniAgenti.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvNumeri.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
struct Colonna {
    const char* titolo;
    int da, a;
    int x;       // where the text starts, or
    int xDestra; // where it ends (amounts)
};
const Colonna COLONNE[] = {
    {"Cod.", 20, 60, 0, 55},          {"Data contratto", 60, 120, 0, 115},
    {"Cliente", 120, 350, 125, 0},    {"Descrizione", 350, 510, 355, 0},
    {"Imponibile", 510, 570, 0, 565}, {"Spese tecniche", 570, 630, 0, 625},
    {"Sconti", 630, 690, 0, 685},     {"Tot.netto", 690, 750, 0, 745},
    {"%", 750, 790, 0, 785},          {"Prov.", 790, 850, 0, 845},
};
const int PRIMO_IMPORTO = 4;
const int COLONNA_PROVVIGIONI = 9;
const int Y_TITOLI = 30, ALTEZZA_TITOLI = 15;
const int Y_PRIMA_RIGA = 50, PASSO = 13;
// Line places from y 50 whose line still ends on the 850-unit page.
const int RIGHE_PER_PAGINA = 61;
// After the last row: an empty line, then the total.
const int RIGHE_CODA = 2;
} // namespace

crvPrintoutProvvigioniAgenti::crvPrintoutProvvigioniAgenti(const wxString& titolo,
                                                           crvPanelProvvigioniAgenti* panel,
                                                           wxGrid* griglia)
    : crvPrintoutBase(titolo, PAGINA_QUADRATA), m_panel(panel), m_griglia(griglia) {}

int crvPrintoutProvvigioniAgenti::Pianifica(wxDC&) {
    m_totale = 0;
    for (int r = 0; r < m_griglia->GetNumberRows(); ++r)
        m_totale += crvNumeri::LeggiReale(m_griglia->GetCellValue(r, COLONNA_PROVVIGIONI));
    m_piano = crvPianoLista(m_griglia->GetNumberRows(), RIGHE_PER_PAGINA, RIGHE_CODA,
                            RIGHE_PER_PAGINA, true);
    return m_piano.NumeroPagine();
}

void crvPrintoutProvvigioniAgenti::DisegnaPagina(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 8, true);
    for (const Colonna& c : COLONNE)
        crvDisegnoStampa::TestoCentratoNelRiquadro(
            dc, c.titolo, wxRect(c.da, Y_TITOLI, c.a - c.da, ALTEZZA_TITOLI));

    crvDisegnoStampa::Font(dc, 8, false);
    const int prima = m_piano.PrimaRiga(pagina);
    const int righe = m_piano.RigheDellaPagina(pagina);
    for (int i = 0; i < righe; ++i) {
        const int y = Y_PRIMA_RIGA + PASSO * i;
        for (int c = 0; c < int(sizeof COLONNE / sizeof COLONNE[0]); ++c) {
            wxString testo = m_griglia->GetCellValue(prima + i, c);
            if (c >= PRIMO_IMPORTO)
                testo = crvDisegnoStampa::Importo(testo, "%.2f");
            // Within the column, a unit clear of its edges.
            if (COLONNE[c].xDestra)
                crvDisegnoStampa::TestoADestra(dc, testo, COLONNE[c].xDestra, y,
                                               COLONNE[c].xDestra - COLONNE[c].da - 1);
            else
                crvDisegnoStampa::TestoIn(dc, testo, COLONNE[c].x, y,
                                          COLONNE[c].a - COLONNE[c].x - 1);
        }
    }

    if (m_piano.UltimaPagina(pagina)) {
        crvDisegnoStampa::Font(dc, 8, true);
        crvDisegnoStampa::TestoADestra(dc, "Totale provvigioni  " + crvNumeri::Formatta2f(m_totale),
                                       845, Y_PRIMA_RIGA + PASSO * (righe + 1));
    }
}
