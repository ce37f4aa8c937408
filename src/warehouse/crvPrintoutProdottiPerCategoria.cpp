#include "warehouse/crvPrintoutProdottiPerCategoria.h"
#include "common/crvDisegnoStampa.h"
#include <wx/dc.h>
#include <wx/grid.h>
#include <algorithm>

namespace {
const int Y_PRIMA_RIGA = 50;
const int PASSO = 11;
// Slots from y 50 above the footer at 800: the last page's entries and what it adds.
const int CAPIENZA = 68;
// Where the texts of an entry run: code and description within their heading boxes, a
// category heading from x 200 to the page's right edge.
struct Testo {
    int colonna, x, larghezza;
};
const Testo CODICE = {0, 20, 69}, DESCRIZIONE = {1, 90, 199};
const Testo CATEGORIA = {crvPrintoutProdottiPerCategoria::COLONNA_CATEGORIA, 200, 355};
} // namespace

crvPrintoutProdottiPerCategoria::crvPrintoutProdottiPerCategoria(const wxString& titolo,
                                                                 crvPanelMagazzino* panel,
                                                                 wxGrid* griglia, bool perCategoria)
    : crvPrintoutBase(titolo), m_panel(panel), m_griglia(griglia), m_perCategoria(perCategoria) {}

wxString crvPrintoutProdottiPerCategoria::Cella(int riga, int colonna) const {
    return m_griglia->GetTable() ? m_griglia->GetCellValue(riga, colonna) : wxString();
}

void crvPrintoutProdottiPerCategoria::Centrato(wxDC& dc, const wxString& testo, int y) {
    // Within the columns' edges at 20 and 556: a longer line is made smaller and, when
    // even that is not enough, wrapped on two lines about its own; what those cannot
    // hold at the least size is left out, the second line marked, as the heading's
    // room does not grow.
    const int sinistra = 20, larghezza = 536;
    if (dc.GetTextExtent(testo).x <= larghezza)
        crvDisegnoStampa::TestoCentrato(dc, testo, 0, PAGINA_STANDARD.GetWidth(), y);
    else if (crvDisegnoStampa::Entra(dc, testo, larghezza, crvDisegnoStampa::RIDUZIONE_MINIMA))
        crvDisegnoStampa::TestoIn(dc, testo, sinistra, y, larghezza, crvDisegnoStampa::CENTRATO,
                                  crvDisegnoStampa::RIDUZIONE_MINIMA);
    else
        crvDisegnoStampa::TestoCentratoNelRiquadro(dc, testo,
                                                   wxRect(sinistra, y - 6, larghezza, 16));
}

int crvPrintoutProdottiPerCategoria::Linee(const wxDC& dc,
                                           const crvPianoCategorie::Voce& voce) const {
    auto linee = [&](const Testo& t) {
        return crvDisegnoStampa::LineeACapo(dc, Cella(voce.riga, t.colonna), t.larghezza);
    };
    if (voce.intestazione)
        return linee(CATEGORIA);
    return std::max(linee(CODICE), linee(DESCRIZIONE));
}

int crvPrintoutProdottiPerCategoria::Pianifica(wxDC& dc) {
    std::vector<wxString> categorie;
    const int righe = m_griglia->GetNumberRows();
    categorie.reserve(righe);
    for (int r = 0; r < righe; ++r)
        categorie.push_back(Cella(r, COLONNA_CATEGORIA));
    m_piano = crvPianoCategorie(categorie, m_perCategoria, RIGHE_PER_PAGINA);
    // Wrapped as the drawing wraps them: same widths, same fonts.
    std::vector<int> linee;
    linee.reserve(m_piano.TutteLeVoci().size());
    crvDisegnoStampa::Font(dc, 5, false);
    for (const crvPianoCategorie::Voce& v : m_piano.TutteLeVoci()) {
        crvDisegnoStampa::FontGrassetto(dc, v.intestazione);
        linee.push_back(Linee(dc, v));
    }
    m_piano.Impagina(linee, RigheCoda(), CAPIENZA);
    PreparaDati();
    return m_piano.NumeroPagine();
}

void crvPrintoutProdottiPerCategoria::DisegnaPagina(wxDC& dc, int pagina) {
    StampaIntestazione(dc);
    crvDisegnoStampa::Font(dc, 5, false);
    auto aCapo = [&](int riga, const Testo& t, int y) {
        crvDisegnoStampa::ACapo(dc, Cella(riga, t.colonna), t.x, y, t.larghezza, PASSO);
    };
    for (const crvPianoCategorie::Voce& v : m_piano.Voci(pagina)) {
        const int y = Y_PRIMA_RIGA + PASSO * v.linea;
        if (v.intestazione) {
            crvDisegnoStampa::FontGrassetto(dc, true);
            aCapo(v.riga, CATEGORIA, y);
            crvDisegnoStampa::FontGrassetto(dc, false);
        } else {
            aCapo(v.riga, CODICE, y);
            aCapo(v.riga, DESCRIZIONE, y);
            StampaProdotto(dc, v.riga, y);
        }
    }
    crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine());
    if (pagina == m_piano.NumeroPagine())
        StampaCoda(dc, Y_PRIMA_RIGA + PASSO * m_piano.LineeDellaPagina(pagina));
}
