#pragma once
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <memory>
#include <vector>

class wxPrintout;
class wxImage;

// What a printout drew on one page. The page is drawn on a real device context (the
// toolkit's graphics-context DC over a picture of the logical page, one logical unit
// to one pixel) that also records what it is asked to draw. Fonts are rendered and
// measured at 72 dots per inch, so a point is one unit of the 570-unit page, as on
// paper. Positions are logical units of the page; a text's position is its top-left
// corner. Empty texts draw nothing and are not listed.
struct crvTestoStampato {
    wxString testo;
    int x = 0;
    int y = 0;
    int larghezza = 0; // measured width, so Destra() is where a right-aligned text ends
    double punti = 0;
    bool grassetto = false;
    bool corsivo = false;
    wxString famiglia;
    wxColour colore;
    int Destra() const { return x + larghezza; }
};

struct crvRettangoloStampato {
    wxRect riquadro;
    double raggio = 0;
    wxColour bordo;
    wxColour riempimento;
};

struct crvLineaStampata {
    wxPoint da, a;
    wxColour colore;
};

struct crvImmagineStampata {
    wxRect riquadro;
    wxColour colore; // the colour of the picture's centre pixel
};

class crvDCProva;

struct crvPaginaStampata {
    bool riuscita = false;               // what OnPrintPage answered
    std::vector<crvTestoStampato> testi; // in drawing order
    std::vector<crvRettangoloStampato> rettangoli;
    std::vector<crvLineaStampata> linee;
    std::vector<crvImmagineStampata> immagini;

    // The first text equal to testo, or null.
    const crvTestoStampato* Trova(const wxString& testo) const;
    std::vector<const crvTestoStampato*> TrovaTutti(const wxString& testo) const;
    bool Contiene(const wxString& testo) const { return Trova(testo) != nullptr; }
    // The first text that begins with inizio, or null.
    const crvTestoStampato* TrovaInizio(const wxString& inizio) const;
    // Texts drawn at this y, left to right.
    std::vector<const crvTestoStampato*> TestiA(int y) const;
    // Every text with its position, one a line, for failure messages.
    wxString Elenco() const;
};

// Runs a printout the way the toolkit's printer does (page information, begin
// document, pages, end) on device contexts of its logical page, without a printer.
// The page plan is computed once, on the first context; every Pagina() draws the
// page again on a fresh context.
class crvTestStampa {
public:
    // pagina: size of the logical page; the default takes it from a crvPrintoutBase,
    // else 570 x 850.
    explicit crvTestStampa(wxPrintout& printout, const wxSize& pagina = wxDefaultSize);
    ~crvTestStampa();

    // Pages 1 .. NumeroPagine() as GetPageInfo reported them.
    int NumeroPagine() const { return m_ultima; }
    int PrimaPagina() const { return m_prima; }
    bool HaPagina(int numero) const;

    crvPaginaStampata Pagina(int numero);
    // Every page the printer would draw: from the first while HasPage holds.
    std::vector<crvPaginaStampata> Tutte();

    // Saves the page as a PNG picture for a person to look at (fattore times the
    // logical size); disegnata, when given, gets what the page drew on it.
    bool SalvaPng(int numero, const wxString& percorso, int fattore = 2,
                  crvPaginaStampata* disegnata = nullptr);

private:
    wxPrintout& m_printout;
    wxSize m_pagina;
    crvPaginaStampata Disegna(int numero, int fattore, wxImage* immagine);

    std::unique_ptr<wxImage> m_immagineMisura;
    crvPaginaStampata m_paginaMisura;
    std::unique_ptr<crvDCProva> m_dcMisura;
    int m_prima = 1;
    int m_ultima = 0;
};
