/*
 * Draws the module string of crvCodice128 as filled rectangles. Disegna reads the context's
 * scales, switches to device units, draws each run of dark modules as one bar, then restores the
 * scales, origin, pen and brush it changed. Modulo is the companion that works out a module width
 * to pass in.
 */
#include "warehouse/crvDisegnoCodiceBarre.h"
#include "warehouse/crvCodice128.h"
#include <wx/dc.h>
#include <algorithm>
#include <cmath>

int crvDisegnoCodiceBarre::Disegna(wxDC& dc, int x, int y, const wxString& testo,
                                   Direzione direzione, int lunghezza, double modulo) {
    const wxString moduli = crvCodice128::Moduli(testo);
    const wxPen penna = dc.GetPen();
    const wxBrush pennello = dc.GetBrush();
    const wxColour colore =
        penna.IsOk() && penna.GetStyle() != wxPENSTYLE_TRANSPARENT ? penna.GetColour() : *wxBLACK;

    // Device units of a logical unit, and where the symbol starts on the device.
    double sx = 1, sy = 1, lx = 1, ly = 1;
    dc.GetUserScale(&sx, &sy);
    dc.GetLogicalScale(&lx, &ly);
    const double ux = sx * lx, uy = sy * ly;
    // Must be converted before the scales and origin are reset below, which would change what x
    // and y map to.
    const int x0 = dc.LogicalToDeviceX(x), y0 = dc.LogicalToDeviceY(y);
    const wxPoint origine = dc.GetLogicalOrigin();
    dc.SetUserScale(1, 1);
    dc.SetLogicalScale(1, 1);
    dc.SetLogicalOrigin(0, 0);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colore));

    const bool aDestra = direzione == VERSO_DESTRA;
    const double passo = modulo * (aDestra ? ux : uy);
    const int inizio = aDestra ? x0 : y0;
    const int traverso = aDestra ? y0 : x0;
    // The bars run across the advance of the modules, so their length takes the scale of the other
    // axis.
    const int lato = int(std::lround(lunghezza * (aDestra ? uy : ux)));
    const int n = int(moduli.length());
    for (int k = 0; k < n;) {
        if (moduli[k] != '1') {
            ++k;
            continue;
        }
        int fine = k;
        while (fine < n && moduli[fine] == '1')
            ++fine;
        // Both edges are rounded from the module index, so errors do not add up. With a passo of
        // 1.5, start B has bars at modules 0-1, 3 and 6, drawn from 0 to 3, 5 to 6 and 9 to 11.
        const int da = inizio + int(std::lround(k * passo));
        const int a = inizio + int(std::lround(fine * passo));
        // At a very small scale both edges can round to the same unit; the bar is still drawn one
        // unit wide.
        const int spessore = std::max(1, a - da);
        if (aDestra)
            dc.DrawRectangle(dc.DeviceToLogicalX(da), dc.DeviceToLogicalY(traverso), spessore,
                             lato);
        else
            dc.DrawRectangle(dc.DeviceToLogicalX(traverso), dc.DeviceToLogicalY(da), lato,
                             spessore);
        k = fine;
    }

    dc.SetLogicalOrigin(origine.x, origine.y);
    dc.SetLogicalScale(lx, ly);
    dc.SetUserScale(sx, sy);
    dc.SetPen(penna);
    dc.SetBrush(pennello);
    return n;
}

double crvDisegnoCodiceBarre::Modulo(const wxString& testo, double spazio, double massimo) {
    // Three characters make 68 modules, 88 with the quiet zones, so a spazio of 44 gives 0.5. Even
    // an empty text has 35 modules, so the divisor is never zero.
    const int moduli = int(crvCodice128::Moduli(testo).length()) + 2 * ZONA_QUIETA;
    return std::min(massimo, spazio / moduli);
}
