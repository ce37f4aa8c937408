#include "registries/crvPrintoutStampaEtichette.h"
#include "common/crvDisegnoStampa.h"
#include "registries/crvPanelClienti.h"
#include <wx/dc.h>
#include <wx/grid.h>
#include <algorithm>
#include <vector>

namespace {
const int COLONNE_X[] = {20, 207, 394};
const int RIGHE_Y[] = {6, 111, 216, 321, 426, 531, 636, 741};
const int LARGHEZZA_TESTO = 166;
const int PASSO = 12;
// Lines of a label: 8 of 12 units end above the next label, 105 units below.
const size_t RIGHE_ETICHETTA = 8;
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
    // The label's parts as lines: the two extra texts on one line each when present,
    // the name, the address and the town wrapped.
    std::vector<wxArrayString> parti;
    auto aCapo = [&](const wxString& testo) {
        parti.push_back(SpezzaTesto(dc, testo, LARGHEZZA_TESTO));
    };
    auto sePresente = [&](const wxString& testo) {
        parti.push_back(testo.empty() ? wxArrayString() : wxArrayString(1, &testo));
    };
    sePresente(m_lista->CampoAggiuntivoTesto2(riga));
    aCapo(m_griglia->GetCellValue(riga, 1));
    sePresente(m_lista->CampoAggiuntivoTesto3(riga));
    aCapo(m_griglia->GetCellValue(riga, 2));
    aCapo(m_griglia->GetCellValue(riga, 4) + " " + m_griglia->GetCellValue(riga, 3) + " (" +
          m_griglia->GetCellValue(riga, 5) + ")");
    // The label holds RIGHE_ETICHETTA lines: the part with the most lines gives up its
    // last ones until they fit, so every part keeps its head.
    size_t totale = 0;
    for (const wxArrayString& p : parti)
        totale += p.size();
    while (totale > RIGHE_ETICHETTA) {
        auto piuLunga = std::max_element(parti.begin(), parti.end(),
                                         [](const wxArrayString& a, const wxArrayString& b) {
                                             return a.size() < b.size();
                                         });
        piuLunga->RemoveAt(piuLunga->size() - 1);
        --totale;
    }
    for (const wxArrayString& p : parti)
        for (const wxString& r : p) {
            crvDisegnoStampa::TestoIn(dc, r, x, y, LARGHEZZA_TESTO);
            y += PASSO;
        }
}
