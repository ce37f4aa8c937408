#include "common/crvDisegnoStampa.h"
#include "common/crvPianoLista.h"
#include "controls/crvNumeri.h"
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <cmath>

namespace {
// A large font measures the enlargement to a fraction of a percent.
wxFont FontCampione() {
    return wxFont(wxFontInfo(100).Family(wxFONTFAMILY_SWISS));
}

// Height of the sample font in inches, on a memory context at the screen's resolution.
double AltezzaVera() {
    static const double altezza = [] {
        wxBitmap foglio(16, 16);
        wxMemoryDC dc(foglio);
        dc.SetFont(FontCampione());
        return double(dc.GetTextExtent("Mg").y) / dc.GetPPI().y;
    }();
    return altezza;
}

struct Misura {
    const void* contesto = nullptr;
    wxSize ppi, dimensione;
    double ingrandimento = 1;
};
Misura g_misura;

Misura Misurato(const wxDC& dc) {
    Misura m;
    m.contesto = dc.GetImpl();
    m.ppi = dc.GetPPI();
    m.dimensione = dc.GetSize();
    // Measured in the context's own font, as a drawing measures: a font passed to
    // GetTextExtent alone skips the user scale on some contexts.
    wxDC& contesto = const_cast<wxDC&>(dc);
    const wxFont prima = dc.GetFont();
    contesto.SetFont(FontCampione());
    const wxCoord h = dc.GetTextExtent("Mg").y;
    contesto.SetFont(prima.IsOk() ? prima : *wxNORMAL_FONT);
    // A point of the page is a logical unit: the sample's height in units against
    // its height in points on a context that draws it true.
    const double vera = AltezzaVera() * 72;
    if (h > 0 && vera > 0)
        m.ingrandimento = std::max(1.0, std::round(h / vera * 72)) / 72;
    return m;
}
} // namespace

double crvDisegnoStampa::Ingrandimento(const wxDC& dc) {
    if (g_misura.contesto != dc.GetImpl() || g_misura.ppi != dc.GetPPI() ||
        g_misura.dimensione != dc.GetSize())
        g_misura = Misurato(dc);
    return g_misura.ingrandimento;
}

void crvDisegnoStampa::Rimisura(const wxDC& dc) {
    g_misura = Misurato(dc);
}

void crvDisegnoStampa::ImpostaFont(wxDC& dc, const wxFont& font) {
    wxFont corretto = font;
    corretto.SetFractionalPointSize(font.GetFractionalPointSize() / Ingrandimento(dc));
    dc.SetFont(corretto);
}

void crvDisegnoStampa::Font(wxDC& dc, double punti, bool grassetto, bool corsivo) {
    wxFont font = dc.GetFont();
    font.SetFractionalPointSize(punti / Ingrandimento(dc));
    font.SetWeight(grassetto ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(corsivo ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    dc.SetFont(font);
}

void crvDisegnoStampa::FontPunti(wxDC& dc, double punti) {
    wxFont font = dc.GetFont();
    font.SetFractionalPointSize(punti / Ingrandimento(dc));
    dc.SetFont(font);
}

void crvDisegnoStampa::FontGrassetto(wxDC& dc, bool grassetto) {
    wxFont font = dc.GetFont();
    font.SetWeight(grassetto ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    dc.SetFont(font);
}

void crvDisegnoStampa::TestoADestra(wxDC& dc, const wxString& testo, int xDestra, int y) {
    dc.DrawText(testo, xDestra - dc.GetTextExtent(testo).x, y);
}

void crvDisegnoStampa::TestoCentrato(wxDC& dc, const wxString& testo, int x0, int larghezza,
                                     int y) {
    dc.DrawText(testo, x0 + (larghezza - dc.GetTextExtent(testo).x) / 2, y);
}

void crvDisegnoStampa::TestoCentratoNelRiquadro(wxDC& dc, const wxString& testo,
                                                const wxRect& riquadro) {
    const wxSize misura = dc.GetTextExtent(testo);
    dc.DrawText(testo, riquadro.x + (riquadro.width - misura.x) / 2,
                riquadro.y + (riquadro.height - misura.y) / 2);
}

int crvDisegnoStampa::YCentrata(const wxDC& dc, const wxString& testo, int y0, int altezza) {
    return y0 + (altezza - dc.GetTextExtent(testo).y) / 2;
}

void crvDisegnoStampa::Righe(wxDC& dc, const wxArrayString& righe, int x, int y, int passo) {
    for (size_t k = 0; k < righe.size(); ++k)
        dc.DrawText(righe[k], x, y + passo * int(k));
}

void crvDisegnoStampa::RiquadroConTitolo(wxDC& dc, const wxRect& riquadro, double raggio,
                                         const wxRect& varco, const wxString& titolo,
                                         const wxPoint& posTitolo) {
    const wxPen penna = dc.GetPen();
    const wxBrush pennello = dc.GetBrush();
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(riquadro, raggio);
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.DrawRectangle(varco);
    dc.DrawText(titolo, posTitolo);
    dc.SetPen(penna);
    dc.SetBrush(pennello);
}

void crvDisegnoStampa::PiedeLista(wxDC& dc, int pagina, int pagine, const wxPoint& dove) {
    dc.DrawText(crvPianoLista::TestoPagina(pagina, pagine), dove);
}

void crvDisegnoStampa::RiquadroPagina(wxDC& dc, int pagina, int pagine, const wxPoint& riquadro) {
    const wxPen penna = dc.GetPen();
    const wxBrush pennello = dc.GetBrush();
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRoundedRectangle(riquadro.x, riquadro.y, 60, 25, 5);
    dc.SetPen(penna);
    dc.SetBrush(pennello);
    FontGrassetto(dc, true);
    dc.DrawText(crvPianoLista::TestoPagina(pagina, pagine, "pag. "), riquadro.x + 12,
                riquadro.y + 6);
}

double crvDisegnoStampa::Numero(const wxString& testo) {
    return crvNumeri::LeggiReale(testo);
}

wxString crvDisegnoStampa::Importo(const wxString& testo, const wxString& formato) {
    return wxString::Format(formato, Numero(testo));
}
