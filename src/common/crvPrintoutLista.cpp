#include "common/crvPrintoutLista.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>

crvPrintoutLista::crvPrintoutLista(const wxString& titolo, std::vector<crvColonnaLista> colonne,
                                   const crvGeometriaLista& geometria)
    : crvPrintoutBase(titolo), m_colonne(std::move(colonne)), m_geometria(geometria) {}

int crvPrintoutLista::Pianifica(wxDC& dc) {
    PreparaDati();
    crvDisegnoStampa::Font(dc, m_geometria.puntiRighe, false);
    m_piano = crvPianoLista(NumeroRighe(), m_geometria.righePerPagina, RigheCoda(dc),
                            m_geometria.capienza, m_geometria.sempreUnaPagina);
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
    int y = m_geometria.yPrimaRiga;
    const int prima = m_piano.PrimaRiga(pagina);
    const int fine = prima + m_piano.RigheDellaPagina(pagina);
    for (int r = prima; r < fine; ++r, y += m_geometria.passo) {
        for (size_t c = 0; c < m_colonne.size(); ++c) {
            // Each cell within its column's heading box, a unit clear of its edge.
            const crvColonnaLista& colonna = m_colonne[c];
            const wxString testo = TestoCella(r, int(c));
            if (colonna.aDestra)
                crvDisegnoStampa::TestoADestra(dc, testo, colonna.x, y,
                                               colonna.x - colonna.sinistra - 1);
            else
                crvDisegnoStampa::TestoIn(dc, testo, colonna.x, y,
                                          colonna.sinistra + colonna.larghezza - colonna.x - 1);
        }
    }
    if (m_geometria.conPiede)
        crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine(), m_geometria.piede);
    if (m_piano.UltimaPagina(pagina))
        DisegnaCoda(dc, y);
}
