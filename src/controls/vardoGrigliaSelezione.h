#pragma once
#include <wx/grid.h>

// Read-only grid that behaves as a list of whole rows: a click, Up and Down, and
// every change of the selection leave the cursor on column 0 of one selected row.
// Every other key is swallowed. Double clicks and cell selection reach the owner.
class vardoGrigliaSelezione : public wxGrid {
public:
    vardoGrigliaSelezione(wxWindow* parent, wxWindowID id);

private:
    void GestisciClickCella(wxGridEvent& event);
    void GestisciSelezioneIntervallo(wxGridRangeSelectEvent& event);
    void GestisciTasto(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};
