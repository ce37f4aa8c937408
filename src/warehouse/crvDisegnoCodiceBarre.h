#pragma once
#include <wx/string.h>

class wxDC;

// Draws a Code 128 symbol (start B, data, check, stop) with its first module at (x, y):
// each bar is one filled rectangle as wide as its modules and lunghezza long, across
// the direction in which the modules advance. Bar edges are placed on the context's
// device units from the exact module positions, so at any scale every bar keeps its
// width and no two bars run together. The bars take the colour of the context's pen
// (black without one); pen and brush are given back. No quiet zone is drawn.
class crvDisegnoCodiceBarre {
public:
    enum Direzione {
        VERSO_DESTRA,  // module k from x + k modulo, bars from y to y + lunghezza
        VERSO_IL_BASSO // module k from y + k modulo, bars from x to x + lunghezza
    };
    // Light modules the symbol needs clear on each side to be read.
    static constexpr int ZONA_QUIETA = 10;

    // Returns the number of modules of the symbol (35 + 11 n); modulo is the width of
    // one module in logical units.
    static int Disegna(wxDC& dc, int x, int y, const wxString& testo, Direzione direzione,
                       int lunghezza, double modulo = 1);

    // The module width, at most massimo, at which the symbol of testo and a quiet zone
    // on each side take no more than spazio logical units.
    static double Modulo(const wxString& testo, double spazio, double massimo = 1);
};
