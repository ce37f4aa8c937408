#include "controls/vardoEditoreCellaNumerica.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/vardoCampanello.h"
#include "controls/vardoTestoNumerico.h"

void vardoEditoreCellaNumerica::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) {
    // The styles of the toolkit's own cell field: Enter and Tab go to the grid.
    vardoTestoNumerico* campo =
        new vardoTestoNumerico(parent, id, wxEmptyString, m_decimali,
                               wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxNO_BORDER, true);
    campo->SetMargins(0, 0);
    m_control = campo;
    wxGridCellEditor::Create(parent, id, evtHandler);
}

bool vardoEditoreCellaNumerica::IsAcceptedKey(wxKeyEvent& event) {
    if (!wxGridCellEditor::IsAcceptedKey(event))
        return false;
    int codice = event.GetUnicodeKey();
    if (codice == WXK_NONE)
        codice = event.GetKeyCode();
    if ((codice >= '0' && codice <= '9') || (codice >= WXK_NUMPAD0 && codice <= WXK_NUMPAD9) ||
        codice == '-')
        return true;
    if (m_decimali && (codice == '.' || codice == ',' || codice == WXK_NUMPAD_DECIMAL))
        return true;
    // A character the cell does not take (a letter, a decimal mark in a whole-number
    // cell) is refused as the field refuses it, with the bell; the cell stays as it was.
    // Control keys (Backspace, Delete, Escape) are the grid's.
    const int carattere = event.GetUnicodeKey();
    if (carattere >= WXK_SPACE && carattere != WXK_DELETE)
        vardoCampanello::Suona();
    return false;
}

void vardoEditoreCellaNumerica::Installa(wxGrid* griglia) {
    // The grid's own types draw the stored numbers too.
    griglia->RegisterDataType(wxGRID_VALUE_FLOAT, new crvDisegnoCellaNumerica(2),
                              new vardoEditoreCellaNumerica(true));
    griglia->RegisterDataType(wxGRID_VALUE_NUMBER,
                              new crvDisegnoCellaNumerica(crvDisegnoCellaNumerica::INTERO),
                              new vardoEditoreCellaNumerica(false));
}
