#pragma once
#include <wx/grid.h>

// The grid of every screen whose cells the user types into: Enter, Tab and the arrows
// are the grid's, and its decimal and whole-number columns take the numeric cell editor
// (vardoEditoreCellaNumerica). It scrolls, by keys, bar, wheel or the program, without
// the toolkit's warnings about the cell editors' fields it keeps hidden between edits.
// An edit whose cell a sideways scroll takes out of sight ends first, keeping what was
// typed, as leaving the cell does. Keys that reach it together (Tab, Tab and the next
// cell's number) each go to the cell the cursor is on when they come: an edit that the
// grid itself ended leaves nothing behind that would end the next one.
class crvGrigliaModificabile : public wxGrid {
public:
    crvGrigliaModificabile(wxWindow* genitore, wxWindowID id);
    ~crvGrigliaModificabile() override;

    void ScrollWindow(int dx, int dy, const wxRect* rettangolo = nullptr) override;

    // The cursor to the first cell of `riga`, in view; with `tasti` the grid takes the
    // keys, so what is typed next goes into that cell (a new row, as "Nuova riga" and
    // Tab out of a row's last cell make it). A row the grid lacks changes nothing.
    static void VaiAllaRiga(wxGrid& griglia, int riga, bool tasti);

protected:
    void DoScroll(int x, int y) override;

private:
    // Ends the edit open now when the view starting at `x` (in scroll units) would not
    // show any of its cell.
    void FineModificaFuoriVista(int x);
    // Puts the guard of a cell editor's field on top of its handlers.
    void EditoreCreato(wxGridEditorCreatedEvent& evento);

    wxEvtHandler* m_primaDelloScorrimento; // sees the bar's and wheel's scrolls first
};
