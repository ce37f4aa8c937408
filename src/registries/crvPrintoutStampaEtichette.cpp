/*
 * Prints customer labels three across and eight down. Pianifica wraps each customer's lines, picks
 * a font size and splits what is left over into further places; DisegnaPagina then draws from
 * m_etichette and m_posti, so planning must come first. ETICHETTE_PER_PAGINA has to match the
 * number of places in the coordinate tables.
 */
#include "registries/crvPrintoutStampaEtichette.h"
#include "common/crvDisegnoStampa.h"
#include "registries/crvPanelClienti.h"
#include <wx/dc.h>
#include <wx/grid.h>
#include <algorithm>
#include <cmath>

namespace {
// Columns are 187 units apart, so text 166 wide leaves 21 before the next label.
const int COLONNE_X[] = {20, 207, 394};
const int RIGHE_Y[] = {6, 111, 216, 321, 426, 531, 636, 741};
const int LARGHEZZA_TESTO = 166;
const int PASSO = 12;
const double PUNTI = 7;
// A label's lines end on its own label: 96 of its 105 units from its first line.
const int ALTEZZA_TESTO = 96;

// Rounds to whole units: at factor 0.9 the step is 10.8, hence 11.
int Passo(double fattore) {
    return int(std::lround(PASSO * fattore));
}

// Lines of fattore's size a place holds.
int LineeNelPosto(const wxDC& dc, double fattore) {
    // Measures the font currently set on dc, so set it first. With a height of 10 at factor 1, 86
    // / 12 + 1 gives 8 lines, the last ending at 94.
    return std::max(1, (ALTEZZA_TESTO - dc.GetCharHeight()) / Passo(fattore) + 1);
}
} // namespace

crvPrintoutStampaEtichette::crvPrintoutStampaEtichette(const wxString& titolo,
                                                       crvPanelClienti* lista, wxGrid* griglia)
    : crvPrintoutBase(titolo), m_lista(lista), m_griglia(griglia) {}

// The two additional fields are left out when empty, while name, address and town keep their line
// even if blank.
wxArrayString crvPrintoutStampaEtichette::Testi(int riga) const {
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
    return testi;
}

// Returns the page count, rounded up: 25 places at 24 a page make 2.
int crvPrintoutStampaEtichette::Pianifica(wxDC& dc) {
    const int n = m_griglia->GetNumberRows();
    m_etichette.assign(size_t(std::max(0, n)), Etichetta());
    m_posti.clear();
    for (int r = 0; r < n; ++r) {
        const wxArrayString testi = Testi(r);
        Etichetta& e = m_etichette[size_t(r)];
        int posto = 1;
        // The largest size, down to the least, whose lines fit the place.
        for (double f = 1;; f = std::max(crvDisegnoStampa::RIDUZIONE_MINIMA, f - 0.05)) {
            crvDisegnoStampa::Font(dc, PUNTI * f, false);
            // A smaller font wraps differently, so the lines are rebuilt at each size.
            e.righe.clear();
            for (const wxString& t : testi)
                for (const wxString& riga : SpezzaTesto(dc, t, LARGHEZZA_TESTO))
                    e.righe.Add(riga);
            e.fattore = f;
            posto = LineeNelPosto(dc, f);
            if (int(e.righe.size()) <= posto || f <= crvDisegnoStampa::RIDUZIONE_MINIMA)
                break;
        }
        // At the least size a label may still overflow: 19 lines with room for 8 take three places
        // of 8, 8 and 3.
        for (int da = 0; da < int(e.righe.size()); da += posto)
            m_posti.push_back({r, da, std::min(posto, int(e.righe.size()) - da)});
    }
    return int(m_posti.size() + ETICHETTE_PER_PAGINA - 1) / ETICHETTE_PER_PAGINA;
}

void crvPrintoutStampaEtichette::DisegnaPagina(wxDC& dc, int pagina) {
    // Pages count from 1, and places fill row by row.
    size_t posto = size_t(pagina - 1) * ETICHETTE_PER_PAGINA;
    for (int y : RIGHE_Y)
        for (int x : COLONNE_X) {
            if (posto >= m_posti.size())
                return;
            const Posto& p = m_posti[posto++];
            const Etichetta& e = m_etichette[size_t(p.riga)];
            crvDisegnoStampa::Font(dc, PUNTI * e.fattore, false);
            for (int k = 0; k < p.linee; ++k) {
                wxString riga = e.righe[size_t(p.primaLinea + k)];
                riga.Trim();
                // A blank line is not drawn but still takes its step.
                if (!riga.empty())
                    dc.DrawText(riga, x, y + Passo(e.fattore) * k);
            }
        }
}
