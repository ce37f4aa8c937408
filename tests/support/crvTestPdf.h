#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <functional>
#include <vector>

class wxPrintout;

// Prints a printout the way a user does: crvStampante::Stampa, the GTK print dialog
// answered with "Print to File" as PDF, the toolkit's printer device context. The
// PDF is read back with pdftotext -bbox-layout.
//
//     std::vector<crvPaginaPdf> pagine = crvTestPdf::Stampa(printout, Percorso("f.pdf"));
//     EXPECT_EQ(crvTestPdf::Difetti(printout, pagine), "");
struct crvParolaPdf {
    wxString testo;
    // Box in points, from the page's top-left corner.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct crvPaginaPdf {
    double larghezza = 0, altezza = 0; // points
    std::vector<crvParolaPdf> parole;  // in reading order

    // The words joined by single blanks.
    wxString Testo() const;
    // Whether the words, in order, hold testo (its blanks may fall between words or
    // lines: the page wraps long texts).
    bool Contiene(const wxString& testo) const;
    const crvParolaPdf* Trova(const wxString& parola) const;
    // How many words are exactly parola.
    int Volte(const wxString& parola) const;
    // The nearest word to the right of the words `testo`, on their line (a label's
    // value, which the reading order may put elsewhere); empty when there is none.
    wxString Accanto(const wxString& testo) const;
};

namespace crvTestPdf {
// The pages of the printed PDF; empty (with a test failure saying why) when the print
// did not happen. A printout derived from crvPrintoutBase goes through crvStampante.
std::vector<crvPaginaPdf> Stampa(wxPrintout& printout, const wxString& percorsoPdf);

// The same for the print that stampa starts and tells the success of (a panel's print
// button, with the settings it chooses: a landscape sheet, say).
std::vector<crvPaginaPdf> StampaCon(const std::function<bool()>& stampa,
                                    const wxString& percorsoPdf);

// The words of an existing PDF.
std::vector<crvPaginaPdf> Leggi(const wxString& percorsoPdf);

// The words of a printed page that lie within the band of the printout's logical page
// from x xDa to xA, top to bottom and left to right: a column's wrapped texts in the
// order they read, placed on the paper as the printer placed the page.
crvPaginaPdf Colonna(wxPrintout& printout, const crvPaginaPdf& pagina, int xDa, int xA);
// The same for the words that lie wholly within a box of the logical page.
crvPaginaPdf Riquadro(wxPrintout& printout, const crvPaginaPdf& pagina, const wxRect& riquadro);

// What is wrong with the printed pages, one fault a line ("" when nothing):
//   - two words whose boxes overlap;
//   - a word that leaves the page;
//   - a word that crosses the edge of a box or a line the page draws (a caption in
//     the opening of its box's edge is inside that opening);
//   - a page whose words are not the words the printout drew on it (a word that
//     only a cut or wrap falling elsewhere makes differ, found within the other
//     side's texts, is none).
// The boxes, lines and drawn texts are those the printout draws on a context of its
// logical page (crvTestStampa), placed on the paper as the printer placed the page.
wxString Difetti(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine);

// A page of the PDF as a PNG picture at dpi dots per inch (pdftoppm).
bool Png(const wxString& percorsoPdf, int pagina, const wxString& percorsoPng, int dpi = 100);

// Page pagina drawn as a printer of dpi dots per inch draws it on paper of carta
// millimetres (no margins), into a white picture saved as PNG: the printout's own
// plan and drawing on a context of that many pixels.
bool Disegna(wxPrintout& printout, int pagina, const wxSize& carta, int dpi,
             const wxString& percorsoPng);

// The symbols zbarimg --raw decodes in a picture, one a line as it lists them.
std::vector<wxString> CodiciBarre(const wxString& percorsoImmagine);
} // namespace crvTestPdf
