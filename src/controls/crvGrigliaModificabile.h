#pragma once
#include <wx/grid.h>

// The grid of every screen whose cells the user types into: Enter, Tab and the arrows
// are the grid's, and its decimal and whole-number columns take the numeric cell editor
// (vardoEditoreCellaNumerica). It scrolls, by keys, bar, wheel or the program, without
// the toolkit's warnings about the cell editors' fields it keeps hidden between edits.
class crvGrigliaModificabile : public wxGrid {
public:
    crvGrigliaModificabile(wxWindow* genitore, wxWindowID id);

    void ScrollWindow(int dx, int dy, const wxRect* rettangolo = nullptr) override;
};
