#pragma once
#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class wxConfigBase;
class wxDC;

// Company letterhead of the document printouts: five heading lines from the
// configuration keys intestazione/riga1 ... intestazione/riga5 (empty when missing)
// and the logo, the PNG file named by intestazione/logo, or the program's neutral
// picture when the key is missing or the file cannot be read. Built once per print
// job, which decodes the logo once.
class crvIntestazione {
public:
    static constexpr int RIGHE = 5;

    // From the application's configuration.
    static crvIntestazione DallaConfigurazione();
    explicit crvIntestazione(const wxConfigBase* config);

    // n from 1 to 5; empty text outside.
    const wxString& Riga(int n) const;
    const wxImage& Logo() const { return m_logo; }
    bool LogoPredefinito() const { return m_logoPredefinito; }

    // Where the logo lands on the 570 x 850 page, whatever the printer's resolution:
    // left of line 1 and above lines 2 to 5, in the proportions of 270 x 100.
    static const wxRect RIQUADRO_LOGO;

    // The lines end before this x, left of the document's number and title.
    static constexpr int DESTRA = 350;
    // From one of lines 2 to 5 to the next.
    static constexpr int PASSO = 12;

    // Logo, then line 1 at (143, 35) in roman 12 pt bold, lines 2 to 5 at x 25 and y 55,
    // 67, 79, 91 in 7 pt bold, black; a line longer than its room up to DESTRA and
    // above the next line is made smaller and wrapped in it
    // (crvDisegnoStampa::TestoNelRiquadro). When one is too long even so, lines 2 to 5
    // share their block from y 55 to 103, one under the other, made smaller together
    // (crvDisegnoStampa::RigheIn): only what that block cannot hold at the least size
    // is left out, its last line marked. The context keeps the 7 pt bold roman font
    // and the black text colour; pen and brush are untouched.
    void Disegna(wxDC& dc) const;

    // Draws the logo stretched over a logical rectangle, at the context's own
    // resolution (the picture is scaled to the device pixels it covers).
    void DisegnaLogo(wxDC& dc, const wxRect& dove) const;

private:
    wxString m_righe[RIGHE];
    wxImage m_logo;
    bool m_logoPredefinito = true;
    // The logo scaled to the device pixels of the last page, reused by later pages.
    mutable wxBitmap m_logoScalato;
};
