#pragma once
#include <wx/string.h>

class wxGrid;

// Widths of grid columns kept in the configuration under
// "dimensioni_colonne/<grid key>/<column index>", 100 when missing. A panel applies
// them when it builds its grid and saves them when it is destroyed.
class crvLarghezzeColonne {
public:
    static constexpr int PREDEFINITA = 100;

    static wxString Chiave(const wxString& griglia, int colonna);
    static int Leggi(const wxString& griglia, int colonna);
    static void Scrivi(const wxString& griglia, int colonna, int larghezza);

    // The first `colonne` columns of the grid (every column when -1), by index; the
    // others keep the toolkit's width and nothing is stored for them.
    static void Applica(wxGrid& griglia, const wxString& chiave, int colonne = -1);
    static void Salva(const wxGrid& griglia, const wxString& chiave, int colonne = -1);
};
