#pragma once
#include <wx/grid.h>

// The cell editor of the grids' number columns: the field is a numeric field, so a
// cell takes keys and pasted text as the decimal or whole-number field does ("1.234,56"
// reads 1234.56), with one '-' allowed in front. A key that the cell does not take
// (a comma in a whole-number cell) rings the bell, also as the key that would open the
// editor. What is typed stays text; the program reads it as it reads every cell.
class vardoEditoreCellaNumerica : public wxGridCellTextEditor {
public:
    explicit vardoEditoreCellaNumerica(bool conDecimali) : m_decimali(conDecimali) {}

    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override;
    bool IsAcceptedKey(wxKeyEvent& event) override;
    // Width and precision belong to the renderer.
    void SetParameters(const wxString&) override {}
    wxGridCellEditor* Clone() const override { return new vardoEditoreCellaNumerica(m_decimali); }

    // Makes these the editors of the grid's decimal ("double") and whole-number
    // ("long") types, drawn as stored numbers. Called right after the grid is made.
    // A column given its format by crvDisegnoCellaNumerica::ImpostaColonna gets its
    // editor there.
    static void Installa(wxGrid* griglia);

private:
    const bool m_decimali;
};
