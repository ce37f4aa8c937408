/*
 * Reads a window area back from the X screen, counts the pixels that differ from a background
 * colour, and computes the part of a grid cell worth sampling.
 */
#include "support/crvPixelCella.h"
#include <wx/grid.h>
#include <wx/window.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h> // last: Xlib's macros (Bool, Status, None) clash with the headers above

namespace crvTest {

wxImage PixelDi(wxWindow* w, const wxRect& area) {
    const wxPoint inizio = w->ClientToScreen(area.GetTopLeft());
    Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    // Reading the root window gives what is on screen, including anything that lies over `w`.
    XImage* x = XGetImage(d, DefaultRootWindow(d), inizio.x, inizio.y, unsigned(area.width),
                          unsigned(area.height), AllPlanes, ZPixmap);
    wxImage immagine(area.width, area.height);
    // A failed capture returns the image as created: right size, all black.
    if (!x)
        return immagine;
    for (int r = 0; r < area.height; ++r)
        for (int c = 0; c < area.width; ++c) {
            const unsigned long p = XGetPixel(x, c, r);
            // Takes the pixel as 0xRRGGBB: 0x336699 becomes 51, 102, 153.
            immagine.SetRGB(c, r, (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
        }
    XDestroyImage(x);
    return immagine;
}

int Inchiostro(const wxImage& immagine, const wxColour& fondo) {
    int n = 0;
    for (int r = 0; r < immagine.GetHeight(); ++r)
        for (int c = 0; c < immagine.GetWidth(); ++c)
            n += immagine.GetRed(c, r) != fondo.Red() || immagine.GetGreen(c, r) != fondo.Green() ||
                 immagine.GetBlue(c, r) != fondo.Blue();
    return n;
}

wxRect DentroLaCella(wxGrid* g, int riga, int colonna) {
    wxRect r = g->CellToRect(riga, colonna);
    // CellToRect ignores scrolling: a cell at y 500 in a grid scrolled down by 200 pixels is seen
    // at 300.
    r.SetPosition(g->CalcScrolledPosition(r.GetPosition()));
    // Four pixels go from each side, so 80 by 25 becomes 72 by 17.
    return r.Deflate(4);
}

} // namespace crvTest
