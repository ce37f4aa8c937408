#pragma once
#include <wx/stattext.h>

// The title of a screen or a heading inside one: bold, of the given size, centred in the
// width it is given. Made so that GTK honours it: the alignment is given when the label
// is made (GTK ignores one set later) and the font before any text is measured, so the
// label asks for the room its own font needs, not the default font's. A text wider than
// the label's width wraps at blanks and the label grows to hold every line; its text
// (GetLabel, GetLabelText) stays the one set, without the breaks. Set a stored text
// with crvTestoEtichetta, as every label that shows one.
class crvTitolo : public wxStaticText {
public:
    // punti <= 0 keeps the size of the parent's font.
    crvTitolo(wxWindow* genitore, const wxString& testo, int punti,
              long stile = wxALIGN_CENTRE_HORIZONTAL);

    void SetLabel(const wxString& etichetta) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnSize(wxSizeEvent& evento);
    // Breaks the text into the lines that fit the width and shows them.
    void ACapo();

    wxString m_etichetta; // as set, mnemonics escaped
    wxString m_righe;     // the plain text as shown, one line each
    int m_larghezza = 0;  // the width the lines fit; 0 before the first layout
};
