/*
 * Drives a grid's text editor with simulated keys, so that the cell is emptied through the
 * editor's own key handling and not by setting its value.
 */
#include "support/crvTestCellaVuota.h"
#include "support/crvTestEventi.h"
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

namespace crvTest {

void SvuotaInCella(wxGrid* griglia, int riga, int colonna) {
    griglia->SetGridCursor(riga, colonna);
    griglia->EnableCellEditControl();
    wxGridCellEditor* editor = griglia->GetCellEditor(riga, colonna);
    wxTextCtrl* campo = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    // GetCellEditor hands over a counted reference; released here, it is given back on the early
    // return too.
    editor->DecRef();
    if (!campo || !griglia->IsCellEditControlShown()) {
        ADD_FAILURE() << "cell " << riga << "," << colonna << " has no text editor open";
        return;
    }
    campo->SelectAll();
    PremiTasto(campo, WXK_BACK);
    EXPECT_EQ(campo->GetValue(), "") << "cell " << riga << "," << colonna;
    PremiTasto(campo, WXK_RETURN);
    // Enter closes the editor through the grid; one left open is closed the same way.
    if (griglia->IsCellEditControlEnabled())
        griglia->DisableCellEditControl();
    // Lets events queued by the closing editor run before the caller looks at the grid.
    wxTheApp->ProcessPendingEvents();
}

} // namespace crvTest
