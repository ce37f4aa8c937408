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
// Lines of a label: 8 of 12 units end above the next label, 105 units below.
const int RIGHE_ETICHETTA = 8;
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
    // The label's texts one below the other, each wrapped at its width: the two extra
    // texts when present, the name, the address and the town. A label that needs more
    // lines than it holds is printed smaller, never cut.
    wxArrayString testi;
    auto sePresente = [&](const wxString& testo) {
        if (!testo.empty())
            testi.Add(testo);
    };
    sePresente(m_lista->CampoAggiuntivoTesto2(riga));
    testi.Add(m_griglia->GetCellValue(riga, 1));
    sePresente(m_lista->CampoAggiuntivoTesto3(riga));
    testi.Add(m_griglia->GetCellValue(riga, 2));
    testi.Add(m_griglia->GetCellValue(riga, 4) + " " + m_griglia->GetCellValue(riga, 3) + " (" +
              m_griglia->GetCellValue(riga, 5) + ")");
    crvDisegnoStampa::RigheIn(dc, testi, x, y, LARGHEZZA_TESTO, PASSO, RIGHE_ETICHETTA);
}
