#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxFont;

// Drawing steps the printouts repeat, in logical units of the page. Widths and heights
// are the context's text extents in its current font.
//
// Font sizes are points of the page, one logical unit each, on any context. wxGTK's
// printer and memory contexts size a font in screen pixels of their logical units, so
// a point takes the screen's resolution over 72 units (96/72 on a usual screen):
// selected through these helpers, a font is made smaller by that much.
class crvDisegnoStampa {
public:
    // Selects font with its size read as page points.
    static void ImpostaFont(wxDC& dc, const wxFont& font);
    // Logical units a point of a font takes on dc: 4/3 on wxGTK's printer and memory
    // contexts with a 96 dpi screen, 1 on the tests' page pictures. Measured once per
    // context and kept; Rimisura measures again (a new job, a new page).
    static double Ingrandimento(const wxDC& dc);
    static void Rimisura(const wxDC& dc);

    // A copy of the context's current font with size, weight and slant changed, selected.
    static void Font(wxDC& dc, double punti, bool grassetto, bool corsivo = false);
    static void FontPunti(wxDC& dc, double punti);
    static void FontGrassetto(wxDC& dc, bool grassetto);

    // Drawn at xDestra minus the text's width.
    static void TestoADestra(wxDC& dc, const wxString& testo, int xDestra, int y);
    // Centred in the band from x0 of width larghezza: x0 + (larghezza - w) / 2, truncated.
    static void TestoCentrato(wxDC& dc, const wxString& testo, int x0, int larghezza, int y);
    // Centred in a box both ways, each halving truncated toward zero.
    static void TestoCentratoNelRiquadro(wxDC& dc, const wxString& testo, const wxRect& riquadro);
    // y that centres the text vertically in a band: y0 + (altezza - h) / 2.
    static int YCentrata(const wxDC& dc, const wxString& testo, int y0, int altezza);
    // Lines from y, each passo below the one before.
    static void Righe(wxDC& dc, const wxArrayString& righe, int x, int y, int passo);

    // Rounded box with a black outline and white fill, its top edge opened by a white
    // rectangle (varco) for the caption drawn at posTitolo in the current font. Pen and
    // brush are given back as they were.
    static void RiquadroConTitolo(wxDC& dc, const wxRect& riquadro, double raggio,
                                  const wxRect& varco, const wxString& titolo,
                                  const wxPoint& posTitolo);

    // List footer: "Pag. 2/3" at (20, 800) in the current font.
    static void PiedeLista(wxDC& dc, int pagina, int pagine,
                           const wxPoint& dove = wxPoint(20, 800));
    // Document page box: rounded box 60 x 25 (radius 5) at riquadro's corner and
    // "pag. 2/3" 12 units right and 6 down from it, in bold.
    static void RiquadroPagina(wxDC& dc, int pagina, int pagine,
                               const wxPoint& riquadro = wxPoint(490, 770));

    // The leading decimal number of a text, read as every field is (crvNumeri):
    // a comma counts as a point; no number reads as 0.
    static double Numero(const wxString& testo);
    // Numero(testo) written with a printf format such as "%.2f" or L"€ %.4f".
    static wxString Importo(const wxString& testo, const wxString& formato);
};
