#pragma once
#include "controls/crvNumero.h"
#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <functional>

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
    // A number (an amount, a quantity, a count) kept within the larghezza left of
    // xDestra: made smaller down to RIDUZIONE_NUMERI of the size; one that still does
    // not fit is never cut (a cut number reads as another number) but drawn as
    // NON_ENTRA in the size it had, as many of its marks as the room takes. Whether it
    // fits is EntraNumero, the same on every context.
    static constexpr const char* NON_ENTRA = "###";
    // Ends the last line a box that cannot grow holds of a text it cannot hold at the
    // least size: the one cut of a text, marked as a number's NON_ENTRA is.
    static constexpr const wchar_t* SEGUE = L"\u2026";
    static void TestoADestra(wxDC& dc, const wxString& testo, int xDestra, int y, int larghezza);

    // A text kept within the band from x of width larghezza, aligned in it: a text
    // wider than the band is drawn in a smaller font (down to RIDUZIONE_MINIMA of the
    // size, at the same top) and, if still wider, cut where the band ends and marked
    // with SEGUE. The context's font is given back.
    enum Allineamento { A_SINISTRA, CENTRATO, A_DESTRA };
    static constexpr double RIDUZIONE_MINIMA = 0.7;
    static constexpr double RIDUZIONE_NUMERI = RIDUZIONE_MINIMA;
    static void TestoIn(wxDC& dc, const wxString& testo, int x, int y, int larghezza,
                        Allineamento allineamento = A_SINISTRA,
                        double riduzioneMinima = RIDUZIONE_MINIMA);
    // Whether testo, drawn by TestoIn within larghezza down to riduzioneMinima of the
    // size, shows whole.
    static bool Entra(wxDC& dc, const wxString& testo, int larghezza,
                      double riduzioneMinima = RIDUZIONE_NUMERI);
    // testo's width in the context's font as drawn without the rounding of small
    // sizes: measured large on one memory context and scaled back, so every context
    // (a plan's, a printer's, a picture's) finds the same.
    static double LarghezzaVera(const wxDC& dc, const wxString& testo);
    // Whether a number fits larghezza made smaller down to RIDUZIONE_NUMERI, by its
    // LarghezzaVera; NumeroIn draws one that does, whole, within larghezza on every
    // context: where the context's rounding of each glyph makes it wider even at the
    // least size, glyph by glyph at the places its true widths give.
    static bool EntraNumero(const wxDC& dc, const wxString& testo, int larghezza);
    static void NumeroIn(wxDC& dc, const wxString& testo, int x, int y, int larghezza,
                         Allineamento allineamento);
    // The longest head of testo no wider than larghezza in the current font.
    static wxString Taglia(const wxDC& dc, const wxString& testo, int larghezza);
    // testo wrapped at larghezza (crvTestoACapo) in the current font, every line drawn
    // from y, each passo below the one before: nothing is cut, made smaller or left
    // out. Returns the lines drawn; LineeACapo says how many they are, for the plan.
    static int ACapo(wxDC& dc, const wxString& testo, int x, int y, int larghezza, int passo);
    static int LineeACapo(const wxDC& dc, const wxString& testo, int larghezza);
    // testo wrapped at larghezza in the room of massimo lines from y, each passo below
    // the one before. A text that needs more lines is made smaller, its lines closer,
    // down to RIDUZIONE_MINIMA of the size. The room cannot grow: at the least size only
    // the lines it holds are drawn (at least one), the last ending in SEGUE (its
    // characters taken off its end until it fits larghezza with it), and nothing runs
    // below. The context's font is given back. Returns the lines drawn.
    static int RigheIn(wxDC& dc, const wxString& testo, int x, int y, int larghezza, int passo,
                       int massimo);
    // The same for texts one below the other, each wrapped on lines of its own.
    static int RigheIn(wxDC& dc, const wxArrayString& testi, int x, int y, int larghezza,
                       int passo, int massimo);
    // Keeps the first stanno of wrapped lines, the last ending in SEGUE (characters
    // taken off its end until it fits larghezza with it) when a line left out shows
    // anything: a room that cannot grow holds no more. Returns whether it does.
    static bool Tronca(const wxDC& dc, wxArrayString& righe, size_t stanno, int larghezza);
    // testo wrapped at larghezza in the largest copy of prima, by steps of 5 % down to
    // RIDUZIONE_MINIMA of its size, whose lines bastano accepts (the least size when
    // none does); that copy is left selected. The lines keep the wrap's closing blank.
    static wxArrayString RigheRidotte(wxDC& dc, const wxFont& prima, const wxString& testo,
                                      int larghezza,
                                      const std::function<bool(const wxArrayString&)>& bastano);
    // riga ending in SEGUE within larghezza: characters come off its end until the line
    // and the mark fit.
    static wxString ConSeguito(const wxDC& dc, const wxString& riga, int larghezza);
    // Centred in the band from x0 of width larghezza: x0 + (larghezza - w) / 2, truncated.
    static void TestoCentrato(wxDC& dc, const wxString& testo, int x0, int larghezza, int y);
    // Centred in a box both ways, each halving truncated toward zero; a text wider than
    // the box is made smaller, down to RIDUZIONE_MINIMA, and wrapped onto lines centred
    // in it when even that is not enough. At the least size the box shows the lines it
    // holds (at least one), the last ending in SEGUE, as RigheIn does.
    static void TestoCentratoNelRiquadro(wxDC& dc, const wxString& testo, const wxRect& riquadro);
    // testo from the top-left corner of a box: on one line if it fits so, made smaller
    // down to RIDUZIONE_MINIMA; else wrapped in the largest size whose lines the box's
    // height holds, and at the least size the lines it holds, the last ending in SEGUE.
    static void TestoNelRiquadro(wxDC& dc, const wxString& testo, const wxRect& riquadro);
    // Whether TestoNelRiquadro shows testo whole, without the mark.
    static bool EntraNelRiquadro(wxDC& dc, const wxString& testo, const wxRect& riquadro);
    // y that centres the text vertically in a band: y0 + (altezza - h) / 2.
    static int YCentrata(const wxDC& dc, const wxString& testo, int y0, int altezza);
    // Lines from y, each passo below the one before.
    static void Righe(wxDC& dc, const wxArrayString& righe, int x, int y, int passo);

    // Rounded box with a black outline and white fill, its top edge opened by a white
    // rectangle (varco, widened to the caption's end when the caption is longer) for the
    // caption drawn at posTitolo in the current font. Pen and brush are given back.
    static void RiquadroConTitolo(wxDC& dc, const wxRect& riquadro, double raggio,
                                  const wxRect& varco, const wxString& titolo,
                                  const wxPoint& posTitolo);

    // List footer: "Pag. 2/3" at (20, 800) in the current font.
    static void PiedeLista(wxDC& dc, int pagina, int pagine,
                           const wxPoint& dove = wxPoint(20, 800));
    // The totals under a list of partly settled amounts, in bold: "Totale   " and totale
    // right-aligned at xTotale and "Saldato   " and saldato at xSaldato on line y,
    // "Da saldare   " and their difference at xSaldato passo below. The two sums of a
    // line keep to their sides of xTotale + 2, and none starts left of xSinistra.
    static void TotaliSaldati(wxDC& dc, double totale, double saldato, int xSinistra,
                              int xTotale, int xSaldato, int y, int passo);

    // Document page box: rounded box 60 x 25 (radius 5) at riquadro's corner and
    // "pag. 2/3" 12 units right and 6 down from it, within the box, in the context's
    // font made bold or regular.
    static void RiquadroPagina(wxDC& dc, int pagina, int pagine, bool grassetto = true,
                               const wxPoint& riquadro = wxPoint(490, 770));

    // A document's number line, caption and number ("Fattura N." "12/2026"), from x to
    // the page's right edge at 556: one too long for that starts further left, down to
    // xMinimo, and is made smaller only when even that is not enough; a number that
    // still does not fit is drawn as NON_ENTRA after its caption, never cut.
    static void NumeroDocumento(wxDC& dc, const wxString& didascalia, const wxString& numero,
                                int x, int y, int xMinimo);

    // The leading decimal number of a text, read as every field is (crvNumeri):
    // a comma counts as a point; no number reads as 0.
    static double Numero(const wxString& testo);
    // Numero(testo) as an amount: with two decimals taken to the cent half up
    // (crvNumeri::Formatta2f), or with four as a row's price and total ("%.4f").
    static wxString Importo(const wxString& testo, int decimali = 2);
    // Numero(testo) as a quantity or a percentage with two decimals ("%.2f").
    static wxString Quantita(const wxString& testo);
    // A number a record holds, as an amount so (none: 0).
    static wxString Importo(const crvNumero& numero, int decimali = 2);
    // A row's quantity, VAT rate or discount as its grid column draws it: a whole number
    // without decimals, a fraction with its digits ("2.5", "22"); none is empty.
    static wxString Cifra(const crvNumero& numero);
};
