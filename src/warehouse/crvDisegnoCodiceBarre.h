#pragma once
#include <wx/string.h>

class wxDC;

// Draws a Code 128 symbol (start B, data, check, stop) with its first module at (x, y):
// every dark module is one line of the bar length, 1 unit wide, across the direction
// in which the modules advance; a bar of several modules is that many adjacent lines.
// The pen is the context's current pen at width 1. No quiet zone is drawn.
class crvDisegnoCodiceBarre {
public:
    enum Direzione {
        VERSO_DESTRA,  // module k from (x + k, y) to (x + k, y + lunghezza)
        VERSO_IL_BASSO // module k from (x, y + k) to (x + lunghezza, y + k)
    };

    // Returns the number of modules of the symbol (35 + 11 n).
    static int Disegna(wxDC& dc, int x, int y, const wxString& testo, Direzione direzione,
                       int lunghezza);
};
