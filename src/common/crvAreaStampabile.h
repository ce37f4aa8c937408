#pragma once
#include <wx/gdicmn.h>

class wxDC;

// The area of a device context a page may fill, in its device units from its origin.
//
// GTK's printer context reports the paper's size; on a landscape sheet its origin lies
// inside the paper (its cairo context moved), so a page stretched over that size runs
// past the paper's far edge. The area keeps as far from the far edges as the origin
// lies from the near ones. Any other context: its size.
class crvAreaStampabile {
public:
    static wxSize Dimensione(const wxDC& dc);
    // Where the context's origin lies on the paper, in its device units.
    static wxPoint Origine(const wxDC& dc);
};
