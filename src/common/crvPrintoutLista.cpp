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
            const wxString testo = TestoCella(r, int(c));
            if (m_colonne[c].aDestra)
                crvDisegnoStampa::TestoADestra(dc, testo, m_colonne[c].x, y);
            else
                dc.DrawText(testo, m_colonne[c].x, y);
        }
    }
    if (m_geometria.conPiede)
        crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine(), m_geometria.piede);
    if (m_piano.UltimaPagina(pagina))
        DisegnaCoda(dc, y);
}
