/*
 * After an edit closes, a deferred sweep along the cursor's row destroys the hidden controls of
 * its cell editors.
 */
#include "common/crvEditoriGriglia.h"
#include <wx/grid.h>
#include <algorithm>

namespace {
void Rilascia(wxGrid* griglia) {
    // Another edit may have opened before this deferred call ran.
    if (griglia->IsCellEditControlShown() || griglia->GetNumberRows() == 0)
        return;
    // With no current cell the cursor row is -1, taken as 0.
    const int riga = std::max(griglia->GetGridCursorRow(), 0);
    for (int c = 0; c < griglia->GetNumberCols(); ++c) {
        wxGridCellEditor* editor = griglia->GetCellEditor(riga, c);
        if (editor->IsCreated() && !editor->GetControl()->IsShown())
            editor->Destroy();
        // Gives back the reference GetCellEditor added; Destroy drops only the control.
        editor->DecRef();
    }
}
} // namespace

void crvRilasciaEditoriNascosti(wxGrid* griglia) {
    griglia->Bind(wxEVT_GRID_EDITOR_HIDDEN, [griglia](wxGridEvent& evento) {
        evento.Skip();
        // Not while the grid is still closing the edit that hid it.
        griglia->CallAfter([griglia] { Rilascia(griglia); });
    });
}
