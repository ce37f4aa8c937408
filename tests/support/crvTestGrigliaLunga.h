#pragma once
#include <wx/string.h>
#include <functional>
#include <memory>

class wxFrame;
class wxGrid;

// A plain grid in a frame of its own, filled with the texts a list printout reads from
// its screen: righe rows of colonne columns, cell (r, c) from testo(r, c).
class crvTestGrigliaLunga {
public:
    crvTestGrigliaLunga(int righe, int colonne,
                        const std::function<wxString(int riga, int colonna)>& testo);
    ~crvTestGrigliaLunga();
    wxGrid* Griglia() const { return m_griglia; }

private:
    wxFrame* m_finestra;
    wxGrid* m_griglia;
};
