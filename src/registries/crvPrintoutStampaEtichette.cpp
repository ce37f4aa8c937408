#include "registries/crvPrintoutStampaEtichette.h"
#include "common/crvDisegnoStampa.h"
#include "registries/crvPanelClienti.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
const int COLONNE_X[] = {20, 207, 394};
const int RIGHE_Y[] = {6, 111, 216, 321, 426, 531, 636, 741};
const int LARGHEZZA_TESTO = 166;
const int PASSO = 12;
} // namespace

crvPrintoutStampaEtichette::crvPrintoutStampaEtichette(const wxString& titolo,
                                                       crvPanelClienti* lista, wxGrid* griglia)
    : crvPrintoutBase(titolo), m_lista(lista), m_griglia(griglia) {}

int crvPrintoutStampaEtichette::Pianifica(wxDC&) {
    return (m_griglia->GetNumberRows() + ETICHETTE_PER_PAGINA - 1) / ETICHETTE_PER_PAGINA;
}

void crvPrintoutStampaEtichette::DisegnaPagina(wxDC& dc, int pagina) {
    crvDisegnoStampa::Font(dc, 7, false);
    int riga = (pagina - 1) * ETICHETTE_PER_PAGINA;
    for (int y : RIGHE_Y)
        for (int x : COLONNE_X) {
            if (riga < m_griglia->GetNumberRows())
                DisegnaEtichetta(dc, riga, x, y);
            ++riga;
        }
}

void crvPrintoutStampaEtichette::DisegnaEtichetta(wxDC& dc, int riga, int x, int y) {
    auto disegnaACapo = [&](const wxString& testo) {
        wxArrayString righe = SpezzaTesto(dc, testo, LARGHEZZA_TESTO);
        crvDisegnoStampa::Righe(dc, righe, x, y, PASSO);
        y += PASSO * static_cast<int>(righe.size());
    };
    auto disegnaSePresente = [&](const wxString& testo) {
        if (testo.empty())
            return;
        dc.DrawText(testo, x, y);
        y += PASSO;
    };
    disegnaSePresente(m_lista->CampoAggiuntivoTesto2(riga));
    disegnaACapo(m_griglia->GetCellValue(riga, 1));
    disegnaSePresente(m_lista->CampoAggiuntivoTesto3(riga));
    disegnaACapo(m_griglia->GetCellValue(riga, 2));
    disegnaACapo(m_griglia->GetCellValue(riga, 4) + " " + m_griglia->GetCellValue(riga, 3) + " (" +
                 m_griglia->GetCellValue(riga, 5) + ")");
}
