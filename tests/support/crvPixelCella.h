#pragma once
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxGrid;
class wxWindow;

// What the screen shows of a grid's cells, as the user sees it.
namespace crvTest {

// The screen's pixels inside `area` (in `w`'s client coordinates).
wxImage PixelDi(wxWindow* w, const wxRect& area);

// How many pixels of the image differ from the colour: the ink drawn on a cell's ground.
int Inchiostro(const wxImage& immagine, const wxColour& fondo);

// The inside of a cell in the grid window's pixels, clear of its lines and of the
// cursor's frame.
wxRect DentroLaCella(wxGrid* g, int riga, int colonna);

} // namespace crvTest
