#include "support/crvTestGrigliaLunga.h"
#include <wx/frame.h>
#include <wx/grid.h>

crvTestGrigliaLunga::crvTestGrigliaLunga(int righe, int colonne,
                                         const std::function<wxString(int, int)>& testo) {
    m_finestra = new wxFrame(nullptr, wxID_ANY, "Griglia");
    m_griglia = new wxGrid(m_finestra, wxID_ANY);
    m_griglia->CreateGrid(righe, colonne);
    m_griglia->BeginBatch();
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            m_griglia->SetCellValue(r, c, testo(r, c));
    m_griglia->EndBatch();
}

crvTestGrigliaLunga::~crvTestGrigliaLunga() {
    m_finestra->Destroy();
}
