#include "warehouse/crvPrintoutProdottiPerCategoria.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvPianoLista.h"
#include <wx/dc.h>
#include <wx/grid.h>

namespace {
const int Y_PRIMA_RIGA = 50;
const int PASSO = 11;
} // namespace

crvPrintoutProdottiPerCategoria::crvPrintoutProdottiPerCategoria(const wxString& titolo,
                                                                 crvPanelMagazzino* panel,
                                                                 wxGrid* griglia, bool perCategoria)
    : crvPrintoutBase(titolo), m_panel(panel), m_griglia(griglia), m_perCategoria(perCategoria) {}

wxString crvPrintoutProdottiPerCategoria::Cella(int riga, int colonna) const {
    return m_griglia->GetTable() ? m_griglia->GetCellValue(riga, colonna) : wxString();
}

void crvPrintoutProdottiPerCategoria::Centrato(wxDC& dc, const wxString& testo, int y) {
    crvDisegnoStampa::TestoCentrato(dc, testo, 0, PAGINA_STANDARD.GetWidth(), y);
}

int crvPrintoutProdottiPerCategoria::Pianifica(wxDC&) {
    std::vector<wxString> categorie;
    const int righe = m_griglia->GetNumberRows();
    categorie.reserve(righe);
    for (int r = 0; r < righe; ++r)
        categorie.push_back(Cella(r, COLONNA_CATEGORIA));
    m_piano = crvPianoCategorie(categorie, m_perCategoria, RIGHE_PER_PAGINA);
    PreparaDati();
    return m_piano.NumeroPagine();
}

void crvPrintoutProdottiPerCategoria::DisegnaPagina(wxDC& dc, int pagina) {
    StampaIntestazione(dc);
    crvDisegnoStampa::Font(dc, 5, false);
    int y = Y_PRIMA_RIGA;
    for (const crvPianoCategorie::Voce& v : m_piano.Voci(pagina)) {
        if (v.intestazione) {
            crvDisegnoStampa::FontGrassetto(dc, true);
            crvDisegnoStampa::TestoIn(dc, Cella(v.riga, COLONNA_CATEGORIA), 200, y, 355);
            crvDisegnoStampa::FontGrassetto(dc, false);
        } else {
            StampaProdotto(dc, v.riga, y);
        }
        y += PASSO;
    }
    crvDisegnoStampa::PiedeLista(dc, pagina, m_piano.NumeroPagine());
    if (pagina == m_piano.NumeroPagine())
        StampaCoda(dc, y);
}
