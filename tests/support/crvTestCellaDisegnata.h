#pragma once
#include <wx/string.h>

class wxGrid;

namespace crvTest {

// What a grid cell shows: the cell is drawn by its own renderer, with its own
// attributes, onto an SVG surface in the folder `cartella`, and the strings drawn
// are read back from the file, joined by a blank ("<", ">" and "&" come back as the
// file escapes them).
wxString TestoDisegnato(wxGrid* griglia, int riga, int colonna, const wxString& cartella);

// What column `colonna` of the grid shows for a cell that holds `memorizzato`: the
// column's renderer and attributes draw a cell of a grid of plain texts holding it.
wxString TestoDisegnatoPer(wxGrid* griglia, int colonna, const wxString& memorizzato,
                           const wxString& cartella);

} // namespace crvTest
