#pragma once
#include <wx/generic/msgdlgg.h>

// A question answered Yes or No, in a box that draws the question icon itself: the
// GTK 3 message box draws none, whatever icon it is asked for.
class crvDomandaSiNo : public wxGenericMessageDialog {
public:
    // Whether the user answered Yes. `stile` may add wxNO_DEFAULT.
    static bool Si(const wxString& domanda, const wxString& titolo, long stile = 0);

    int ShowModal() override;

private:
    crvDomandaSiNo(const wxString& domanda, const wxString& titolo, long stile);
};
