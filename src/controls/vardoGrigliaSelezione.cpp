#include "controls/vardoGrigliaSelezione.h"

wxBEGIN_EVENT_TABLE(vardoGrigliaSelezione, wxGrid)
    EVT_GRID_CELL_LEFT_CLICK(vardoGrigliaSelezione::GestisciClickCella)
        EVT_GRID_RANGE_SELECT(vardoGrigliaSelezione::GestisciSelezioneIntervallo)
            EVT_KEY_DOWN(vardoGrigliaSelezione::GestisciTasto) wxEND_EVENT_TABLE()

                vardoGrigliaSelezione::vardoGrigliaSelezione(wxWindow* parent, wxWindowID id) {
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    EnableEditing(false);
    // A long name stays in its cell, as in the grids typed into: run on into the next
    // column it would be drawn across that column's line and read as its value.
    SetDefaultCellOverflow(false);
}

void vardoGrigliaSelezione::GestisciClickCella(wxGridEvent& event) {
    SelectRow(event.GetRow(), false);
    SetCurrentCell(event.GetRow(), 0);
}

void vardoGrigliaSelezione::GestisciSelezioneIntervallo(wxGridRangeSelectEvent& event) {
    // A deselection of an emptied grid names a row that no longer exists.
    if (event.GetTopRow() >= 0 && event.GetTopRow() < GetNumberRows() && GetNumberCols() > 0)
        SetCurrentCell(event.GetTopRow(), 0);
}

void vardoGrigliaSelezione::GestisciTasto(wxKeyEvent& event) {
    int riga = GetGridCursorRow();
    switch (event.GetKeyCode()) {
    case WXK_DOWN:
        if (riga != GetNumberRows() - 1) {
            SetCurrentCell(riga + 1, 0);
            SelectRow(GetGridCursorRow(), false);
        }
        break;
    case WXK_UP:
        if (riga > 0) {
            SetCurrentCell(riga - 1, 0);
            SelectRow(GetGridCursorRow(), false);
        }
        break;
    default:
        break;
    }
}
