#include "support/crvTestCellaDisegnata.h"
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/regex.h>
#include <algorithm>
#include <memory>

namespace {
// The attributes the grid itself draws a cell with (its own, its row's, its column's
// and the grid's defaults merged), which only the grid's members may ask for.
struct AccessoGriglia : wxGrid {
    static wxGridCellAttr* Attributi(const wxGrid* griglia, int riga, int colonna) {
        wxGridCellAttr* (wxGrid::*leggi)(int, int) const = &AccessoGriglia::GetCellAttr;
        return (griglia->*leggi)(riga, colonna);
    }
};

// The drawn strings of the SVG file, in drawing order (as the file writes them: "<", ">"
// and "&" stay escaped).
wxString TestiSvg(const wxString& percorso) {
    wxString svg;
    wxFFile file(percorso, "rb");
    if (!file.IsOpened() || !file.ReadAll(&svg, wxConvUTF8))
        return "(no drawing)";
    wxRegEx testo("<text[^>]*>([^<]*)</text>", wxRE_ADVANCED);
    wxString letti;
    while (testo.Matches(svg)) {
        size_t inizio = 0, lunghezza = 0;
        testo.GetMatch(&inizio, &lunghezza, 0);
        wxString t = testo.GetMatch(svg, 1);
        t.Trim(true).Trim(false);
        if (!t.empty())
            letti += (letti.empty() ? "" : " ") + t;
        svg = svg.Mid(inizio + lunghezza);
    }
    return letti;
}

wxString Disegna(wxGrid& griglia, wxGridCellAttr& attr, wxGridCellRenderer& renderer, int riga,
                 int colonna, int larghezza, int altezza, const wxString& cartella) {
    const wxString percorso = wxFileName(cartella, "cella.svg").GetFullPath();
    {
        wxSVGFileDC dc(percorso, larghezza, altezza);
        renderer.Draw(griglia, attr, dc, wxRect(0, 0, larghezza, altezza), riga, colonna, false);
    }
    const wxString letti = TestiSvg(percorso);
    wxRemoveFile(percorso);
    return letti;
}
} // namespace

namespace crvTest {

wxString TestoDisegnato(wxGrid* griglia, int riga, int colonna, const wxString& cartella) {
    wxGridCellAttr* attr = AccessoGriglia::Attributi(griglia, riga, colonna);
    wxGridCellRenderer* renderer = attr->GetRenderer(griglia, riga, colonna);
    const wxString letti = Disegna(*griglia, *attr, *renderer, riga, colonna,
                                   griglia->GetColSize(colonna), griglia->GetRowSize(riga),
                                   cartella);
    renderer->DecRef();
    attr->DecRef();
    return letti;
}

wxString TestoDisegnatoPer(wxGrid* griglia, int colonna, const wxString& memorizzato,
                           const wxString& cartella) {
    wxGridCellAttr* attr = AccessoGriglia::Attributi(griglia, 0, colonna);
    wxGridCellRenderer* renderer = attr->GetRenderer(griglia, 0, colonna);
    // A hidden grid of texts, as wide as the column, holding the value in that column.
    std::unique_ptr<wxGrid, void (*)(wxGrid*)> prova(new wxGrid(griglia->GetParent(), wxID_ANY),
                                                     [](wxGrid* g) { g->Destroy(); });
    prova->Hide();
    prova->CreateGrid(1, colonna + 1);
    prova->SetCellValue(0, colonna, memorizzato);
    const wxString letti =
        Disegna(*prova, *attr, *renderer, 0, colonna,
                std::max(griglia->GetColSize(colonna), 200), griglia->GetDefaultRowSize(), cartella);
    renderer->DecRef();
    attr->DecRef();
    return letti;
}

} // namespace crvTest
