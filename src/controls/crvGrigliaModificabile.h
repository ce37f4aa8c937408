#pragma once
#include <wx/grid.h>

// The grid of every screen whose cells the user types into: Enter, Tab and the arrows
// are the grid's, and its decimal and whole-number columns take the numeric cell editor
// (vardoEditoreCellaNumerica). It scrolls, by keys, bar, wheel or the program, without
// the toolkit's warnings about the cell editors' fields it keeps hidden between edits.
// An edit whose cell a sideways scroll takes out of sight ends first, keeping what was
// typed, as leaving the cell does.
class crvGrigliaModificabile : public wxGrid {
public:
    crvGrigliaModificabile(wxWindow* genitore, wxWindowID id);
    ~crvGrigliaModificabile() override;

    void ScrollWindow(int dx, int dy, const wxRect* rettangolo = nullptr) override;

protected:
    void DoScroll(int x, int y) override;

private:
    // Ends the edit open now when the view starting at `x` (in scroll units) would not
    // show any of its cell.
    void FineModificaFuoriVista(int x);

    wxEvtHandler* m_primaDelloScorrimento; // sees the bar's and wheel's scrolls first
};
