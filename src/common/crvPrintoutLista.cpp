/*
 * Lays out and draws a list from a column table, a geometry and the cell texts a derived class
 * supplies. Pianifica measures how many lines each row needs and stores the page plan;
 * DisegnaPagina reads its rows and offsets from that plan. Both must use the same font and column
 * widths, or wrapped text would run over the rows below.
 */
#include "common/crvPrintoutLista.h"
#include "common/crvDisegnoStampa.h"
#include "controls/crvConversioni.h"
#include <wx/dc.h>
#include <wx/grid.h>
#include <algorithm>

crvGeometriaLista crvGeometriaLista::OttoPunti() {
    crvGeometriaLista g;
    g.puntiTitoli = 8;
    g.puntiRighe = 8;
    g.passo = 13;
    // From y 50, 61 rows of 13 units end at 843, within the 850 of the page. Since capienza is
    // also 61, a tail after a full page gets a page of its own.
    g.righePerPagina = 61;
    g.capienza = 61;
    g.conPiede = false;
    g.sempreUnaPagina = true;
    return g;
}

double crvPrintoutLista::SommaImporti(const wxGrid& griglia, int colonna) {
    double somma = 0;
    if (!griglia.GetTable())
        return somma;
    // Three cells of 1.004 add up to 3.00, as the rows show, and not to 3.01.
    for (int r = 0; r < griglia.GetNumberRows(); ++r)
        somma += ImportoAlCentesimo(crvDisegnoStampa::Numero(griglia.GetCellValue(r, colonna)));
    return somma;
}

crvPrintoutLista::crvPrintoutLista(const wxString& titolo, std::vector<crvColonnaLista> colonne,
                                   const crvGeometriaLista& geometria)
    : crvPrintoutBase(titolo, geometria.pagina), m_colonne(std::move(colonne)),
      m_geometria(geometria) {}

int crvPrintoutLista::LarghezzaTesto(const crvColonnaLista& colonna) {
    // A box at 100, 230 wide, with text from x 105 leaves 224 units.
    return colonna.sinistra + colonna.larghezza - colonna.x - 1;
}

int crvPrintoutLista::Pianifica(wxDC& dc) {
    // Comes first because the row count, cell texts and tail size asked for below may depend on
    // it. It runs again if the plan is redone, so an override must reset its sums.
    PreparaDati();
    crvDisegnoStampa::Font(dc, m_geometria.puntiRighe, false);
    // Wrapped as the drawing wraps them: same widths, same font.
    std::vector<int> linee(size_t(std::max(0, NumeroRighe())), 1);
    for (size_t r = 0; r < linee.size(); ++r)
        for (size_t c = 0; c < m_colonne.size(); ++c)
            if (!m_colonne[c].aDestra)
                linee[r] =
                    std::max(linee[r], crvDisegnoStampa::LineeACapo(dc, TestoCella(int(r), int(c)),
                                                                    LarghezzaTesto(m_colonne[c])));
    m_piano = crvPianoLista(linee, m_geometria.righePerPagina, RigheCoda(dc), m_geometria.capienza,
                            m_geometria.sempreUnaPagina);
    return m_piano.NumeroPagine();
}

void crvPrintoutLista::DisegnaTitoli(wxDC& dc) {
    crvDisegnoStampa::Font(dc, m_geometria.puntiTitoli, true);
    for (const crvColonnaLista& c : m_colonne)
        crvDisegnoStampa::TestoCentratoNelRiquadro(
            dc, c.titolo,
            wxRect(c.sinistra, m_geometria.yTitoli, c.larghezza, m_geometria.altezzaTitoli));
}

void crvPrintoutLista::DisegnaPagina(wxDC& dc, int pagina) {
    DisegnaTitoli(dc);
    crvDisegnoStampa::Font(dc, m_geometria.puntiRighe, false);
    // On a page that holds only the tail, prima equals fine and no row is drawn.
    const int prima = m_piano.PrimaRiga(pagina);
    const int fine = prima + m_piano.RigheDellaPagina(pagina);
    const int passo = m_geometria.passo;
    for (int r = prima; r < fine; ++r) {
        // A row at line place 3 with a step of 11 from y 50 is drawn at y 83.
        const int y = m_geometria.yPrimaRiga + passo * m_piano.LineaRiga(r);
        for (size_t c = 0; c < m_colonne.size(); ++c) {
            // Each cell within its column's heading box, a unit clear of its edge.
            const crvColonnaLista& colonna = m_colonne[c];
            const wxString testo = TestoCella(r, int(c));
            if (colonna.aDestra)
                crvDisegnoStampa::TestoADestra(dc, testo, colonna.x, y,
                                               colonna.x - colonna.sinistra - 1);
            else
                crvDisegnoStampa::ACapo(dc, testo, colonna.x, y, LarghezzaTesto(colonna), passo);
        }
    }
    if (m_geometria.conPiede)
        crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine(), m_geometria.piede);
    // After 65 places of 11 units the tail starts at y 765; on a page of its own it starts at
    // yPrimaRiga, just under the headings.
    if (m_piano.UltimaPagina(pagina))
        DisegnaCoda(dc, m_geometria.yPrimaRiga + passo * m_piano.LineeDellaPagina(pagina));
}
