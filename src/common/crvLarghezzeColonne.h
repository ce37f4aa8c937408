#pragma once
#include <wx/string.h>

class wxGrid;

// Column widths of a grid, kept in the configuration under
// "dimensioni_colonne/<grid key>/<column index>" (100 when missing). Panels read
// them when the grid is built and store them when the panel is destroyed.
class crvLarghezzeColonne {
public:
    static wxString Chiave(const wxString& griglia, int colonna);
    static void Leggi(wxGrid* griglia, const wxString& chiave);
    static void Salva(wxGrid* griglia, const wxString& chiave);
};
