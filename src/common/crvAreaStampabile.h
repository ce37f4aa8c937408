#pragma once
#include <wx/gdicmn.h>

class wxDC;

// The area of a device context a page may fill, in its device units from its origin.
//
// GTK's printer context reports the paper's size, with its origin at the paper's
// corner (on a landscape sheet moved into the paper by what the toolkit's turn of the
// margins leaves over), while the printer prints only within the page set-up's
// margins: the area is that printable part, GTK's imageable area. Any other context:
// its whole size.
class crvAreaStampabile {
public:
    static wxRect Area(const wxDC& dc);
    static wxSize Dimensione(const wxDC& dc) { return Area(dc).GetSize(); }
    // Where the context's origin lies on the paper, in its device units.
    static wxPoint Origine(const wxDC& dc);
};
